/*
 * Sorts a side of a conversion into feature layer, spatial reference or neither, and looks up its
 * geographic system accordingly.
 */
#include "transform/Sides.h"

namespace vantorel {

const FeatureLayer* FeatureLayerOf(const TransformSide& side) {
  const auto* layer = std::get_if<const Layer*>(&side);
  // A null layer pointer gives null as well, since dynamic_cast passes it through.
  return layer ? dynamic_cast<const FeatureLayer*>(*layer) : nullptr;
}

std::optional<GCSLookup> ReturnGCSFromSide(const TransformSide& side) {
  if (const auto* system = std::get_if<SpatialReferencePtr>(&side)) {
    return ReturnGCSFromSpRef(*system);
  }
  if (const FeatureLayer* layer = FeatureLayerOf(side)) {
    return ReturnGCSFromDataset(layer->featureClass());
  }
  return std::nullopt;
}

}  // namespace vantorel
