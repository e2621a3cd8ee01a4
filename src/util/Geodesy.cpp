/*
 * Works out distances, bearings, end points and areas from longitudes and latitudes in degrees,
 * turning them into radians inside each formula. Distances and areas are spherical, while the
 * direct problem follows the spheroid through AuxiliaryArc and then LongitudeShortfall. A
 * polygon's area comes from a TriangleFan that sums SphericalTriangleArea2 over the sides of its
 * rings, with the sign of each triangle telling which way it runs. The same fan can gather a
 * vector sum that SphericalCartToLatLong turns into the centroid. Nothing is kept between calls.
 */
#include "util/Geodesy.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/Topology.h"
#include "util/Angles.h"
#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"

namespace vantorel {
namespace {

double Square(double value) { return value * value; }

/// In radians, by the haversine formula.
double CentralAngle(XY from, XY to) {
  const double phi1 = DegToRad(from.y);
  const double phi2 = DegToRad(to.y);
  const double haversine =
      std::cos(phi1) * std::cos(phi2) * Square(std::sin(DegToRad(from.x - to.x) / 2)) +
      Square(std::sin((phi1 - phi2) / 2));
  const double h = std::clamp(haversine, 0.0, 1.0);  // Rounding carries antipodes beyond 1.
  // The square root of 1 - h needs the clamp above, or it could be NaN. Opposite points have h = 1
  // and give 2 * atan2(1, 0), which is pi.
  return 2 * atan2(std::sqrt(h), std::sqrt(1 - h));
}

/// In radians, in [0, 2 pi].
double InitialBearing(XY from, XY to) {
  const double phi1 = DegToRad(from.y);
  const double phi2 = DegToRad(to.y);
  const double deltaLambda = DegToRad(to.x - from.x);
  const double bearing = atan2(
      std::sin(deltaLambda) * std::cos(phi2),
      std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda));
  // Bearings west of north come out of atan2 as negative: due west is -pi/2 and becomes 3 pi/2.
  return bearing < 0 ? bearing + 2 * kPi : bearing;
}

// Finds triangles without area: all corners on one meridian, two corners alike, or two at the
// poles, where differing longitudes can still mean the same point. The tolerances are in degrees.
bool SpanNothing(XY p1, XY p2, XY p3) {
  const auto same = [](double a, double b) { return std::abs(a - b) < 1e-12; };
  const auto coincide = [&](XY a, XY b) { return same(a.x, b.x) && same(a.y, b.y); };
  const auto atPole = [](XY p) { return std::abs(std::abs(p.y) - 90) < 1e-9; };
  return (same(p1.x, p2.x) && same(p1.x, p3.x)) || coincide(p1, p2) || coincide(p1, p3) ||
         coincide(p2, p3) || atPole(p1) + atPole(p2) + atPole(p3) > 1;
}

// Both bearings lie in [0, 2 pi], so their difference may pass north. With p2 at 350 degrees and
// p3 at 10 the turn is -340, which is really 20 to the right, hence the test against -pi.
bool RunClockwise(XY p1, XY p2, XY p3) {
  const double turn = InitialBearing(p1, p3) - InitialBearing(p1, p2);
  return (turn > 0 && turn <= kPi) || turn < -kPi;
}

/// The area on the unit sphere of the triangle with these sides, by L'Huilier's theorem.
double SphericalExcess(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  // Rounding can push s - a just below 0 in a very thin triangle, and the root of a negative
  // product would be NaN. For an octant of the sphere, with sides of pi/2, the result is pi/2.
  const auto halfTangent = [](double angle) { return std::max(std::tan(angle / 2), 0.0); };
  return 4 * std::atan(std::sqrt(halfTangent(s) * halfTangent(s - a) * halfTangent(s - b) *
                                 halfTangent(s - c)));
}

/// Sums signed triangles that fan out from an apex to the sides of rings.
struct TriangleFan {
  Spheroid spheroid;
  // When this is off, the moment stays zero and the work in three dimensions is skipped.
  bool withMoment = false;
  double area = 0;
  XYZ moment;  ///< The directions of the triangles' centres, weighted by their areas.

