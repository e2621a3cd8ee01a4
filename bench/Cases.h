#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Workbench.h"

namespace vantorel::bench {

/// GDAL's ogr2ogr copying the finished plots of the forest.
inline constexpr char kYardstick[] = "ogr2ogr copies the plots";

/// One line of the table.
struct Case {
  std::string name;
  std::string baseline = kYardstick;  ///< The earlier case that it is compared with, if any.
  double mostRatio = 0;               ///< The target for its time over the baseline's; 0 for none.
  int mostMegabytes = 0;              ///< The target for its peak memory; 0 for none.
  /// The fastest counts. The first may have made the forest, which leaves a slower heap behind.
  int runs = 3;
  /// Prepares what it needs, and calls Workbench::Time once. It throws when the work went wrong.
  std::function<void(Workbench&)> run;
};

// One file for each tool. Main.cpp lists them in the order of the table.
std::vector<Case> PlotLayoutCases();
std::vector<Case> TransferCases();
std::vector<Case> WaypointCases();

}  // namespace vantorel::bench
