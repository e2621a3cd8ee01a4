#pragma once

#include <memory>
#include <vector>

#include "platform/app/Graphics.h"
#include "platform/app/Layers.h"
#include "platform/geometry/GeoTransformation.h"

namespace vantorel {

class Map {
 public:
  /// Topmost first.
  const std::vector<LayerPtr>& layers() const { return layers_; }
  /// The same with the contents of each group following it.
  std::vector<LayerPtr> AllLayers() const;
  /// Puts points above lines above polygons, and the new layer on top of its own kind. A map
  /// without a known spatial reference takes the layer's.
  void AddLayer(LayerPtr layer);
  /// Exactly these, in this order.
  void SetLayers(std::vector<LayerPtr> layers) { layers_ = std::move(layers); }
  /// A map that is left without layers loses its spatial reference.
  void RemoveLayer(const Layer& layer);

  /// The system in which the map is drawn; null for an empty map.
  SpatialReferencePtr spatialReference;
  /// The transformations that the user set in the Map menu. A run never changes them.
  TransformationSet transformations;
  /// Those that the tools' runs recorded, which later runs reuse only where they serve the data.
  TransformationSet recordedTransformations;
  GraphicsContainer graphics;
  std::vector<std::shared_ptr<StandaloneTable>> standaloneTables;

 private:
  std::vector<LayerPtr> layers_;
};

}  // namespace vantorel
