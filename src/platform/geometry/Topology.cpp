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

Polygon GeosBuffer(const GeosShape& shape, double distance, SpatialReferencePtr system) {
  const GeosShape buffer = Owned(GEOSBuffer_r(GeosContext(), shape.get(), distance,
                                              ChordsPerQuarterCircle(std::abs(distance))));
  return PolygonFromGeos(buffer.get(), std::move(system));
}

/// Gives a ring at least nine vertices and leaves its shape alone.
void DivideLongestEdge(Ring& ring) {
  constexpr int kPieces = 8;
  const auto lengthTo = [&](size_t i) {
    return std::hypot(ring[i].x - ring[i - 1].x, ring[i].y - ring[i - 1].y);
  };
  if (ring.size() < 2) return;
  size_t end = 1;
  for (size_t i = 2; i < ring.size(); ++i) {
    if (lengthTo(i) > lengthTo(end)) end = i;
  }
  const XY a = ring[end - 1];
  const XY b = ring[end];
  Path between;
  for (int i = 1; i < kPieces; ++i) {
    between.push_back({a.x + (b.x - a.x) * i / kPieces, a.y + (b.y - a.y) * i / kPieces});
  }
  ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(end), between.begin(), between.end());
}

/// The distance from some point well inside `part` to `boundary`.
double Clearance(const PolygonPart& part, const GeosShape& boundary) {
  const GeosShape inside =
      Owned(GEOSPointOnSurface_r(GeosContext(), ToGeos(Polygon{{part}}).get()));
  double distance = 0;
  GEOSDistance_r(GeosContext(), inside.get(), boundary.get(), &distance);
  return distance;
}

/// A ring that is shrunk too far can turn inside out, and GEOS then takes it for an area. It guards
/// against that only in rings of fewer than nine vertices, and by a guess that also throws real
/// cores away. So the guess is kept from applying, and every part of the result is measured.
Polygon Shrink(Polygon polygon, double distance) {
  for (PolygonPart& part : polygon.parts) DivideLongestEdge(part.outer);
  const GeosShape shape = ToGeos(polygon);
  const GeosShape boundary = Owned(GEOSBoundary_r(GeosContext(), shape.get()));
  Polygon core = GeosBuffer(shape, -distance, polygon.spatialReference);
  std::erase_if(core.parts, [&](const PolygonPart& part) {
    return Clearance(part, boundary) < distance - kChordTolerance;
  });
  return core;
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
  const auto* polygon = std::get_if<Polygon>(&geometry);
  if (polygon && distance < 0) return Shrink(*polygon, -distance);
  return GeosBuffer(ToGeos(geometry), distance, SpatialReferenceOf(geometry));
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
