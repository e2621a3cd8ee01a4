/*
 * Exercises the choice of a geographic transformation for a point or a layer of plots: which one
 * is taken, in which direction, what is remembered afterwards and when the data are refused. Tests
 * fill or clear the memory, build plots, call ChooseGeoTransform and compare the code, the moved
 * position or the exact message. The memory has three parts: map.transformations holds what the
 * user set by hand, while map.recordedTransformations and DefaultTransformationSet() take what a
 * choice records. Since a remembered transformation can sway the next choice, the state left by
 * one call matters to the following one, and several loops reset it before each case.
 */
#include "TransformFixture.h"
#include "platform/geometry/Projector.h"
#include "support/ProjReference.h"

#include <array>
#include <regex>
#include <string_view>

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
  // The position is read in the coordinates of `from`, so the default, which is in degrees, suits
  // geographic systems alone.
  GeoTransformChoice Choose(const SpatialReferencePtr& from, const SpatialReferencePtr& to,
                            XY position = kMississippi) {
    return ChooseGeoTransform(context, Point{position.x, position.y, from}, to);
  }

  // Looks at the set filled by hand and at the application's. What the map itself recorded is a
  // separate set, which a test that depends on it checks on its own.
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
    // Empties both sets in one chained assignment, so that neither carries an answer from one case
    // into the next.
    map.transformations = DefaultTransformationSet() = {};

    const GeoTransformChoice choice = Choose(from, to, position);

    ASSERT_TRUE(choice.applies);
    EXPECT_EQ(choice.transformation->name, name);
    EXPECT_EQ(choice.direction, direction);
    const XY moved = Projector(from, to, choice.shift()).Project(position);
    // PROJ is given the operation under its own direction, so a reverse choice is compared with
    // the inverse. The first case goes from NAD83 to WGS84 by an operation that is defined from
    // WGS84 to NAD83, hence PJ_INV.
    const XY expected = MovedByProj(operation, direction == kForward ? PJ_FWD : PJ_INV, position);
    EXPECT_LT(MetersApart(moved, expected), 0.01);
    // Guards against both sides leaving the point where it was: the distance above would then be 0
    // and pass without any shift having been applied.
    EXPECT_GT(MetersApart(moved, position), 0.5);
  }
}

TEST_F(Choice, RecordsARankedTransformationOnceInBothSetsAndBothDirections) {
  const FeatureLayerPtr plots = AddPlots("Plots", kUtm16, {{300000, 3600000}, {301000, 3601000}});
  // Raised beforehand, so that finding it lowered further down shows that making and recording a
  // choice clears an earlier decision to skip.
  extension.ChoseToSkipGeoTransformation = true;

  const GeoTransformChoice choice = ChooseGeoTransform(context, *plots, wgs84);
  ASSERT_TRUE(choice.transformation);
  // The choice has already recorded this transformation, so this call adds it a second time. It
  // has to report success and still leave the sets at the sizes checked below.
  EXPECT_EQ(AddTransformToDocIfItDoesNotExist(choice.transformation, map), "Succeeded");

  EXPECT_FALSE(extension.ChoseToSkipGeoTransformation);
  for (const TransformationSet* set : {&map.recordedTransformations, &DefaultTransformationSet()}) {
    // One transformation makes two pairs, one for each direction. A repeated entry would raise the
    // count to three or four.
    EXPECT_THAT(set->pairs(), SizeIs(2));
    EXPECT_TRUE(set->Find(kForward, *choice.transformation));
    EXPECT_TRUE(set->Find(kReverse, *choice.transformation));
  }
  // A recorded choice must stay out of the set that belongs to the user, because transformations
  // set by hand follow stricter rules: they are not replaced, and a plot beyond them stops the
  // run.
  EXPECT_THAT(map.transformations.pairs(), IsEmpty());
  // The two directions and the two sets still come out as a single code.
  EXPECT_THAT(Codes(ReturnTransformsInMemory(map)), ElementsAre(kItrf00ToNad83));
}

