// Where the plots of a whole run come to lie.

#include <geodesic.h>
#include <ogr_api.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "GeneratorFixture.h"
#include "transform/TransformFunctions.h"

namespace vantorel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using GeneratedPlots = GeneratorFixture;

// Metres in a chain of 66 feet of 0.3048 m. It lets the tests check in metres what they request in
// "Chains".
constexpr double kChain = 20.1168;

// Measures a plane distance in the coordinates' own unit, so `tolerance` is in degrees or grads
// where the system is geographic.
MATCHER_P2(IsNear, place, tolerance, "") {
  return std::hypot(arg.x - place.x, arg.y - place.y) <= tolerance;
}

// The way from one plot to another. The bearing is in degrees clockwise from north, between -180
// and 180.
struct Leg {
  double meters = 0;
  double bearing = 0;
};

// Solves the inverse geodesic problem with geodesic.h, so the check does not rest on the
// generator's own stepping. `degreesPerUnit` serves systems in grads: at 0.9, a latitude of 52
// becomes 46.8 degrees.
Leg OnEllipsoid(XY from, XY to, const Spheroid& spheroid, double degreesPerUnit) {
  geod_geodesic geodesic;
  geod_init(&geodesic, spheroid.semiMajorAxis, 1 - spheroid.semiMinorAxis / spheroid.semiMajorAxis);
  Leg leg;
  // Latitude comes before longitude here, hence y before x. The null pointer drops the azimuth at
  // the far end; the leg keeps the one at the start.
  geod_inverse(&geodesic, from.y * degreesPerUnit, from.x * degreesPerUnit, to.y * degreesPerUnit,
               to.x * degreesPerUnit, &leg.meters, &leg.bearing, nullptr);
  return leg;
}

Leg Between(XY from, XY to, const SpatialReference& system) {
  if (system.IsGeographic()) {
    return OnEllipsoid(from, to, system.spheroid(), system.DegreesPerUnit());
  }
  // The easting difference goes first into atan2, which makes the angle run clockwise from north:
  // a step of (1, 0) gives 90, one of (0, -1) gives 180.
  return {std::hypot(to.x - from.x, to.y - from.y) * system.MetersPerUnit(),
          std::atan2(to.x - from.x, to.y - from.y) * 180 / std::numbers::pi};
}

/// The share of the plots that have another one at that distance and bearing, to a few centimetres.
double ShareWithNeighbour(const std::vector<XY>& plots, const SpatialReference& system, Leg asked) {
  // Searches all plots for each plot, so the cost grows with the square of their number. A plot
  // does not match itself as long as the asked distance is over 2 cm.
  const auto hasNeighbour = [&](XY from) {
    return std::ranges::any_of(plots, [&](XY to) {
      const Leg leg = Between(from, to, system);
      // Bearings are compared without wrapping, so the asked one has to stay clear of 180. At 40
      // m, 0.02 degrees is about 1.4 cm sideways.
      return std::abs(leg.meters - asked.meters) < 0.02 &&
             std::abs(leg.bearing - asked.bearing) < 0.02;
    });
  };
  // Plots on the rim lack a neighbour on one side, so callers compare with a share below 1.
  // Without plots this is 0/0, a NaN, and EXPECT_GT fails on it.
  return static_cast<double>(std::ranges::count_if(plots, hasNeighbour)) / plots.size();
}

// One stand to lay plots in. `anchor` is in the units of `system` and has to lie farther inside
// the stand than the test's buffer, or no plot could fall on it.
struct Site {
  std::string name, system, stand;
  XY anchor;
  double tolerance;  ///< Some five centimetres, in the system's unit.
};

class PlotsAtSite : public GeneratorFixture, public testing::WithParamInterface<Site> {};

