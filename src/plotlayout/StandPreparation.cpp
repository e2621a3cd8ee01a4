#include "plotlayout/StandPreparation.h"

#include <algorithm>
#include <cmath>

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

/// The same outline, with no edge that spans more than `longest` along either axis.
Ring Divided(const Ring& ring, double longest) {
  Ring divided = {ring.front()};
  for (size_t i = 1; i < ring.size(); ++i) {
    const XY from = ring[i - 1];
    const XY to = ring[i];
    const double pieces =
        std::ceil(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / longest);
    for (int piece = 1; piece < pieces; ++piece) {
      divided.push_back(
          {std::lerp(from.x, to.x, piece / pieces), std::lerp(from.y, to.y, piece / pieces)});
    }
    divided.push_back(to);
  }
  return divided;
}

/// An edge that is straight in degrees is a curve on the ground, and the buffer knows only its
/// vertices. It would miss a county's edge by tens of metres; it misses these by millimetres.
Polygon WithShortEdges(Polygon polygon) {
  const double longest = 0.005 / polygon.spatialReference->DegreesPerUnit();
  for (PolygonPart& part : polygon.parts) {
    part.outer = Divided(part.outer, longest);
    for (Ring& hole : part.holes) hole = Divided(hole, longest);
  }
  return polygon;
}

Polygon Shrink(const Polygon& polygon, const GridSpace& space, double distance) {
  if (!space.IsEllipsoidal()) return Buffer(polygon, -distance);
  const auto shrink = [&] { return BufferGeographic(WithShortEdges(polygon), -distance); };
  return RaiseTrappedError(shrink).polygon.value();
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