TEST_F(Choice, ReusesWhatTheApplicationRecordedOnlyWhileTheMapHoldsNone) {
  // Plots on both sides of where Virginia's grid gives way to Maryland's, whose shifts lie within
  // a few centimetres of each other there: most call for Maryland's.
  const SpatialReferencePtr harn = SpatialReference::FromCode(4152);
  constexpr int kVirginia = 1500, kMaryland = 1485;
  std::vector<XY> positions{{-78.5, 38.6}, {-78.501, 38.6}};
  // Five plots at 38.7 north against the two at 38.6 give Maryland the majority.
  for (int i = 0; i < 5; ++i) positions.push_back({-78.5 - i * 0.001, 38.7});
  const FeatureLayerPtr plots = AddPlots("Border", "EPSG:4269", positions);
  const auto choose = [&] {
    return ChooseGeoTransform(context, *plots, harn).transformation->code;
  };

  EXPECT_EQ(choose(), kMaryland);
  ForgetTransformations();
  // With the map's memory empty, the application's record decides, although a fresh ranking has
  // just given Maryland for the same plots.
  DefaultTransformationSet().Set(kForward, FindPredefinedTransformation(kVirginia));
  EXPECT_EQ(choose(), kVirginia);
  // The reused transformation is copied into the map's own record, again as one pair for each
  // direction.
  EXPECT_THAT(map.recordedTransformations.pairs(), SizeIs(2));

  map.recordedTransformations = {};
  // This transformation joins another pair of datums and cannot serve these plots. Its presence is
  // enough to keep the application's record out of the choice, so the ranking decides again and
  // gives Maryland, although Virginia was recorded there.
  map.transformations.Set(kForward, FindPredefinedTransformation(kNad27ToWgs84));
  EXPECT_EQ(choose(), kMaryland);
  EXPECT_EQ(ChooseGeoTransform(context, Point{-89.5, 32.5, nad83}, wgs84).transformation->code,
            kItrf00ToNad83);
  // The same entry does serve its own pair of datums, and it is found from the opposite side too:
  // it was set forward from NAD27 to WGS84 and is used in reverse here.
  const GeoTransformChoice byHand = Choose(wgs84, nad27);
  EXPECT_EQ(byHand.transformation->code, kNad27ToWgs84);
  EXPECT_EQ(byHand.direction, kReverse);
}

TEST_F(Choice, PassesOverATransformationSetByHandThatCannotRunHere) {
  constexpr int kCanadaNTv2 = 1313;  // Its grid is not installed.
  constexpr int kNadcon = 1241;
  // Setting a transformation does not need its grid; the lack of it shows when the choice tries to
  // use it.
  map.transformations.Set(kForward, FindPredefinedTransformation(kCanadaNTv2));

  const GeoTransformChoice choice = Choose(nad27, nad83, {-79, 35.5});

  ASSERT_TRUE(choice.transformation);
  EXPECT_EQ(choice.transformation->code, kNadcon);
  EXPECT_TRUE(choice.applies);
  // The user's entry stays first in the memory although it was passed over, and the one that took
  // its place is added behind it.
  EXPECT_THAT(Codes(ReturnTransformsInMemory(map)), ElementsAre(kCanadaNTv2, kNadcon));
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
    // San Juan and Raleigh share their datums but need different grids, so an answer remembered
    // from one place must not reach the next.
    map.transformations = DefaultTransformationSet() = {};

    const GeoTransformChoice choice = Choose(from, to, position);

    // Having no transformation is a proper result here: the choice returns without an error,
    // carries no shift and leaves no record that could mislead later data.
    if (code == kNone) {
      EXPECT_FALSE(choice.shift());
      ExpectNothingRecorded();
      continue;
    }
    ASSERT_TRUE(choice.transformation);
    EXPECT_EQ(choice.transformation->code, code);
    // The authority follows from the size of the code: 1241 becomes EPSG::1241 and 108003 becomes
    // ESRI::108003.
    const std::string operation =
        (code > 100'000 ? "ESRI::" : "EPSG::") + std::to_string(choice.transformation->code);
    // The cases with a code run in the direction in which their operation is defined, so the
    // forward direction is right without asking the choice for its own.
    const XY expected = MovedByProj(operation.c_str(), PJ_FWD, position);
    EXPECT_LT(MetersApart(Projector(from, to, choice.shift()).Project(position), expected), 0.01);
  }
}

/// `count` positions 0.001 degrees apart, eight to a row, from `at`.
std::vector<XY> Near(XY at, int count, double step = 0.001) {
  std::vector<XY> positions;
  // The integer operations come first and give a column and a row: i = 9 is column 1 of row 1,
  // hence 0.001 degrees east and 0.001 degrees north of `at`. Multiplying before dividing would
  // slant the rows.
  for (int i = 0; i < count; ++i) positions.push_back({at.x + i % 8 * step, at.y + i / 8 * step});
  return positions;
}

// Appends, so the order of the rows is kept. After 60 positions from Near the first one added has
// index 60, which is its FID in a shapefile, as these count from 0. The refusals below rely on
// that number.
std::vector<XY> With(std::vector<XY> positions, const std::vector<XY>& more) {
  positions.insert(positions.end(), more.begin(), more.end());
  return positions;
}

/// The transformation that the choice gives (0 for none), or the text of its failure.
struct Outcome {
  int code = 0;
  // Empty means that the choice has to succeed. Otherwise the code is not looked at, because the
  // call throws before there is one.
  std::string failure;
};

