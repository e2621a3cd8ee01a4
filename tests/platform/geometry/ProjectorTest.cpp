/*
 * Compares projections between registry codes with PROJ pipelines written out by hand, so that the
 * expected positions do not come from the code under test. Between builds the projector,
 * ThroughPipeline computes the reference, and Distance is held against Tolerance in the unit of
 * the system where the position ends up. Further tests cover positions that cannot be projected,
 * transformations that do not fit, the identity within one system, whole shapes and the local
 * projection.
 */
#include "platform/geometry/Projector.h"

#include <proj.h>

#include "platform/geometry/OgrShapes.h"
#include "support/Expectations.h"

namespace vantorel::test {
namespace {

constexpr auto kForward = TransformDirection::kForward;
constexpr auto kReverse = TransformDirection::kReverse;

// `way` is the direction of the transformation on the trip from `from` to `to`; the trip back
// needs the opposite one.
struct Route {
  int from, to, transformation;
  TransformDirection way;
};

// A transformation of 0 means none: the shift stays empty and `way` has no effect.
Projector Between(int from, int to, int transformation = 0, TransformDirection way = kForward) {
  std::optional<DatumShift> shift;
  if (transformation != 0) shift = {FindPredefinedTransformation(transformation), way};
  return {SpatialReference::FromCode(from), SpatialReference::FromCode(to), shift};
}

/// Angles go in and come out in degrees.
XY ThroughPipeline(const std::string& steps, XY position) {
  const std::unique_ptr<PJ, decltype(&proj_destroy)> pipeline(
      proj_create(nullptr, ("proj=pipeline " + steps).c_str()), proj_destroy);
  // PROJ works in radians at the angular ends of a pipeline, so each end is scaled on its own.
  // With proj=utm alone, the input is multiplied by pi/180 and the output, in metres, by 1.
  const double in = proj_angular_input(pipeline.get(), PJ_FWD) ? proj_torad(1) : 1;
  const double out = proj_angular_output(pipeline.get(), PJ_FWD) ? proj_todeg(1) : 1;
  const PJ_COORD result =
      proj_trans(pipeline.get(), PJ_FWD, proj_coord(position.x * in, position.y * in, 0, 0));
  return {result.xy.x * out, result.xy.y * out};
}

double Distance(XY a, XY b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// Five millimetres in the system's unit.
double Tolerance(int code) {
  // A degree of latitude is about 111 km, so 5e-8 degrees is about 5.6 mm.
  return SpatialReference::FromCode(code)->IsGeographic() ? 5e-8 : 0.005;
}

TEST(Projector, AgreesWithHandWrittenPipelinesBothWays) {
  const struct {
    Route route;
    XY position;
    std::string steps;
  } cases[] = {
      {{4267, 32617, 0, kForward}, {-79, 35.5}, "step proj=utm zone=17 ellps=WGS84"},
      {{2992, 4269, 0, kForward},
       {900000, 1200000},
       "step proj=unitconvert xy_in=ft xy_out=m step inv proj=lcc lat_0=41.75 lon_0=-120.5 "
       "lat_1=43 lat_2=45.5 x_0=400000 ellps=GRS80"},
      {{4267, 4326, 1174, kForward},
       {-79, 35.5},
       "step proj=cart ellps=clrk66 step proj=helmert x=-9 y=161 z=179 "
       "step inv proj=cart ellps=WGS84"},
      {{26916, 4326, 108190, kReverse},
       {330000, 3700000},
       "step inv proj=utm zone=16 ellps=GRS80 step proj=cart ellps=GRS80 step inv proj=helmert "
       "x=0.9956 y=-1.9013 z=-0.5215 rx=0.025915 ry=0.009426 rz=0.011599 s=0.00062 "
       "convention=coordinate_frame step inv proj=cart ellps=WGS84"},
      // This code also belongs to a transformation between geocentric systems.
      {{7373, 4326, 7377, kForward},
       {57, 21},
       "step proj=cart ellps=GRS80 step proj=helmert x=0.819 y=-0.5762 z=-1.6446 "
       "rx=0.00378 ry=0.03317 rz=-0.00318 s=0.0693 convention=coordinate_frame "
       "step inv proj=cart ellps=WGS84"},
      // Gauss-Krueger, which the registry has with the northing first.
      {{31467, 25832, 15948, kForward},
       {3550000, 5600000},
       "step inv proj=tmerc lon_0=9 x_0=3500000 ellps=bessel "
       "step proj=hgridshift grids=BETA2007.gsb step proj=utm zone=32 ellps=GRS80"},
      {{4275, 4171, 15958, kReverse}, {3, 46}, "step proj=hgridshift grids=ntf_r93.gsb"},
      // A grid that comes with the program.
      {{4267, 4269, 1241, kForward}, {-79, 35.5}, "step proj=hgridshift grids=us_noaa_conus.tif"},
      // In grads from Paris, with the registry's longitude rotation and without.
      {{4807, 4275, 1763, kForward}, {1, 50}, "step proj=affine s11=0.9 s22=0.9 xoff=2.33722917"},
      {{4807, 4326, 0, kForward}, {1, 50}, "step proj=affine s11=0.9 s22=0.9 xoff=2.33722917"},
      {{27572, 4275, 1763, kForward},
       {700000, 2100000},
       "step inv proj=lcc lat_1=46.8 lat_0=46.8 lon_0=2.33722917 k_0=0.99987742 x_0=600000 "
       "y_0=2200000 ellps=clrk80ign"},
  };
  for (const auto& [route, position, steps] : cases) {
    const auto [from, to, transformation, way] = route;
    SCOPED_TRACE(steps);
    // For the cases in grads from Paris, the affine step turns longitude 1 into 0.9 * 1 +
    // 2.33722917 = 3.23722917 degrees from Greenwich, and latitude 50 into 45 degrees.
    const XY expected = ThroughPipeline(steps, position);
    const Projector there = Between(from, to, transformation, way);
    // The way back starts from the pipeline's result, not from that of `there`. Two errors that
    // cancel each other on a round trip would therefore still show.
    const Projector back = Between(to, from, transformation, way == kForward ? kReverse : kForward);
    EXPECT_LT(Distance(there.Project(position), expected), Tolerance(to));
    EXPECT_LT(Distance(back.Project(expected), position), Tolerance(from));
  }
}

TEST(Projector, GivesNothingForAPositionWithoutAPlace) {
  // Besides the grid's edge, the rows try a latitude just past the pole, metres handed in as
  // degrees, a northing ten times too large, and values that are not finite. The row from 26916 to
  // 26916 shows that infinity is turned down even where coordinates are otherwise left alone.
  const struct {
    int from, to, transformation;
    XY position;
  } cases[] = {
      {4314, 4258, 15948, {-79, 35}},  // Outside the grid.
      {4326, 4326, 0, {10, 90.001}},    {4326, 4326, 0, {330000, 3700000}},
      {4269, 4326, 1188, {330000, 37}}, {4269, 26916, 0, {-87, 91}},
      {26916, 4269, 0, {1e9, 3700000}}, {26916, 4269, 0, {330000, 37000000}},
      {26916, 26916, 0, {HUGE_VAL, 0}}, {26916, 4269, 0, {std::nan(""), 0}},
  };
  for (const auto& [from, to, transformation, position] : cases) {
    EXPECT_FALSE(Between(from, to, transformation).TryProject(position))
        << from << ": " << position.x << " " << position.y;
  }
  // Where TryProject gives nothing, Project throws and names the position. The same projector
  // still serves a position inside the grid afterwards.
  const Projector grid = Between(4314, 4258, 15948);
  EXPECT_THAT([&] { grid.Project(XY{-79, 35.5}); }, FailsWith("(-79, 35.5)"));
  EXPECT_TRUE(grid.TryProject({9, 50}));
}

TEST(Projector, RefusesWhatCannotBeDone) {
  // 1174 leads from 4267 to 4326, so it is refused both when turned round and when the start is
  // 4269. Each of these failures comes while the projector is built, before a position is given.
  EXPECT_THAT([] { Between(4267, 4326, 1174, kReverse); }, FailsWith("does not lead from"));
  EXPECT_THAT([] { Between(4269, 4326, 1174); }, FailsWith("does not lead from"));
  EXPECT_THAT([] { Between(4267, 4269, 1313); }, FailsWith("NTv2_Canada' cannot run"));
  EXPECT_THAT([] { Projector(nullptr, SpatialReference::FromCode(4326)); }, FailsWith("'Unknown'"));
}

TEST(Projector, LeavesCoordinatesAloneWithinOneSystem) {
  const XY position{330000.123456789, 3700000.1};
  // The comparison is exact, since a trip to degrees and back could disturb the last digits. 1174
  // does not fit this system, but it is not refused, as there is nothing to shift.
  EXPECT_EQ(Between(26916, 26916, 1174).Project(position), position);
  // Null and Unknown count as one system, so coordinates pass through although neither could be
  // projected to another system.
  EXPECT_EQ(Projector(nullptr, SpatialReference::Unknown()).Project(position), position);
}

TEST(Projector, CarriesWholeShapes) {
  const Projector projector = Between(4269, 26916);
  const auto utm = SpatialReference::FromCode(26916);
  // Projected alone first, as the value that the point and the first vertex of the hole below must
  // match exactly.
  const XY origin = projector.Project(XY{-87, 33});
  EXPECT_THAT(projector.Project(Point{-87, 33, nullptr, 120, 7}),
              testing::FieldsAre(origin.x, origin.y, utm, 120, 7));
  EXPECT_TRUE(projector.Project(Point()).IsEmpty());

  const Polygon stand = projector.Project(
      PolygonOf("POLYGON((-88 32,-87 35,-86 32,-88 32),(-87 33,-86.9 33,-87 34,-87 33))"));
  EXPECT_EQ(stand.parts[0].holes[0][0], origin);
  EXPECT_EQ(stand.spatialReference, utm);

  // The parallel sags between the corners.
  const Envelope box = EnvelopeOf(projector.Project(Geometry(Envelope{-90, 33, -84, 34})));
  // -87 is both the middle of the box and the central meridian of the zone, so the bottom edge is
  // lowest at (-87, 33), which is `origin`. Projecting just the four corners would give a yMin
  // that is too large.
  EXPECT_DOUBLE_EQ(box.yMin, origin.y);
}

TEST(LocalProjection, IsTheAzimuthalEquidistantAndRunsOnPastTheDateLine) {
  const LocalProjection local({179.99, -17});
  const XY meters = local.ToMeters(XY{-179.9, -16.8});
  const XY expected =
      ThroughPipeline("step proj=aeqd lon_0=179.99 lat_0=-17 ellps=WGS84", {-179.9, -16.8});
  EXPECT_LT(Distance(meters, expected), 1e-6);
  // The longitude comes back as 180.1, not as -179.9: it runs on from the centre at 179.99 instead
  // of jumping by 360 degrees.
  EXPECT_LT(Distance(local.ToDegrees(meters), {180.1, -16.8}), 1e-11);
}

}  // namespace
}  // namespace vantorel::test
