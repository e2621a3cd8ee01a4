#include "platform/geometry/Topology.h"

#include <algorithm>
#include <numbers>

#include "platform/geometry/Geos.h"
#include "platform/os/Error.h"

namespace vantorel {
namespace {

/// How far a chord of a round corner may cut into the arc, in coordinate units.
constexpr double kChordTolerance = 0.001;

GeosShape MakeValid(const GEOSGeometry* shape) {
  // The default method counts crossings, and so would turn an overlap of two parts into a hole.
  const std::unique_ptr<GEOSMakeValidParams, GeosDeleter> options(
      GEOSMakeValidParams_create_r(GeosContext()));
  GEOSMakeValidParams_setMethod_r(GeosContext(), options.get(), GEOS_MAKE_VALID_STRUCTURE);
  GEOSMakeValidParams_setKeepCollapsed_r(GeosContext(), options.get(), false);
  return Owned(GEOSMakeValidWithParams_r(GeosContext(), shape, options.get()));
}

int ChordsPerQuarterCircle(double radius) {
  // GEOS rounds an arc's number of chords, so one may span half as much again as was asked for.
  const double angle = std::sqrt(8 * kChordTolerance / radius) / 1.5;
  return static_cast<int>(std::clamp(std::ceil(std::numbers::pi / 2 / angle), 32.0, 1024.0));
}

}  // namespace

Polygon Simplify(const Polygon& polygon) {
  GeosShape shape = ToGeos(polygon);
  if (GEOSisValid_r(GeosContext(), shape.get()) != 1) shape = MakeValid(shape.get());
  return PolygonFromGeos(shape.get(), polygon.spatialReference);
}

Polygon Buffer(const Geometry& geometry, double distance) {
  if (!std::isfinite(distance)) {
    throw Error(ErrorNumber::kGeometry, "The buffer distance is not a finite number.");
  }
  const GeosShape shape = ToGeos(geometry);
  const GeosShape buffer = Owned(GEOSBuffer_r(GeosContext(), shape.get(), distance,
                                              ChordsPerQuarterCircle(std::abs(distance))));
  return PolygonFromGeos(buffer.get(), SpatialReferenceOf(geometry));
}

double Area(const Polygon& polygon) {
  double area = 0;
  for (const PolygonPart& part : polygon.parts) {
    area += std::abs(SignedArea(part.outer));
    for (const Ring& hole : part.holes) area -= std::abs(SignedArea(hole));
  }
  return area;
}

Point Centroid(const Polygon& polygon) {
  const GeosShape center = Owned(GEOSGetCentroid_r(GeosContext(), ToGeos(polygon).get()));
  Point centroid{.spatialReference = polygon.spatialReference};
  if (!GEOSGeomGetX_r(GeosContext(), center.get(), &centroid.x) ||
      !GEOSGeomGetY_r(GeosContext(), center.get(), &centroid.y)) {
    throw Error(ErrorNumber::kGeometry, "An empty polygon has no centroid.");
  }
  return centroid;
}

}  // namespace vantorel