TEST_P(PlotsAtSite, LieAtTheAskedDistancesAndBearingsThroughTheAnchor) {
  const Site& site = GetParam();
  UseStand(site.stand, site.system);
  const auto system = request.stands.layer->featureClass().spatialReference();
  request.plotUnits = "Chains";
  // The minus sign is not to matter: the test looks for neighbours at 1.5 chains, or 30.18 m, all
  // the same.
  request.spacing = TypedSpacing{2, -1.5};
  // Rows then run along 110 and 290 degrees, columns along 20 and 200. Asking for one direction of
  // each pair is enough, since neighbours see each other from opposite sides.
  request.orientation = 200.0;
  request.buffer = {30, "Feet"};
  // The anchor is given in the stand's own system, so no datum shift takes part in this test.
  request.anchor = ForcedAnchor{.point = {site.anchor.x, site.anchor.y, system}};
  Generate();

  const std::vector<XY> plots = Plots().Positions();
  EXPECT_THAT(plots, Contains(IsNear(site.anchor, site.tolerance)));
  EXPECT_GT(ShareWithNeighbour(plots, *system, {2 * kChain, 110}), 0.75);
  EXPECT_GT(ShareWithNeighbour(plots, *system, {1.5 * kChain, 20}), 0.75);
}

// The sites cover metres, feet, degrees, the southern hemisphere and grads. For the angular ones
// 5e-7 of a degree is about 5.5 cm along a meridian. The names become parts of test names, so they
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    , PlotsAtSite,
    testing::Values(
        Site{"Metres", kUtm16, BoxWkt(5e5, 4e6, 500'400, 4'000'300), {500'071, 4'000'033}, 1e-6},
        Site{"Feet", "EPSG:2264", BoxWkt(2e6, 7e5, 2'001'300, 701'000), {2'000'200, 700'150}, 1e-6},
        Site{"Degrees", "EPSG:4267", BoxWkt(-80, 35, -79.996, 35.003), {-79.999, 35.001}, 5e-7},
        Site{"South", "EPSG:4326", BoxWkt(146, -42, 146.005, -41.997), {146.001, -41.999}, 5e-7},
        Site{"Grads", "EPSG:4807", BoxWkt(1, 52, 1.006, 52.003), {1.001, 52.001}, 5e-7}),
    [](const auto& each) { return each.param.name; });

TEST_F(GeneratedPlots, KeepTheBufferFromEveryEdgeOfAnInvalidStand) {
  // A bow tie with a hole in one wing.
  const std::string wings =
      "MULTIPOLYGON(((0 0,0 200,200 100,0 0),(20 90,40 90,40 110,20 110,20 90)),"
      "((200 100,300 150,300 50,200 100)))";
  // The ring crosses itself where y = x / 2 meets y = 200 - x / 2, at (200, 100). `wings` is the
  // same area cut there into two valid polygons, which GDAL can judge without repairing anything.
  UseStand("POLYGON((0 0,0 200,300 50,300 150,0 0),(20 90,40 90,40 110,20 110,20 90))");
  request.spacing = TypedCount{500};
  request.orientation = 17.0;
  // A negative buffer counts by its size: half a chain, 10.0584 m, is expected inward from the
  // edges.
  request.buffer = {-0.5, "Chains"};
  Generate();

  OGRGeometry* parsed = nullptr;
  OGRGeometryFactory::createFromWkt(wings.c_str(), nullptr, &parsed);
  // Both geometries are owned here, since Boundary() returns a new one. The boundary includes the
  // ring of the hole, so the distances below cover that edge too.
  const OGRGeometryUniquePtr stand(parsed), edge(stand->Boundary());
  double nearest = std::numeric_limits<double>::infinity();
  const std::vector<XY> plots = Plots().Positions();
  for (const XY& plot : plots) {
    const OGRPoint point(plot.x, plot.y);
    EXPECT_TRUE(stand->Contains(&point));
    nearest = std::min(nearest, edge->Distance(&point));
  }
  EXPECT_EQ(plots.size(), 500);
  // The lower bound allows only for rounding. The upper one shows that the buffer is no wider than
  // asked: among 500 plots, one has to come within 20 cm of its limit. Without plots `nearest`
  // would stay infinite and fail there.
  EXPECT_GE(nearest, kChain / 2 - 1e-9);
  EXPECT_LT(nearest, kChain / 2 + 0.2);
}

