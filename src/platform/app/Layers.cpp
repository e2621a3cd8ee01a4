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

void FeatureLayer::ReadAgain() {
  FeatureClass& data = featureClass();
  data.Reload();
  if (selection_.empty()) return;

  std::vector<FeatureId> stored;  // In ascending order, as a search yields them.
  const auto cursor = data.Search({.fields = std::vector<int>{}, .withShape = false});
  while (const Feature* feature = cursor->Next()) stored.push_back(feature->id);
  std::erase_if(selection_, [&](FeatureId id) { return !std::ranges::binary_search(stored, id); });
}

void FeatureLayer::Select(std::vector<FeatureId> ids) {
  std::ranges::sort(ids);
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  selection_ = std::move(ids);
}

}  // namespace vantorel
