#pragma once

// The catalogue's constants, in three runs that follow one another. Rows stand in the order of
// their names, compared without case, "_" and "-". Odd spellings and blanks belong to the texts.

#include <span>

#include "transform/catalogue/TransformCatalogRow.h"

namespace vantorel {

std::span<const TransformCatalogRow> RowsAbidjanToFahud();
std::span<const TransformCatalogRow> RowsFatuIvaToNad1983();
std::span<const TransformCatalogRow> RowsNad1983ToZanderij();

}  // namespace vantorel
