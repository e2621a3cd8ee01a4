#pragma once

#include <optional>
#include <string>

#include "platform/geometry/Geometry.h"

namespace vantorel {

/// The rectangle that a file of datum shifts covers, in its own units (for a shift between two
/// datums, degrees east and north): around all of its subgrids, to the outer edges of their outer
/// cells, and so a little beyond their outer nodes. None when the file or any of its subgrids
/// cannot be read as an upright grid.
std::optional<Envelope> GridExtentOf(const std::string& path);

}  // namespace vantorel
