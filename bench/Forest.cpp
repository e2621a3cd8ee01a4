/*
 * Builds the data that the cases run on: a grid of lobed stands, or blocks of rectangular stands
 * with their plots. Both writers gather rows of WKT and attribute values in memory and hand them
 * to test::WriteLayer once the layer is complete. The generator is local to WriteForest, starts
 * from its default seed and is drawn from in a fixed order, which makes the shapes repeatable.
 */
#include "Forest.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/os/Text.h"
#include "support/StoredData.h"

namespace vantorel::bench {
namespace {

constexpr int kVertices = 100;
constexpr double kMeanRadius = 172;
constexpr double kStandDistance = 500;
constexpr double kFullTurn = 2 * std::numbers::pi;

/// A round stand with lobes, bays and a ragged edge.
std::string StandWkt(XY center, std::mt19937& random) {
  // From 0 to 1, both included. Dividing the raw draw gives the same numbers with every standard
  // library, which std::uniform_real_distribution does not promise.
  const auto fraction = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
  const double phases[] = {fraction() * kFullTurn, fraction() * kFullTurn, fraction() * kFullTurn};

  std::vector<std::string> vertices;
  for (int i = 0; i < kVertices; ++i) {
    // The negative angle runs clockwise, the direction of an outer ring in a shapefile.
    const double angle = -i * kFullTurn / kVertices;
    // The factor lies between 0.97 - 0.36 = 0.61 and 1.03 + 0.36 = 1.39, so the radius stays
    // between 105 and 239 m. Below half of kStandDistance, 250 m, neighbours cannot touch.
    const double radius = kMeanRadius * (0.97 + 0.06 * fraction() +  //
                                         0.18 * std::sin(2 * angle + phases[0]) +
                                         0.12 * std::sin(3 * angle + phases[1]) +
                                         0.06 * std::sin(7 * angle + phases[2]));
    vertices.push_back(std::to_string(center.x + radius * std::cos(angle)) + " " +
                       std::to_string(center.y + radius * std::sin(angle)));
  }
  // Repeating the first vertex's text closes the ring exactly.
  vertices.push_back(vertices.front());
  return "POLYGON((" + Join(vertices, ",") + "))";
}

}  // namespace

void WriteForest(const std::string& path, int standCount, const ForestPlace& place) {
  // 5,000 stands give 71 columns and 71 rows, the last with 30 stands.
  const int columns = static_cast<int>(std::ceil(std::sqrt(standCount)));
  std::mt19937 random;
  test::NewLayer forest{"Polygon", {"StandID:String(12)"}, {}, place.system};
  for (int i = 0; i < standCount; ++i) {
    const XY center{place.southWestCorner.x + i % columns * kStandDistance,
                    place.southWestCorner.y + i / columns * kStandDistance};
    forest.rows.push_back({StandWkt(center, random), {"S" + std::to_string(i + 1)}});
  }
  test::WriteLayer(path, forest);
}

void WritePlotBlocks(const std::string& standPath, const std::string& plotPath,
                     const std::vector<PlotBlock>& blocks, const std::string& system) {
  constexpr XY kStandSize{0.004, 0.003}, kStandDistance{0.005, 0.004};
  constexpr XY kPlotSpacing{0.0003, 0.00025};
  constexpr int kPlotsAcross = 10;
  // Centres the 10 by 10 grid: (0.004 - 9 * 0.0003) / 2 = 0.00065° at the sides, and 0.000375°
  // below and above.
  const XY margin{(kStandSize.x - (kPlotsAcross - 1) * kPlotSpacing.x) / 2,
                  (kStandSize.y - (kPlotsAcross - 1) * kPlotSpacing.y) / 2};

  test::NewLayer stands{"Polygon", {"StandID:String(12)"}, {}, system};
  test::NewLayer plots{"Point", {"StandID:String(12)", "PlotID:String(50)"}, {}, system};
  for (const PlotBlock& block : blocks) {
    for (int row = 0; row < block.rows; ++row) {
      for (int column = 0; column < block.columns; ++column) {
        const XY corner{block.southWestCorner.x + column * kStandDistance.x,
                        block.southWestCorner.y + row * kStandDistance.y};
        // The count runs on across blocks, so IDs stay unique: after a block of 25 by 20, the next
        // starts at S501.
        const std::string standId = "S" + std::to_string(stands.rows.size() + 1);
        stands.rows.push_back(
            {test::BoxWkt(corner.x, corner.y, corner.x + kStandSize.x, corner.y + kStandSize.y),
             {standId}});
        for (int plot = 0; plot < kPlotsAcross * kPlotsAcross; ++plot) {
          const double x = corner.x + margin.x + plot % kPlotsAcross * kPlotSpacing.x;
          const double y = corner.y + margin.y + plot / kPlotsAcross * kPlotSpacing.y;
          plots.rows.push_back(
              {test::PointWkt(x, y), {standId, "P" + std::to_string(plots.rows.size() + 1)}});
        }
      }
    }
  }
  test::WriteLayer(standPath, stands);
  test::WriteLayer(plotPath, plots);
}

}  // namespace vantorel::bench