// The northern edge is meant as a straight line in degrees, so it follows the parallel. A geodesic
// between its ends would bulge some 29 m farther north midway, and a buffer measured from that
// would let plots come too near.
TEST_F(GeneratedPlots, KeepTheBufferFromALongEdgeAlongAParallel) {
  UseStand("POLYGON((-80 35,-79.5 35,-80 34.98,-80 35))", "EPSG:4326");
  request.spacing = TypedSpacing{100, 10};
  request.buffer = {500, "Meters"};
  Generate();

  const std::vector<XY> plots = Plots().Positions();
  ASSERT_FALSE(plots.empty());
  // Taking the maximum of an empty range is undefined, hence the ASSERT before it.
  const XY northernmost = std::ranges::max(plots, {}, &XY::y);
  // Measures due north to the parallel. Plots lie 10 m apart in that direction, so the
  // northernmost should be less than 10 m short of the buffer's limit.
  const Leg toEdge = Between(northernmost, {northernmost.x, 35}, *SpatialReference::FromCode(4326));
  EXPECT_GT(toEdge.meters, 500 - 0.05);
  EXPECT_LT(toEdge.meters, 510);
}

// The stand comes as two pieces that touch along the meridian, one at 180 and the other at -180.
// They are to be treated as one, with no buffer along the shared side.
TEST_F(GeneratedPlots, FillAStandAcrossThe180thMeridian) {
  UseStand(
      "MULTIPOLYGON(((179.998 -17,179.998 -16.997,180 -16.997,180 -17,179.998 -17)),"
      "((-180 -17,-180 -16.997,-179.999 -16.997,-179.999 -17,-180 -17)))",
      "EPSG:4326");
  const auto system = request.stands.layer->featureClass().spatialReference();
  request.spacing = TypedSpacing{20, 20};
  request.buffer = {25, "Meters"};
  request.anchor = ForcedAnchor{.point = {-179.9999, -16.999, system}};
  Generate();

  const std::vector<XY> plots = Plots().Positions();
  // The stand measures about 320 by 332 m, which leaves 270 by 282 m inside the buffer, and each
  // plot takes 400 square metres: some 190 plots. Buffering the shared meridian as well would cost
  // a strip 50 m wide, or about 35 plots, more than the tolerance allows.
  EXPECT_NEAR(plots.size(), 270 * 282 / 400, 15);
  EXPECT_THAT(plots, Contains(IsNear(XY{-179.9999, -16.999}, 5e-7)));
  // With some 13 plots to a row, only the easternmost lacks a neighbour, which leaves about 0.92.
  // A gap or a jump in the grid at the meridian would push the share below 0.9.
  EXPECT_GT(ShareWithNeighbour(plots, *system, {20, 90}), 0.9);
  // Longitudes have to stay within -180 to 180 on either side, so their size lies between 179.998
  // and 180.
  for (const XY& plot : plots) EXPECT_NEAR(std::abs(plot.x), 179.999, 0.001);
}

// The two systems differ only in their false easting. Comparing them by code would take them for
// the same, as both give 0, and leave the plots 7001 m off.
TEST_F(GeneratedPlots, AreProjectedBetweenTwoSystemsThatBothLackACode) {
  const auto localSystem = [](int falseEasting) {
    return "+proj=tmerc +lon_0=-86.3 +datum=NAD83 +units=m +x_0=" + std::to_string(falseEasting);
  };
  UseStand(BoxWkt(0, 4e6, 100, 4'000'100), localSystem(0));
  const auto standSystem = request.stands.layer->featureClass().spatialReference();
  // The test proves nothing unless the system really has no code.
  ASSERT_EQ(standSystem->factoryCode(), 0);
  UseExistingPlots({"Point", {"Plot:Integer"}, {}, localSystem(7001)});
  // The spacing is wider than the stand's 100 m, so the anchor is the only grid position inside.
  // Its x becomes 30 + 7001 = 7031, and y stays.
  request.spacing = TypedSpacing{200, 200};
  request.anchor = ForcedAnchor{.point = {30, 4'000'020, standSystem}};
  Generate();

  EXPECT_THAT(Plots().Positions(), ElementsAre(IsNear(XY{7031, 4'000'020}, 1e-4)));
}

