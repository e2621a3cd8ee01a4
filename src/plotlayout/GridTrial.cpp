// One trial grid over a stand, walked step by step.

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

  void GoNorthOfExtent() {
    while (Side() != LineSide::kLeft) position_ = After(position_, north_);
    while (RowMeetsExtent()) position_ = After(position_, north_);
  }

  bool IsSouthOfExtent() { return Side() == LineSide::kRight && !RowMeetsExtent(); }

  /// Adds the present row's plots, and moves on to the next row.
  void CollectRow(std::vector<XY>& plots) {
    XY node = position_;
    while (node.x >= extent_.xMin) node = After(node, west_);
    while (node.x <= extent_.xMax) {
      node = After(node, east_);
      if (PointInExtent(node, extent_) && grid_.interior_.Covers(node)) plots.push_back(node);
    }
    position_ = After(node, south_);
  }

 private:
  /// Left of the centre line is north of it.
  LineSide Side() const { return PointRightLeftOfLine(position_, centerLine_); }

  bool RowMeetsExtent() {
    return FillEastWestLineData({position_, After(position_, alongRow_)}, extent_);
  }

  XY After(XY from, const GridStep& step) {
    if (--grid_.stepsLeft_ < 0) throw StandRefusal("Search for a spacing would take too long");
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

std::vector<XY> StandGrid::ReturnTestPointCollection2(XY anchor, Spacing spacing) {
  RequireSound(spacing);
  Walk walk(*this, Approach(anchor, spacing), spacing);
  walk.GoNorthOfExtent();

  std::vector<XY> plots;
  for (bool isLastRow = false; !isLastRow;) {
    isLastRow = walk.IsSouthOfExtent();
    walk.CollectRow(plots);
  }
  return plots;
}

}  // namespace vantorel
