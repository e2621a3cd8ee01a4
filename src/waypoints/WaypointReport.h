#pragma once

#include <string>

#include "platform/os/Clock.h"
#include "util/ChosenFeatures.h"
#include "waypoints/WaypointParameters.h"

namespace vantorel {

/// The rich text that reports a conversion into `target`, completed at `end`.
std::string WaypointReport(const WaypointParameters& parameters, const ChosenFeatures& converted,
                           const SpatialReferencePtr& target, const DateTime& end);

}  // namespace vantorel
