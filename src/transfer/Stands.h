#pragma once

#include <optional>
#include <vector>

#include "platform/geometry/Projector.h"
#include "platform/geometry/Topology.h"
#include "transfer/StandTransferParameters.h"

namespace vantorel {

/// Every stand of the layer, selected or not, read once and numbered from 0 in the order of their
/// identifiers.
class Stands {
 public:
  /// Throws when they cannot be read, or the points cannot be carried into their system.
  explicit Stands(const StandTransferParameters& parameters);

  size_t count() const { return content_.columns.front().size(); }
  /// A field's value in each stand. Column 0 is the stand ID; the additional fields follow.
  const std::vector<Value>& Column(size_t column) const { return content_.columns.at(column); }

  /// The first stand that holds a point of the point layer, its boundary included. None for a point
  /// outside every stand or without a shape; between the same coordinate system, also for one that
  /// has no place on the earth. Throws kProjection, naming the point and the transformation, for a
  /// point that cannot be carried into the stands' system, or that lies beyond the extent by which
  /// the transformation was chosen.
  std::optional<size_t> StandOf(const Feature& point) const;

  /// Throws as StandOf does for the first point of the layer that cannot be carried into the
  /// stands' system, so that a run can fail before it changes anything.
  void RequireEveryPlace(const FeatureClass& points) const;

 private:
  struct Content {
    std::vector<Polygon> shapes;
    std::vector<std::vector<Value>> columns;
  };
  static Content Read(const StandTransferParameters& parameters);

  /// In the stands' system. None for a point without a shape.
  std::optional<XY> PlaceOf(const Feature& point) const;

  bool carried_;
  /// For the failure: the points' identifier field, and the way by which they are carried.
  std::string idField_;
  std::string route_;
  std::optional<Envelope> judgedExtent_;
  Projector fromPoints_;
  Content content_;
  PolygonIndex index_{content_.shapes};
};

}  // namespace vantorel
