#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry/Geometry.h"
#include "platform/os/Clock.h"

namespace vantorel {

enum class FieldType {
  kSmallInteger = 0,
  kInteger = 1,
  kSingle = 2,
  kDouble = 3,
  kString = 4,
  kDate = 5,
  kOID = 6,
  kGeometry = 7,
  kBlob = 8,
  kRaster = 9,
  kGUID = 10,
  kGlobalID = 11,
  kXML = 12,
};

/// What a class's shape field holds.
struct GeometryDefinition {
  GeometryType type = GeometryType::kNull;
  SpatialReferencePtr spatialReference;
  bool hasZ = false;
  bool hasM = false;
  /// Hints for a geodatabase's spatial index; a format that sizes its own index passes them over.
  double gridSize = 0;
  int averagePointCount = 0;
};

struct Field {
  std::string name;
  std::string alias;  ///< A field that is read from a class and has none gives its name.
  FieldType type = FieldType::kString;
  /// Of a text: characters in a geodatabase, bytes in a shapefile. 0 asks for the default.
  int length = 0;
  /// Of a number in a shapefile: its width and its decimals. 0 and 0 ask for the default.
  int precision = 0;
  int scale = 0;
  bool nullable = true;
  GeometryDefinition geometry;  ///< Of the shape field only.
};
using Fields = std::vector<Field>;

/// The content of a field; std::monostate is null. A Single is read as the double that prints
/// like it (0.1, not 0.100000001490116). Shape, blob and raster fields read as null.
using Value = std::variant<std::monostate, std::int64_t, double, std::string, DateTime>;

inline bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

/// A number as its regional general text, a date as "yyyy-mm-dd" with its time of day when it has
/// one, null as the empty text.
std::string ValueText(const Value& value);

/// The finite number that a value is, or that its text spells; none for anything else.
std::optional<double> ValueNumber(const Value& value);

}  // namespace vantorel
