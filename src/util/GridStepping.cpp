#include "util/GridStepping.h"

#include <cmath>

#include "platform/geometry/Projector.h"
#include "platform/os/Numbers.h"
#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"
#include "util/PlaneGeometry.h"

namespace vantorel {
namespace {

/// The steps that lead across a line of the grid.
struct Crossing {
  double spacing;
  double leftward;  ///< The azimuth toward the line's left side.
  double rightward;

  XY Step(XY start, double leftwardSteps) const {
    return CalcPointNumbers(start, std::abs(leftwardSteps) * spacing,
                            leftwardSteps < 0 ? rightward : leftward);
  }
};

/// Moves `point` by whole steps onto the line or just left of it, and counts those to the left.
std::int64_t StepUpToLine(XY& point, const LineSegment& line, const Crossing& crossing) {
  constexpr double kMostSteps = 1e15;  // Beyond this a double no longer tells neighbours apart.
  const XY unit = CalcPointNumbers({}, 1, crossing.leftward);
  const double distance = (line.from.x - point.x) * unit.x + (line.from.y - point.y) * unit.y;
  double steps = std::round(distance / crossing.spacing);
  if (!(std::abs(steps) <= kMostSteps)) {
    throw Error(ErrorNumber::kOverflow, "The anchor is too far away for a grid spacing of " +
                                            NumberText(crossing.spacing) + ".");
  }
  // The quotient only finds the nearest node. The side test settles one that is on the line.
  if (PointRightLeftOfLine(crossing.Step(point, steps), line) == LineSide::kRight) ++steps;
  point = crossing.Step(point, steps);
  return static_cast<std::int64_t>(steps);
}

ShiftedAnchor ShiftInPlane(XY anchor, XY target, Spacing spacing, const GridAxisAzimuths& axes) {
  const LineSegment row{target, CalcPointNumbers(target, spacing.x, axes.east)};
  const LineSegment column{target, CalcPointNumbers(target, spacing.y, axes.north)};
  ShiftedAnchor shifted{anchor};
  shifted.ySteps = StepUpToLine(shifted.position, row, {spacing.y, axes.north, axes.south});
  shifted.xSteps = -StepUpToLine(shifted.position, column, {spacing.x, axes.west, axes.east});
  return shifted;
}

ShiftedAnchor ShiftOnEarth(XY anchor, XY target, Spacing spacing, const GridAxisAzimuths& axes) {
  const LocalProjection local(anchor);
  ShiftedAnchor shifted =
      ShiftInPlane(local.ToMeters(anchor), local.ToMeters(target), spacing, axes);
  shifted.position = local.ToDegrees(shifted.position);
  // An anchor across the 180th meridian must arrive with a longitude like the target's.
  shifted.position.x += 360 * std::round((target.x - shifted.position.x) / 360);
  return shifted;
}

void RequirePositive(double spacing) {
  if (spacing > 0 && std::isfinite(spacing)) return;
  throw Error(ErrorNumber::kInvalidArgument,
              "The grid spacing is " + NumberText(spacing) + "; it must be a number above 0.");
}

}  // namespace

ShiftedAnchor ShiftPointBasedOnXYIncrements(XY anchor, XY target, Spacing spacing,
                                            const GridAxisAzimuths& axes, bool geographic) {
  return Trap(kGeometricOperationsModule, "ShiftPointBasedOnXYIncrements", [&] {
    RequirePositive(spacing.x);
    RequirePositive(spacing.y);
    return geographic ? ShiftOnEarth(anchor, target, spacing, axes)
                      : ShiftInPlane(anchor, target, spacing, axes);
  });
}

}  // namespace vantorel
