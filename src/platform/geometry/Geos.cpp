/*
 * Carries shapes between the plain value types and GEOS, with one context behind every call. On
 * the way in, positions become coordinate sequences, then points, lines or rings, and these are
 * gathered into a multi-part shape. Owned checks each finished GEOS shape and turns a null into an
 * exception, using the message that the context's handler stored last. On the way out, AppendParts
 * searches nested collections for polygons, and SignedArea decides whether a ring must be
 * reversed.
 */
#include "platform/geometry/Geos.h"

#include <algorithm>
#include <string>

#include "platform/os/Error.h"
#include "platform/os/Overloaded.h"

namespace vantorel {
namespace {

static_assert(sizeof(XY) == 2 * sizeof(double), "GEOS reads and writes a path as plain numbers.");

// A triangle with its first position repeated: 3 + 1.
constexpr size_t kSmallestRing = 4;

// Keeps the latest message until another replaces it, so it explains a failure only when read
// straight after the failed call.
std::string& LastFailure() {
  static std::string reason;
  return reason;
}

// The path must not be empty, since its first element is addressed. The sequence comes back as a
// bare pointer, and the GEOS constructor it is passed to takes it over.
GEOSCoordSequence* Sequence(const Path& path) {
  if (!std::ranges::all_of(path, &XY::IsFinite)) {
    throw Error(ErrorNumber::kGeometry, "A shape has a coordinate that is not a finite number.");
  }
  // The size counts positions, not numbers: 5 positions are read as 10 doubles. The two flags say
  // that there is no Z and no M.
  return GEOSCoordSeq_copyFromBuffer_r(GeosContext(), &path.front().x,
                                       static_cast<unsigned>(path.size()), false, false);
}

/// For the GEOS calls that take their arguments over.
std::vector<GEOSGeometry*> Release(std::vector<GeosShape> shapes) {
  // Once released, the members have no owner until GEOS takes them, so callers make that GEOS call
  // directly afterwards.
  std::vector<GEOSGeometry*> released;
  for (GeosShape& shape : shapes) released.push_back(shape.release());
  return released;
}

// Without members the result is an empty collection of that type, not null.
GeosShape Collect(GEOSGeomTypes type, std::vector<GeosShape> shapes) {
  std::vector<GEOSGeometry*> members = Release(std::move(shapes));
  return Owned(GEOSGeom_createCollection_r(GeosContext(), type, members.data(),
                                           static_cast<unsigned>(members.size())));
}

GeosShape PointsToGeos(const std::vector<XY>& positions) {
  std::vector<GeosShape> points;
  for (const XY position : positions) {
    points.push_back(Owned(GEOSGeom_createPoint_r(GeosContext(), Sequence({position}))));
  }
  return Collect(GEOS_MULTIPOINT, std::move(points));
}

GeosShape PathsToGeos(const std::vector<Path>& paths) {
  std::vector<GeosShape> lines;
  for (const Path& path : paths) {
    if (path.size() < 2) continue;
    lines.push_back(Owned(GEOSGeom_createLineString_r(GeosContext(), Sequence(path))));
  }
  return Collect(GEOS_MULTILINESTRING, std::move(lines));
}

/// Null for a ring that is too short.
GeosShape RingToGeos(Ring ring) {
  // Three positions A, B, C become A, B, C, A and pass; A, B becomes A, B, A and is still too
  // short. The ring is a copy, so the caller's stays as it was.
  if (!ring.empty() && ring.front() != ring.back()) ring.push_back(ring.front());
  if (ring.size() < kSmallestRing) return nullptr;
  return Owned(GEOSGeom_createLinearRing_r(GeosContext(), Sequence(ring)));
}

GeosShape PartToGeos(const PolygonPart& part) {
  GeosShape outer = RingToGeos(part.outer);
  // A part without a usable outer ring is dropped together with its holes, whereas a hole that is
  // too short is dropped alone.
  if (!outer) return nullptr;
  std::vector<GeosShape> rings;
  for (const Ring& hole : part.holes) {
    if (GeosShape ring = RingToGeos(hole)) rings.push_back(std::move(ring));
  }
  // Released only after all holes are converted: Sequence may throw in that loop, and until then
  // the GeosShape objects free what was built.
  std::vector<GEOSGeometry*> holes = Release(std::move(rings));
  return Owned(GEOSGeom_createPolygon_r(GeosContext(), outer.release(), holes.data(),
                                        static_cast<unsigned>(holes.size())));
}

GeosShape EnvelopeToGeos(const Envelope& box) {
  if (box.IsEmpty()) return PointsToGeos({});
  return Owned(GEOSGeom_createRectangle_r(GeosContext(), box.xMin, box.yMin, box.xMax, box.yMax));
}

enum class Turning { kClockwise, kCounterClockwise };

// The shape must have coordinates, because the buffer starts at the first element. AppendParts
// sees to that by skipping empty shapes.
Ring RingFromGeos(const GEOSGeometry* shape, Turning turning) {
  Ring ring(static_cast<size_t>(GEOSGetNumCoordinates_r(GeosContext(), shape)));
  GEOSCoordSeq_copyToBuffer_r(GeosContext(), GEOSGeom_getCoordSeq_r(GeosContext(), shape),
                              &ring.front().x, false, false);
  // The ring (0,0), (0,1), (1,1), (1,0), (0,0) has area -1 and so runs clockwise: it is kept as an
  // outer ring and reversed as a hole. A closed ring stays closed when reversed.
  if ((SignedArea(ring) < 0) != (turning == Turning::kClockwise)) std::ranges::reverse(ring);
  return ring;
}

PolygonPart PartFromGeos(const GEOSGeometry* shape) {
  GEOSContextHandle_t context = GeosContext();
  // The rings that GEOS returns here still belong to the polygon, so they must not be wrapped in a
  // GeosShape.
  PolygonPart part{RingFromGeos(GEOSGetExteriorRing_r(context, shape), Turning::kClockwise)};
  for (int i = 0; i < GEOSGetNumInteriorRings_r(context, shape); ++i) {
    part.holes.push_back(
        RingFromGeos(GEOSGetInteriorRingN_r(context, shape, i), Turning::kCounterClockwise));
  }
  return part;
}

void AppendParts(const GEOSGeometry* shape, std::vector<PolygonPart>& parts) {
  if (GEOSisEmpty_r(GeosContext(), shape)) return;
  const int type = GEOSGeomTypeId_r(GeosContext(), shape);
  if (type == GEOS_POLYGON) parts.push_back(PartFromGeos(shape));
  // Points and lines add nothing. A collection of one line and a multipolygon of two polygons
  // yields two parts.
  if (type != GEOS_MULTIPOLYGON && type != GEOS_GEOMETRYCOLLECTION) return;
  for (int i = 0; i < GEOSGetNumGeometries_r(GeosContext(), shape); ++i) {
    AppendParts(GEOSGetGeometryN_r(GeosContext(), shape, i), parts);
  }
}

}  // namespace

GEOSContextHandle_t GeosContext() {
  // Never finished: static objects may hold shapes until the very end of the program.
  static const GEOSContextHandle_t context = [] {
    GEOSContextHandle_t created = GEOS_init_r();
    // GEOS wants a plain function pointer, so the lambda captures nothing and writes to a static
    // string instead.
    GEOSContext_setErrorMessageHandler_r(
        created, [](const char* reason, void*) { LastFailure() = reason; }, nullptr);
    return created;
  }();
  return context;
}

GeosShape Owned(GEOSGeometry* result) {
  if (!result)
    throw Error(ErrorNumber::kGeometry, "A geometric operation failed: " + LastFailure());
  return GeosShape(result);
}

GeosShape ToGeos(const Geometry& geometry) {
  return std::visit(
      Overloaded{[](const Point& point) {
                   // An empty point has a coordinate that is not finite, which Sequence would
                   // refuse with an exception; it becomes an empty multipoint instead.
                   return PointsToGeos(point.IsEmpty() ? Path() : Path{point.xy()});
                 },
                 [](const Multipoint& multipoint) { return PointsToGeos(multipoint.points); },
                 [](const Polyline& polyline) { return PathsToGeos(polyline.paths); },
                 [](const Polygon& polygon) { return ToGeos(polygon); },
                 [](const Envelope& envelope) { return EnvelopeToGeos(envelope); },
                 [](const auto&) { return PointsToGeos({}); }},
      geometry);
}

GeosShape ToGeos(const Polygon& polygon) {
  std::vector<GeosShape> parts;
  for (const PolygonPart& part : polygon.parts) {
    if (GeosShape shape = PartToGeos(part)) parts.push_back(std::move(shape));
  }
  return Collect(GEOS_MULTIPOLYGON, std::move(parts));
}

Polygon PolygonFromGeos(const GEOSGeometry* shape, SpatialReferencePtr system) {
  Polygon polygon{.spatialReference = std::move(system)};
  AppendParts(shape, polygon.parts);
  return polygon;
}

double SignedArea(const Ring& ring) {
  // Measured from the first vertex: products of whole map coordinates would drown a small area.
  double twice = 0;
  // Adds up triangles that fan out from the first vertex. For (10,10), (12,10), (12,13), (10,10)
  // the sum is 2 * 3 - 2 * 0 = 6, then 0 for the closing position, which gives an area of 3. Fewer
  // than three positions give 0.
  for (size_t i = 2; i < ring.size(); ++i) {
    twice += (ring[i - 1].x - ring[0].x) * (ring[i].y - ring[0].y) -
             (ring[i].x - ring[0].x) * (ring[i - 1].y - ring[0].y);
  }
  return twice / 2;
}

}  // namespace vantorel
