#pragma once

#include <optional>
#include <string>

#include "platform/geometry/Geometry.h"

namespace vantorel {

/// The rectangle that a file of datum shifts covers, in its own units (for a shift between two
/// datums, degrees east and north): to the outer edges of its outer cells, and so a little beyond
/// its outer nodes. None when it cannot be read as an upright grid.
std::optional<Envelope> GridExtentOf(const std::string& path);

}  // namespace vantorel
