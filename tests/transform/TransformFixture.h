/*
 * Gives the transformation tests point layers made from bare positions, and the reference systems
 * they share.
 */
#pragma once

#include "support/ToolFixture.h"
#include "transform/TransformFunctions.h"

namespace vantorel::test {

class TransformFixture : public ToolFixture {
 protected:
  /// `system` is empty for none.
  FeatureLayerPtr AddPlots(const std::string& name, const std::string& system,
                           const std::vector<XY>& positions) {
    // An empty list of positions gives a layer without rows, enough where only the system matters.
    NewLayer content{.shapeType = "Point", .system = system};
    for (const XY position : positions) content.rows.push_back({PointWkt(position.x, position.y)});
    return AddLayer(name + ".shp", content);
  }

  Map& map = document.focusMap;
  const SpatialReferencePtr wgs84 = SpatialReference::FromCode(4326);
  const SpatialReferencePtr nad27 = SpatialReference::FromCode(4267);
  const SpatialReferencePtr nad83 = SpatialReference::FromCode(4269);
  // UTM zone 16 north: the datum of `nad83`, but in metres.
  const SpatialReferencePtr nad83Utm16 = SpatialReference::FromCode(26916);
};

}  // namespace vantorel::test
