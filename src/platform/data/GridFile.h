#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry/Geometry.h"

namespace vantorel {

/// The rectangles that a file of datum shifts covers, one for each of its subgrids, in its own
/// units (for a shift between two datums, degrees east and north): each to the outer edges of its
/// outer cells, and so a little beyond its outer nodes. None when the file or any of its subgrids
/// cannot be read as an upright grid.
std::optional<std::vector<Envelope>> GridExtentsOf(const std::string& path);

}  // namespace vantorel
