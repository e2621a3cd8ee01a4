/*
 * Lays a rectangular grid of points over one stand, either at a given spacing or at one it
 * searches for until a wanted number of points falls inside. The constructor fixes the extent,
 * anchor and axes, so a trial depends only on its starting point and spacing. Each trial climbs to
 * a row beyond the extent and sweeps southward row by row, keeping the points that GDAL finds in
 * the stand. Positions come from chained steps, so the order of the steps is part of the result.
 */
#pragma once

// The spacing search with no shortcuts: every trial is run, every step is taken singly, and GDAL
// says what lies in the stand. The engine has to give the same plots in the same order.

#include <ogr_api.h>
#include <ogr_geometry.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/geometry/Projector.h"
#include "platform/geometry/Topology.h"
#include "plotlayout/SpacingSearch.h"
#include "util/MyGeometricOperations.h"

namespace vantorel::test {

class PlainSearch {
 public:
  PlainSearch(const Polygon& stand, double orientation, std::optional<XY> forcedAnchor)
      : stand_(stand),
        extent_(EnvelopeOf(stand)),
        centroid_(Centroid(stand).xy()),
        anchor_(forcedAnchor.value_or(centroid_)),
        axes_(AxesOfOrientation(orientation)),
        geographic_(IsGeographic(stand.spatialReference)),
        interior_(Prepare(stand)) {}

  StandPlots AtSpacing(Spacing spacing) const { return {Trial(Origin(spacing), spacing)}; }

  // Starts from the spacing whose cell is the stand's area divided by `wanted`, which must be
  // above 0. For 10,000 square metres, a ratio of 3 to 2 and 4 plots, `unit` is 20.41 and the cell
  // 61.2 by 40.8 m. Up to ten starts follow, each 5 % of the initial spacing tighter than the one
  // before.
  StandPlots ForCount(int wanted, SpacingRatioTriple ratio) const {
    const double area =
        geographic_ ? SphericalPolygonArea2(stand_, stand_.spatialReference->spheroid()).area
                    : Area(stand_);
    const double unit = std::sqrt(area / (ratio.x * ratio.y) / wanted);
    const Spacing initial{unit * ratio.x, unit * ratio.y};
    // `a` is the bound with too few plots, `b` the one with too many.
    Spacing a, b = initial;
    StandPlots last;
    const auto count = [&] { return std::ssize(last.points); };
    for (int i = 0; i < 10; ++i) {
      Spacing now = Times(1 - i / 20.0, initial);
      // Tightens until there are too many plots. Trials here begin at Origin(), those of the later
      // loops at the anchor itself.
      for (last.iterations = 0; last.iterations <= 300;) {
        ++last.iterations;
        last.points = Trial(Origin(now), now);
        if (count() == wanted) return last;
        if (count() > wanted) break;
        a = now;
        b = now = Times(0.9, now);
      }
      // Widens again until there are too few. If 100 gave too few and 90 too many, 99 is tried
      // next, since 0.9 times 1.1 is not 1.
      for (a = now = Times(1.1, now); last.iterations <= 300;) {
        ++last.iterations;
        last.points = Trial(anchor_, now);
        if (count() == wanted) return last;
        if (count() < wanted) break;
        b = now;
        a = now = Times(1.1, now);
      }
      // Halves the interval: bounds of 99 and 90 give 94.5. The count is tested before the next
      // trial, so a hit is returned one pass later and `iterations` is one more than the trials of
      // this start.
      while (last.iterations <= 300) {
        ++last.iterations;
        if (count() == wanted) return last;
        now = {(a.x - b.x) / 2 + b.x, (a.y - b.y) / 2 + b.y};
        last.points = Trial(anchor_, now);
        if (count() != wanted) (count() > wanted ? b : a) = now;
      }
    }
    // No start has hit the count, so these are the points of the last trial, and their number can
    // differ from `wanted`.
    return last;
  }

 private:
  static Spacing Times(double factor, Spacing s) { return {factor * s.x, factor * s.y}; }

