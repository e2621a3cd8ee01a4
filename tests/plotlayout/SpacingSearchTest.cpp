#include "plotlayout/SpacingSearch.h"

#include <gmock/gmock.h>

#include "PlainSearch.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kUtm = 26916;
constexpr int kWgs84 = 4326;

/// A stand drawn in `unit`s from `corner`.
Polygon Stand(std::vector<PolygonPart> parts, int code, XY corner, double unit = 1) {
  Polygon stand{std::move(parts), SpatialReference::FromCode(code)};
  ForEachVertex(stand, [&](XY& p) { p = {corner.x + p.x * unit, corner.y + p.y * unit}; });
  return Simplify(stand);
}

std::vector<PolygonPart> Box(double width, double height) {
  return {{{{0, 0}, {0, height}, {width, height}, {width, 0}}}};
}

/// Two parts, a bay and a hole.
const std::vector<PolygonPart> kRagged = {
    {{{3, 7}, {-21, 190}, {88, 311}, {140, 172}, {263, 290}, {331, 96}, {197, -34}},
     {{{60, 60}, {131, 49}, {92, 118}}}},
    {{{370, 200}, {402, 281}, {455, 187}}}};

/// Whole columns cross its edges at once, so some counts cannot be had.
const std::vector<PolygonPart> kSurveyed = {
    {{{0, 0}, {0, 400}, {200, 400}, {200, 130}, {350, 130}, {350, 0}}}};

StandPlots LayOut(const Polygon& stand, const PlotDensity& density, double orientation = 0,
                  std::optional<XY> anchor = std::nullopt) {
  const GridSpace space(stand.spatialReference);
  StandGrid grid(stand, space, orientation, anchor);
  return ReturnPointCollectionOfPoints(grid, density);
}

void ExpectSame(const StandPlots& actual, const StandPlots& expected, double tolerance) {
  EXPECT_EQ(actual.iterations, expected.iterations);
  ASSERT_EQ(actual.points.size(), expected.points.size());
  for (size_t i = 0; i < actual.points.size(); ++i) {
    ASSERT_NEAR(actual.points[i].x, expected.points[i].x, tolerance) << i;
    ASSERT_NEAR(actual.points[i].y, expected.points[i].y, tolerance) << i;
  }
}

TEST(GridAxes, AreNamedForTheSectorInWhichTheyFall) {
  const std::pair<double, GridAxisAzimuths> cases[] = {
      {0, {90, 0, 270, 180}},     {90, {90, 0, 270, 180}},    {180, {90, 0, 270, 180}},
      {270, {90, 0, 270, 180}},   {-30, {60, 330, 240, 150}}, {45, {135, 45, 315, 225}},
      {135, {135, 45, 315, 225}}, {225, {135, 45, 315, 225}}, {315, {135, 45, 315, 225}},
      {46, {46, 316, 226, 136}},  {920, {110, 20, 290, 200}}};
  for (const auto& [orientation, axes] : cases) {
    EXPECT_EQ(AxesOfOrientation(orientation), axes) << orientation;
  }
}

TEST(GridTrial, WalksFromTheNorthWestAndKeepsPlotsOnTheBoundary) {
  EXPECT_THAT(LayOut(Stand(Box(100, 40), kUtm, {0, 0}), Spacing{50, 40}, 0, XY{-950, 800}).points,
              ElementsAre(XY{0, 40}, XY{50, 40}, XY{100, 40}, XY{0, 0}, XY{50, 0}, XY{100, 0}));
}

