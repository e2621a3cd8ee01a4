/*
 * Computes positions and crossings with dot and cross products of the offsets between points.
 * Points on a line are expressed as fractions of its length, 0 at the start and 1 at the end, and
 * Along turns a fraction back into coordinates. The rectangle test runs the segment test against
 * four edges, and that one hands parallel segments on the same line to IntersectCollinear.
 * Comparisons with 0 and 1 are exact, except that IntersectCollinear rounds its fractions first.
 */
#include "util/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/os/Numbers.h"
#include "util/Angles.h"

namespace vantorel {
namespace {

using Kind = SegmentIntersection::Kind;

XY Offset(XY from, XY to) { return {to.x - from.x, to.y - from.y}; }
XY Direction(const LineSegment& line) { return Offset(line.from, line.to); }
double Dot(XY a, XY b) { return a.x * b.x + a.y * b.y; }
double Cross(XY a, XY b) { return a.x * b.y - a.y * b.x; }

/// The line's start for 0, its end for 1.
XY Along(const LineSegment& line, double fraction) {
  const XY direction = Direction(line);
  return {line.from.x + direction.x * fraction, line.from.y + direction.y * fraction};
}

Envelope BoundsOf(const LineSegment& segment) {
  const auto& [from, to] = segment;
  return {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
          std::max(from.y, to.y)};
}

/// So that segments which meet end to end are not parted by a rounding error.
double RoundTo14Decimals(double fraction) { return RoundHalfEven(fraction * 1e14) / 1e14; }

/// `a` has a length.
SegmentIntersection IntersectCollinear(const LineSegment& a, const LineSegment& b) {
  // Both ends of b are projected onto a. With a from x = 0 to 10 and b from 15 to 5, the fractions
  // are 1.5 and 0.5; swapped and cut to the range 0 to 1, they give the shared piece from 5 to 10.
  const XY direction = Direction(a);
  const double lengthSquared = Dot(direction, direction);
  const double bStart = Dot(Offset(a.from, b.from), direction) / lengthSquared;
  double first = RoundTo14Decimals(bStart);
  double last = RoundTo14Decimals(bStart + Dot(Direction(b), direction) / lengthSquared);
  if (first > last) std::swap(first, last);
  if (first > 1 || last < 0) return {};
  if (first == 1) return {Kind::kTouching, a.to};
  if (last == 0) return {Kind::kTouching, a.from};
  return {Kind::kOverlapping, Along(a, std::max(first, 0.0)), Along(a, std::min(last, 1.0))};
}

}  // namespace

XY CalcPointNumbers(XY start, double distance, double azimuth) {
  const double bearing = ForceAzimuthToCorrectRange(azimuth);
  // Measured from the last axis passed, so that the axes themselves come out exactly.
  const double axis = bearing < 180 ? (bearing < 90 ? 0 : 90) : (bearing < 270 ? 180 : 270);
  // For azimuth 120 and distance 10 the axis is 90 and 30 degrees remain: 8.66 along it to the
  // east and 5 across it to the south.
  const double along = distance * std::cos(AsRadians(bearing - axis));
  const double across = distance * std::sin(AsRadians(bearing - axis));
  if (axis == 0) return {start.x + across, start.y + along};
  if (axis == 90) return {start.x + along, start.y - across};
  if (axis == 180) return {start.x - across, start.y - along};
  return {start.x - along, start.y + across};
}

LineSide PointRightLeftOfLine(XY point, const LineSegment& line) {
  // For a line from (0, 0) north to (0, 10) and the point (1, 5) the product is 0 * 5 - 10 * 1 =
  // -10, hence right. There is no tolerance: only a product of exactly 0 counts as on the line.
  const double cross = Cross(Direction(line), Offset(line.from, point));
  if (cross > 0) return LineSide::kLeft;
  return cross < 0 ? LineSide::kRight : LineSide::kOn;
}

LineIntersection CalcInfiniteLineIntersect(const LineSegment& first, const LineSegment& second) {
  using Status = LineIntersection::Status;
  const XY gap = Offset(first.from, second.from);
  const double denominator = Cross(Direction(first), Direction(second));
  if (denominator == 0) {
    return {Cross(gap, Direction(first)) == 0 ? Status::kCoincident : Status::kParallel};
  }
  // For (0, 0) to (10, 0) and (4, -1) to (4, 1) the fraction is 8 / 20 = 0.4, which is the point
  // (4, 0).
  return {Status::kCrossing, Along(first, Cross(gap, Direction(second)) / denominator)};
}

SegmentIntersection CalcSegIntersectsEdge(const LineSegment& a, const LineSegment& b) {
  // More than a shortcut: the side test for a point below knows only the endless line through b,
  // and this check is what confines it to the segment.
  if (!BoundsOf(a).Meets(BoundsOf(b))) return {};
  // This case must come before IntersectCollinear, which divides by the squared length of a.
  if (a.from == a.to) {
    if (PointRightLeftOfLine(a.from, b) != LineSide::kOn) return {};
    return {Kind::kTouching, a.from};
  }
  const XY gap = Offset(a.from, b.from);
  const double denominator = Cross(Direction(a), Direction(b));
  if (denominator == 0) {
    return Cross(gap, Direction(a)) == 0 ? IntersectCollinear(a, b) : SegmentIntersection{};
  }
  const double alongA = Cross(gap, Direction(b)) / denominator;
  const double alongB = Cross(gap, Direction(a)) / denominator;
  if (!(alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1)) return {};
  // An end that touches is returned as it was given, not recomputed, so it carries no rounding
  // error.
  if (alongB == 0 || alongB == 1) return {Kind::kTouching, alongB == 0 ? b.from : b.to};
  if (alongA == 0 || alongA == 1) return {Kind::kTouching, alongA == 0 ? a.from : a.to};
  return {Kind::kCrossing, Along(a, alongA)};
}

RectangleIntersection SegmentIntersectsRectangle(const LineSegment& segment,
                                                 const Envelope& rectangle) {
  if (!BoundsOf(segment).Meets(rectangle)) return {};
  const XY southwest{rectangle.xMin, rectangle.yMin}, northwest{rectangle.xMin, rectangle.yMax};
  const XY southeast{rectangle.xMax, rectangle.yMin}, northeast{rectangle.xMax, rectangle.yMax};
  const LineSegment edges[] = {{southwest, northwest},
                               {northwest, northeast},
                               {northeast, southeast},
                               {southwest, southeast}};
  for (const LineSegment& edge : edges) {
    if (CalcSegIntersectsEdge(segment, edge)) return {.intersects = true};
  }
  // With no edge touched, the segment lies wholly inside or wholly outside.
  const bool inside = rectangle.Holds(segment.from) && rectangle.Holds(segment.to);
  return {.intersects = inside, .inside = inside};
}

}  // namespace vantorel
