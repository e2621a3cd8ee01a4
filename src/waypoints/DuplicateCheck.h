#pragma once

#include <functional>
#include <string>

#include "waypoints/WaypointParameters.h"

namespace vantorel {

/// Why the points that would be converted cannot be told apart in the field, as plain text for the
/// user: there are none, or these plot IDs occur more than once. Empty when all is well. IDs are
/// compared as they will be written, and without regard to case.
///
/// `showProgress` gets the two lines of a text progress bar, each time that they change.
std::string FindPlotIdProblems(const WaypointParameters& parameters,
                               const std::function<void(const std::string&)>& showProgress);

}  // namespace vantorel