  // Takes the sides between neighbouring points, so the closing side counts only if the ring
  // repeats its first point at the end. Starting at 1 lets an empty ring add nothing.
  void AddRing(const Ring& ring, XY apex) {
    for (size_t i = 1; i < ring.size(); ++i) AddTriangle(ring[i - 1], ring[i], apex);
  }

  // Where the apex lies outside the ring, some triangles reach beyond it. Those run the other way
  // and their negative areas cancel the surplus.
  void AddTriangle(XY a, XY b, XY c) {
    const double triangle = SphericalTriangleArea2(a, b, c, spheroid);
    area += triangle;
    if (!withMoment) return;
    const XYZ center = TriangleCentroid3D(
        SphericalLatLongToCart(a, 1), SphericalLatLongToCart(b, 1), SphericalLatLongToCart(c, 1));
    // The mean of three unit vectors lies inside the sphere. Dividing by its length makes the
    // contribution to the moment exactly as long as the triangle's area.
    const double weight = triangle / std::hypot(center.x, center.y, center.z);
    moment = {moment.x + center.x * weight, moment.y + center.y * weight,
              moment.z + center.z * weight};
  }
};

// The next two follow T. Vincenty, Survey Review 23 (176), 1975, and keep its symbols.

/// The arc on the auxiliary sphere that stands for a distance along the geodesic.
double AuxiliaryArc(double meters, double sigma1, double cosSqAlpha, const Spheroid& spheroid) {
  constexpr int kMaxIterations = 40;
  constexpr double kTolerance = 1e-12;
  // The binding goes by position, so Spheroid must declare its semi-major axis before its
  // semi-minor one.
  const auto [a, b] = spheroid;
  const double uSq = cosSqAlpha * (a * a - b * b) / (b * b);
  const double A = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
  const double B = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));

  // The first estimate leaves the correction out. On a sphere uSq is 0, so A is 1, B is 0 and this
  // estimate is already final.
  double sigma = meters / (b * A);
  double previous = 2 * kPi;
  for (int i = 0; i < kMaxIterations && std::abs(sigma - previous) > kTolerance; ++i) {
    const double sinSigma = std::sin(sigma);
    const double cos2SigmaM = std::cos(2 * sigma1 + sigma);
    const double higherTerms =
        std::cos(sigma) * (-1 + 2 * Square(cos2SigmaM)) -
        B / 6 * cos2SigmaM * (-3 + 4 * Square(sinSigma)) * (-3 + 4 * Square(cos2SigmaM));
    previous = sigma;
    // Each pass corrects the first estimate afresh rather than adding to the last sigma. The loop
    // ends once two passes agree within the tolerance, a few micrometres on the ground.
    sigma = meters / (b * A) + B * sinSigma * (cos2SigmaM + B / 4 * higherTerms);
  }
  return sigma;
}

/// By how much the longitude on the spheroid falls short of that on the auxiliary sphere.
double LongitudeShortfall(double f, double sinAlpha, double sigma1, double sigma) {
  const double cosSqAlpha = 1 - Square(sinAlpha);
  const double cos2SigmaM = std::cos(2 * sigma1 + sigma);
  const double C = f / 16 * cosSqAlpha * (4 + f * (4 - 3 * cosSqAlpha));
  const double higherTerms = cos2SigmaM + C * std::cos(sigma) * (-1 + 2 * Square(cos2SigmaM));
  // Carries the sign of sinAlpha, so it is negative for westward lines and 0 along a meridian. On
  // the equator C is 0 and the result is f * sigma.
  return (1 - C) * f * sinAlpha * (sigma + C * std::sin(sigma) * higherTerms);
}

}  // namespace

GreatCircleArc DistanceHaversineNumbers(XY from, XY to, double radius) {
  return {CentralAngle(from, to) * radius,
          ForceAzimuthToCorrectRange(RadToDeg(InitialBearing(from, to)))};
}

