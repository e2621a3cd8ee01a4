#include "platform/app/Map.h"

#include <algorithm>

namespace vantorel {
namespace {

/// In the order in which they lie, topmost first.
enum class Tier { kPoints, kLines, kPolygons, kOthers };

/// Null unless the layer draws features.
const FeatureClass* ClassOf(const Layer& layer) {
  const auto* features = dynamic_cast<const FeatureLayer*>(&layer);
  return features && features->IsValid() ? &features->featureClass() : nullptr;
}

Tier TierOf(const Layer& layer) {
  const FeatureClass* featureClass = ClassOf(layer);
  switch (featureClass ? featureClass->shapeType() : GeometryType::kNull) {
    case GeometryType::kPoint:
    case GeometryType::kMultipoint: return Tier::kPoints;
    case GeometryType::kPolyline: return Tier::kLines;
    case GeometryType::kPolygon: return Tier::kPolygons;
    default: return Tier::kOthers;
  }
}

void AppendWithContents(const std::vector<LayerPtr>& layers, std::vector<LayerPtr>& all) {
  for (const LayerPtr& layer : layers) {
    all.push_back(layer);
    if (const auto* group = dynamic_cast<const GroupLayer*>(layer.get())) {
      AppendWithContents(group->layers, all);
    }
  }
}

}  // namespace

std::vector<LayerPtr> Map::AllLayers() const {
  std::vector<LayerPtr> all;
  AppendWithContents(layers_, all);
  return all;
}

void Map::AddLayer(LayerPtr layer) {
  const FeatureClass* featureClass = ClassOf(*layer);
  if (featureClass && !IsKnown(spatialReference)) {
    spatialReference = featureClass->spatialReference();
  }
  const auto liesAbove = [tier = TierOf(*layer)](const LayerPtr& other) {
    return TierOf(*other) < tier;
  };
  const auto place = std::find_if(layers_.rbegin(), layers_.rend(), liesAbove).base();
  layers_.insert(place, std::move(layer));
}

void Map::RemoveLayer(const Layer& layer) {
  std::erase_if(layers_, [gone = &layer](const LayerPtr& other) { return other.get() == gone; });
  if (layers_.empty()) spatialReference = nullptr;
}

}  // namespace vantorel
