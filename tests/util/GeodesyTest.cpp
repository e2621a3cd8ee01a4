// PROJ's own geodesics, by another method altogether, are the measure here.

#include <geodesic.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "platform/geometry/Topology.h"
#include "util/MyGeometricOperations.h"

namespace vantorel {
namespace {

constexpr Spheroid kWgs84{6378137, 6356752.314245179};
constexpr Spheroid kClarke1866{6378206.4, 6356583.8};

// PROJ takes the flattening, 1 - b/a, and not the minor axis. Equal axes give 0, a sphere, which
// the haversine and area checks rely on.
geod_geodesic Reference(Spheroid spheroid) {
  geod_geodesic reference;
  geod_init(&reference, spheroid.semiMajorAxis,
            1 - spheroid.semiMinorAxis / spheroid.semiMajorAxis);
  return reference;
}

double MetersBetween(XY a, XY b, Spheroid spheroid = kWgs84) {
  const geod_geodesic reference = Reference(spheroid);
  double meters = 0;
  // PROJ wants latitude before longitude, the reverse of XY.
  geod_inverse(&reference, a.y, a.x, b.y, b.x, &meters, nullptr, nullptr);
  return meters;
}

void ExpectSameStepAsProj(XY start, double meters, double azimuth, Spheroid spheroid) {
  SCOPED_TRACE(testing::Message() << meters << " m at " << azimuth << " from latitude " << start.y);
  const geod_geodesic reference = Reference(spheroid);
  GeodesicEnd expected;
  geod_direct(&reference, start.y, start.x, azimuth, meters, &expected.position.y,
              &expected.position.x, &expected.finalAzimuth);

  const GeodesicEnd end = PointLineVincentyPerPoint2_by_Numbers(start, meters, azimuth, spheroid);
  // The gap is measured in metres because degrees of longitude shrink towards the poles: at
  // latitude 89 one of them is only about 2 km.
  EXPECT_LT(MetersBetween(end.position, expected.position, spheroid), 0.001);
  // The remainder folds the difference into -180 to 180, so that azimuths just below 360 and just
  // above 0 count as close. The range itself is checked on the next line.
  EXPECT_NEAR(std::remainder(end.finalAzimuth - expected.finalAzimuth, 360), 0, 1e-7);
  EXPECT_TRUE(end.finalAzimuth >= 0 && end.finalAzimuth < 360);
}

TEST(GeodesyTest, TheDirectGeodesicAgreesWithProjToAMillimetre) {
  for (const Spheroid& spheroid : {kWgs84, kClarke1866}) {
    for (double latitude : {-89.0, -43.5, 0.0, 35.8, 68.0}) {
      // From a step that goes nowhere to one that reaches almost halfway round the earth.
      for (double meters : {0.0, 0.01, 20.1168, 1e3, 1e5, 5e6, 1.9e7}) {
        for (double azimuth = 0; azimuth < 360; azimuth += 22.5) {
          ExpectSameStepAsProj({-78.7, latitude}, meters, azimuth, spheroid);
        }
      }
    }
  }
}

TEST(GeodesyTest, AStepAcrossThe180thMeridianIsNotWrapped) {
  // Along the equator 1000 m are 0.008983 degrees, and 179.999 + 0.008983 = 180.007983. The caller
  // gets this value and not -179.992017.
  EXPECT_NEAR(PointLineVincentyPerPoint2_by_Numbers({179.999, 0}, 1000, 90, kWgs84).position.x,
              180.007983, 1e-6);
}

TEST(GeodesyTest, TheHaversineGivesTheGreatCircleAndItsBearing) {
  constexpr double kRadius = 6371000.79000915;
  // One degree on this radius is about 111195 m. Bearings run clockwise from north, so due west is
  // 270 and not -90.
  for (const auto& [to, azimuth] :
       {std::pair{XY{0, 1}, 0}, {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}}) {
    EXPECT_THAT(
        DistanceHaversineNumbers({0, 0}, to, kRadius),
        testing::FieldsAre(testing::DoubleNear(111195, 0.1), testing::DoubleNear(azimuth, 1e-9)));
  }
  const XY raleigh{-78.6, 35.8}, rotorua{176.2, -38.1};
  EXPECT_NEAR(DistanceHaversineNumbers(raleigh, rotorua, kRadius).distance,
              MetersBetween(raleigh, rotorua, {kRadius, kRadius}), 0.001);
  // Opposite points are half a circle apart, which is pi on a radius of 1. The haversine term is 1
  // there, and rounding may carry it past 1, where the formula has no real result.
  for (double latitude = 0; latitude < 90; latitude += 0.5) {
    EXPECT_NEAR(DistanceHaversineNumbers({0, latitude}, {180, -latitude}, 1).distance, kPi, 1e-7);
  }
}

TEST(GeodesyTest, ATrianglesAreaIsSignedByItsTurn) {
  constexpr Spheroid kUnit{1, 1};
  // These corners bound an eighth of the sphere: 4 pi / 8 = pi / 2. From the equator to the pole
  // and then east is a clockwise turn, which counts as positive.
  EXPECT_NEAR(SphericalTriangleArea2({0, 0}, {0, 90}, {90, 0}, kUnit), kPi / 2, 1e-12);
  EXPECT_NEAR(SphericalTriangleArea2({0, 0}, {90, 0}, {0, 90}, kUnit), -kPi / 2, 1e-12);
  // Three corners on one meridian enclose nothing, and the two poles are opposite points with no
  // single great circle between them. Both must give exactly 0.
  EXPECT_EQ(SphericalTriangleArea2({5, 1}, {5, 2}, {5, 40}, kUnit), 0);
  EXPECT_EQ(SphericalTriangleArea2({0, 90}, {10, -90}, {20, 0}, kUnit), 0);
}

/// On the sphere of equal volume; positive for a clockwise ring.
double ReferenceArea(const Ring& ring) {
  const double radius = std::cbrt(std::pow(kWgs84.semiMajorAxis, 2) * kWgs84.semiMinorAxis);
  const geod_geodesic sphere = Reference({radius, radius});
  geod_polygon sum;
  geod_polygon_init(&sum, false);
  for (XY corner : ring) geod_polygon_addpoint(&sphere, &sum, corner.y, corner.x);
  double area = 0;
  // The first flag makes clockwise positive. The second asks for a signed area, so a ring the
  // other way round gives a negative value and not the rest of the sphere.
  geod_polygon_compute(&sphere, &sum, true, true, &area, nullptr);
  return area;
}

// Runs clockwise from the lower left corner and repeats it to close the ring, so the area is
// positive; Reversed makes a hole of it.
Ring Square(XY corner, double side) {
  const auto [x, y] = corner;
  return {{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}, {x, y}};
}

Ring Reversed(Ring ring) {
  std::ranges::reverse(ring);
  return ring;
}

TEST(GeodesyTest, APolygonsAreaSumsItsPartsLessTheirHoles) {
  const Ring hole = Reversed(Square({-78.699, 35.801}, 0.002));
  const Ring outer = Square({-78.7, 35.8}, 0.01);
  // Its centroid lies outside it, so some of its triangles count against it.
  const Ring hook = {{-78, 35},        {-78, 35.01}, {-77.999, 35.01}, {-77.999, 35.001},
                     {-77.99, 35.001}, {-77.99, 35}, {-78, 35}};

  // The reference area of the hole is negative already, so adding it subtracts it.
  EXPECT_NEAR(SphericalPolygonArea2({{{outer, {hole}}, {hook}}}, kWgs84).area,
              ReferenceArea(outer) + ReferenceArea(hole) + ReferenceArea(hook), 0.01);
}

TEST(GeodesyTest, TheCentroidIsWeightedByAreaAndMissingWithoutOne) {
  // The sides are 2 to 1, so the areas weigh 4 to 1: x = (4 x -99.999 - 99.9895) / 5 = -99.9971,
  // and y = (4 x 10.001 + 10.0005) / 5 = 10.0009.
  const Polygon twoParts{{{Square({-100, 10}, 0.002)}, {Square({-99.99, 10}, 0.001)}}};
  const XY centroid = SphericalPolygonArea2(twoParts, kWgs84, true).centroid;
  EXPECT_NEAR(centroid.x, -99.9971, 1e-6);
  EXPECT_NEAR(centroid.y, 10.0009, 1e-6);

  // An outer ring wound the wrong way has a negative area, which leaves nothing to weigh a
  // centroid by.
  const Polygon insideOut{{{Reversed(Square({-100, 10}, 1))}}};
  EXPECT_EQ(SphericalPolygonArea2(insideOut, kWgs84, true).centroid, kMissingCentroid);
}

TEST(GeodesyTest, AGeographicBufferIsMeasuredInMetres) {
  const SpatialReferencePtr nad83 = SpatialReference::FromCode(4269);
  const Polygon circle = BufferGeographic(Point{-120, 60, nad83}, 100).polygon.value();
  EXPECT_EQ(circle.spatialReference, nad83);
  for (XY corner : circle.parts.at(0).outer)
    EXPECT_NEAR(MetersBetween({-120, 60}, corner), 100, 0.1);

  // This system counts in grads, 0.9 degrees each, so (2, 50) is (1.8, 45) in degrees. The buffer
  // comes back in grads too and is converted before measuring.
  const Point inGrads{2, 50, SpatialReference::FromCode(4807)};
  const Polygon aroundIt = BufferGeographic(inGrads, 100).polygon.value();
  for (XY grads : aroundIt.parts.at(0).outer) {
    EXPECT_NEAR(MetersBetween({1.8, 45}, {grads.x * 0.9, grads.y * 0.9}), 100, 0.1);
  }

  const Envelope stand{-120.01, 60, -120, 60.01, nad83};
  const Envelope core = EnvelopeOf(BufferGeographic(stand, -50).polygon.value());
  EXPECT_NEAR(MetersBetween({core.xMin, 60}, {stand.xMin, 60}), 50, 0.1);
  EXPECT_NEAR(MetersBetween({-120, core.yMax}, {-120, stand.yMax}), 50, 0.1);

  // At 60 degrees north the stand is only about 558 m wide, so taking 300 m from both sides leaves
  // nothing. That is an empty polygon, not a missing one.
  EXPECT_TRUE(BufferGeographic(stand, -300).polygon.value().IsEmpty());
  EXPECT_TRUE(BufferGeographic(Polygon{{}, nad83}, -50).polygon.value().IsEmpty());

  // Metres on a projected system are refused: there is no polygon at all, and the reason is in the
  // text.
  const GeographicBuffer refused =
      BufferGeographic(Point{0, 0, SpatialReference::FromCode(26916)}, 1);
  EXPECT_FALSE(refused.polygon);
  EXPECT_EQ(refused.errorText, "Spatial Reference Not Geographic");
}

TEST(GeodesyTest, AGeographicBufferKeepsItsDistanceAllAlongALongEdge) {
  // The northern and southern edges are half a degree long. A great circle between the corners at
  // 36 north would bow about 29 m away from the parallel, so a buffer that is right only near the
  // corners would fail in the middle.
  const Envelope county{-80.5, 36, -80, 36.5, SpatialReference::FromCode(4267)};
  const PreparedPolygon core(BufferGeographic(county, -500).polygon.value());
  const double degreesPerMeter = 0.001 / MetersBetween({-80.25, 36}, {-80.25, 36.001});

  // Halfway along the edges the core must begin between 499.9 m and 506 m inside: hardly any less
  // than the 500 m asked for, and at most 6 m more.
  EXPECT_FALSE(core.Covers({-80.25, 36 + 499.9 * degreesPerMeter}));
  EXPECT_FALSE(core.Covers({-80.25, 36.5 - 499.9 * degreesPerMeter}));
  EXPECT_TRUE(core.Covers({-80.25, 36 + 506 * degreesPerMeter}));
  EXPECT_TRUE(core.Covers({-80.25, 36.5 - 506 * degreesPerMeter}));
}

}  // namespace
}  // namespace vantorel
