/*
 * Selects fields and layers by bit masks and gives field types their names. Each field or layer is
 * translated into the bits that describe it, and ShareABit admits it when the mask has at least
 * one of them. FactsOf is the single source for a field type's bit and both its names. Something
 * unknown gets no bits, so no mask selects it.
 */
#include "util/TypeSelectors.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"

namespace vantorel {
namespace {

struct FieldTypeFacts {
  const char* name = "";
  const char* friendlyName = "";
  FieldTypeMask bit{};
};

FieldTypeFacts FactsOf(FieldType type) {
  // The position in the table is the type's numeric code, so the rows must keep the order of
  // FieldType. The four number types share one bit and cannot be selected separately.
  static constexpr auto kByCode = std::to_array<FieldTypeFacts>({
      {"esriFieldTypeSmallInteger", "Small Integer", FieldTypeMask::kNumeric},
      {"esriFieldTypeInteger", "Integer", FieldTypeMask::kNumeric},
      {"esriFieldTypeSingle", "Single", FieldTypeMask::kNumeric},
      {"esriFieldTypeDouble", "Double", FieldTypeMask::kNumeric},
      {"esriFieldTypeString", "String", FieldTypeMask::kString},
      {"esriFieldTypeDate", "Date", FieldTypeMask::kDate},
      {"esriFieldTypeOID", "OID [Object ID]", FieldTypeMask::kOID},
      {"esriFieldTypeGeometry", "Geometry", FieldTypeMask::kGeometry},
      {"esriFieldTypeBlob", "Blob", FieldTypeMask::kBlob},
      {"esriFieldTypeRaster", "Raster", FieldTypeMask::kRaster},
      {"esriFieldTypeGUID", "GUID", FieldTypeMask::kGUID},
      {"esriFieldTypeGlobalID", "Global ID", FieldTypeMask::kGlobalID},
      {"esriFieldTypeXML", "XML", FieldTypeMask::kXML},
  });
  const auto code = static_cast<size_t>(type);
  // A negative code turns into a huge one in the cast, so this one comparison catches both ends of
  // the range.
  return code < kByCode.size() ? kByCode[code] : FieldTypeFacts{};
}

template <class Mask>
bool ShareABit(Mask a, Mask b) {
  return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

LayerTypeMask BitOfShape(GeometryType type) {
  switch (type) {
    case GeometryType::kPoint: return LayerTypeMask::kPointLayers;
    case GeometryType::kPolyline: return LayerTypeMask::kPolylineLayers;
    case GeometryType::kPolygon: return LayerTypeMask::kPolygonLayers;
    case GeometryType::kMultipoint: return LayerTypeMask::kMultipointLayers;
    default: return {};
  }
}

/// Every bit that admits the layer.
LayerTypeMask BitsOf(const Layer& layer) {
  // Checked first, so that the feature class of an invalid layer is never asked for.
  if (!layer.IsValid()) return {};
  if (const auto* features = dynamic_cast<const FeatureLayer*>(&layer)) {
    // A polygon layer carries both the general bit and its shape's bit, so a mask with either one
    // finds it. A shape without a bit of its own is found by the general one.
    return LayerTypeMask::kFeatureLayers | BitOfShape(features->featureClass().shapeType());
  }
  return dynamic_cast<const RasterLayer*>(&layer) ? LayerTypeMask::kRasterLayers : LayerTypeMask{};
}

}  // namespace

Fields ReturnFieldsByType(const Fields& fields, FieldTypeMask mask) {
  Fields chosen;
  std::ranges::copy_if(fields, std::back_inserter(chosen), [&](const Field& field) {
    return ShareABit(mask, FactsOf(field.type).bit);
  });
  return chosen;
}

std::vector<MapMemberPtr> ReturnLayersByType(const Map& map, LayerTypeMask mask) {
  // Declared outside Trap, so what was gathered before an error is still returned. Layers come
  // first, then the standalone tables.
  std::vector<MapMemberPtr> chosen;
  Trap(kGeneralOperationsModule, "ReturnLayersByType", [&] {
    for (const LayerPtr& layer : map.AllLayers()) {
      if (ShareABit(mask, BitsOf(*layer))) chosen.push_back(layer);
    }
    if (ShareABit(mask, LayerTypeMask::kStandaloneTables)) {
      chosen.insert(chosen.end(), map.standaloneTables.begin(), map.standaloneTables.end());
    }
  });
  return chosen;
}

std::string ConvertLongBinary(int value, int minimumWidth) {
  return Trap(kGeneralOperationsModule, "ConvertLongBinary", [&] {
    // Negative values would break the loop below, which stops once the value is no longer above 0.
    if (value < 0) {
      throw Error(ErrorNumber::kInvalidArgument,
                  "The mask " + std::to_string(value) + " is negative.");
    }
    std::string digits;
    // Digits are put in front, lowest first: 5 gives "101", and with a width of 8 the loop goes on
    // with zeros to "00000101". The body runs at least once, so 0 gives "0" even for width 0. A
    // longer number is not cut to the width.
    do {
      digits.insert(digits.begin(), value % 2 == 0 ? '0' : '1');
      value /= 2;
    } while (value > 0 || std::ssize(digits) < minimumWidth);
    return digits;
  });
}

std::string ReturnEsriFieldTypeNameFromNumber(FieldType type) { return FactsOf(type).name; }

std::string ReturnEsriFieldTypeNameFromNumber_Friendly(FieldType type) {
  return FactsOf(type).friendlyName;
}

}  // namespace vantorel