TEST_F(GeneratedPlots, FollowTheChosenTransformationsOfStandsAndAnchor) {
  // Some 40 m lie between the datums here: without the shift the stand would miss the anchor.
  UseStand(BoxWkt(-79.0001, 34.9999, -78.9999, 35.0001), "EPSG:4267");
  const DatumShift shift{FindPredefinedTransformation(1173)};
  UseExistingPlots({"Point", {"Plot:Integer"}, {}, "EPSG:4326"}).standTransform = shift;
  request.anchor =
      ForcedAnchor{.point = {-79, 35, SpatialReference::FromCode(4267)}, .transform = shift};
  EXPECT_THAT(Generate(), HasSubstr("Stand Transformation to Plot Coordinate System:  " +
                                    shift.transformation->name));

  // The expected place is worked out by GDAL from the three shifts in metres, apart from the
  // transformation the run looks up. Systems read from PROJ strings take longitude first, which
  // fits the order of `XY`.
  OGRSpatialReference nad27, wgs84;
  nad27.importFromProj4("+proj=longlat +ellps=clrk66 +towgs84=-8,160,176");
  wgs84.importFromProj4("+proj=longlat +datum=WGS84");
  const std::unique_ptr<OGRCoordinateTransformation> transformation(
      OGRCreateCoordinateTransformation(&nad27, &wgs84));
  XY expected{-79, 35};
  transformation->Transform(1, &expected.x, &expected.y);
  // 1e-7 degrees is about a centimetre, far less than the shift itself.
  EXPECT_THAT(Plots().Positions(), ElementsAre(IsNear(expected, 1e-7)));
}

TEST_F(GeneratedPlots, OfStandsNearTogetherAreNotLaidOutBesideAStrayStand) {
  NewLayer stands{"Polygon", {"Stand:String(8)"}, {}, "EPSG:4267"};
  for (int i = 0; i < 8; ++i) {
    // Four stands to a row, by integer division: stand 5 is second in the second row, at -78.638,
    // 35.782.
    const double west = -78.64 + i % 4 * 0.002, south = 35.78 + i / 4 * 0.002;
    stands.rows.push_back({BoxWkt(west, south, west + 0.001, south + 0.001), {std::to_string(i)}});
  }
  request.spacing = TypedSpacing{30, 30};
  // Gives each run its own pair of shapefiles. The output layer is added before the transformation
  // is chosen, so it exists, still empty, when the choice throws.
  const auto layOut = [&](const NewLayer& content, const std::string& name) {
    const FeatureLayerPtr layer = UseStands(content, name + "Stands.shp");
    ExistingOutput& output =
        UseExistingPlots({"Point", {"Plot:Integer"}, {}, "EPSG:4269"}, name + "Plots.shp");
    output.standTransform =
        ChooseGeoTransform(context, *layer, output.layer->featureClass().spatialReference())
            .shift();
  };
  layOut(stands, "Near");
  EXPECT_THAT(Generate(), HasSubstr("Plot Coordinate System:  NAD_1927_To_NAD_1983_NADCON"));
  const std::vector<XY> near = Plots("NearPlots.shp").Positions();
  ASSERT_THAT(near, testing::SizeIs(testing::Gt(40)));

  // The ninth stand gets FID 8, as shapefiles count from 0.
  stands.rows.push_back({BoxWkt(-55, 47, -54.999, 47.001), {"Stray"}});
  for (const int byHand : {0, 1241}) {
    UseOnlyTransformation(byHand);
    const std::string name = byHand ? "ByHand" : "Ranked";
    // The matcher wants something to call, not a result, so the lambda is handed over unrun.
    EXPECT_THAT([&] { layOut(stands, name); },
                testing::ThrowsMessage<UnservedData>(
                    HasSubstr(byHand ? "The stand whose FID is 8 lies beyond"
                                     : "The stand whose FID is 8 cannot be moved with the rest")));
    EXPECT_TRUE(Plots(name + "Plots.shp").rows.empty()) << name;
  }
}

