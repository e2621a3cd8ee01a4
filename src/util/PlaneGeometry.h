#pragma once

// Points, lines and segments in the plane, with x to the east and y to the north.

#include "platform/geometry/Geometry.h"

namespace vantorel {

/// A segment, or the directed line through its ends.
struct LineSegment {
  XY from;
  XY to;
};

/// The point `distance` away along a compass azimuth. Exact along the four axes.
XY CalcPointNumbers(XY start, double distance, double azimuth);

/// As seen in the line's direction of travel.
enum class LineSide { kRight = -1, kOn = 0, kLeft = 1 };
LineSide PointRightLeftOfLine(XY point, const LineSegment& line);

struct LineIntersection {
  enum class Status { kParallel = 0, kCrossing = 1, kCoincident = 2 };

  Status status = Status::kParallel;
  XY point;  ///< Of crossing lines only.
};
LineIntersection CalcInfiniteLineIntersect(const LineSegment& first, const LineSegment& second);

struct SegmentIntersection {
  enum class Kind { kNone = 0, kTouching = 1, kCrossing = 2, kOverlapping = 3 };

  Kind kind = Kind::kNone;
  XY point;       ///< Where they meet, or where their shared piece begins.
  XY overlapEnd;  ///< Where the shared piece ends, in the direction of the first segment.

  explicit operator bool() const { return kind != Kind::kNone; }
};
/// End points count as part of a segment, which may be of no length.
SegmentIntersection CalcSegIntersectsEdge(const LineSegment& a, const LineSegment& b);

struct RectangleIntersection {
  bool intersects = false;  ///< Touching the boundary counts.
  bool inside = false;      ///< Wholly, without touching the boundary.

  explicit operator bool() const { return intersects; }
};
RectangleIntersection SegmentIntersectsRectangle(const LineSegment& segment,
                                                 const Envelope& rectangle);

}  // namespace vantorel
