/*
 * Exercises the plane geometry helpers: azimuths, degrees to minutes and seconds, steps along a
 * bearing, sides and crossings of lines, segments against segments and rectangles, and envelopes
 * as polygons. Where a result can be exact it is compared exactly, so harmless-looking changes to
 * the arithmetic may fail here; tolerances appear where sines, cosines or decimal fractions round.
 */
#include <cmath>
#include <numbers>

#include "support/MapFixture.h"
#include "util/MyGeometricOperations.h"

namespace vantorel::test {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;
using testing::HasSubstr;

using PlaneGeometryTest = MapFixture;

TEST_F(PlaneGeometryTest, AnyAzimuthComesIntoRange) {
  // The range is 0 up to but not including 360. Adding 360 to -1e-20 rounds to 360 itself, which
  // must still come out as 0. The huge values need an exact remainder: 1e20 leaves 280, and its
  // negative 360 - 280 = 80.
  const std::pair<double, double> cases[] = {{-360, 0},   {360, 0},       {720, 0},
                                             {-30, 330},  {359.5, 359.5}, {-0.0, 0},
                                             {-1e-20, 0}, {1e20, 280},    {-1e20, 80}};
  for (const auto& [azimuth, expected] : cases) {
    EXPECT_EQ(ForceAzimuthToCorrectRange(azimuth), expected) << azimuth;
    // Negative zero equals zero, so the comparison above cannot detect it.
    EXPECT_FALSE(std::signbit(ForceAzimuthToCorrectRange(azimuth))) << azimuth;
  }
  EXPECT_TRUE(std::isnan(ForceAzimuthToCorrectRange(INFINITY)));

  EXPECT_EQ(ModDouble(-30, 360), 330);
  // A zero divisor returns 0 and is logged.
  EXPECT_EQ(ModDouble(5, 0), 0);
  EXPECT_THAT(TakeErrorLog(), HasSubstr("ModDouble MyGeometricOperations"));
}

TEST_F(PlaneGeometryTest, DegreesAloneCarryTheSign) {
  EXPECT_THAT(ConvertDDtoDMS(45.5), FieldsAre(45, 30, 0));
  // 0.755 degrees are 45.3 minutes, and 0.3 minutes are 18 seconds; the fraction's rounding needs
  // the tolerance.
  EXPECT_THAT(ConvertDDtoDMS(-111.755), FieldsAre(-111, 45, DoubleNear(18, 1e-9)));
  EXPECT_THAT(ConvertDDtoDMS(-0.5), FieldsAre(0, 30, 0));
  EXPECT_THAT(ConvertDDtoDMS(NAN), FieldsAre(0, 0, 0));
  EXPECT_THAT(TakeErrorLog(), HasSubstr("ConvertDDtoDMS"));
}

TEST_F(PlaneGeometryTest, AStepFollowsTheCompassAndIsExactAlongTheAxes) {
  for (const auto& [azimuth, end] :
       {std::pair{0, XY{0, 5}}, {450, {5, 0}}, {180, {0, -5}}, {-90, {-5, 0}}}) {
    // Exact comparison is deliberate here: the sine of pi in doubles is not quite 0, so plain
    // trigonometry would leave a stray tiny x at 180.
    EXPECT_EQ(CalcPointNumbers({0, 0}, 5, azimuth), end) << azimuth;
  }
  for (double azimuth = -350; azimuth < 720; azimuth += 37) {
    const double radians = azimuth * std::numbers::pi / 180;
    EXPECT_THAT(CalcPointNumbers({1, 2}, 5, azimuth),
                FieldsAre(DoubleNear(1 + 5 * std::sin(radians), 1e-12),
                          DoubleNear(2 + 5 * std::cos(radians), 1e-12)));
  }
}

TEST_F(PlaneGeometryTest, LinesHaveSidesAndCrossBeyondTheirEnds) {
  const LineSegment line{{0, 0}, {2, 1}};
  EXPECT_EQ(PointRightLeftOfLine({0, 1}, line), LineSide::kLeft);
  // Seen from the line's start towards its end, the cross product 2 * 1 - 1 * 9 = -7 is negative,
  // which means right.
  EXPECT_EQ(PointRightLeftOfLine({9, 1}, line), LineSide::kRight);
  EXPECT_EQ(PointRightLeftOfLine({-4, -2}, line), LineSide::kOn);

  using enum LineIntersection::Status;
  EXPECT_THAT(CalcInfiniteLineIntersect(line, {{8, 0}, {8, 1}}), FieldsAre(kCrossing, XY{8, 4}));
  EXPECT_EQ(CalcInfiniteLineIntersect(line, {{0, 1}, {4, 3}}).status, kParallel);
  EXPECT_EQ(CalcInfiniteLineIntersect(line, {{8, 4}, {4, 2}}).status, kCoincident);
}

TEST_F(PlaneGeometryTest, SegmentsTouchCrossOrOverlap) {
  using enum SegmentIntersection::Kind;
  const LineSegment diagonal{{0, 0}, {4, 4}};
  // Touching means that the shared point is an end of at least one segment. The second case ends
  // on the diagonal's middle, the third passes through the diagonal's end. An overlap is reported
  // along the diagonal, so {9, 9} to {3, 3} gives {3, 3} to {4, 4}. The last segment would meet
  // the diagonal at {2, 2} but stops short.
  const std::pair<LineSegment, SegmentIntersection> cases[] = {
      {{{0, 2}, {2, 0}}, {kCrossing, {1, 1}}},
      {{{0, 2}, {2, 2}}, {kTouching, {2, 2}}},
      {{{3, 5}, {5, 3}}, {kTouching, {4, 4}}},
      {{{6, 6}, {4, 4}}, {kTouching, {4, 4}}},
      {{{-1, -1}, {0, 0}}, {kTouching, {0, 0}}},
      {{{9, 9}, {3, 3}}, {kOverlapping, {3, 3}, {4, 4}}},
      {{{5, 5}, {6, 6}}, {}},
      {{{0, 1}, {3, 4}}, {}},
      {{{0, 4}, {1, 3}}, {}},
  };
  for (const auto& [other, expected] : cases) {
    EXPECT_THAT(CalcSegIntersectsEdge(diagonal, other),
                FieldsAre(expected.kind, expected.point, expected.overlapEnd))
        << other.from.x << " " << other.from.y;
  }
  // A segment of no length acts as a point.
  EXPECT_TRUE(CalcSegIntersectsEdge({{1, 1}, {1, 1}}, diagonal));
  EXPECT_FALSE(CalcSegIntersectsEdge({{1, 2}, {1, 2}}, diagonal));
}

TEST_F(PlaneGeometryTest, ASegmentMeetsARectangleOnItsBoundaryOrInside) {
  const Envelope rectangle{0, 0, 10, 5};
  // The first flag tells whether they meet, the second whether the segment lies inside without
  // reaching the boundary.
  EXPECT_THAT(SegmentIntersectsRectangle({{1, 1}, {9, 4}}, rectangle), FieldsAre(true, true));
  EXPECT_THAT(SegmentIntersectsRectangle({{5, 1}, {5, -1}}, rectangle), FieldsAre(true, false));
  EXPECT_THAT(SegmentIntersectsRectangle({{2, 5}, {8, 5}}, rectangle), FieldsAre(true, false));
  // The bounding boxes overlap, but the segment runs along x + y = 16 and the corner {10, 5} only
  // reaches 15.
  EXPECT_THAT(SegmentIntersectsRectangle({{9, 7}, {12, 4}}, rectangle), FieldsAre(false, false));
}

TEST_F(PlaneGeometryTest, AnEnvelopeBecomesAPolygonInItsSystem) {
  const SpatialReferencePtr utm = SpatialReference::FromCode(26916);
  const Polygon polygon = EnvelopeToPolygon({1, 2, 4, 8, utm}).value();
  // The ring runs clockwise from the lower left corner and repeats its first point.
  EXPECT_EQ(polygon.parts.at(0).outer, (Ring{{1, 2}, {1, 8}, {4, 8}, {4, 2}, {1, 2}}));
  EXPECT_EQ(polygon.spatialReference, utm);
  EXPECT_TRUE(EnvelopeToPolygon({}).value().IsEmpty());
}

}  // namespace
}  // namespace vantorel::test