TEST(SpacingSearch, CountsTheTrialsOfItsLastAttempt) {
  const Polygon square = Stand(Box(100, 100), kUtm, {0, 0});
  // 100 m gives the centre alone.
  EXPECT_EQ(LayOut(square, WantedCount{1}).iterations, 1);
  // About its centre a square takes whole rows and columns: never 5 plots.
  const StandPlots missed = LayOut(square, WantedCount{5});
  EXPECT_EQ(missed.iterations, 301);
  EXPECT_NE(missed.points.size(), 5);

  EXPECT_EQ(FillInitialSpacing(10'000, {1, 2}, 8), (Spacing{25, 50}));
  EXPECT_EQ(FillInitialSpacing(10'000, {-1, 2}, 8), (Spacing{25, 50}));
}

TEST(SpacingSearch, GivesWhatASearchWithoutShortcutsGives) {
  const XY utm{431'077.31, 3'712'345.67};
  const XY degrees{-86.7, 33.5};
  struct Site {
    Polygon stand;
    std::vector<std::optional<XY>> anchors;
    double tolerance;
  };
  const std::vector<std::optional<XY>> planeAnchors = {std::nullopt, XY{utm.x + 33.3, utm.y + 71.7},
                                                       XY{utm.x - 23'456.7, utm.y + 12'345.6}};
  const Site sites[] = {{Stand(kRagged, kUtm, utm), planeAnchors, 1e-6},
                        {Stand(kSurveyed, kUtm, utm), planeAnchors, 1e-6},
                        {Stand(kRagged, kWgs84, degrees, 1e-5),
                         {std::nullopt, XY{degrees.x + 4e-4, degrees.y - 9e-4}},
                         1e-11}};
  int misses = 0;
  for (const auto& [stand, anchors, tolerance] : sites) {
    for (const std::optional<XY>& anchor : anchors) {
      for (double angle : {0.0, 45.0, 117.5}) {
        SCOPED_TRACE(testing::Message() << anchor.value_or(XY{}).x << " at " << angle);
        const PlainSearch plain(stand, angle, anchor);
        ExpectSame(LayOut(stand, Spacing{37, 21}, angle, anchor), plain.AtSpacing({37, 21}),
                   tolerance);
        for (const WantedCount& wanted : {WantedCount{1}, {10}, {13, {3, 1.5}}, {31, {1, 2.5}}}) {
          const StandPlots plots = LayOut(stand, wanted, angle, anchor);
          ExpectSame(plots, plain.ForCount(wanted.plotCount, wanted.ratio), tolerance);
          misses += std::ssize(plots.points) != wanted.plotCount;
        }
      }
    }
  }
  EXPECT_GT(misses, 0) << "No case went through all ten attempts.";
}

TEST(SpacingSearch, ReachesTheGridOfAnAnchorABillionStepsAway) {
  const XY anchor{-3e10 + 0.25, 2e10 + 0.5};
  const StandPlots plots = LayOut(Stand(kRagged, kUtm, {0, 0}), WantedCount{95}, 0, anchor);
  EXPECT_EQ(plots.points.size(), 95);
  EXPECT_GT(plots.iterations, 3) << "Only bisection starts from the anchor itself.";
}

TEST(GridTrial, CoversAGeographicStandFromAnAnchorFarAlongItsTurnedRows) {
  const Polygon stand = Stand(kRagged, kWgs84, {25, 62}, 1e-5);
  const GridSpace space(stand.spatialReference);
  StandGrid grid(stand, space, 40, std::nullopt);
  const double expected = grid.Area() / (20 * 20);
  for (double east : {-0.03, -0.01, 0.01, 0.03, 3.0}) {
    for (double north : {-0.01, 0.0, 0.01}) {
      const auto plots = grid.ReturnTestPointCollection2({25 + east, 62 + north}, {20, 20});
      EXPECT_NEAR(plots.size(), expected, expected / 10) << east << " " << north;
    }
  }
}

TEST(GridTrial, PassesThroughTheForcedAnchorOfAGeographicStandAsLargeAsACounty) {
  const Polygon county = Stand(kRagged, kWgs84, {-80, 35}, 1.5e-3);
  const XY anchor{-79.71, 34.99};
  for (const PlotDensity& density : {PlotDensity{Spacing{3000, 2000}}, {WantedCount{60}}}) {
    for (double angle : {0.0, 30.0}) {
      EXPECT_THAT(LayOut(county, density, angle, anchor).points,
                  testing::Contains(testing::FieldsAre(testing::DoubleNear(anchor.x, 6e-7),
                                                       testing::DoubleNear(anchor.y, 6e-7))));
    }
  }
}

TEST(StandGrid, RefusesWhatCannotBeWalked) {
  const XY utm{500'000, 4'000'000};
  const Polygon hectare = Stand(Box(100, 100), kUtm, utm);
  const Polygon hairline = Stand({{{{0, 0}, {1000, 1000}, {1000, 999.9999}}}}, kUtm, utm);
  const Polygon speck = Stand(Box(1e-7, 1e-7), kUtm, utm);
  const Polygon temperate = Stand(Box(300, 300), kWgs84, {10, 50}, 1e-5);
  struct Case {
    Polygon stand;
    PlotDensity density;
    std::string reason;
    std::optional<XY> anchor;
  };
  const Case cases[] = {{hectare, Spacing{0.03, 0.03}, "ten million"},
                        {hectare, Spacing{1e6, 1e-6}, "ten million"},
                        {hectare, Spacing{1e-300, 1e-300}, "ten million", XY{0, 0}},
                        {hectare, WantedCount{2'000'000'000}, "ten million"},
                        {hectare, WantedCount{5, {1e200, 1e200}}, "ten million"},
                        {hairline, WantedCount{10}, "ten million"},
                        {speck, WantedCount{10'000}, "proportion"},
                        {hectare, Spacing{1e300, 1e300}, "proportion"},
                        {hectare, WantedCount{5}, "proportion", XY{1e300, 0}},
                        {temperate, Spacing{50, 6e6}, "pole"},
                        {temperate, Spacing{50'000, 5}, "pole"},
                        {Stand(Box(40, 0.002), kWgs84, {0, 89.997}), Spacing{20, 20}, "pole"},
                        {Stand(Box(360, 0.01), kWgs84, {-180, -90}), WantedCount{10}, "pole"}};
  for (const Case& refused : cases) {
    EXPECT_THAT([&] { LayOut(refused.stand, refused.density, 0, refused.anchor); },
                testing::ThrowsMessage<StandRefusal>(HasSubstr(refused.reason)))
        << "case " << &refused - cases;
  }
}

TEST(SpacingSearch, IsRefusedWhenItDriftsIntoTooFineAGrid) {
  // The first grids are under the limit, but no node ever falls between the two parallel edges.
  const Polygon strip =
      Stand({{{{0, 0.01}, {0, 0.0101}, {1000, 1000.0101}, {1000, 1000.01}}}}, kUtm, {0, 0});
  const GridSpace space(strip.spatialReference);
  StandGrid grid(strip, space, 0, XY{0, 0});
  EXPECT_THAT(grid.ReturnTestPointCollection2({0, 0}, FillInitialSpacing(0.11, {}, 1)),
              testing::IsEmpty());
  EXPECT_THROW(ReturnPointCollectionOfPoints(grid, WantedCount{1}), StandRefusal);
}

}  // namespace
}  // namespace vantorel::test
