#pragma once

// Distances, steps and areas on the earth. A position is x = longitude, y = latitude, in degrees.

#include "platform/geometry/Geometry.h"

namespace vantorel {

struct GreatCircleArc {
  double distance = 0;  ///< In the unit of the radius.
  double azimuth = 0;   ///< At the start, in [0, 360).
};
/// The shortest way between two positions on a sphere.
GreatCircleArc DistanceHaversineNumbers(XY from, XY to, double radius);

struct GeodesicEnd {
  XY position;              ///< Its longitude runs on from the start's and is not wrapped.
  double finalAzimuth = 0;  ///< The direction of travel on arrival.
};
/// The direct geodesic problem by Vincenty's formula, good to well under a millimetre.
GeodesicEnd PointLineVincentyPerPoint2_by_Numbers(XY start, double meters, double azimuth,
                                                  const Spheroid& spheroid);

/// In square metres, on the sphere of the spheroid's volume. Positive when the corners run
/// clockwise, negative when they run the other way, 0 when they span nothing.
double SphericalTriangleArea2(XY p1, XY p2, XY p3, const Spheroid& spheroid);

inline constexpr XY kMissingCentroid{-9999, -9999};

struct SphericalArea {
  double area = 0;
  XY centroid = kMissingCentroid;  ///< Missing unless it was asked for and the area is above 0.
};
/// The same for a simplified polygon: positive, with its holes subtracted.
SphericalArea SphericalPolygonArea2(const Polygon& polygon, const Spheroid& spheroid,
                                    bool calculateCentroid = false);

/// From the earth's centre: x toward longitude 0 on the equator, z toward the north pole.
struct XYZ {
  double x = 0;
  double y = 0;
  double z = 0;
};
XYZ SphericalLatLongToCart(XY position, double radius);
XY SphericalCartToLatLong(XYZ vector);
XYZ TriangleCentroid3D(XYZ a, XYZ b, XYZ c);

}  // namespace vantorel
