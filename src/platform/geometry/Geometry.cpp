/*
 * Works on a shape whose type is known only at run time, picking the branch for that type with
 * std::visit or std::get_if. Bounding rectangles start out empty, with limits at plus and minus
 * infinity, and Envelope::Include widens them position by position. A shape without a finite
 * position therefore ends with an empty rectangle. Nothing here converts between spatial
 * references: limits are compared as bare numbers.
 */
#include "platform/geometry/Geometry.h"

#include <algorithm>

#include "platform/os/Error.h"
#include "platform/os/Overloaded.h"

namespace vantorel {
namespace {

Envelope Around(const Path& positions, SpatialReferencePtr system = nullptr) {
  Envelope envelope{.spatialReference = std::move(system)};
  for (const XY position : positions) envelope.Include(position);
  return envelope;
}

// The match is exact: an envelope asked for as a polygon throws, and the message for a polyline
// names type 3. No shape gives a point with NaN coordinates or a polygon without parts.
template <class Shape>
Shape As(const Geometry& geometry, const std::string& wanted) {
  if (const auto* shape = std::get_if<Shape>(&geometry)) return *shape;
  if (std::holds_alternative<std::monostate>(geometry)) return {};
  const std::string type = std::to_string(static_cast<int>(TypeOf(geometry)));
  throw Error(ErrorNumber::kTypeMismatch,
              "A shape of geometry type " + type + " is not a " + wanted + ".");
}

}  // namespace

void Envelope::Include(XY position) {
  // An infinite coordinate would stretch the rectangle without end, and (NaN, 5) would still widen
  // it in Y.
  if (!position.IsFinite()) return;
  // A first position of x = 3 gives min(inf, 3) = 3 and max(-inf, 3) = 3: zero width, but no
  // longer empty.
  xMin = std::min(xMin, position.x);
  yMin = std::min(yMin, position.y);
  xMax = std::max(xMax, position.x);
  yMax = std::max(yMax, position.y);
}

void Envelope::Include(const Envelope& other) {
  // Finite limits the wrong way round, such as xMin 5 and xMax 2, are empty too, and their corners
  // must not count as positions.
  if (other.IsEmpty()) return;
  Include(XY{other.xMin, other.yMin});
  Include(XY{other.xMax, other.yMax});
}

GeometryType TypeOf(const Geometry& geometry) {
  return std::visit(Overloaded{[](std::monostate) { return GeometryType::kNull; },
                               [](const Point&) { return GeometryType::kPoint; },
                               [](const Multipoint&) { return GeometryType::kMultipoint; },
                               [](const Polyline&) { return GeometryType::kPolyline; },
                               [](const Polygon&) { return GeometryType::kPolygon; },
                               [](const Envelope&) { return GeometryType::kEnvelope; },
                               [](const Multipatch&) { return GeometryType::kMultipatch; }},
                    geometry);
}

SpatialReferencePtr SpatialReferenceOf(const Geometry& geometry) {
  // Multipatch has no spatialReference member, so it needs its own branch beside the generic one.
  return std::visit(Overloaded{[](std::monostate) { return SpatialReferencePtr(); },
                               [](const Multipatch&) { return SpatialReferencePtr(); },
                               [](const auto& shape) { return shape.spatialReference; }},
                    geometry);
}

Envelope EnvelopeOf(const Geometry& geometry) {
  return std::visit(
      Overloaded{
          [](std::monostate) { return Envelope(); }, [](const Multipatch&) { return Envelope(); },
          [](const Envelope& envelope) { return envelope; },
          [](const Point& point) { return Around({point.xy()}, point.spatialReference); },
          [](const Multipoint& shape) { return Around(shape.points, shape.spatialReference); },
          [](const Polygon& polygon) { return EnvelopeOf(polygon); },
          [](const Polyline& polyline) {
            Envelope envelope{.spatialReference = polyline.spatialReference};
            for (const Path& path : polyline.paths) envelope.Include(Around(path));
            return envelope;
          }},
      geometry);
}

Envelope EnvelopeOf(const Polygon& polygon) {
  Envelope envelope{.spatialReference = polygon.spatialReference};
  // Holes are passed over because they lie inside their outer ring and cannot widen the rectangle.
  for (const PolygonPart& part : polygon.parts) envelope.Include(Around(part.outer));
  return envelope;
}

Ring RingOf(const Envelope& box) {
  return {{box.xMin, box.yMin},
          {box.xMin, box.yMax},
          {box.xMax, box.yMax},
          {box.xMax, box.yMin},
          {box.xMin, box.yMin}};
}

Point AsPoint(const Geometry& geometry) { return As<Point>(geometry, "point"); }

Polygon AsPolygon(const Geometry& geometry) { return As<Polygon>(geometry, "polygon"); }

}  // namespace vantorel
