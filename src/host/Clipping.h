#pragma once

#include "platform/geometry/Geometry.h"

namespace vantorel::host {

/// What lies inside `box` of a line, or of the area within a closed ring. Where the path leaves
/// the box and comes back, the result runs along the box's edge.
Path Clip(Path path, const Envelope& box, bool closed);

}  // namespace vantorel::host
