#pragma once

#include <memory>
#include <optional>

#include "platform/geometry/GeoTransformation.h"
#include "platform/geometry/Geometry.h"

namespace vantorel {

/// Carries coordinates from one system into another. Slow to build and fast to use: build one per
/// run, not per shape.
class Projector {
 public:
  /// Applies exactly `shift`; without one, no datum shift at all, so that longitude and latitude
  /// stay as they are. Between the same coordinate system (SameCoordinateSystem) nothing moves,
  /// whatever `shift` says. Throws kProjection when the systems differ and one is not known, when
  /// `shift` does not lead from the one's datum to the other's, or when its grid is missing.
  Projector(SpatialReferencePtr from, SpatialReferencePtr to,
            const std::optional<DatumShift>& shift = std::nullopt);
  Projector(Projector&&) noexcept;
  ~Projector();

  /// None when the position has no place in the target system. Never a non-finite coordinate, nor
  /// a latitude beyond a pole.
  std::optional<XY> TryProject(XY position) const;

  // These throw kProjection, naming the position, where TryProject gives none. Shapes are carried
  // vertex by vertex and take the target system; Z and M stay; an empty shape stays empty. An
  // envelope becomes the one around its carried outline.
  XY Project(XY position) const;
  Point Project(Point point) const;
  Polygon Project(Polygon polygon) const;
  Geometry Project(Geometry geometry) const;

 private:
  struct Pipeline;
  std::unique_ptr<Pipeline> pipeline_;
};

/// The world azimuthal equidistant projection (code 54032: metres, on the WGS 1984 spheroid)
/// centred on a position in degrees. Cheap enough to build one per shape.
class LocalProjection {
 public:
  explicit LocalProjection(XY center) : center_(center) {}

  XY ToMeters(XY degrees) const;
  /// Longitudes run on from the centre's and are not wrapped at the 180th meridian.
  XY ToDegrees(XY meters) const;

  // Vertex by vertex. A geographic shape's angles are in its system's own unit, grads for instance;
  // a shape in metres has no spatial reference.
  Geometry ToMeters(Geometry geometry) const;
  Polygon ToDegrees(Polygon polygon, SpatialReferencePtr geographicSystem) const;

 private:
  XY center_;
};

}  // namespace vantorel
