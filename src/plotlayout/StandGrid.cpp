// Where a stand's grid starts, and which grids are refused. GridTrial.cpp walks them.

#include "plotlayout/StandGrid.h"

#include <algorithm>
#include <cmath>

#include "util/Angles.h"
#include "util/PlaneGeometry.h"

namespace vantorel {
namespace {

constexpr double kMostPositions = 10'000'000;

// What all the trials of one stand may walk together: some tens of seconds either way.
constexpr std::int64_t kMostPlaneSteps = 500'000'000;
constexpr std::int64_t kMostGeodesicSteps = 100'000'000;

/// The shortest step as a share of the largest number that it is added to. It then keeps at least
/// three good digits.
constexpr double kFinestStep = 1e-12;
/// In grid units. There and back on a longer step would lose the anchor's last millimetres.
constexpr double kLongestStep = 1e12;

/// By how much of their spacing the rows of a geodesic grid may be too far apart or too close.
constexpr double kMostRowDrift = 0.1;

/// From an anchor that is more steps than these outside the stand's extent, no trial walks.
constexpr double kNearSteps = 100;

XY Difference(XY to, XY from) { return {to.x - from.x, to.y - from.y}; }
double Cross(XY a, XY b) { return a.x * b.y - a.y * b.x; }

/// How far each of many steps leads, once the coordinates around `place` have rounded it. The first
/// of them is no guide: a tie rounds it differently, and bisection does close in on ties.
XY Stride(XY place, double length, double azimuth) {
  const XY first = CalcPointNumbers(place, length, azimuth);
  return Difference(CalcPointNumbers(first, length, azimuth), first);
}

/// The node nearest to `target` of the plane grid through `anchor`: where walking would arrive.
XY Leap(XY anchor, XY target, Spacing spacing, const GridAxisAzimuths& axes) {
  const XY east = Stride(target, spacing.x, axes.east);
  const XY north = Stride(target, spacing.y, axes.north);
  const XY way = Difference(target, anchor);
  const double columns = std::round(Cross(way, north) / Cross(east, north));
  const double rows = std::round(Cross(east, way) / Cross(east, north));
  return {anchor.x + (columns * east.x + rows * north.x),
          anchor.y + (columns * east.y + rows * north.y)};
}

}  // namespace

GridAxisAzimuths AxesOfOrientation(double orientation) {
  const double along = ForceAzimuthToCorrectRange(orientation);
  const double right = ForceAzimuthToCorrectRange(along + 90);
  const double back = ForceAzimuthToCorrectRange(along + 180);
  const double left = ForceAzimuthToCorrectRange(along - 90);
  if (along <= 45 || along > 315)
    return {.east = right, .north = along, .west = left, .south = back};
  if (along <= 135) return {.east = along, .north = left, .west = back, .south = right};
  if (along <= 225) return {.east = left, .north = back, .west = right, .south = along};
  return {.east = back, .north = right, .west = along, .south = left};
}

StandGrid::StandGrid(const Polygon& polygon, const GridSpace& space, double orientation,
                     std::optional<XY> forcedAnchor)
    : polygon_(polygon),
      space_(space),
      interior_(polygon),
      extent_(EnvelopeOf(polygon)),
      scale_(space.ScaleAt(extent_.Center())),
      centroid_(Centroid(polygon).xy()),
      forcedAnchor_(forcedAnchor),
      axes_(AxesOfOrientation(orientation)),
      stepsLeft_(space.IsEllipsoidal() ? kMostGeodesicSteps : kMostPlaneSteps) {
  if (forcedAnchor && space.IsEllipsoidal()) {
    forcedAnchor_ = space.InTurnOf(centroid_, *forcedAnchor);
  }
}

XY StandGrid::ReturnOriginPoint2(const std::optional<Spacing>& spacing) const {
  if (!forcedAnchor_) return centroid_;
  if (!spacing) return *forcedAnchor_;
  RequireSound(*spacing);
  return space_.ShiftToward(*forcedAnchor_, centroid_, *spacing, axes_);
}

void StandGrid::RequireSound(Spacing spacing) const {
  if (space_.IsEllipsoidal() && !RowsKeepTheirSpacing(spacing)) {
    throw StandRefusal(kTooNearPole);
  }
  if (PositionCount(spacing) > kMostPositions) throw StandRefusal(kTooManyPositions);
  if (!CoordinatesCanExpress(spacing)) {
    throw StandRefusal("Spacing is out of all proportion to the coordinates of stand or anchor");
  }
}

/// Every row that meets the extent is walked across the extent's whole width.
double StandGrid::PositionCount(Spacing spacing) const {
  const XY east = CalcPointNumbers({0, 0}, 1, axes_.east);
  const double width = extent_.Width() * scale_.x;
  const double height = extent_.Height() * scale_.y;
  const double rows = (width * std::abs(east.y) + height * east.x) / spacing.y + 1;
  const double columns = width / east.x / spacing.x + 1;
  return rows * columns;
}

bool StandGrid::CoordinatesCanExpress(Spacing spacing) const {
  const XY anchor = forcedAnchor_.value_or(centroid_);
  double largest = std::max(spacing.x, spacing.y);
  for (double coordinate :
       {extent_.xMin, extent_.xMax, extent_.yMin, extent_.yMax, anchor.x, anchor.y}) {
    largest = std::max(largest, std::abs(coordinate) * scale_.y);
  }
  const auto fits = [&](double step) {
    return step >= largest * kFinestStep && step <= kLongestStep;
  };
  return fits(spacing.x) && fits(spacing.y);
}

/// A geodesic that sets out east or west bends toward the equator, by more the nearer the pole is.
/// Over a row, there and back, that adds up to an error in the distance to the next row.
bool StandGrid::RowsKeepTheirSpacing(Spacing spacing) const {
  const double toPole =
      std::min(space_.MetersToPole({0, extent_.yMin}), space_.MetersToPole({0, extent_.yMax}));
  const double rowLength = extent_.Width() * scale_.x + 2 * spacing.x;
  return toPole > 0 && !(rowLength * spacing.x / toPole > kMostRowDrift * spacing.y);
}

/// A node of the grid through `anchor` from which the walk to the stand is short.
XY StandGrid::Approach(XY anchor, Spacing spacing) const {
  const XY center = extent_.Center();
  const double outsideX = (std::abs(anchor.x - center.x) - extent_.Width() / 2) * scale_.x;
  const double outsideY = (std::abs(anchor.y - center.y) - extent_.Height() / 2) * scale_.y;
  if (std::max(outsideX, outsideY) <= kNearSteps * std::min(spacing.x, spacing.y)) return anchor;
  return space_.IsEllipsoidal() ? space_.ShiftToward(anchor, centroid_, spacing, axes_)
                                : Leap(anchor, centroid_, spacing, axes_);
}

}  // namespace vantorel
