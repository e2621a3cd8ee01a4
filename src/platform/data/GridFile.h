#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry/Geometry.h"

namespace vantorel {

/// Where one grid of datum shifts lies, in its file's own units (for a shift between two datums,
/// degrees east and north).
struct GridExtent {
  Envelope cells;  ///< To the outer edges of its outer cells.
  /// Through the centres of its outer cells, where its values stand: the shift is interpolated
  /// between them, and not beyond.
  Envelope nodes;
};

/// One for each of the file's subgrids. None when the file or any of its subgrids cannot be read as
/// an upright grid.
std::optional<std::vector<GridExtent>> GridExtentsOf(const std::string& path);

}  // namespace vantorel
