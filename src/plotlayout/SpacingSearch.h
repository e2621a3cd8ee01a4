#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "plotlayout/PlotLayoutParameters.h"
#include "plotlayout/StandGrid.h"

namespace vantorel {

struct WantedCount {
  std::int32_t plotCount = 1;  ///< At least 1.
  SpacingRatioTriple ratio;
};

/// What one stand is to get: a number of plots, or a spacing above 0 in grid units.
using PlotDensity = std::variant<WantedCount, Spacing>;

struct StandPlots {
  std::vector<XY> points;  ///< In the order of the walk.
  int iterations = 0;      ///< Of the search's last attempt; 0 for a given spacing.
};

/// Spacing at which `plotCount` cells of the given X:Y ratio cover `area`.
Spacing FillInitialSpacing(double area, SpacingRatioTriple ratio, std::int32_t plotCount);

/// The plots at a given spacing, or at one that is searched for a wanted count. Where a whole row
/// or column crosses the stand's edge at once there may be no such spacing; after ten attempts the
/// stand then gets the last grid tried. Throws a StandRefusal as the grid does.
StandPlots ReturnPointCollectionOfPoints(StandGrid& grid, const PlotDensity& density);

}  // namespace vantorel
