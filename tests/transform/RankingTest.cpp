/*
 * Checks the order in which datum transformations are offered for a place. Sorted runs the scoring
 * alone, while Reviewed runs the whole review, which also weighs the area of use of each
 * candidate. Both reduce the outcome to codes, so the tests compare plain lists of numbers.
 */
#include "TransformFixture.h"
#include "support/Region.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kCuba = 15978;

class Ranking : public TransformFixture {
 protected:
  static GeoTransformationPtr Candidate(int code, const std::string& name = {}) {
    return std::make_shared<GeoTransformation>(GeoTransformation{name, code});
  }

  // The position is taken as WGS 84 degrees, longitude first.
  std::vector<int> Sorted(const TransformList& candidates, XY degrees) {
    return Codes(SortTransformsByDatasetCentroid(candidates, nullptr, ReturnTransformColl(),
                                                 ReturnTransformColl2(),
                                                 Point{degrees.x, degrees.y, wgs84}));
  }

  std::vector<int> Reviewed(const SpatialReferencePtr& system, XY position) {
    const Point location{position.x, position.y, system};
    return Codes(ReviewAndSortTransforms_ReturnList(system, wgs84, location).list);
  }
};

TEST_F(Ranking, ScoresDistanceTimesAccuracyAndStrangersTenThousand) {
  // Accurate to 25 m around (-1.28, 3.59), so it draws level at 400 km: 3.597 degrees.
  const GeoTransformationPtr accra = Candidate(1570);
  const GeoTransformationPtr stranger = Candidate(7);

  // 3.59 degrees of latitude are about 399.2 km, and 399.2 x 25 = 9980 is under 10000. At 3.60
  // degrees the product is about 10008, and the stranger leads.
  EXPECT_THAT(Sorted({stranger, accra}, {-1.28, 7.18}), ElementsAre(1570, 7));
  EXPECT_THAT(Sorted({accra, stranger}, {-1.28, 7.19}), ElementsAre(7, 1570));
  // An accuracy of zero makes the product zero at any distance, which beats even 1.1 km x 25.
  EXPECT_THAT(Sorted({accra, Candidate(1759)}, {-1.28, 3.6}), ElementsAre(1759, 1570))
      << "an exact transformation wins from the other side of the earth";
  EXPECT_THAT(Sorted({stranger, Candidate(8)}, {0, 0}), ElementsAre(8, 7))
      << "the quicksort exchanges equals";
  // Some 149 km away, the row scores about 3700. Were it not found, both would score 10000 and
  // change places as above.
  EXPECT_THAT(Sorted({Candidate(0, "ACCRA_TO_WGS_1972_BE"), stranger}, {0, 4}), ElementsAre(0, 7))
      << "without a code the name finds the row";
}

TEST_F(Ranking, ReadsAccuraciesAlikeInEveryRegion) {
  // German writes a decimal comma, so an accuracy such as 0.1 must not be read by the user's
  // regional settings.
  const Region german("de_DE");
  // The same area, to 1 m and to 0.1 m.
  EXPECT_THAT(Sorted({Candidate(1676), Candidate(1509)}, {8, 47}), ElementsAre(1509, 1676));
}

TEST_F(Ranking, PutsAreasThatHoldTheDataFirstAndKeepsTheOrderOfScores) {
  const XY northCarolina{-79, 35.5};
  std::vector<int> byScore = Sorted(PredefinedTransformations(4267, 4326), northCarolina);
  // By score alone Cuba leads although its area does not hold the point; without that, the check
  // below would show little.
  ASSERT_EQ(byScore.front(), kCuba);

  // East of the Mississippi; the contiguous states by grid, then by one shift. Alaska's grid does
  // not reach North Carolina.
  constexpr int kAlaskaByGrid = 15864;
  // Taken out for good, since the review has to drop it and not merely rank it low.
  std::erase(byScore, kAlaskaByGrid);
  std::vector<int> expected{1174, 15851, 1173};
  for (const int code : expected) std::erase(byScore, code);
  // Behind the three whose areas hold the point, the others keep their order by score.
  expected.insert(expected.end(), byScore.begin(), byScore.end());
  EXPECT_EQ(Reviewed(nad27, northCarolina), expected);
}

TEST_F(Ranking, FindsTheAreaOnBothSidesOfThe180thMeridian) {
  const SpatialReferencePtr pulkovo = SpatialReference::FromCode(4284);
  constexpr int kRussiaAccuracyUnknown = 1254;  // By score it comes last.
  // The values lie on both sides of the meridian, and 185 is -175 written without wrapping: 185 -
  // 360 = -175.
  for (const double inChukotka : {178.0, -175.0, 185.0}) {
    std::vector<int> codes = Reviewed(pulkovo, {inChukotka, 66});
    codes.resize(4);
    EXPECT_THAT(codes, ElementsAre(5044, 1267, 15865, kRussiaAccuracyUnknown)) << inChukotka;
  }
  const XY inAlaska{-160, 66};
  // Alaska is outside its area, so nothing lifts it above its score.
  EXPECT_EQ(Reviewed(pulkovo, inAlaska).back(), kRussiaAccuracyUnknown);
}

