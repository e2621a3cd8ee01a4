/*
 * Turns rectangles into polygons and buffers geographic shapes by way of a projection in metres.
 * BufferGeographic refuses other systems, then BufferInLocalProjection projects the shape around
 * its centre, buffers it there and converts the result back to the original reference. Edges are
 * cut into short pieces before each change of system, so that they keep their course.
 */
#include "util/ShapeOperations.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/Projector.h"
#include "platform/geometry/Topology.h"
#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"

namespace vantorel {
namespace {

Polygon PolygonOf(const Envelope& envelope) {
  if (envelope.IsEmpty()) return {{}, envelope.spatialReference};
  return Simplify({{{RingOf(envelope)}}, envelope.spatialReference});
}

/// An edge that is straight in degrees is a curve in metres, and the other way round. Cut into
/// pieces of some 200 m, the two differ by a millimetre.
constexpr double kPieceInMeters = 200;
constexpr double kPieceInDegrees = 0.002;

Ring Densified(const Ring& ring, double pieceLength) {
  constexpr double kMostPiecesPerEdge = 1000;
  Ring dense;
  for (const XY end : ring) {
    // The first point is its own start, which gives length 0 and no pieces, so it is simply
    // copied. Later, the last point added is the previous corner.
    const XY start = dense.empty() ? end : dense.back();
    const double length = std::hypot(end.x - start.x, end.y - start.y);
    // An edge of 500 with pieces of 200 is cut into 3 equal parts by 2 new points. From 1000
    // pieces on, the pieces grow longer instead.
    const double pieces = std::min(std::ceil(length / pieceLength), kMostPiecesPerEdge);
    for (int i = 1; i < pieces; ++i) {
      dense.push_back(
          {std::lerp(start.x, end.x, i / pieces), std::lerp(start.y, end.y, i / pieces)});
    }
    dense.push_back(end);
  }
  return dense;
}

Polygon Densified(Polygon polygon, double pieceLength) {
  for (PolygonPart& part : polygon.parts) {
    part.outer = Densified(part.outer, pieceLength);
    for (Ring& hole : part.holes) hole = Densified(hole, pieceLength);
  }
  return polygon;
}

Polygon BufferInLocalProjection(Geometry shape, double meters) {
  // Taken before the shape is projected, since the centre and the original spatial reference are
  // both needed afterwards.
  const Envelope bounds = EnvelopeOf(shape);
  if (bounds.IsEmpty()) return {{}, bounds.spatialReference};
  // The projection is centred in degrees while the shape may use another angular unit, so the
  // centre is multiplied by this factor and the piece length divided by it.
  const double unit = bounds.spatialReference->DegreesPerUnit();
  const LocalProjection local({bounds.Center().x * unit, bounds.Center().y * unit});

  if (auto* polygon = std::get_if<Polygon>(&shape)) {
    *polygon = Densified(*polygon, kPieceInDegrees / unit);
  }
  shape = local.ToMeters(std::move(shape));
  if (auto* polygon = std::get_if<Polygon>(&shape)) *polygon = Simplify(*polygon);
  const Polygon buffer = Densified(Simplify(Buffer(shape, meters)), kPieceInMeters);
  return Simplify(local.ToDegrees(buffer, bounds.spatialReference));
}

}  // namespace

std::optional<Polygon> EnvelopeToPolygon(const Envelope& envelope) {
  return Trap(kGeometricOperationsModule, "EnvelopeToPolygon",
              [&] { return std::optional(PolygonOf(envelope)); });
}

GeographicBuffer BufferGeographic(const Geometry& geometry, double meters) {
  return Trap(kGeometricOperationsModule, "BufferGeographic", [&]() -> GeographicBuffer {
    if (!IsGeographic(SpatialReferenceOf(geometry))) {
      return {.errorText = "Spatial Reference Not Geographic"};
    }
    if (const auto* envelope = std::get_if<Envelope>(&geometry)) {
      // As a polygon, the rectangle has edges that can be densified before projecting.
      return {BufferInLocalProjection(PolygonOf(*envelope), meters)};
    }
    return {BufferInLocalProjection(geometry, meters)};
  });
}

}  // namespace vantorel
