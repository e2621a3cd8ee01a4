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

  /// The first stand that holds a shape of the point layer, its boundary included. None for a point
  /// outside every stand, without a shape, or without a place in the stands' system.
  std::optional<size_t> StandOf(const Geometry& pointShape) const;

 private:
  struct Content {
    std::vector<Polygon> shapes;
    std::vector<std::vector<Value>> columns;
  };
  static Content Read(const StandTransferParameters& parameters);

  Projector fromPoints_;
  Content content_;
  PolygonIndex index_{content_.shapes};
};

}  // namespace vantorel
