#include "TransformFixture.h"
#include "platform/geometry/Projector.h"
#include "support/ProjReference.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;
using enum TransformDirection;

constexpr int kItrf00ToNad83 = 108190;
constexpr int kNad83ToWgs84 = 1188;
constexpr int kNad27ToWgs84 = 1173;
constexpr XY kMississippi{-89.5, 32.5};

/// Never less than the true distance.
double MetersApart(XY a, XY b) { return std::hypot(a.x - b.x, a.y - b.y) * 111'700; }

class Choice : public TransformFixture {
 protected:
  GeoTransformChoice Choose(const SpatialReferencePtr& from, const SpatialReferencePtr& to,
                            XY position = kMississippi) {
    return ChooseGeoTransform(context, Point{position.x, position.y, from}, to);
  }

  void ExpectNothingRecorded() {
    EXPECT_THAT(map.transformations.pairs(), IsEmpty());
    EXPECT_THAT(DefaultTransformationSet().pairs(), IsEmpty());
  }
};

TEST_F(Choice, MovesAPointAsProjDoesWithTheTransformationForThePlace) {
  const XY northCarolina{-79, 35.5};
  const struct {
    SpatialReferencePtr from, to;
    XY position;
    const char* name;
    const char* operation;
    TransformDirection direction;
  } cases[] = {
      {nad83, wgs84, kMississippi, "WGS_1984_(ITRF00)_To_NAD_1983", "ESRI::108190", kReverse},
      {wgs84, nad83, kMississippi, "WGS_1984_(ITRF00)_To_NAD_1983", "ESRI::108190", kForward},
      {nad27, wgs84, northCarolina, "NAD_1927_To_WGS_1984_5", "EPSG::1174", kForward},
      {wgs84, nad27, northCarolina, "NAD_1927_To_WGS_1984_5", "EPSG::1174", kReverse},
  };
  for (const auto& [from, to, position, name, operation, direction] : cases) {
    SCOPED_TRACE(from->name() + " to " + to->name());
    map.transformations = DefaultTransformationSet() = {};

    const GeoTransformChoice choice = Choose(from, to, position);

    ASSERT_TRUE(choice.applies);
    EXPECT_EQ(choice.transformation->name, name);
    EXPECT_EQ(choice.direction, direction);
    const XY moved = Projector(from, to, choice.shift()).Project(position);
    const XY expected = MovedByProj(operation, direction == kForward ? PJ_FWD : PJ_INV, position);
    EXPECT_LT(MetersApart(moved, expected), 0.01);
    EXPECT_GT(MetersApart(moved, position), 0.5);
  }
}

TEST_F(Choice, RecordsARankedTransformationOnceInBothSetsAndBothDirections) {
  const FeatureLayerPtr plots = AddPlots("Plots", kUtm16, {{300000, 3600000}, {301000, 3601000}});
  extension.ChoseToSkipGeoTransformation = true;

  const GeoTransformChoice choice = ChooseGeoTransform(context, *plots, wgs84);
  ASSERT_TRUE(choice.transformation);
  EXPECT_EQ(AddTransformToDocIfItDoesNotExist(choice.transformation, map), "Succeeded");

  EXPECT_FALSE(extension.ChoseToSkipGeoTransformation);
  for (const TransformationSet* set : {&map.transformations, &DefaultTransformationSet()}) {
    EXPECT_THAT(set->pairs(), SizeIs(2));
    EXPECT_TRUE(set->Find(kForward, *choice.transformation));
    EXPECT_TRUE(set->Find(kReverse, *choice.transformation));
  }
  EXPECT_THAT(Codes(ReturnTransformsInMemory(map)), ElementsAre(kItrf00ToNad83));
}

TEST_F(Choice, ReusesTheApplicationsTransformationOnlyWhileTheMapHasNone) {
  DefaultTransformationSet().Set(kForward, FindPredefinedTransformation(kNad83ToWgs84));
  EXPECT_EQ(Choose(nad83, wgs84).transformation->code, kNad83ToWgs84);
  EXPECT_THAT(map.transformations.pairs(), IsEmpty());

  map.transformations.Set(kForward, FindPredefinedTransformation(kNad27ToWgs84));
  EXPECT_EQ(Choose(nad83, wgs84).transformation->code, kItrf00ToNad83);

  const GeoTransformChoice byHand = Choose(wgs84, nad27);
  EXPECT_EQ(byHand.transformation->code, kNad27ToWgs84);
  EXPECT_EQ(byHand.direction, kReverse);
}

TEST_F(Choice, PassesOverARememberedTransformationThatCannotRunHere) {
  constexpr int kCanadaNTv2 = 1313;  // Its grid is not installed.
  constexpr int kNadcon = 1241;
  map.transformations.Set(kForward, FindPredefinedTransformation(kCanadaNTv2));

  const GeoTransformChoice choice = Choose(nad27, nad83, {-79, 35.5});

  ASSERT_TRUE(choice.transformation);
  EXPECT_EQ(choice.transformation->code, kNadcon);
  EXPECT_TRUE(choice.applies);
  EXPECT_THAT(Codes(ReturnTransformsInMemory(map)), ElementsAre(kNadcon));
}

TEST_F(Choice, TakesOnlyATransformationWhoseGridCoversTheData) {
  const SpatialReferencePtr harn = SpatialReference::FromCode(4152);
  constexpr int kNone = 0;
  const struct {
    const char* place;
    SpatialReferencePtr from, to;
    XY position;
    int code;
  } cases[] = {
      // Puerto Rico's grid ranked first in all of these, and could not move them.
      {"Halifax", nad27, nad83, {-63.57, 44.65}, 1241},  // NADCON's grid reaches that far.
      {"Regina", nad27, nad83, {-104.62, 50.45}, 1312},  // NADCON's stops short of it.
      {"Edmonton", nad27, nad83, {-113.49, 53.55}, 1312},
      {"Honolulu", nad27, nad83, {-157.86, 21.31}, kNone},
      {"Mexico City", nad27, nad83, {-99.13, 19.43}, kNone},
      // Washington and Oregon's grid, and Hawaii's, ranked first.
      {"Anchorage", nad83, harn, {-149.9, 61.22}, kNone},
      {"Adak", nad83, harn, {-176.66, 51.88}, kNone},
      // As the grids have had it.
      {"Raleigh", nad27, nad83, {-78.64, 35.78}, 1241},
      {"San Juan", nad27, nad83, {-66.1, 18.4}, 108003},
      {"Anchorage", nad27, nad83, {-149.9, 61.22}, 1243},
      {"Jackson", nad83, harn, {-90.18, 32.3}, 1488},
      {"Honolulu", nad83, harn, {-157.86, 21.31}, 1520},
  };
  for (const auto& [place, from, to, position, code] : cases) {
    SCOPED_TRACE(std::string(place) + ", " + from->name() + " to " + to->name());
    map.transformations = DefaultTransformationSet() = {};

    const GeoTransformChoice choice = Choose(from, to, position);

    if (code == kNone) {
      EXPECT_FALSE(choice.shift());
      ExpectNothingRecorded();
      continue;
    }
    ASSERT_TRUE(choice.transformation);
    EXPECT_EQ(choice.transformation->code, code);
    const std::string operation =
        (code > 100'000 ? "ESRI::" : "EPSG::") + std::to_string(choice.transformation->code);
    const XY expected = MovedByProj(operation.c_str(), PJ_FWD, position);
    EXPECT_LT(MetersApart(Projector(from, to, choice.shift()).Project(position), expected), 0.01);
  }
}

TEST_F(Choice, AStrayPlotLeavesTheOthersTheGridThatServesThem) {
  constexpr int kNadcon = 1241, kCanada = 1312, kNone = 0;
  constexpr XY kRaleigh{-78.64, 35.78}, kRegina{-104.62, 50.45};
  const SpatialReferencePtr harn = SpatialReference::FromCode(4152);
  // Easting and northing in UTM zone 17, which holds Raleigh.
  constexpr XY kRaleighUtm{713'000, 3'962'000};
  const struct {
    const char* data;
    std::string system;
    XY near, stray;
    int code;
    SpatialReferencePtr to = nullptr;  ///< NAD 1983 unless given.
  } cases[] = {
      // Beyond the reach of NADCON's grid and of Canada's.
      {"off Newfoundland", "EPSG:4267", kRaleigh, {-55, 47}, kNadcon},
      {"in Paris", "EPSG:4267", kRaleigh, {2.35, 48.85}, kNadcon},
      {"at nought", "EPSG:4267", kRaleigh, {0, 0}, kNadcon},
      {"in Sydney", "EPSG:4267", kRaleigh, {151.2, -33.87}, kNadcon},
      {"with a digit too many", "EPSG:26717", kRaleighUtm, {7'130'000, 3'962'000}, kNadcon},
      // Where the other grid serves the stray one: the many win.
      {"at Regina", "EPSG:4267", kRaleigh, kRegina, kNadcon},
      {"at Raleigh", "EPSG:4267", kRegina, kRaleigh, kCanada},
      // Within the grid that serves the others, as before.
      {"in Oregon", "EPSG:4267", kRaleigh, {-122.68, 45.52}, kNadcon},
      // No grid serves the many: one that reaches only the empty middle or corners of the layer
      // serves none of them.
      {"off Newfoundland", "EPSG:4269", {-99.13, 19.43}, {-55, 47}, kNone, harn},
      {"off Newfoundland", "EPSG:4269", {-177.37, 28.2}, {-55, 47}, kNone, harn},
  };
  for (int layer = 0; const auto& [data, system, near, stray, code, to] : cases) {
    SCOPED_TRACE("Plots near " + std::to_string(near.x) + ", " + std::to_string(near.y) +
                 " and one " + data);
    const double step = system == "EPSG:26717" ? 100 : 0.001;
    std::vector<XY> positions;
    for (int i = 0; i < 60; ++i) {
      positions.push_back({near.x + i % 8 * step, near.y + i / 8 * step});
    }
    positions.push_back(stray);

    for (const int remembered : {0, kNadcon}) {
      UseOnlyTransformation(remembered);
      const FeatureLayerPtr plots = AddPlots("Plots" + std::to_string(++layer), system, positions);

      const GeoTransformChoice choice = ChooseGeoTransform(context, *plots, to ? to : nad83);

      EXPECT_EQ(choice.transformation ? choice.transformation->code : kNone, code) << remembered;
    }
  }
}

TEST_F(Choice, ARememberedTransformationStandsUnlessACandidateReachesFurther) {
  constexpr int kNadcon = 1241, kCanada = 1312, kCarolina = 15834, kVirginia = 1500;
  const SpatialReferencePtr harn = SpatialReference::FromCode(4152);
  constexpr XY kToronto{-79.38, 43.65};
  const auto near = [](XY at, int count) {
    std::vector<XY> positions;
    for (int i = 0; i < count; ++i)
      positions.push_back({at.x + i % 8 * 0.001, at.y + i / 8 * 0.001});
    return positions;
  };
  const auto with = [](std::vector<XY> positions, const std::vector<XY>& more) {
    positions.insert(positions.end(), more.begin(), more.end());
    return positions;
  };
  const struct {
    const char* data;
    std::string system;
    std::vector<XY> positions;
    int remembered, code;
    SpatialReferencePtr to = nullptr;  ///< NAD 1983 unless given.
  } cases[] = {
      // Both grids carry every plot: the one in the map stands, whatever the ranking prefers.
      {"Toronto", "EPSG:4267", near(kToronto, 60), kCanada, kCanada},
      {"Toronto", "EPSG:4267", near(kToronto, 60), kNadcon, kNadcon},
      // Both miss the plot in Paris and carry the rest: a tie, and the map's stands.
      {"Toronto and Paris", "EPSG:4267", with(near(kToronto, 60), {{2.35, 48.85}}), kCanada,
       kCanada},
      {"Toronto and Paris", "EPSG:4267", with(near(kToronto, 60), {{2.35, 48.85}}), kNadcon,
       kNadcon},
      // Canada's grid carries the plot north of NADCON's as well.
      {"Toronto and 51 N", "EPSG:4269", with(near(kToronto, 60), {{-79.38, 51}}), kNadcon, kCanada,
       nad27},
      // North Carolina's grid reaches the southern plots of the tract, Virginia's all of them.
      {"Virginia", "EPSG:4152", with(near({-78.5, 37.8}, 21), near({-78.5, 39}, 9)), kCarolina,
       kVirginia, nad83},
  };
  for (int layer = 0; const auto& [data, system, positions, remembered, code, to] : cases) {
    SCOPED_TRACE(std::string(data) + " with " + std::to_string(remembered) + " in the map");
    UseOnlyTransformation(remembered);
    const FeatureLayerPtr plots = AddPlots("Plots" + std::to_string(++layer), system, positions);

    const GeoTransformChoice choice = ChooseGeoTransform(context, *plots, to ? to : nad83);

    ASSERT_TRUE(choice.transformation);
    EXPECT_EQ(choice.transformation->code, code);
    EXPECT_THAT(Codes(ReturnTransformsInMemory(map)), ElementsAre(code));
  }
}

TEST_F(Choice, ShapesThatTheSamplePassesByStillKeepTheirGrid) {
  constexpr int kNadcon = 1241, kNone = 0;
  const SpatialReferencePtr harn = SpatialReference::FromCode(4152);
  constexpr XY kMexicoCity{-99.13, 19.43}, kRaleigh{-78.64, 35.78}, kNewfoundland{-55, 47};
  /// `count` rows near `from`, but those from `first` to `last` near `to`; a null position gives a
  /// row without a shape.
  const auto rows = [](int count, std::optional<XY> from, int first, int last, XY to) {
    NewLayer layer{"Point"};
    for (int i = 0; i < count; ++i) {
      const std::optional<XY> at = first <= i && i <= last ? to : from;
      layer.rows.push_back({at ? PointWkt(at->x + i % 10 * 1e-4, at->y + i / 10 % 10 * 1e-4) : ""});
    }
    return layer;
  };
  // Forty rows are sampled, from the first to the last: 1,050 and 1,103 of 2,050, and 96 and 99
  // of 100.
  const struct {
    const char* data;
    NewLayer plots;
    std::string system;
    SpatialReferencePtr to;
    int code;
    std::optional<XY> last;  ///< Of the last row but one.
  } cases[] = {
      {"Mexico City and Raleigh", rows(2050, kMexicoCity, 1051, 1100, kRaleigh), "EPSG:4269", nad27,
       kNadcon},
      {"Anchorage and Seattle", rows(2050, XY{-149.9, 61.22}, 1051, 1100, {-122.33, 47.6}),
       "EPSG:4269", harn, 1501},
      // Without a shape among the sampled rows, only the shapes count, never the empty middle.
      {"Mexico City and Newfoundland", rows(100, std::nullopt, 1, 1, kMexicoCity), "EPSG:4269",
       harn, kNone, kNewfoundland},
      // Alaska's grid runs on west of the 180th meridian.
      {"Attu", rows(100, std::nullopt, 1, 1, {173.2, 52.9}), "EPSG:4267", nad83, 1243,
       XY{173.3, 52.9}},
  };
  for (int layer = 0; const auto& [data, plots, system, to, code, last] : cases) {
    NewLayer content = plots;
    content.system = system;
    if (last) content.rows[98] = {PointWkt(last->x, last->y)};
    for (const char* format : {".shp", ".gdb/Plots"}) {
      for (const int remembered : {0, kNadcon}) {
        SCOPED_TRACE(std::string(data) + format + (remembered ? " with NADCON in the map" : ""));
        UseOnlyTransformation(remembered);
        const FeatureLayerPtr layerOf =
            AddLayer("Plots" + std::to_string(++layer) + format, content);

        const GeoTransformChoice choice = ChooseGeoTransform(context, *layerOf, to);

        EXPECT_EQ(choice.transformation ? choice.transformation->code : kNone, code);
      }
    }
  }
}

TEST_F(Choice, AProjectedLayerReachesAGridAlongItsSidesAsWellAsAtItsCorners) {
  // A northing runs south of its latitude away from the central meridian: the top side of this
  // layer reaches into NADCON's grid, which starts at 20 degrees north, and its corners do not.
  const SpatialReferencePtr utm14 = SpatialReference::FromCode(26914);
  const Projector toUtm(nad83, utm14);
  const double top = toUtm.Project(XY{-99, 20.1}).y, bottom = toUtm.Project(XY{-99, 19.4}).y;
  ASSERT_LT(Projector(utm14, nad83).Project(XY{-700'000, top}).y, 19.8);
  NewLayer plots{"Point", {}, {}, "EPSG:26914"};
  for (int i = 0; i < 2050; ++i) {
    const XY at = i == 0                   ? XY{-700'000, top}
                  : i == 2049              ? XY{1'700'000, top}
                  : 1051 <= i && i <= 1100 ? XY{500'000.0 + i, top}
                                           : XY{500'000.0 + i, bottom};
    plots.rows.push_back({PointWkt(at.x, at.y)});
  }

  const GeoTransformChoice choice =
      ChooseGeoTransform(context, *AddLayer("Wide.shp", plots), nad27);

  ASSERT_TRUE(choice.transformation);
  EXPECT_EQ(choice.transformation->code, 1241);
}

TEST_F(Choice, ALayerThatCannotBeReadFailsTheChoiceWithTheReadersReason) {
  for (const int remembered : {0, 1241}) {
    SCOPED_TRACE(remembered);
    UseOnlyTransformation(remembered);
    const std::string name = "Gone" + std::to_string(remembered);
    const FeatureLayerPtr plots = AddPlots(name, "EPSG:4267", {{-78.64, 35.78}, {-78.6, 35.8}});
    std::filesystem::remove(folder / (name + ".shp"));

    EXPECT_THAT([&] { ChooseGeoTransform(context, *plots, nad83); },
                testing::ThrowsMessage<Error>(HasSubstr(name + ".shp")));
    EXPECT_EQ(Codes(ReturnTransformsInMemory(map)),
              remembered ? std::vector{remembered} : std::vector<int>{});
  }
}

TEST_F(Choice, PassesOverARememberedTransformationWhoseGridMissesTheData) {
  constexpr int kPuertoRico = 108003;
  const XY halifax{-63.57, 44.65};
  const XY sanJuan{-66.1, 18.4};
  map.transformations.Set(kForward, FindPredefinedTransformation(kPuertoRico));
  EXPECT_EQ(Choose(nad27, nad83, sanJuan).transformation->code, kPuertoRico);

  const GeoTransformChoice choice = Choose(nad27, nad83, halifax);

  ASSERT_TRUE(choice.transformation);
  EXPECT_NE(choice.transformation->code, kPuertoRico);
  EXPECT_TRUE(Projector(nad27, nad83, choice.shift()).TryProject(halifax));
}

TEST_F(Choice, IsNoneForOneDatumAndForDatumsThatNothingJoins) {
  const SpatialReferencePtr tokyo = SpatialReference::FromCode(4301);
  for (const GeoTransformChoice& choice : {Choose(nad83, nad83Utm16), Choose(nad27, tokyo)}) {
    EXPECT_FALSE(choice.shift());
    EXPECT_FALSE(choice.applies);
    EXPECT_EQ(choice.direction, kForward);
  }
  ExpectNothingRecorded();
}

TEST_F(Choice, AnEmptyLayerDoesNotDecideForLaterData) {
  const FeatureLayerPtr empty = AddPlots("Empty", "EPSG:26717", {});

  EXPECT_TRUE(ChooseGeoTransform(context, *empty, wgs84).applies);
  ExpectNothingRecorded();
}

TEST_F(Choice, TheMemoryReportsWhatItFound) {
  const auto recall = [&](const TransformSide& side1, const TransformSide& side2) {
    return ReturnTransformFromMemory(side1, side2, map, "A", "B");
  };
  EXPECT_EQ(recall(nad83, wgs84).error, "No Transform in memory");

  map.transformations.Set(kForward, FindPredefinedTransformation(kNad83ToWgs84));
  const FeatureLayer broken("Broken", "gone.shp");
  EXPECT_EQ(recall(wgs84, nad83).status, "NAD_1983_To_WGS_1984_1 [Direction = 1]");
  EXPECT_EQ(recall(nad83Utm16, nad83).status, "No Transform Necessary");
  EXPECT_EQ(recall(&broken, wgs84).status, "Failed");
  const RememberedTransform misfit = recall(nad27, wgs84);
  EXPECT_EQ(misfit.status, "Succeeded");
  EXPECT_THAT(misfit.error, Optional(HasSubstr("for your layer 'A'")));
}

TEST_F(Choice, ValidationNamesEachSideThatDoesNotFit) {
  const FeatureLayerPtr plots = AddPlots("Plots", kUtm16, {});
  const RasterLayer photo("Photo");
  const auto problem = [](const TransformSide& side1, const TransformSide& side2) {
    const GeoTransformationPtr transformation = FindPredefinedTransformation(kNad27ToWgs84);
    return ValidateTransformForSpRefs(side1, side2, transformation, "A", "B").error;
  };

  EXPECT_EQ(problem(plots.get(), SpatialReference::FromCode(4301)),
            "There appear to be problems with the geographic transformation you selected:\r\n"
            "  --> Transformation = 'NAD_1927_To_WGS_1984_4'\r\n\r\n"
            "  1] This transformation does not appear to be designed for your layer 'Plots'\r\n"
            "    --> Projected Coordinate System = NAD_1983_UTM_Zone_16N\r\n"
            "    --> Geographic Coordinate System = GCS_North_American_1983\r\n"
            "  2] This transformation does not appear to be designed for your layer 'B' "
            "coordinate system!\r\n"
            "    --> Coordinate System = GCS_Tokyo\r\n");
  EXPECT_THAT(problem(nad27, nad83), Optional(testing::ContainsRegex("1\\] .* layer 'B'")));
  EXPECT_EQ(problem(nad27, &photo),
            "Object 2 is neither a Layer nor a Spatial Reference!  Bailing out...");
  EXPECT_EQ(problem(SpatialReferencePtr(), wgs84), "Spatial Reference is nothing!");
}

}  // namespace
}  // namespace vantorel::test