// The cluster decides what the run would take, and then each stray is held against it. Oregon lies
// far from Raleigh but is served by the same grid, so that run goes through, while one plot at
// Regina stops the run for 60 others. Where the cluster itself has no transformation, a stray that
// has none either does no harm.
TEST_F(Choice, EachPlotIsJudgedByItsOwnPlace) {
  constexpr int kNadcon = 1241, kCanada = 1312, kNone = 0;
  constexpr int kCarolina = 15834, kVirginia = 1500, kIllinois = 1553, kIowa = 1705;
  constexpr int kCaliforniaSouth = 1477, kArizona = 1475;
  constexpr XY kRaleigh{-78.64, 35.78}, kRegina{-104.62, 50.45}, kToronto{-79.38, 43.65};
  constexpr XY kSeattle{-122.33, 47.6};
  const SpatialReferencePtr harn = SpatialReference::FromCode(4152);
  // Easting and northing in UTM zone 17, which holds Raleigh.
  constexpr XY kRaleighUtm{713'000, 3'962'000};
  // Gives the beginning of the message up to the point where the cases differ. The advice that
  // closes it is the same for all of them and is matched apart, which leaves the middle free.
  const auto refused = [](const std::string& plot, const std::string& because) {
    return Outcome{.failure = "The plot whose FID is " + plot +
                              " cannot be moved with the rest of the data: the run would take " +
                              because};
  };
  const std::string nadconFor =
      "the geographic transformation 'NAD_1927_To_NAD_1983_NADCON' for "
      "them, which cannot carry its position ";
  const struct {
    const char* data;
    std::string system;
    std::vector<XY> positions;
    SpatialReferencePtr to;
    // Code of the transformation that is remembered before the choice, or 0 for none. It does not
    // bind the run: Toronto gets 1241 although 1312 was recorded, because what has been recorded
    // must still be what the place calls for.
    int recorded;
    Outcome outcome;
  } cases[] = {
      // A plot that no grid reaches, or another grid, and one far away within the same grid.
      {"Raleigh and off Newfoundland", "EPSG:4267", With(Near(kRaleigh, 60), {{-55, 47}}), nad83, 0,
       refused("60", nadconFor + "(-55, 47); its own place calls for 'NAD27 to NAD83 (3)'")},
      {"Raleigh and Paris", "EPSG:4267", With(Near(kRaleigh, 60), {{2.35, 48.85}}), nad83, 0,
       refused("60", nadconFor + "(2.35, 48.85)")},
      {"Raleigh with a digit too many", "EPSG:26717",
       With(Near(kRaleighUtm, 60, 100), {{7'130'000, 3'962'000}}), nad83, 0,
       refused("60", nadconFor + "(7130000, 3962000)")},
      {"Raleigh and Regina", "EPSG:4267", With(Near(kRaleigh, 60), {kRegina}), nad83, 0,
       refused("60", nadconFor + "(-104.62, 50.45); its own place calls for 'NAD27 to NAD83 (3)'")},
      {"Regina and Raleigh", "EPSG:4267", With(Near(kRegina, 60), {kRaleigh}), nad83, 0,
       refused("60",
               "the geographic transformation 'NAD27 to NAD83 (3)' for them, which cannot "
               "carry its position (-78.64, 35.78); its own place calls for "
               "'NAD_1927_To_NAD_1983_NADCON'")},
      {"Raleigh and Oregon",
       "EPSG:4267",
       With(Near(kRaleigh, 60), {{-122.68, 45.52}}),
       nad83,
       0,
       {kNadcon}},
      // Canada's grid reaches the States, and a tract whole, but it is not theirs.
      {"Seattle and five at 50.7 N", "EPSG:4267",
       With(Near(kSeattle, 60), Near({-122.33, 50.7}, 5)), nad83, 0,
       refused("60", nadconFor + "(-122.33, 50.7); its own place calls for 'NAD27 to NAD83 (3)'")},
      {"Seattle and one at 57.6 N", "EPSG:4267", With(Near(kSeattle, 60), {{-122.33, 57.6}}), nad83,
       0, refused("60", nadconFor + "(-122.33, 57.6)")},
      {"Toronto", "EPSG:4267", Near(kToronto, 60), nad83, kCanada, {kNadcon}},
      {"Toronto and 51 N", "EPSG:4269", With(Near(kToronto, 60), {{-79.395, 51.005}}), nad27,
       kNadcon,
       refused("60",
               "the geographic transformation 'NAD_1927_To_NAD_1983_NADCON' for them, which "
               "cannot carry its position (-79.395, 51.005)")},
      // A state's grid reaches into its neighbours, where it is not theirs.
      {"east Iowa", "EPSG:4269", Near({-91.875, 42.375}, 30), harn, kIllinois, {kIowa}},
      {"Virginia at 37.8 N", "EPSG:4269", Near({-78.5, 37.8}, 30), harn, kCarolina, {kVirginia}},
      {"south-west Arizona",
       "EPSG:4269",
       Near({-113, 32.3}, 30),
       harn,
       kCaliforniaSouth,
       {kArizona}},
      // Maryland's grid is theirs, and Virginia's serves them as well.
      {"Virginia at 37.8 and 39 N",
       "EPSG:4269",
       With(Near({-78.5, 37.8}, 21), Near({-78.5, 39}, 9)),
       harn,
       kCarolina,
       {kVirginia}},
      // No grid serves the many, and one that reaches only the empty middle serves none of them.
      {"Mexico City and off Newfoundland",
       "EPSG:4269",
       With(Near({-99.13, 19.43}, 60), {{-55, 47}}),
       harn,
       0,
       {kNone}},
      {"Midway and off Newfoundland",
       "EPSG:4269",
       With(Near({-177.37, 28.2}, 60), {{-55, 47}}),
       harn,
       0,
       {kNone}},
  };
  for (int layer = 0; const auto& [data, system, positions, to, recorded, outcome] : cases) {
    SCOPED_TRACE(std::string(data) + (recorded ? " after " + std::to_string(recorded) : ""));
    // Starts the case from this one record, so the choice made for the previous layer has no say
    // in this one.
    RecordOnlyTransformation(recorded);
    // The counter gives each layer a name of its own, so no case writes over the files of another.
    const FeatureLayerPtr plots = AddPlots("Plots" + std::to_string(++layer), system, positions);

    if (!outcome.failure.empty()) {
      EXPECT_THAT([&] { ChooseGeoTransform(context, *plots, to); },
                  testing::ThrowsMessage<UnservedData>(testing::AllOf(
                      testing::StartsWith(outcome.failure),
                      testing::EndsWith("Please run the data of each place apart, or set a "
                                        "transformation for them in the Map menu."))));
      // A refused run leaves the memory as it found it: the earlier record is still there, and
      // nothing is added for the data that failed.
      EXPECT_EQ(Codes(ReturnTransformsInMemory(map)),
                recorded ? std::vector{recorded} : std::vector<int>{});
      continue;
    }
    const GeoTransformChoice choice = ChooseGeoTransform(context, *plots, to);
    // A null transformation counts as 0, which lets the cases without one share this comparison.
    EXPECT_EQ(choice.transformation ? choice.transformation->code : kNone, outcome.code);
    if (outcome.code) {
      // The new choice takes the place of the recorded one for the same datums. After Toronto the
      // list is 1241 alone, without the 1312 that it started with.
      EXPECT_THAT(Codes(ReturnTransformsInMemory(map)), ElementsAre(outcome.code));
    }
  }
}

// A transformation set by hand has three possible fates. If it carries the whole layer it is used,
// even where the place calls for another. If it carries some of the plots but not others, the run
// is refused and the first plot beyond it is named. If it carries none of them it is passed over,
// and the choice goes on as though it were not there.
TEST_F(Choice, ATransformationSetByHandServesTheDataThatItCarries) {
  constexpr int kNadcon = 1241, kCanada = 1312, kCarolina = 15834, kPuertoRico = 108003;
  const SpatialReferencePtr harn = SpatialReference::FromCode(4152);
  constexpr XY kToronto{-79.38, 43.65};
  // Differs from the refusal in the previous test because the user picked this transformation: the
  // message names the Map menu as its source. In the Virginia case the first 21 plots have the
  // FIDs 0 to 20, so 21 is the first at 39 north.
  const auto beyond = [](const std::string& plot, const std::string& name,
                         const std::string& rest) {
    return Outcome{.failure = "The plot whose FID is " + plot +
                              " lies beyond the geographic transformation '" + name +
                              "' that is set in the Map menu: it cannot carry its position " +
                              rest};
  };
  const struct {
    const char* data;
    std::string system;
    std::vector<XY> positions;
    SpatialReferencePtr to;
    int byHand;
    Outcome outcome;
  } cases[] = {
      // Whatever the places call for.
      {"Toronto", "EPSG:4267", Near(kToronto, 60), nad83, kCanada, {kCanada}},
      {"Toronto", "EPSG:4267", Near(kToronto, 60), nad83, kNadcon, {kNadcon}},
      // A plot beyond its grid stops the run.
      {"Toronto and 51 N", "EPSG:4269", With(Near(kToronto, 60), {{-79.395, 51.005}}), nad27,
       kNadcon,
       beyond("60", "NAD_1927_To_NAD_1983_NADCON",
              "(-79.395, 51.005); its own place calls for 'NAD27 to NAD83 (3)'")},
      {"Toronto and Paris", "EPSG:4267", With(Near(kToronto, 60), {{2.35, 48.85}}), nad83, kCanada,
       beyond("60", "NAD27 to NAD83 (3)",
              "(2.35, 48.85); no transformation here reaches its place")},
      {"Virginia", "EPSG:4152", With(Near({-78.5, 37.8}, 21), Near({-78.5, 39}, 9)), nad83,
       kCarolina,
       beyond("21", "NAD_1983_To_HARN_North_Carolina",
              "(-78.5, 39); its own place calls for 'NAD_1983_To_HARN_MD_DE'")},
      // One that carries none of them was set for other data.
      {"Toronto", "EPSG:4267", Near(kToronto, 60), nad83, kPuertoRico, {kNadcon}},
  };
  for (int layer = 0; const auto& [data, system, positions, to, byHand, outcome] : cases) {
    SCOPED_TRACE(std::string(data) + " with " + std::to_string(byHand) + " set by hand");
    UseOnlyTransformation(byHand);
    const FeatureLayerPtr plots = AddPlots("Plots" + std::to_string(++layer), system, positions);

    if (outcome.failure.empty()) {
      const GeoTransformChoice choice = ChooseGeoTransform(context, *plots, to);
      ASSERT_TRUE(choice.transformation);
      EXPECT_EQ(choice.transformation->code, outcome.code);
    } else {
      EXPECT_THAT([&] { ChooseGeoTransform(context, *plots, to); },
                  testing::ThrowsMessage<UnservedData>(testing::StartsWith(outcome.failure)));
    }
    // A run never replaces what the user set.
    EXPECT_EQ(Codes(ReturnTransformsInMemory(map)).front(), byHand);
    // The list may go on with what this choice recorded, as when 108003 gives way to 1241, so the
    // check above asks for the first code and not for the whole list. This one looks into the
    // user's own set, where the entry must still stand in the direction it was given.
    EXPECT_TRUE(map.transformations.Find(kForward, *FindPredefinedTransformation(byHand)));
  }
}

TEST_F(Choice, APlotAmongManyIsJudgedLikeTheRest) {
  constexpr int kNone = 0;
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
  const SpatialReferencePtr harn = SpatialReference::FromCode(4152);
  const struct {
    const char* data;
    NewLayer plots;
    std::string system;
    SpatialReferencePtr to;
    Outcome outcome;
    std::optional<XY> last;  ///< Of the last row but one.
  } cases[] = {
      {"Mexico City and Raleigh",
       rows(2050, kMexicoCity, 1051, 1100, kRaleigh),
       "EPSG:4269",
       nad27,
       {.failure = "whose FID is 1051 cannot be moved with the rest of the data: the run would "
                   "take no geographic transformation for them"}},
      {"Anchorage and Seattle",
       rows(2050, XY{-149.9, 61.22}, 1051, 1100, {-122.33, 47.6}),
       "EPSG:4269",
       harn,
       {.failure = "whose FID is 1051 cannot be moved with the rest of the data: the run would "
                   "take no geographic transformation for them, which leaves its position "
                   "(-122.3299, 47.6005) "}},
      // Only the shapes count, never the empty middle.
      {"Mexico City and Newfoundland",
       rows(100, std::nullopt, 1, 1, kMexicoCity),
       "EPSG:4269",
       harn,
       {kNone},
       kNewfoundland},
      // Alaska's grid runs on west of the 180th meridian.
      {"Attu",
       rows(100, std::nullopt, 1, 1, {173.2, 52.9}),
       "EPSG:4267",
       nad83,
       {1243},
       XY{173.3, 52.9}},
  };
  for (int layer = 0; const auto& [data, plots, system, to, outcome, last] : cases) {
    NewLayer content = plots;
    content.system = system;
    // Index 98 is the last row but one of a layer of 100. Together with row 1 it is the only shape
    // there, and row 0, row 99 and the others stay null, so a choice that looked at the first and
    // last rows would find no place at all.
    if (last) content.rows[98] = {PointWkt(last->x, last->y)};
    // Both formats are run because they reach the rows through different readers and number them
    // differently.
    for (const char* format : {".shp", ".gdb/Plots"}) {
      SCOPED_TRACE(std::string(data) + format);
      const FeatureLayerPtr layerOf = AddLayer("Plots" + std::to_string(++layer) + format, content);
      if (!outcome.failure.empty()) {
        // The second letter tells .gdb from .shp. A geodatabase counts its rows from 1 and calls
        // the number OBJECTID, so the row with FID 1051 in the shapefile is OBJECTID 1052 there.
        const std::string failure =
            *format == '.' && format[1] == 'g'
                ? std::regex_replace(outcome.failure, std::regex("FID is 1051"), "OBJECTID is 1052")
                : outcome.failure;
        EXPECT_THAT([&] { ChooseGeoTransform(context, *layerOf, to); },
                    testing::ThrowsMessage<UnservedData>(HasSubstr(failure)));
        continue;
      }
      const GeoTransformChoice choice = ChooseGeoTransform(context, *layerOf, to);
      EXPECT_EQ(choice.transformation ? choice.transformation->code : kNone, outcome.code);
    }
  }
}

TEST_F(Choice, ARefusalGivesThePositionAsTheUserTypedItAndHowFarApartTheTwoPutIt) {
  constexpr XY kSeattle{-122.33, 47.6};
  // Closes each refusal below word for word, line ends included, because this test compares the
  // whole message and not just a part of it.
  const std::string advice =
      ".\r\n\r\nFirst check that position: a mistyped coordinate puts a plot in another place, and "
      "setting that place's transformation in the Map menu would move all the others with "
      "it.\r\n\r\nPlease run the data of each place apart, or set a transformation for them in "
      "the Map menu.";
  const struct {
    const char* data;
    std::string system;
    // The strays carry more digits than the message may show. -122.3312345678 becomes -122.331235
    // and 7130000.456 becomes 7130000.46, while 57.6000001 and 3962000.004 round to 57.6 and
    // 3962000 without trailing zeros.
    std::vector<XY> positions;
    std::string refusal;
  } cases[] = {
      // Degrees to six decimals, a projection's units to two.
      {"Seattle and one at 57.6 N", "EPSG:4267",
       With(Near(kSeattle, 60), {{-122.3312345678, 57.6000001}}),
       "The plot whose FID is 60 cannot be moved with the rest of the data: the run would take the "
       "geographic transformation 'NAD_1927_To_NAD_1983_NADCON' for them, which cannot carry its "
       "position (-122.331235, 57.6); its own place calls for 'NAD27 to NAD83 (3)'" +
           advice},
      {"Raleigh with a digit too many", "EPSG:26717",
       With(Near({713'000, 3'962'000}, 60, 100), {{7'130'000.456, 3'962'000.004}}),
       "The plot whose FID is 60 cannot be moved with the rest of the data: the run would take the "
       "geographic transformation 'NAD_1927_To_NAD_1983_NADCON' for them, which cannot carry its "
       "position (7130000.46, 3962000); no transformation here reaches its place" +
           advice},
      // Where both carry the plot, the metres between them tell a seam from a far place.
      {"Many at 50.7 N and one at Seattle", "EPSG:4267",
       With(Near({-122.33, 50.7}, 60), {kSeattle}),
       "The plot whose FID is 60 cannot be moved with the rest of the data: the run would take the "
       "geographic transformation 'NAD27 to NAD83 (3)' for them, which puts its position "
       "(-122.33, 47.6) 7.51 m from where 'NAD_1927_To_NAD_1983_NADCON', the transformation of its "
       "own place, puts it" +
           advice},
  };
  for (int layer = 0; const auto& [data, system, positions, refusal] : cases) {
    SCOPED_TRACE(data);
    const FeatureLayerPtr plots = AddPlots("Refused" + std::to_string(++layer), system, positions);
    EXPECT_THAT([&] { ChooseGeoTransform(context, *plots, nad83); },
                testing::ThrowsMessage<UnservedData>(testing::Eq(refusal)));
    // Also keeps the cases apart: as a refusal records nothing, the next one starts from empty
    // sets without a reset.
    ExpectNothingRecorded();
  }
}

TEST_F(Choice, AProjectedLayerReachesAGridAlongItsSidesAsWellAsAtItsCorners) {
  // A northing runs south of its latitude away from the central meridian: the top side of this
  // layer reaches into NADCON's grid, which starts at 20 degrees north, and its corners do not.
  const SpatialReferencePtr utm14 = SpatialReference::FromCode(26914);
  const Projector toUtm(nad83, utm14);
  // Northings on the central meridian of the zone, 99 degrees west: the upper one is just inside
  // the grid and the lower one is south of it.
  const double top = toUtm.Project(XY{-99, 20.1}).y, bottom = toUtm.Project(XY{-99, 19.4}).y;
  // Makes sure that the layer has the shape the test needs. At the western corner the same
  // northing has to fall clearly south of 20 degrees, or the corners would reach the grid and the
  // sides would prove nothing. The eastern corner mirrors it, as both lie 1,200,000 m from the
  // central easting of 500,000.
  ASSERT_LT(Projector(utm14, nad83).Project(XY{-700'000, top}).y, 19.8);
  NewLayer plots{"Point", {}, {}, "EPSG:26914"};
  for (int i = 0; i < 2050; ++i) {
    // The first and last rows stretch the extent to both upper corners. Rows 1051 to 1100 sit in
    // the middle of the top side, inside the grid, and the rest lie along the bottom, outside it.
    // The many therefore call for no transformation, and the 50 are the ones to be refused.
    const XY at = i == 0                   ? XY{-700'000, top}
                  : i == 2049              ? XY{1'700'000, top}
                  : 1051 <= i && i <= 1100 ? XY{500'000.0 + i, top}
                                           : XY{500'000.0 + i, bottom};
    plots.rows.push_back({PointWkt(at.x, at.y)});
  }
  const FeatureLayerPtr wide = AddLayer("Wide.shp", plots);

  // Had the bound of the layer missed the grid, no plot would have been judged.
  EXPECT_THAT([&] { ChooseGeoTransform(context, *wide, nad27); },
              testing::ThrowsMessage<UnservedData>(
                  HasSubstr("The plot whose FID is 1051 cannot be moved with the rest of the data: "
                            "the run would take no geographic transformation for them")));
}

TEST_F(Choice, DataBeyondEveryGridAreNotReadForATransformationThatCannotRunHere) {
  constexpr int kCanadaNTv2 = 1313;  // Its grid is not installed.
  const FeatureLayerPtr plots = AddPlots("Honolulu", "EPSG:4267", Near({-157.86, 21.31}, 100));
  // Its last plot can no longer be read: only reading every shape would find that. A point's
  // record is 28 bytes, whose shape type follows a header of 8.
  const std::string shapes = folder / "Honolulu.shp";
  std::string bytes = ReadBytes(shapes);
  // Four bytes replace four, so the length of the file and the offsets of its records still hold.
  // The explicit length of the string matters: without it the literal would end at its first zero
  // byte and the file would shrink by three.
  bytes.replace(bytes.size() - 20, 4, std::string("\x19\0\0\0", 4));
  WriteBytes(shapes, bytes);
  // Shows that a full read of this layer does throw. Without that, the quiet choices below would
  // not prove that the shapes were left alone.
  ASSERT_THROW(
      [&] {
        for (const auto cursor = plots->featureClass().Search(); cursor->Next();) continue;
      }(),
      Error);

  // Once with nothing set by hand and once with a transformation that cannot run. The second must
  // not send the choice through the shapes either.
  for (const int byHand : {0, kCanadaNTv2}) {
    SCOPED_TRACE(byHand);
    UseOnlyTransformation(byHand);
    // Reaching the expectation is half of the check, since an error from the damaged record would
    // end the test here.
    EXPECT_FALSE(ChooseGeoTransform(context, *plots, nad83).shift());
  }
}

TEST_F(Choice, ALayerThatCannotBeReadFailsTheChoiceWithTheReadersReason) {
  // Covers the choice from scratch and the one that first tries a remembered transformation, as
  // both have to read the plots.
  for (const int remembered : {0, 1241}) {
    SCOPED_TRACE(remembered);
    UseOnlyTransformation(remembered);
    const std::string name = "Gone" + std::to_string(remembered);
    const FeatureLayerPtr plots = AddPlots(name, "EPSG:4267", {{-78.64, 35.78}, {-78.6, 35.8}});
    // The layer is opened before its file goes, so the failure arises inside the choice and not
    // while the test is being set up.
    std::filesystem::remove(folder / (name + ".shp"));

    EXPECT_THAT([&] { ChooseGeoTransform(context, *plots, nad83); },
                testing::ThrowsMessage<Error>(HasSubstr(name + ".shp")));
    // A failed read counts neither for nor against what is remembered: the entry stays, and no
    // other joins it.
    EXPECT_EQ(Codes(ReturnTransformsInMemory(map)),
              remembered ? std::vector{remembered} : std::vector<int>{});
  }
}

TEST_F(Choice, PassesOverARememberedTransformationWhoseGridMissesTheData) {
  constexpr int kPuertoRico = 108003;
  const XY halifax{-63.57, 44.65};
  const XY sanJuan{-66.1, 18.4};
  map.transformations.Set(kForward, FindPredefinedTransformation(kPuertoRico));
  // Shows first that the remembered transformation is used where its grid reaches, so that passing
  // it over for Halifax comes down to the place and not to the datums.
  EXPECT_EQ(Choose(nad27, nad83, sanJuan).transformation->code, kPuertoRico);

  const GeoTransformChoice choice = Choose(nad27, nad83, halifax);

  ASSERT_TRUE(choice.transformation);
  EXPECT_NE(choice.transformation->code, kPuertoRico);
  // A different code alone would not be enough; the replacement must also be able to move the
  // point.
  EXPECT_TRUE(Projector(nad27, nad83, choice.shift()).TryProject(halifax));
}

TEST_F(Choice, IsNoneForOneDatumAndForDatumsThatNothingJoins) {
  const SpatialReferencePtr tokyo = SpatialReference::FromCode(4301);
  // The first pair shares a datum and needs no shift, and the second needs one that is not to be
  // had. Both come out the same way, with the direction left at forward.
  for (const GeoTransformChoice& choice : {Choose(nad83, nad83Utm16), Choose(nad27, tokyo)}) {
    EXPECT_FALSE(choice.shift());
    EXPECT_FALSE(choice.applies);
    EXPECT_EQ(choice.direction, kForward);
  }
  ExpectNothingRecorded();
}

TEST_F(Choice, AnEmptyLayerDoesNotDecideForLaterData) {
  const FeatureLayerPtr empty = AddPlots("Empty", "EPSG:26717", {});

  // The datums do have a transformation, so the choice applies, but no plot shows which place it
  // is for. Recording it would let an arbitrary pick sway the next layer, which may lie elsewhere.
  EXPECT_TRUE(ChooseGeoTransform(context, *empty, wgs84).applies);
  ExpectNothingRecorded();
}

TEST_F(Choice, AnExtentThatRecordsNoPlaceLeavesTheChoiceToTheShapes) {
  const NewLayer nullShapes{"Point", {}, {{""}, {""}, {""}}, kUtm16};
  NewLayer raleigh{"Point", {}, {}, "EPSG:4267"};
  // Thirty plots take the FIDs 0 to 29, so the stray is FID 30.
  for (const XY at : With(Near({-78.64, 35.78}, 30), {{-55, 47}})) {
    raleigh.rows.push_back({PointWkt(at.x, at.y)});
  }
  const struct {
    const char* path;
    NewLayer content;
    SpatialReferencePtr to;
    bool boxZeroed;
    std::string failure;  ///< Empty for none.
  } cases[] = {
      // A shapefile of null shapes records the box 0, 0, 0, 0, a place in the Pacific in this zone,
      // and a geodatabase records none.
      {"Shapeless.shp", nullShapes, wgs84, false, ""},
      {"Inventory.gdb/Shapeless", nullShapes, wgs84, false, ""},
      // The stray lies off Newfoundland, whose own is Canada's grid, which NADCON does not reach.
      {"Zeroed.shp", raleigh, nad83, true,
       "The plot whose FID is 30 cannot be moved with the rest of the data"},
  };
  for (const auto& [path, content, to, boxZeroed, failure] : cases) {
    SCOPED_TRACE(path);
    ForgetTransformations();
    WriteLayer(folder / path, content);
    // Has to come after the layer is written, which records the true box, and before it is opened,
    // so that the reader meets the zeros.
    if (boxZeroed) RecordBox(folder / path, 0, 0, 0, 0);
    const FeatureLayer layer(OpenFeatureClass(folder / path));
    // Confirms what the case rests on, that the shapefile really reports a box of zeros. The
    // geodatabase is left out, as it has no such box to compare.
    if (std::string_view(path).ends_with(".shp")) {
      const Envelope& recorded = layer.featureClass().Extent();
      EXPECT_EQ((std::array{recorded.xMin, recorded.yMin, recorded.xMax, recorded.yMax}),
                (std::array{0.0, 0.0, 0.0, 0.0}));
    }

    if (failure.empty()) {
      EXPECT_NO_THROW(ChooseGeoTransform(context, layer, to));
    } else {
      EXPECT_THAT([&] { ChooseGeoTransform(context, layer, to); },
                  testing::ThrowsMessage<UnservedData>(testing::StartsWith(failure)));
    }
    // Checks all the sets, for layers that pass without shapes as well as for the refusal: neither
    // kind may leave a transformation behind.
    EXPECT_THAT(map.recordedTransformations.pairs(), IsEmpty());
    EXPECT_THAT(Codes(ReturnTransformsInMemory(map)), IsEmpty());
    EXPECT_THAT(DefaultTransformationSet().pairs(), IsEmpty());
  }
}

TEST_F(Choice, TheMemoryReportsWhatItFound) {
  // Passes the names A and B for the two sides, which is how a message can speak of a side that
  // has no name of its own.
  const auto recall = [&](const TransformSide& side1, const TransformSide& side2) {
    return ReturnTransformFromMemory(side1, side2, map, "A", "B");
  };
  // Has to run before anything is set, as it covers the empty memory.
  EXPECT_EQ(recall(nad83, wgs84).error, "No Transform in memory");

  map.transformations.Set(kForward, FindPredefinedTransformation(kNad83ToWgs84));
  const FeatureLayer broken("Broken", "gone.shp");
  // The sides run against the transformation, which leads from NAD83 to WGS84. It is found all the
  // same, and the text shows the reversal as direction 1.
  EXPECT_EQ(recall(wgs84, nad83).status, "NAD_1983_To_WGS_1984_1 [Direction = 1]");
  EXPECT_EQ(recall(nad83Utm16, nad83).status, "No Transform Necessary");
  EXPECT_EQ(recall(&broken, wgs84).status, "Failed");
  // Only the WGS84 side fits. The memory still hands over what it holds and reports success, and
  // the misfit is told in the error beside it, so a caller has to look at both fields.
  const RememberedTransform misfit = recall(nad27, wgs84);
  EXPECT_EQ(misfit.status, "Succeeded");
  EXPECT_THAT(misfit.error, Optional(HasSubstr("for your layer 'A'")));
}

TEST_F(Choice, ValidationNamesEachSideThatDoesNotFit) {
  const FeatureLayerPtr plots = AddPlots("Plots", kUtm16, {});
  const RasterLayer photo("Photo");
  // Holds the transformation fixed, from NAD27 to WGS84, so the expected text depends on the two
  // sides alone.
  const auto problem = [](const TransformSide& side1, const TransformSide& side2) {
    const GeoTransformationPtr transformation = FindPredefinedTransformation(kNad27ToWgs84);
    return ValidateTransformForSpRefs(side1, side2, transformation, "A", "B").error;
  };

  // Neither side fits, so both are listed. The layer appears under its own name, Plots, instead of
  // the A passed in, and with its projected and geographic systems; the bare reference has no name
  // and goes by B.
  EXPECT_EQ(problem(plots.get(), SpatialReference::FromCode(4301)),
            "There appear to be problems with the geographic transformation you selected:\r\n"
            "  --> Transformation = 'NAD_1927_To_WGS_1984_4'\r\n\r\n"
            "  1] This transformation does not appear to be designed for your layer 'Plots'\r\n"
            "    --> Projected Coordinate System = NAD_1983_UTM_Zone_16N\r\n"
            "    --> Geographic Coordinate System = GCS_North_American_1983\r\n"
            "  2] This transformation does not appear to be designed for your layer 'B' "
            "coordinate system!\r\n"
            "    --> Coordinate System = GCS_Tokyo\r\n");
  // The numbers count the problems and not the sides: NAD27 fits, so the second side is listed as
  // number 1.
  EXPECT_THAT(problem(nad27, nad83), Optional(testing::ContainsRegex("1\\] .* layer 'B'")));
  // A side that yields no coordinate system ends the validation with this one sentence, although
  // NAD27 on the other side is fine.
  EXPECT_EQ(problem(nad27, &photo),
            "Object 2 is neither a Layer nor a Spatial Reference!  Bailing out...");
  EXPECT_EQ(problem(SpatialReferencePtr(), wgs84), "Spatial Reference is nothing!");
}

}  // namespace
}  // namespace vantorel::test