GeodesicEnd PointLineVincentyPerPoint2_by_Numbers(XY start, double meters, double azimuth,
                                                  const Spheroid& spheroid) {
  // No step leaves the start and the azimuth exactly as they were given.
  if (meters == 0) return {start, azimuth};
  const double f = (spheroid.semiMajorAxis - spheroid.semiMinorAxis) / spheroid.semiMajorAxis;
  const double sinAlpha1 = std::sin(DegToRad(azimuth));
  const double cosAlpha1 = std::cos(DegToRad(azimuth));
  const double tanU1 = (1 - f) * std::tan(DegToRad(start.y));
  const double sinU1 = std::sin(std::atan(tanU1));
  const double cosU1 = std::cos(std::atan(tanU1));
  const double sigma1 = atan2(tanU1, cosAlpha1);
  // The sine of the azimuth at which the geodesic crosses the equator, which is the same all along
  // the line.
  const double sinAlpha = cosU1 * sinAlpha1;

  const double sigma = AuxiliaryArc(meters, sigma1, 1 - Square(sinAlpha), spheroid);
  const double sinSigma = std::sin(sigma);
  const double cosSigma = std::cos(sigma);

  // Serves both the latitude and the final azimuth, where -t is the northward part of the
  // direction. Going north from the equator, -t is cosSigma, so the azimuth turns from 0 to 180
  // once the pole is passed.
  const double t = sinU1 * sinSigma - cosU1 * cosSigma * cosAlpha1;
  const double phi2 = atan2(sinU1 * cosSigma + cosU1 * sinSigma * cosAlpha1,
                            (1 - f) * std::sqrt(Square(sinAlpha) + Square(t)));
  const double lambda =
      atan2(sinSigma * sinAlpha1, cosU1 * cosSigma - sinU1 * sinSigma * cosAlpha1);
  const double L = lambda - LongitudeShortfall(f, sinAlpha, sigma1, sigma);
  return {{start.x + RadToDeg(L), RadToDeg(phi2)},
          ForceAzimuthToCorrectRange(RadToDeg(atan2(sinAlpha, -t)))};
}

double SphericalTriangleArea2(XY p1, XY p2, XY p3, const Spheroid& spheroid) {
  // Must come before the bearings are compared, as coincident corners have no direction between
  // them to give a sign.
  if (SpanNothing(p1, p2, p3)) return 0;
  // A spheroid's volume grows with a * a * b and a sphere's with the cube of its radius, hence the
  // cube root.
  const double radius = std::cbrt(Square(spheroid.semiMajorAxis) * spheroid.semiMinorAxis);
  const double area = Square(radius) * SphericalExcess(CentralAngle(p1, p2), CentralAngle(p1, p3),
                                                       CentralAngle(p2, p3));
  return RunClockwise(p1, p2, p3) ? area : -area;
}

SphericalArea SphericalPolygonArea2(const Polygon& polygon, const Spheroid& spheroid,
                                    bool calculateCentroid) {
  return Trap(kGeometricOperationsModule, "SphericalPolygonArea2", [&] {
    TriangleFan fan{spheroid, calculateCentroid};
    for (const PolygonPart& part : polygon.parts) {
      const XY apex = Centroid(Polygon{{part}}).xy();
      fan.AddRing(part.outer, apex);
      // Holes are added, not subtracted, and count as negative only because they run against the
      // outer ring.
      for (const Ring& hole : part.holes) fan.AddRing(hole, apex);
    }
    // With a negative area the moment would point to the opposite side of the earth, and with none
    // it has no direction.
    const bool hasCentroid = calculateCentroid && fan.area > 0;
    return SphericalArea{fan.area,
                         hasCentroid ? SphericalCartToLatLong(fan.moment) : kMissingCentroid};
  });
}

XYZ SphericalLatLongToCart(XY position, double radius) {
  const double colatitude = DegToRad(90 - position.y);
  const double longitude = DegToRad(position.x);
  const double fromAxis = radius * std::sin(colatitude);
  return {fromAxis * std::cos(longitude), fromAxis * std::sin(longitude),
          radius * std::cos(colatitude)};
}

// The vector's length cancels out, so the fan's moment can be passed without scaling it first.
XY SphericalCartToLatLong(XYZ vector) {
  return {RadToDeg(atan2(vector.y, vector.x)),
          90 - RadToDeg(atan2(std::hypot(vector.x, vector.y), vector.z))};
}

XYZ TriangleCentroid3D(XYZ a, XYZ b, XYZ c) {
  return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
}

}  // namespace vantorel
