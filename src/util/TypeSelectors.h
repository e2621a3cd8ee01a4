#pragma once

// Picking fields and layers by their kind.

#include <string>
#include <vector>

#include "platform/app/Map.h"
#include "platform/data/Field.h"

namespace vantorel {

enum class FieldTypeMask {
  kString = 1,
  kNumeric = 2,
  kDate = 4,
  kOID = 8,
  kGeometry = 16,
  kBlob = 32,
  kRaster = 64,
  kGUID = 128,
  kGlobalID = 256,
  kXML = 512,
};
constexpr FieldTypeMask operator|(FieldTypeMask a, FieldTypeMask b) {
  return FieldTypeMask{static_cast<int>(a) | static_cast<int>(b)};
}

/// The bits 128 and 256 stand for kinds of layer that this map application does not have.
enum class LayerTypeMask {
  kFeatureLayers = 1,
  kRasterLayers = 2,
  kStandaloneTables = 4,
  kPointLayers = 8,
  kPolylineLayers = 16,
  kPolygonLayers = 32,
  kMultipointLayers = 64,
};
constexpr LayerTypeMask operator|(LayerTypeMask a, LayerTypeMask b) {
  return LayerTypeMask{static_cast<int>(a) | static_cast<int>(b)};
}

/// In the order of `fields`.
Fields ReturnFieldsByType(const Fields& fields, FieldTypeMask mask);
/// The valid layers in the map's order, those within groups included, and then the tables.
std::vector<MapMemberPtr> ReturnLayersByType(const Map& map, LayerTypeMask mask);

/// In base 2, with leading zeros up to `minimumWidth`. A negative value is an error.
std::string ConvertLongBinary(int value, int minimumWidth);

// The type's name in the host's object model, and in words. Empty for an unknown code.
std::string ReturnEsriFieldTypeNameFromNumber(FieldType type);
std::string ReturnEsriFieldTypeNameFromNumber_Friendly(FieldType type);

}  // namespace vantorel
