/*
 * Checks how an anchor is moved in whole grid cells towards a target, and how many steps that
 * takes along each axis. Plain grids use hand-worked numbers, rotated grids are checked by turning
 * offsets back into cell counts, and a geographic move is compared with an independent geodesic
 * calculation.
 */
#include "util/GridStepping.h"

#include <geodesic.h>

#include <cmath>
#include <numbers>
#include <random>

#include "support/MapFixture.h"

namespace vantorel::test {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;

using GridSteppingTest = MapFixture;

TEST_F(GridSteppingTest, TheAnchorEndsOnTheTargetsLinesOrJustNorthAndWestOfThem) {
  // With cells of 10 by 20, x must end in (-10, 0] and y in [0, 20). From {35, -50}, four steps
  // west give 35 - 40 = -5 and three steps north give -50 + 60 = 10. The last case needs step
  // counts beyond 32 bits.
  const std::pair<XY, ShiftedAnchor> cases[] = {
      {{0, 0}, {{0, 0}, 0, 0}},
      {{35, -50}, {{-5, 10}, -4, 3}},
      {{35, 50}, {{-5, 10}, -4, -2}},
      {{-39, 59}, {{-9, 19}, 3, -2}},
      {{-1, 1}, {{-1, 1}, 0, 0}},
      {{30, -40}, {{0, 0}, -3, 2}},
      {{-30, 40}, {{0, 0}, 3, -2}},
      {{5e10 + 1, -6e10 - 1}, {{-9, 19}, -5'000'000'001, 3'000'000'001}},
  };
  for (const auto& [anchor, expected] : cases) {
    EXPECT_THAT(ShiftPointBasedOnXYIncrements(anchor, {0, 0}, {10, 20}, {}, false),
                FieldsAre(expected.position, expected.xSteps, expected.ySteps))
        << anchor.x << " " << anchor.y;
  }
}

TEST_F(GridSteppingTest, ARotatedGridStillPassesThroughAFarAnchor) {
  const XY target{512345.6, 3987654.3};
  const Spacing spacing{20.1168, 50.292};
  std::mt19937 random(1);
  std::uniform_real_distribution<double> offset(-4e6, 4e6);
  for (double turn = -44; turn <= 45; ++turn) {
    const XY anchor{target.x + offset(random), target.y + offset(random)};
    const GridAxisAzimuths axes{turn + 90, std::fmod(turn + 360, 360), turn + 270, turn + 180};
    const ShiftedAnchor shifted =
        ShiftPointBasedOnXYIncrements(anchor, target, spacing, axes, false);

    // Turns a map offset into the grid's own axes and divides by the spacing, so two points of one
    // grid differ by whole numbers.
    const auto gridOffsetFrom = [&](XY from) {
      const double dx = shifted.position.x - from.x, dy = shifted.position.y - from.y;
      const double angle = turn * std::numbers::pi / 180;
      return XY{(dx * std::cos(angle) - dy * std::sin(angle)) / spacing.x,
                (dx * std::sin(angle) + dy * std::cos(angle)) / spacing.y};
    };
    EXPECT_THAT(gridOffsetFrom(anchor),
                FieldsAre(DoubleNear(shifted.xSteps, 1e-8), DoubleNear(shifted.ySteps, 1e-8)));
    // Allows -1 to 0 cells in x and 0 to 1 in y: the cell north-west of the target.
    EXPECT_THAT(gridOffsetFrom(target), FieldsAre(DoubleNear(-0.5, 0.5), DoubleNear(0.5, 0.5)));
  }
}

TEST_F(GridSteppingTest, AGeographicAnchorMovesInMetresEvenAcrossThe180thMeridian) {
  const XY anchor{179.99, -16.8}, target{-179.99, -16.79};  // 2,132 m east and 1,107 m north.
  const ShiftedAnchor shifted = ShiftPointBasedOnXYIncrements(anchor, target, {100, 200}, {}, true);

  geod_geodesic wgs84;
  geod_init(&wgs84, 6378137, 1 / 298.257223563);
  XY expected;
  // A single geodesic covers both moves, 21 steps of 100 m east and 6 of 200 m north. Its azimuth
  // counts from north, hence atan2(east, north), and latitude goes before longitude.
  geod_direct(&wgs84, anchor.y, anchor.x, std::atan2(2100, 1200) * 180 / std::numbers::pi,
              std::hypot(2100, 1200), &expected.y, &expected.x, nullptr);
  EXPECT_THAT(
      shifted,
      FieldsAre(FieldsAre(DoubleNear(expected.x, 1e-9), DoubleNear(expected.y, 1e-9)), 21, 6));
}

TEST_F(GridSteppingTest, ASpacingThatLeadsNowhereIsAnError) {
  // The value 1e-300 is positive and finite, but 35 / 1e-300 steps fit no integer type.
  for (double bad : std::initializer_list<double>{0, -10, NAN, INFINITY, 1e-300}) {
    for (const Spacing& spacing : {Spacing{bad, 10}, Spacing{10, bad}}) {
      ShiftPointBasedOnXYIncrements({35, 50}, {0, 0}, spacing, {}, false);
      EXPECT_THAT(TakeErrorLog(), testing::HasSubstr("grid spacing")) << bad;
    }
  }
}

}  // namespace
}  // namespace vantorel::test