TEST_F(GeneratedPlots, OfStandsWhoseGridTheOthersLackAreNeverLaidOut) {
  // Where no grid reaches, and a few near Raleigh among them.
  NewLayer stands{"Polygon", {"Stand:String(8)"}, {}, "EPSG:4267"};
  for (int i = 0; i < 404; ++i) {
    // The four stands near Raleigh come after 207 others and before 193 more, so a look at the
    // first or last stands alone would miss them.
    const XY at = 207 <= i && i <= 210 ? XY{-78.64, 35.78} : XY{-99.13, 19.43};
    const double west = at.x + i % 20 * 0.002, south = at.y + i / 20 * 0.002;
    stands.rows.push_back({BoxWkt(west, south, west + 0.001, south + 0.001), {std::to_string(i)}});
  }
  const FeatureLayerPtr layer = UseStands(stands);
  const ExistingOutput& output = UseExistingPlots({"Point", {"Plot:Integer"}, {}, "EPSG:4269"});

  // Stand 207 is in column 7 of row 10, so its corner is at -78.64 + 0.014 and 35.78 + 0.02. Half
  // its width of 0.001 more gives the centre in the message.
  EXPECT_THAT(
      [&] { ChooseGeoTransform(context, *layer, output.layer->featureClass().spatialReference()); },
      testing::ThrowsMessage<UnservedData>(testing::StartsWith(
          "The stand whose FID is 207 cannot be moved with the rest of the data: the run would "
          "take no geographic transformation for them, which leaves its position (-78.6255, "
          "35.8005) 29.94 m from where 'NAD_1927_To_NAD_1983_NADCON', the transformation of its "
          "own place, puts it.")));
  EXPECT_TRUE(Plots().rows.empty());
}

// Bad stands get a note, no plots and no plot numbers, and the run goes on. The count field is
// text so that it can hold 'many'.
TEST_F(GeneratedPlots, TakeCountAndOrientationFromEachStandAndPassOverBadOnes) {
  const std::string wedge = "POLYGON((0 0,13 170,211 58,0 0))";
  const FeatureLayerPtr stands = UseStands({"Polygon",
                                            {"Stand:Integer", "Count:String(12)", "Angle:Real"},
                                            {{wedge, {"1", "2.5", "-30"}},
                                             {wedge, {"2", "0.4", "0"}},
                                             {wedge, {"3", std::nullopt, "0"}},
                                             {wedge, {"4", "many", "0"}},
                                             {wedge, {"5", "-3", "0"}},
                                             {wedge, {"6", "1e10", "0"}},
                                             {"", {"7", "4", "0"}},
                                             {wedge, {std::nullopt, "1", std::nullopt}}}});
  request.spacing = CountFromField{FieldOf(stands, "Count")};
  request.orientation = FieldOf(stands, "Angle");
  request.firstPlotNumber = 9;

  // A count of 2.5 becomes 2 and one of 0.4 becomes 0; -30 degrees is reported as 330, a missing
  // angle as 0.
  EXPECT_THAT(
      GenerateNotes(),
      ElementsAre(testing::StartsWith("1] Stand '1': Plot Count = 2 ("), "Orientation = 330°",
                  "2] Stand '2': Plot Count = 0; No plots generated...",
                  "3] Stand '3': Plot Count = <Null>; No plots generated...",
                  "4] Stand '4': Plot Count 'many' is not a number; No plots generated...",
                  "5] Stand '5': Plot Count '-3' is negative; No plots generated...",
                  "6] Stand '6': Grid would hold more than ten million positions; No plots "
                  "generated...",
                  "7] Stand '7': Stand Polygon is Empty",
                  "8] Stand '<Null>': Plot Count = 1 (1 iterations)", "Orientation = 0°"));
  EXPECT_THAT(Plots().Column("Stand"), ElementsAre("1", "1", std::nullopt));
  // Numbering starts at 9 and runs on from stand 1 to the last one, with no gap for the six
  // between them.
  EXPECT_THAT(Plots().Column("PlotID"), ElementsAre("9", "10", "11"));
}

