/*
 * Lets a plot grid be measured and stepped in the same way on a plane and on an ellipsoid. The
 * constructor settles which applies: a spheroid is kept only for a geographic system, and
 * IsEllipsoidal tests for it. Geodesic work converts positions to degrees on the way in and back
 * to the system's unit on the way out. Methods that read the spheroid without that test must not
 * be called for a plane system.
 */
#include "plotlayout/GridSpace.h"

#include <cmath>

#include "platform/geometry/Topology.h"
#include "util/ErrorHandling.h"
#include "util/MyGeometricOperations.h"

namespace vantorel {
namespace {

constexpr double kMetersPerFoot = 0.3048;
constexpr double kFeetPerChain = 66;

// A chain comes to 66 * 0.3048 = 20.1168 metres.
double MetersPer(std::string_view units) {
  if (units == "Chains") return kFeetPerChain * kMetersPerFoot;
  if (units == "Feet") return kMetersPerFoot;
  return units == "Meters" ? 1 : 0;
}

}  // namespace

GridSpace::GridSpace(SpatialReferencePtr system) : system_(std::move(system)) {
  if (!IsGeographic(system_)) return;
  spheroid_ = system_->spheroid();
  degreesPerUnit_ = system_->DegreesPerUnit();
}

// In a plane system whose unit is 0.3048 metres, 100 feet become 30.48 metres and then 100 units
// again. On the ellipsoid the metres are the result.
double GridSpace::ToGridUnits(double distance, std::string_view units) const {
  const double meters = std::abs(distance) * MetersPer(units);
  return IsEllipsoidal() ? meters : meters / system_->MetersPerUnit();
}

double GridSpace::AreaOf(const Polygon& polygon) const {
  if (!IsEllipsoidal()) return Area(polygon);
  // Works on a copy, as the vertices are overwritten with degrees and the caller's polygon must
  // keep its coordinates.
  Polygon inDegrees = polygon;
  ForEachVertex(inDegrees, [&](XY& vertex) { vertex = ToDegrees(vertex); });
  return RaiseTrappedError([&] { return SphericalPolygonArea2(inDegrees, *spheroid_).area; });
}

XY GridSpace::ShiftToward(XY anchor, XY target, Spacing spacing,
                          const GridAxisAzimuths& axes) const {
  const auto shift = [&](XY from, XY to) {
    return RaiseTrappedError([&] {
      return ShiftPointBasedOnXYIncrements(from, to, spacing, axes, IsEllipsoidal()).position;
    });
  };
  if (!IsEllipsoidal()) return shift(anchor, target);
  return FromDegrees(shift(ToDegrees(anchor), ToDegrees(target)));
}

// Meridians draw together toward the poles, so the X scale shrinks with the cosine of the
// latitude: at 60 degrees it is half the Y scale.
XY GridSpace::ScaleAt(XY position) const {
  if (!IsEllipsoidal()) return {1, 1};
  const double alongMeridian = DegToRad(degreesPerUnit_) * spheroid_->semiMajorAxis;
  return {alongMeridian * std::cos(DegToRad(ToDegrees(position).y)), alongMeridian};
}

XY GridSpace::GeodesicStep(XY start, double meters, double azimuth) const {
  return FromDegrees(
      PointLineVincentyPerPoint2_by_Numbers(ToDegrees(start), meters, azimuth, *spheroid_)
          .position);
}

// Using the shorter semi-axis keeps the estimate low. StandGrid::Walk compares a step's length
// with it, so a step is refused slightly before it could reach the pole.
double GridSpace::MetersToPole(XY position) const {
  return DegToRad(90 - std::abs(ToDegrees(position).y)) * spheroid_->semiMinorAxis;
}

// Rounds the difference to whole turns and removes them. In degrees, a reference at 179 and a
// position at -179 differ by -358, which rounds to -1 turn, and the position becomes 181. This
// keeps places on either side of the 180th meridian next to each other.
XY GridSpace::InTurnOf(XY reference, XY position) const {
  const double turns = std::round((position.x - reference.x) / FullTurn());
  return {position.x - turns * FullTurn(), position.y};
}

XY GridSpace::ToDegrees(XY position) const {
  return {position.x * degreesPerUnit_, position.y * degreesPerUnit_};
}

XY GridSpace::FromDegrees(XY degrees) const {
  return {degrees.x / degreesPerUnit_, degrees.y / degreesPerUnit_};
}

}  // namespace vantorel
