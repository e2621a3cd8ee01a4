#include "plotlayout/StandPreparation.h"

#include "platform/geometry/Topology.h"
#include "plotlayout/PlotLayoutFunctions.h"
#include "util/ErrorHandling.h"
#include "util/ShapeOperations.h"

namespace vantorel {
namespace {

/// Read as it is stored, a stand across the 180th meridian reaches all the way round the world.
/// Returns true when the polygon was such a one, and has been put together east of the meridian.
bool UnwrapLongitudes(Polygon& polygon) {
  if (!IsGeographic(polygon.spatialReference)) return false;
  const double turn = GridSpace(polygon.spatialReference).FullTurn();
  if (!(EnvelopeOf(polygon).Width() > turn / 2)) return false;

  Polygon unwrapped = polygon;
  ForEachVertex(unwrapped, [&](XY& vertex) { vertex.x += vertex.x < 0 ? turn : 0; });
  const double width = EnvelopeOf(unwrapped).Width();
  const bool isReallyWide = width == 0 || width > turn / 8;
  if (isReallyWide) return false;
  polygon = std::move(unwrapped);
  return true;
}

Polygon Shrink(const Polygon& polygon, const GridSpace& space, double distance) {
  if (!space.IsEllipsoidal()) return Buffer(polygon, -distance);
  return RaiseTrappedError([&] { return BufferGeographic(polygon, -distance); }).polygon.value();
}

}  // namespace

PreparedStand ReturnPreparedPolygon(Polygon shape, const Projector& projector,
                                    const GridSpace& space, double buffer) {
  return NestedTrap(kPlotLayoutModule, "ReturnPreparedPolygon", [&] {
    const bool wasAcross = UnwrapLongitudes(shape);
    PreparedStand stand{projector.Project(Simplify(shape))};
    if (stand.polygon.IsEmpty()) return stand;

    stand.unwrapped = UnwrapLongitudes(stand.polygon) || (wasAcross && space.IsEllipsoidal());
    if (buffer > 0) stand.polygon = Shrink(stand.polygon, space, buffer);
    return stand;
  });
}

void WrapLongitudes(std::vector<XY>& plots, const GridSpace& space) {
  for (XY& plot : plots) plot = space.InTurnOf({0, 0}, plot);
}

}  // namespace vantorel