  static OGRPreparedGeometryUniquePtr Prepare(const Polygon& stand) {
    OGRMultiPolygon shape;
    for (const PolygonPart& part : stand.parts) {
      std::vector<Ring> rings = part.holes;
      // OGRPolygon takes the first ring added as the outer one, so it has to go before the holes.
      rings.insert(rings.begin(), part.outer);
      OGRPolygon piece;
      for (const Ring& ring : rings) {
        OGRLinearRing line;
        for (const XY& vertex : ring) line.addPoint(vertex.x, vertex.y);
        piece.addRing(&line);
      }
      shape.addGeometry(&piece);
    }
    return OGRPreparedGeometryUniquePtr(OGRCreatePreparedGeometry(OGRGeometry::ToHandle(&shape)));
  }

  // Intersects, unlike Contains, also accepts points on the boundary. The extent check comes first
  // because it is cheap.
  bool InStand(XY p) const {
    OGRPoint point(p.x, p.y);
    return PointInExtent(p, extent_) &&
           OGRPreparedGeometryIntersects(interior_.get(), OGRGeometry::ToHandle(&point));
  }

  XY Step(XY from, double distance, double azimuth) const {
    if (!geographic_) return CalcPointNumbers(from, distance, azimuth);
    const Spheroid spheroid = stand_.spatialReference->spheroid();
    return PointLineVincentyPerPoint2_by_Numbers(from, distance, azimuth, spheroid).position;
  }

  // Moves the anchor by whole steps to within one cell of the centroid, on its north-west side as
  // the grid is turned. With the anchor 130 m north and steps of 40 m it goes to 90, 50, 10 and
  // -30, then back to 10. Geographic systems do this in local metres.
  XY Origin(Spacing spacing) const {
    const LocalProjection local(anchor_);
    XY p = geographic_ ? local.ToMeters(anchor_) : anchor_;
    const XY target = geographic_ ? local.ToMeters(centroid_) : centroid_;
    const auto goLeftOf = [&](double along, double length, double step, double left, double right) {
      const LineSegment line{target, CalcPointNumbers(target, length, along)};
      while (PointRightLeftOfLine(p, line) == LineSide::kLeft) p = CalcPointNumbers(p, step, right);
      while (PointRightLeftOfLine(p, line) == LineSide::kRight) p = CalcPointNumbers(p, step, left);
    };
    goLeftOf(axes_.east, spacing.x, spacing.y, axes_.north, axes_.south);
    goLeftOf(axes_.north, spacing.y, spacing.x, axes_.west, axes_.east);
    return geographic_ ? local.ToDegrees(p) : p;
  }

  std::vector<XY> Trial(XY p, Spacing spacing) const {
    const LineSegment center{extent_.Center(),
                             CalcPointNumbers(extent_.Center(), spacing.x, axes_.east)};
    // Whether the row through `p`, taken as an endless line, passes through the extent between its
    // west and east sides.
    const auto rowMeets = [&] {
      const LineSegment row{p, Step(p, spacing.y, axes_.east)};
      const auto yAt = [&](double x) {
        return CalcInfiniteLineIntersect(row, {{x, extent_.yMin}, {x, extent_.yMax}}).point.y;
      };
      const double west = yAt(extent_.xMin), east = yAt(extent_.xMax);
      return std::min(west, east) <= extent_.yMax && std::max(west, east) >= extent_.yMin;
    };
    while (PointRightLeftOfLine(p, center) != LineSide::kLeft) p = Step(p, spacing.y, axes_.north);
    while (rowMeets()) p = Step(p, spacing.y, axes_.north);

    std::vector<XY> plots;
    // The first row lies beyond the extent and does not meet it, so missing the extent ends the
    // sweep only once the row is past the centre.
    for (bool past = false, meets = false; !past || meets; p = Step(p, spacing.y, axes_.south)) {
      past = PointRightLeftOfLine(p, center) == LineSide::kRight;
      meets = rowMeets();
      while (p.x >= extent_.xMin) p = Step(p, spacing.x, axes_.west);
      // Steps before testing, as the row starts west of the extent. The next row is then reached
      // from this row's east end.
      while (p.x <= extent_.xMax) {
        p = Step(p, spacing.x, axes_.east);
        if (InStand(p)) plots.push_back(p);
      }
    }
    return plots;
  }

  Polygon stand_;
  Envelope extent_;
  // Has to stay declared before `anchor_`, which is initialized from it when no anchor is forced.
  XY centroid_;
  XY anchor_;
  GridAxisAzimuths axes_;
  bool geographic_;
  OGRPreparedGeometryUniquePtr interior_;
};

}  // namespace vantorel::test
