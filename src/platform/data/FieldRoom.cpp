/*
 * Fits a field's description to the values it is to take, by dBASE width in a folder and by text
 * length in a geodatabase, and separately checks that a value keeps its decimals.
 */
#include "platform/data/FieldRoom.h"

#include <algorithm>
#include <cmath>

#include "platform/data/storage/Conversion.h"
#include "platform/data/storage/DbaseTable.h"

namespace vantorel {
namespace {

void WidenDbaseNumber(Field& field, std::span<const Value> values) {
  DbaseColumn column = DbaseColumn::For(field);
  for (const Value& value : values) {
    // The width is that of the encoded value itself and can only grow.
    column.width = std::max(column.width, static_cast<int>(column.Encode(value, field, {}).size()));
  }
  column.Describe(field);
}

void LengthenGeodatabaseText(Field& field, std::span<const Value> values) {
  // RequireRoomForText takes length 0 as no limit, and a maximum taken here would turn it into
  // one.
  if (field.length == 0) return;
  for (const Value& value : values) {
    field.length = std::max(field.length, GeodatabaseLength(ValueText(value)));
  }
}

}  // namespace

Field WithRoomFor(Field field, std::span<const Value> values, const Workspace& workspace) {
  if (workspace.IsFileSystem()) {
    // This relies on the enum's order, in which the number types are 0 to 3.
    if (field.type <= FieldType::kDouble) WidenDbaseNumber(field, values);
  } else if (field.type == FieldType::kString) {
    LengthenGeodatabaseText(field, values);
  }
  return field;
}

void RequireUnrounded(const Value& value, const Field& field) {
  const bool hasFixedDecimals = field.precision > 0 || field.type <= FieldType::kInteger;
  const std::optional<double> number = hasFixedDecimals ? ValueNumber(value) : std::nullopt;
  if (!number) return;
  constexpr double kBinaryNoise = 1e-14;
  const double shifted = *number * std::pow(10.0, field.scale);
  // With scale 1, 12.1 shifts to 121 and passes, while 12.15 shifts to 121.5 and is refused. The
  // tolerance grows with the number, as the error of the binary product does.
  if (std::abs(shifted - std::round(shifted)) <= kBinaryNoise * std::abs(shifted)) return;
  throw CannotHold(field, value, ErrorNumber::kTypeMismatch, "it has too few decimals");
}

}  // namespace vantorel
