#pragma once

// Operations in the plane of a shape's own coordinates. Results keep the shape's spatial
// reference. Every failure is a kGeometry error.

#include <memory>
#include <optional>
#include <vector>

#include "platform/geometry/Geometry.h"

namespace vantorel {

/// A valid polygon with oriented rings: crossings are resolved, and what has collapsed to a line
/// or a point is dropped, so the result may be empty. Takes unclosed and degenerate rings too.
/// Where parts overlap, and in both lobes of a bow tie, the area is kept. Throws for a coordinate
/// that is not finite.
Polygon Simplify(const Polygon& polygon);

/// Everything within `distance` of a simple shape; a negative distance shrinks a polygon, possibly
/// to nothing. Straight edges move by exactly the distance. Round corners are drawn with chords
/// that come nearer to the old boundary by at most 0.001 coordinate units (for distances up to
/// 1,500). A bend shallower than a hundredth of the distance may be straightened, always away from
/// the old boundary.
Polygon Buffer(const Geometry& geometry, double distance);

/// In square coordinate units, holes subtracted.
double Area(const Polygon& polygon);
/// The centre of area. Throws for an empty polygon.
Point Centroid(const Polygon& polygon);

/// A simple polygon made ready for a great many tests, none of which allocates.
class PreparedPolygon {
 public:
  explicit PreparedPolygon(const Polygon& polygon);
  PreparedPolygon(PreparedPolygon&&) noexcept;
  ~PreparedPolygon();

  /// True in the polygon and on its boundary, exactly.
  bool Covers(XY position) const;

 private:
  struct Index;
  std::unique_ptr<const Index> index_;
};

/// Finds which of many simple polygons holds a position.
class PolygonIndex {
 public:
  explicit PolygonIndex(const std::vector<Polygon>& polygons);
  ~PolygonIndex();

  /// The place in `polygons` of the first that covers the position, boundary included.
  std::optional<size_t> FirstCovering(XY position) const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace vantorel
