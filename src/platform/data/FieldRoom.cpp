#include "platform/data/FieldRoom.h"

#include <algorithm>

#include "platform/data/storage/Conversion.h"
#include "platform/data/storage/DbaseTable.h"

namespace vantorel {
namespace {

void WidenDbaseNumber(Field& field, std::span<const Value> values) {
  DbaseColumn column = DbaseColumn::For(field);
  for (const Value& value : values) {
    column.width = std::max(column.width, static_cast<int>(column.Encode(value, field, {}).size()));
  }
  column.Describe(field);
}

void LengthenGeodatabaseText(Field& field, std::span<const Value> values) {
  if (field.length == 0) return;
  for (const Value& value : values) {
    field.length = std::max(field.length, GeodatabaseLength(ValueText(value)));
  }
}

}  // namespace

Field WithRoomFor(Field field, std::span<const Value> values, const Workspace& workspace) {
  if (workspace.IsFileSystem()) {
    if (field.type <= FieldType::kDouble) WidenDbaseNumber(field, values);
  } else if (field.type == FieldType::kString) {
    LengthenGeodatabaseText(field, values);
  }
  return field;
}

}  // namespace vantorel
