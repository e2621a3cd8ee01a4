#include "util/ShapeOperations.h"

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

Polygon BufferInLocalProjection(const Geometry& shape, double meters) {
  const Envelope bounds = EnvelopeOf(shape);
  if (bounds.IsEmpty()) return {{}, bounds.spatialReference};
  const double unit = bounds.spatialReference->DegreesPerUnit();
  const LocalProjection local({bounds.Center().x * unit, bounds.Center().y * unit});
  Geometry projected = local.ToMeters(shape);
  if (auto* polygon = std::get_if<Polygon>(&projected)) *polygon = Simplify(*polygon);
  return Simplify(local.ToDegrees(Simplify(Buffer(projected, meters)), bounds.spatialReference));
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
      return {BufferInLocalProjection(PolygonOf(*envelope), meters)};
    }
    return {BufferInLocalProjection(geometry, meters)};
  });
}

}  // namespace vantorel