TEST_F(GeneratedPlots, TakeTheSpacingFromEachStandAndPassOverBadOnes) {
  const FeatureLayerPtr stands = UseStands({"Polygon",
                                            {"Stand:String(4)", "DX:Real", "DY:Integer"},
                                            {{Hectare(), {"A", "0", "100"}},
                                             {Hectare(), {"B", "100", std::nullopt}},
                                             {BoxWkt(0, 0, 9, 500), {"C", "100", "100"}},
                                             {Hectare(), {"D", "-100", "200"}}}});
  request.plotUnits = "Feet";
  request.spacing = SpacingFromFields{FieldOf(stands, "DX"), FieldOf(stands, "DY")};
  // The buffer has its own unit, apart from the spacing's feet. Stand C is 9 m wide, and 5 m from
  // both sides leaves nothing of it.
  request.buffer = {5, "Meters"};

  EXPECT_THAT(GenerateNotes(),
              ElementsAre("1] Stand 'A': X-Spacing = 0; No plots generated...",
                          "2] Stand 'B': Y-Spacing = <Null>; No plots generated...",
                          "3] Stand 'C': Buffer Distance of '5' completely eliminated the polygon",
                          "4] Stand 'D': Plot Count = 3 (0 iterations)"));
  // 100 feet are 30.48 m, so two plots fit beside the centre at 50 m within the 5 to 95 m that the
  // buffer leaves. The next rows, 60.96 m away, fall outside. The minus sign of the spacing has no
  // effect.
  EXPECT_THAT(Plots().Positions(), ElementsAre(IsNear(XY{500'019.52, 4'000'050}, 1e-6),
                                               IsNear(XY{500'050, 4'000'050}, 1e-6),
                                               IsNear(XY{500'080.48, 4'000'050}, 1e-6)));
}

TEST_F(GeneratedPlots, PassOverAStandAtThePole) {
  // The stand goes all the way round the pole. The run still completes and creates the shapefile,
  // only without rows.
  UseStand(BoxWkt(-180, 89.99, 180, 90), "EPSG:4326");
  EXPECT_THAT(GenerateNotes(), ElementsAre(HasSubstr("too near a pole")));
  EXPECT_THAT(Plots().rows, IsEmpty());
}

TEST_F(GeneratedPlots, NeedAKnownUnitForADistanceButNotForACount) {
  UseStand(Hectare(), "");
  GenerateFailing("'Stands' is unknown, and so is its unit");
  // The count itself needs no unit, but the buffer in feet still has to be converted, so the run
  // is refused again.
  request.spacing = TypedCount{9};
  request.buffer = {5, "Feet"};
  GenerateFailing("'Stands' is unknown, and so is its unit");
  // Both refusals have to come before the output is created.
  EXPECT_FALSE(std::filesystem::exists(folder / "Plots.shp"));

  request.buffer = {};
  Generate();
  EXPECT_EQ(Plots().rows.size(), 9);
}

TEST_F(GeneratedPlots, AreNotBegunWithAnAngleOrAnAnchorThatIsNoPlace) {
  UseStand(BoxWkt(-80, 35, -79.996, 35.003), "EPSG:4326");
  const auto system = request.stands.layer->featureClass().spatialReference();
  request.orientation = std::numeric_limits<double>::infinity();
  GenerateFailing("The grid orientation is");
  // Huge but finite angles are accepted: the next failures name the anchor, and the last run
  // succeeds with this orientation still set.
  request.orientation = 1e300;
  request.anchor = ForcedAnchor{.point = {.spatialReference = system}};
  GenerateFailing("The anchor point's X-coordinate is");
  // Coordinates in metres, but in a system of degrees.
  request.anchor->point = {500'000, 4'000'000, system};
  GenerateFailing("4000000");
  EXPECT_FALSE(std::filesystem::exists(folder / "Plots.shp"));

  request.anchor.reset();
  Generate();
  // The stand is about 365 by 333 m, which at 60 by 40 m makes room for some 50 plots.
  EXPECT_GT(Plots().rows.size(), 40);
}

}  // namespace
}  // namespace vantorel::test
