#include "platform/app/Layers.h"

#include <algorithm>

#include "platform/os/Error.h"

namespace vantorel {

FeatureLayer::FeatureLayer(FeatureClassPtr featureClass, const std::string& name)
    : Layer(name.empty() ? featureClass->browseName() : name),
      featureClass_(std::move(featureClass)),
      dataPath_(featureClass_->Path()) {}

FeatureLayer::FeatureLayer(const std::string& name, std::string dataPath)
    : Layer(name), dataPath_(std::move(dataPath)) {}

FeatureClass& FeatureLayer::featureClass() const {
  if (featureClass_) return *featureClass_;
  throw Error(ErrorNumber::kObjectMissing,
              "The data of layer '" + name() + "' cannot be opened: '" + dataPath_ + "'.");
}

void FeatureLayer::Select(std::vector<FeatureId> ids) {
  std::ranges::sort(ids);
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  selection_ = std::move(ids);
}

}  // namespace vantorel
