/*
 * Checks which vertices count towards an envelope, and what comes out when a geometry is read as a
 * particular type.
 */
#include "platform/geometry/Geometry.h"

#include "platform/geometry/OgrShapes.h"
#include "support/Expectations.h"

namespace vantorel::test {
namespace {

using testing::FieldsAre;

TEST(Geometry, EnvelopeHoldsEveryPartAndPassesOverWhatIsNotFinite) {
  const auto system = SpatialReference::FromCode(26916);
  // The empty middle path adds nothing, and the vertex (HUGE_VAL, 9) is dropped as a whole: its
  // finite y of 9 does not raise yMax above 5.
  EXPECT_THAT(EnvelopeOf(Polyline{{{{1, 5}, {2, 3}}, {}, {{-4, 4}, {HUGE_VAL, 9}}}, system}),
              FieldsAre(-4, 3, 2, 5, system));
  EXPECT_THAT(EnvelopeOf(PolygonOf("MULTIPOLYGON(((0 0,0 1,1 1,0 0)),((5 5,5 7,6 7,5 5)))")),
              FieldsAre(0, 0, 6, 7, nullptr));
  EXPECT_THAT(EnvelopeOf(Point{3, 4}), FieldsAre(3, 4, 3, 4, nullptr));
  for (const Geometry& empty : {Geometry(), Geometry(Point()), Geometry(Polygon())}) {
    EXPECT_TRUE(EnvelopeOf(empty).IsEmpty());
  }
}

TEST(Geometry, NoShapeIsAnEmptyOneButAnotherTypeIsAnError) {
  EXPECT_TRUE(AsPoint(Geometry()).IsEmpty());
  EXPECT_TRUE(AsPolygon(Geometry()).IsEmpty());
  EXPECT_THAT([] { AsPolygon(Point{1, 2}); }, FailsWith("geometry type 1 is not a polygon"));
}

}  // namespace
}  // namespace vantorel::test
