// One trial grid over a stand, walked step by step.

#include <cmath>

#include "plotlayout/StandGrid.h"
#include "util/PlaneGeometry.h"

namespace vantorel {
namespace {

/// One of a grid's steps. Its offset in the plane is worked out once for the whole trial.
struct GridStep {
  GridStep(double stepLength, double stepAzimuth)
      : length(stepLength),
        azimuth(stepAzimuth),
        offset(CalcPointNumbers({0, 0}, length, azimuth)) {}

  double length;
  double azimuth;
  XY offset;
};

/// True when a row, given by two of its points, meets the extent. No row runs north and south.
bool FillEastWestLineData(const LineSegment& row, const Envelope& extent) {
  const auto crossingAt = [&](double x) {
    return CalcInfiniteLineIntersect(row, {{x, extent.yMin}, {x, extent.yMax}}).point;
  };
  return SegmentIntersectsRectangle({crossingAt(extent.xMin), crossingAt(extent.xMax)}, extent)
      .intersects;
}

}  // namespace

/// A point that moves by whole steps only, and so stays on the grid through its start.
class StandGrid::Walk {
 public:
  Walk(StandGrid& grid, XY start, Spacing spacing)
      : grid_(grid),
        extent_(grid.extent_),
        east_(spacing.x, grid.axes_.east),
        west_(spacing.x, grid.axes_.west),
        north_(spacing.y, grid.axes_.north),
        south_(spacing.y, grid.axes_.south),
        alongRow_(spacing.y, grid.axes_.east),
        centerLine_{extent_.Center(), After(extent_.Center(), east_)},
        position_(start) {}

  /// Calls `visit` with the nodes in and around the extent, from the north-west to the south-east.
  void VisitNodes(auto visit) && {
    GoNorthOfExtent();
    for (bool isLastRow = false; !isLastRow;) {
      isLastRow = IsSouthOfExtent();
      CrossRow(visit);
      position_ = After(position_, south_);
    }
  }

 private:
  void GoNorthOfExtent() {
    while (Side() != LineSide::kLeft) position_ = After(position_, north_);
    while (RowMeetsExtent()) position_ = After(position_, north_);
  }

  bool IsSouthOfExtent() { return Side() == LineSide::kRight && !RowMeetsExtent(); }

  void CrossRow(auto visit) {
    while (position_.x >= extent_.xMin) position_ = After(position_, west_);
    while (position_.x <= extent_.xMax) {
      position_ = After(position_, east_);
      visit(position_);
    }
  }

  /// Left of the centre line is north of it.
  LineSide Side() const { return PointRightLeftOfLine(position_, centerLine_); }

  bool RowMeetsExtent() {
    return FillEastWestLineData({position_, After(position_, alongRow_)}, extent_);
  }

  XY After(XY from, const GridStep& step) {
    if (--grid_.stepsLeft_ < 0) throw StandRefusal("Laying out the grid would take too long");
    const GridSpace& space = grid_.space_;
    if (!space.IsEllipsoidal()) return {from.x + step.offset.x, from.y + step.offset.y};
    if (!(step.length < space.MetersToPole(from))) throw StandRefusal(kTooNearPole);
    return space.GeodesicStep(from, step.length, step.azimuth);
  }

  StandGrid& grid_;
  const Envelope& extent_;
  const GridStep east_, west_, north_, south_, alongRow_;
  /// The row through the extent's centre. On the ellipsoid its direction is a geodesic step's too:
  /// drawn in degrees it would cross the rows of a turned grid, and the walk could end too soon.
  const LineSegment centerLine_;
  XY position_;
};

/// Geodesic steps do not retrace themselves: the walk drifts by a centimetre over ten hectares and
/// by hundreds of metres over a county. Returns a start from which it meets `goal` all the same.
XY StandGrid::AimAt(XY goal, XY start, Spacing spacing) {
  constexpr double kNearEnoughMeters = 0.05;
  constexpr int kMostCorrections = 5;
  const auto distanceOf = [&](XY node) {
    return std::hypot((node.x - goal.x) * scale_.x, (node.y - goal.y) * scale_.y);
  };
  for (int correction = 0; correction < kMostCorrections; ++correction) {
    std::optional<XY> nearest;
    Walk(*this, start, spacing).VisitNodes([&](XY node) {
      if (!nearest || distanceOf(node) < distanceOf(*nearest)) nearest = node;
    });
    if (distanceOf(nearest.value()) <= kNearEnoughMeters) break;
    start = {start.x + goal.x - nearest->x, start.y + goal.y - nearest->y};
  }
  return start;
}

std::vector<XY> StandGrid::ReturnTestPointCollection2(XY anchor, Spacing spacing) {
  RequireSound(spacing);
  XY start = Approach(anchor, spacing);
  if (space_.IsEllipsoidal() && forcedAnchor_ && interior_.Covers(*forcedAnchor_)) {
    start = AimAt(*forcedAnchor_, start, spacing);
  }

  std::vector<XY> plots;
  Walk(*this, start, spacing).VisitNodes([&](XY node) {
    if (PointInExtent(node, extent_) && interior_.Covers(node)) plots.push_back(node);
  });
  return plots;
}

}  // namespace vantorel
