#pragma once

#include <string>
#include <vector>

#include "platform/geometry/Geometry.h"
#include "support/StoredData.h"

namespace vantorel::bench {

/// Where a forest lies: a projected system in metres, and the south-west corner of its stands.
struct ForestPlace {
  std::string system = test::kUtm16;
  XY southWestCorner{400'000, 3'700'000};
};

/// Writes a shapefile of irregular stands that do not touch, each of 100 vertices and about 10 ha,
/// in rows and columns. It is the same forest every time for the same count and place.
void WriteForest(const std::string& path, int standCount, const ForestPlace& place = {});

/// A block of square stands and the plots of a grid inside each, in degrees.
struct PlotBlock {
  XY southWestCorner;
  int columns = 0;
  int rows = 0;
};

/// Writes `blocks` as shapefiles of stands, with the text field "StandID", and of their plots, with
/// "StandID" and "PlotID", both in `system`, a geographic one. A stand is 0.004° by 0.003°, some
/// 12 ha, and holds 100 plots at least 40 m inside its edges, so that no datum shift moves a plot
/// out of it. Stands of a block are 0.001° apart, and its plots follow its stands, row by row.
void WritePlotBlocks(const std::string& standPath, const std::string& plotPath,
                     const std::vector<PlotBlock>& blocks, const std::string& system);

}  // namespace vantorel::bench
