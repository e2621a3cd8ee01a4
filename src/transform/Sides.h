#pragma once

// Private to this room.

#include <optional>
#include <string>

#include "transform/TransformFunctions.h"

namespace vantorel {

/// Null unless the side is a feature layer.
const FeatureLayer* FeatureLayerOf(const TransformSide& side);

/// None when the side is neither a feature layer nor a spatial reference.
std::optional<GCSLookup> ReturnGCSFromSide(const TransformSide& side);

}  // namespace vantorel
