#pragma once

// Shapes are plain values. Topology.h and Projector.h hold what can be done with them.

#include <cmath>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "platform/geometry/SpatialReference.h"

namespace vantorel {

enum class GeometryType {
  kNull = 0,
  kPoint = 1,
  kMultipoint = 2,
  kPolyline = 3,
  kPolygon = 4,
  kEnvelope = 5,
  kMultipatch = 9,
  kLine = 13,  ///< One straight segment. No feature class holds these.
};

/// A position: longitude and latitude, or easting and northing.
struct XY {
  double x = 0;
  double y = 0;

  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

  friend bool operator==(const XY&, const XY&) = default;
};

/// An upright rectangle, boundary included. Empty until it is given limits or a position.
struct Envelope {
  double xMin = std::numeric_limits<double>::infinity();
  double yMin = std::numeric_limits<double>::infinity();
  double xMax = -std::numeric_limits<double>::infinity();
  double yMax = -std::numeric_limits<double>::infinity();
  SpatialReferencePtr spatialReference;

  bool IsEmpty() const { return !(xMin <= xMax && yMin <= yMax); }
  double Width() const { return xMax - xMin; }
  double Height() const { return yMax - yMin; }
  XY Center() const { return {Width() / 2 + xMin, Height() / 2 + yMin}; }

  bool Holds(XY at) const { return xMin <= at.x && at.x <= xMax && yMin <= at.y && at.y <= yMax; }
  /// True when the two have a point in common.
  bool Meets(const Envelope& other) const {
    return xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax && other.yMin <= yMax;
  }

  /// A position that is not finite is passed over.
  void Include(XY position);
  void Include(const Envelope& other);
};

struct Point {
  double x = std::numeric_limits<double>::quiet_NaN();
  double y = std::numeric_limits<double>::quiet_NaN();
  SpatialReferencePtr spatialReference;
  std::optional<double> z;  ///< Present when the point is Z-aware.
  std::optional<double> m;  ///< Present when the point is M-aware.

  bool IsEmpty() const { return !xy().IsFinite(); }
  XY xy() const { return {x, y}; }
};

struct Multipoint {
  std::vector<XY> points;
  SpatialReferencePtr spatialReference;
};

using Path = std::vector<XY>;

struct Polyline {
  std::vector<Path> paths;
  SpatialReferencePtr spatialReference;
};

/// A closed path: its last position repeats its first.
using Ring = Path;

/// One connected piece of a polygon. After Simplify or Buffer the outer ring runs clockwise and
/// the holes counter-clockwise.
struct PolygonPart {
  Ring outer;
  std::vector<Ring> holes;
};

struct Polygon {
  std::vector<PolygonPart> parts;
  SpatialReferencePtr spatialReference;

  bool IsEmpty() const { return parts.empty(); }
};

/// A three-dimensional surface. Classes of these can be opened, but their shapes are not read.
struct Multipatch {};

/// Any shape; std::monostate is no shape at all.
using Geometry =
    std::variant<std::monostate, Point, Multipoint, Polyline, Polygon, Envelope, Multipatch>;

GeometryType TypeOf(const Geometry& geometry);
SpatialReferencePtr SpatialReferenceOf(const Geometry& geometry);

/// The bounding rectangle, in the shape's spatial reference. Empty for an empty shape.
Envelope EnvelopeOf(const Geometry& geometry);
Envelope EnvelopeOf(const Polygon& polygon);

/// The outline, clockwise from the lower left corner.
Ring RingOf(const Envelope& box);

/// The shape as that type; an empty one for no shape. Throws kTypeMismatch for any other type.
Point AsPoint(const Geometry& geometry);
Polygon AsPolygon(const Geometry& geometry);

}  // namespace vantorel
