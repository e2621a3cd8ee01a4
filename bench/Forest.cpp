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
constexpr XY kSouthWestCorner{400'000, 3'700'000};
constexpr double kFullTurn = 2 * std::numbers::pi;

/// A round stand with lobes, bays and a ragged edge.
std::string StandWkt(XY center, std::mt19937& random) {
  const auto fraction = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
  const double phases[] = {fraction() * kFullTurn, fraction() * kFullTurn, fraction() * kFullTurn};

  std::vector<std::string> vertices;
  for (int i = 0; i < kVertices; ++i) {
    const double angle = -i * kFullTurn / kVertices;
    const double radius = kMeanRadius * (0.97 + 0.06 * fraction() +  //
                                         0.18 * std::sin(2 * angle + phases[0]) +
                                         0.12 * std::sin(3 * angle + phases[1]) +
                                         0.06 * std::sin(7 * angle + phases[2]));
    vertices.push_back(std::to_string(center.x + radius * std::cos(angle)) + " " +
                       std::to_string(center.y + radius * std::sin(angle)));
  }
  vertices.push_back(vertices.front());
  return "POLYGON((" + Join(vertices, ",") + "))";
}

}  // namespace

void WriteForest(const std::string& path, int standCount) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(standCount)));
  std::mt19937 random;
  test::NewLayer forest{"Polygon", {"StandID:String(12)"}};
  for (int i = 0; i < standCount; ++i) {
    const XY center{kSouthWestCorner.x + i % columns * kStandDistance,
                    kSouthWestCorner.y + i / columns * kStandDistance};
    forest.rows.push_back({StandWkt(center, random), {"S" + std::to_string(i + 1)}});
  }
  test::WriteLayer(path, forest);
}

}  // namespace vantorel::bench
