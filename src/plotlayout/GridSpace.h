#pragma once

#include <optional>
#include <string_view>

#include "platform/geometry/Geometry.h"
#include "util/GridStepping.h"

namespace vantorel {

/// A coordinate system as a grid sees it. Positions are in the system's own coordinates. Distances
/// are in grid units: the map unit in the plane, metres on the ellipsoid of a geographic system.
class GridSpace {
 public:
  explicit GridSpace(SpatialReferencePtr system);

  const SpatialReferencePtr& system() const { return system_; }
  bool IsEllipsoidal() const { return spheroid_.has_value(); }

  /// A distance in one of kUnitTexts, without its sign; any other unit gives 0. Throws kProjection
  /// when the system is not known.
  double ToGridUnits(double distance, std::string_view units) const;

  /// In square grid units.
  double AreaOf(const Polygon& polygon) const;
  /// The node of the grid through `anchor` that lies on `target` or just north and west of it.
  XY ShiftToward(XY anchor, XY target, Spacing spacing, const GridAxisAzimuths& axes) const;

  /// The grid units that one coordinate unit spans around a position, along X and along Y. On the
  /// ellipsoid it is good to a percent.
  XY ScaleAt(XY position) const;

  // The rest is for a geographic system only.

  XY GeodesicStep(XY start, double meters, double azimuth) const;
  /// A little less than the true distance to the nearer pole; negative beyond it.
  double MetersToPole(XY position) const;
  /// 360 degrees, in the system's unit.
  double FullTurn() const { return 360 / degreesPerUnit_; }
  /// The same place, with the longitude that is nearest to that of `reference`.
  XY InTurnOf(XY reference, XY position) const;

 private:
  XY ToDegrees(XY position) const;
  XY FromDegrees(XY degrees) const;

  SpatialReferencePtr system_;
  std::optional<Spheroid> spheroid_;
  double degreesPerUnit_ = 1;
};

/// Those of the holes included.
template <class Visit>
void ForEachVertex(Polygon& polygon, Visit visit) {
  for (auto& part : polygon.parts) {
    for (auto& vertex : part.outer) visit(vertex);
    for (auto& hole : part.holes) {
      for (auto& vertex : hole) visit(vertex);
    }
  }
}

}  // namespace vantorel
