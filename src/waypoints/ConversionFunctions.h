#pragma once

#include <string>

#include "framework/ToolContext.h"
#include "waypoints/WaypointParameters.h"

namespace vantorel {

/// Writes the chosen points to a waypoint file, in WGS 1984, and returns the report as rich text.
/// A file that is there is replaced without a question. It never throws: after any error, a point
/// that has no place on the earth included, the error log says why, no file has been written or
/// replaced, and the result is "Function Failed...".
std::string CreateWaypointFile(const ToolContext& context, const WaypointParameters& parameters);

}  // namespace vantorel
