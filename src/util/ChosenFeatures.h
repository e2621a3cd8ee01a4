#pragma once

#include <cstdint>

#include "platform/app/Layers.h"

namespace vantorel {

/// The features of a layer that a tool works on: the selected ones, unless all are asked for or
/// none is selected.
struct ChosenFeatures {
  ChosenFeatures(const FeatureLayer& layer, bool doAll) {
    if (!doAll && !layer.selection().empty()) query.ids = layer.selection();
    count = query.ids ? std::ssize(*query.ids) : layer.featureClass().FeatureCount();
  }

  bool IsSelection() const { return query.ids.has_value(); }

  Query query;
  std::int64_t count = 0;
};

}  // namespace vantorel
