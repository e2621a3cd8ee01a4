/*
 * Decides which point field takes each stand column and what goes into it, without touching the
 * point class. PlanFieldTransfer gives a Planner the stand ID first and then the additional
 * fields, and each of them ends in Add. Later fields are judged against the table and the taken
 * names as earlier ones left them, so the order of the calls affects both reuse and naming.
 */
#include "transfer/FieldTransferTable.h"

#include <algorithm>

#include "platform/data/FieldRoom.h"
#include "util/FeatureClassCreation.h"
#include "util/NameRules.h"
#include "util/aml_func_mod.h"

namespace vantorel {
namespace {

constexpr std::int64_t kMissingNumber = -999;

class Planner {
 public:
  explicit Planner(const FeatureClass& points)
      : points_(points), takenNames_(FieldNames(points.fields())) {}

  // A field that the user chose is taken without the tests of CanReuse: the dialog has already
  // asked about a difference in type.
  void AddStandId(const Field& source, const std::optional<Field>& chosen,
                  const std::vector<Value>& ids) {
    // In a geodatabase the clone keeps its name, and the class refuses it when that is taken.
    Add(chosen ? Into(*chosen, ids)
               : IntoCopy(source, IsShapefile() ? FreeName(source) : source.name, ids));
  }

  void AddAdditional(Field source, const std::vector<Value>& values) {
    const std::optional<int> found = points_.FindField(ValidName(source));
    // Built even where the field may be reused, because CanReuse measures the existing field
    // against this copy and its values.
    const FieldTransfer exactCopy = IntoCopy(source, FreeName(source), values);
    if (found) {
      const Field& field = points_.fields()[*found];
      Add(CanReuse(field, source.type, exactCopy) ? Into(field, values) : exactCopy);
    } else if (IsShapefile() && source.type == FieldType::kDouble) {
      // The source is a copy of its own, so it can be widened here; the transfer is then built
      // again, since exactCopy still has the source's precision and scale.
      source.precision = kShapefileDoublePrecision;
      source.scale = kShapefileDoubleScale;
      Add(IntoCopy(source, FreeName(source), values));
    } else {
      Add(exactCopy);
    }
  }

  FieldTransferTable table() && { return std::move(table_); }

 private:
  bool IsShapefile() const { return points_.workspace().IsFileSystem(); }
  FieldNameLimit NameLimit() const {
    return IsShapefile() ? FieldNameLimit::kDbase : FieldNameLimit::k64;
  }

  std::string ValidName(const Field& source) const {
    const std::string name = ReturnAcceptableFieldName(source.name, {}, NameLimit());
    // A geodatabase also refuses the words of SQL.
    return IsShapefile() ? name : ReturnValidFGDBFieldName(name);
  }

  // The taken names are those of the point class and of the copies planned so far, so two sources
  // with the same valid name still get different fields.
  std::string FreeName(const Field& source) const {
    return NumberedWithinLimit(ValidName(source), static_cast<size_t>(NameLimit()), 1, takenNames_);
  }

  Value MissingValue(const Field& field) const {
    // A nullable number without a value becomes null in a geodatabase but -999 in a shapefile; a
    // text there becomes empty.
    if (field.type == FieldType::kDate || (field.nullable && !IsShapefile())) return {};
    return FieldIsString(field) ? Value(std::string()) : Value(kMissingNumber);
  }

  FieldTransfer Into(const Field& field, std::vector<Value> values) const {
    // Appended before the replacement, so that a point in no stand gets the same substitute as a
    // stand without a value.
    values.emplace_back();  // Outside every stand.
    std::ranges::replace_if(values, IsNull, MissingValue(field));
    return {.pointField = field, .values = std::move(values)};
  }

  FieldTransfer IntoCopy(Field copy, std::string name, const std::vector<Value>& values) const {
    // An alias that merely repeated the name follows the new one, while one of its own stays. The
    // comparison has to come before the name is overwritten.
    if (copy.alias == copy.name) copy.alias = name;
    copy.name = std::move(name);
    copy.nullable = true;
    FieldTransfer transfer = Into(copy, values);
    // Measured after Into, so that the substitutes count towards the room as well.
    transfer.pointField = WithRoomFor(copy, transfer.values, points_.workspace());
    transfer.isNew = true;
    return transfer;
  }

  bool CanReuse(const Field& field, FieldType type, const FieldTransfer& copy) const {
    if (IsClaimed(field)) return false;
    if (IsShapefile()) return field.type == type || IsWidenedCopy(field, copy.pointField);
    if (field.type != type) return false;
    // A missing date stays null, so a date field that refuses null cannot be reused.
    if (type == FieldType::kDate) return field.nullable;
    // The field has room if its length need not change: where a text field of 10 would have to
    // become 12, the values go into a copy.
    return WithRoomFor(field, copy.values, points_.workspace()).length == field.length;
  }

  bool IsClaimed(const Field& field) const {
    return std::ranges::any_of(
        table_, [&](const FieldTransfer& other) { return other.pointField.name == field.name; });
  }

  /// A shapefile's number that an earlier run had to widen reads as a larger type.
  static bool IsWidenedCopy(const Field& field, const Field& copy) {
    return field.type == copy.type && field.precision == copy.precision &&
           field.scale == copy.scale;
  }

  void Add(FieldTransfer transfer) {
    // Existing fields are in the list from the start, so just the new ones are added, and before
    // the move empties the transfer.
    if (transfer.isNew) takenNames_.push_back(transfer.pointField.name);
    table_.push_back(std::move(transfer));
  }

  const FeatureClass& points_;
  std::vector<std::string> takenNames_;
  FieldTransferTable table_;
};

}  // namespace

FieldTransferTable PlanFieldTransfer(const StandTransferParameters& parameters,
                                     const Stands& stands) {
  Planner planner(parameters.pointLayer->featureClass());
  size_t column = 0;
  planner.AddStandId(parameters.standIdField, parameters.pointIdField, stands.Column(column));
  for (const Field& field : parameters.additionalFields) {
    // Column 0 is the stand ID, so the counter goes up first and the first additional field reads
    // column 1.
    planner.AddAdditional(field, stands.Column(++column));
  }
  return std::move(planner).table();
}

}  // namespace vantorel