TEST_F(Ranking, LocatesALayerInDegreesWhateverItsShapeAndUnits) {
  constexpr int kWestOfTheMississippi = 1175;
  // The four layers lie in the same part of Oregon. OneRow has an extent without height and
  // OnePlot one without any size, so a centre must be found without relying on an area.
  const struct {
    const char* name;
    const char* system;
    std::vector<XY> plots;
  } inOregon[] = {
      {"Degrees", "EPSG:4267", {{-123, 44}, {-122, 45}}},
      {"Projected", "EPSG:26710", {{500000, 4870000}, {520000, 4900000}}},
      {"OneRow", "EPSG:26710", {{500000, 4870000}, {520000, 4870000}}},
      {"OnePlot", "EPSG:26710", {{500000, 4870000}}},
  };
  for (const auto& [name, system, plots] : inOregon) {
    const FeatureLayerPtr layer = AddPlots(name, system, plots);
    // The location is left empty, so the place has to come from the layer itself.
    const RankedTransforms ranked = ReviewAndSortTransforms_ReturnList(layer.get(), wgs84, {});
    EXPECT_EQ(Codes(ranked.list).at(0), kWestOfTheMississippi) << name;
  }
}

TEST_F(Ranking, LocatesAProjectedLayerThatLiesAcrossThe180thMeridian) {
  constexpr int kAleutiansWestOf180 = 1250;
  // From 175 degrees east to 179 west, in UTM zone 60 on NAD 1927.
  const FeatureLayerPtr layer =
      AddPlots("Aleutians", "EPSG:3371", {{360'000, 5'720'000}, {780'000, 5'800'000}});
  // Averaging 175 and -179 would put the centre at -2, near Greenwich; it belongs at 178 east,
  // halfway between 175 and 181.
  const RankedTransforms ranked = ReviewAndSortTransforms_ReturnList(layer.get(), wgs84, {});
  EXPECT_EQ(Codes(ranked.list).at(0), kAleutiansWestOf180);
}

TEST_F(Ranking, APointThatCannotBeProjectedIsLoggedAndRanksNothing) {
  const RankedTransforms ranked =
      ReviewAndSortTransforms_ReturnList(nad83Utm16, wgs84, Point{1e30, 1e30, nad83Utm16});

  // The candidates still come back, in their predefined order, and the flag tells the caller that
  // no ranking took place.
  EXPECT_TRUE(ranked.arbitrary);
  EXPECT_EQ(Codes(ranked.list), Codes(PredefinedTransformations(4269, 4326)));
  EXPECT_THAT(TakeErrorLog(), HasSubstr("ProjectGeometryToGeographicCoordinates"));
}

TEST_F(Ranking, TheSameDatumHasNoCandidates) {
  // One side is in metres and the other in degrees, but both are on NAD 1983, so no datum shift is
  // needed.
  EXPECT_TRUE(ReturnArrayOfTransformsForSpRefs(nad83Utm16, nad83, "", "").sameSystem);
  const RankedTransforms ranked = ReviewAndSortTransforms_ReturnList(nad83Utm16, nad83, {});
  EXPECT_THAT(ranked.list, IsEmpty());
  EXPECT_EQ(ranked.message, "<-- No Known Transformations for these two GCSs -->");
}

TEST_F(Ranking, ASideOfNoUseIsReportedByNumberAndLogged) {
  const FeatureLayerPtr lost = AddPlots("Lost", "", {});
  const RasterLayer photo("Photo");
  // The number that opens the message depends on the side and on what is wrong with it. In the
  // first case neither side is of use, yet only side 1 is reported, because it is judged first.
  const struct {
    TransformSide side1, side2;
    std::string number, reason;
  } cases[] = {
      {lost.get(), &photo, "1", "Spatial Reference is unknown!"},
      {wgs84, SpatialReferencePtr(), "5", "Spatial Reference is nothing!"},
      {wgs84, &photo, "6",
       "Object 2 [No name specified] is neither a Geodataset nor a Spatial Reference!  Bailing "
       "out..."},
  };
  for (const auto& [side1, side2, number, reason] : cases) {
    User user;
    user.ExpectMessage(number + ": Problem in ReturnArrayOfTransformsForSpRefs\r\n  --> " + reason);
    EXPECT_THAT(ReviewAndSortTransforms_ReturnList(side1, side2, {}).list, IsEmpty());
    EXPECT_THAT(TakeErrorLog(), HasSubstr(reason));
  }
}

}  // namespace
}  // namespace vantorel::test
