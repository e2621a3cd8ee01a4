/*
 * Feeds rows into and rewrites rows of a file geodatabase table through cursors that work on a
 * staged copy. Both cursors own a GeodatabaseEdit, whose constructor makes the copy, and write to
 * its layer row by row. The real table changes only when Commit hands over to the edit, which
 * verifies the copy and swaps it in.
 */
#include "platform/data/storage/Conversion.h"
#include "platform/data/storage/FileGeodatabase.h"
#include "platform/data/storage/GeodatabaseEdit.h"
#include "platform/data/storage/OgrTranslation.h"

namespace vantorel {
namespace {

using Change = GeodatabaseEdit::Change;

std::vector<std::string> NamesOf(const FeatureClass& featureClass, const std::vector<int>& fields) {
  std::vector<std::string> names;
  for (int field : fields) names.push_back(featureClass.fields()[field].name);
  return names;
}

// Takes field numbers as positions in featureClass.fields(); OGR numbers attributes alone, hence
// the subtraction of kFirstAttribute.
void SetValues(OGRFeature& row, const FeatureClass& featureClass, const std::vector<int>& fields,
               std::span<const Value> values) {
  RequireOneValueEach(values, fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    SetValue(row, fields[i] - FeatureClass::kFirstAttribute,
             ConvertForGeodatabase(values[i], featureClass.fields()[fields[i]]));
  }
}

class GeodatabaseInsert final : public StagedCursor<InsertCursor> {
 public:
  GeodatabaseInsert(GeodatabaseClass& target, const std::vector<int>& fields)
      : StagedCursor(target),
        fields_(fields),
        edit_(target.workspace().path(), target.browseName(), Change::kAddRows),
        layer_(edit_.layer()) {}
  // Called here rather than left to a base destructor, by which time edit_ would be gone and
  // Commit would no longer reach this class.
  ~GeodatabaseInsert() override { CloseIfFlushed(); }

  void InsertFeature(const Point& shape, std::span<const Value> values) override {
    RequireOpen();
    OGRFeature row(layer_.GetLayerDefn());
    // Defaults go in first, for nullable fields too, so that the given values overwrite them.
    row.FillUnsetWithDefault(/*bNotNullableOnly=*/FALSE, nullptr);
    SetValues(row, featureClass(), fields_, values);
    SetShape(row, shape);
    const GdalWatch watch("write", edit_.subject());
    watch.Check(layer_.CreateFeature(&row) == OGRERR_NONE);
    // Counted only once written, since the edit compares totals: 3 rows added to 10 must read back
    // as 13.
    ++addedRows_;
  }

 private:
  void Commit() override { edit_.Commit(addedRows_); }

  std::vector<int> fields_;
  GeodatabaseEdit edit_;
  OGRLayer& layer_;
  std::int64_t addedRows_ = 0;
};

class GeodatabaseUpdate final : public StagedCursor<UpdateCursor> {
 public:
  GeodatabaseUpdate(GeodatabaseClass& target, const std::vector<int>& fields)
      : StagedCursor(target),
        fields_(fields),
        edit_(target.workspace().path(), target.browseName(), Change::kUpdateRows,
              NamesOf(target, fields)),
        layer_(edit_.layer()) {}
  ~GeodatabaseUpdate() override { CloseIfFlushed(); }

  const Feature* Next() override {
    RequireOpen();
    const GdalWatch watch("read", edit_.subject());
    row_.reset(layer_.GetNextFeature());
    // A null row means either the end or a failure, so the check must come before the return.
    watch.Check();
    if (!row_) return nullptr;
    feature_.id = row_->GetFID();
    feature_.shape = ShapeOf(*row_, featureClass().spatialReference());
    return &feature_;
  }

  void UpdateFeature(std::span<const Value> values) override {
    RequireCurrentFeature(row_ != nullptr);
    SetValues(*row_, featureClass(), fields_, values);
    const GdalWatch watch("write", edit_.subject());
    watch.Check(layer_.SetFeature(row_.get()) == OGRERR_NONE);
  }

 private:
  void Commit() override {
    // The row refers to the layer's definition, so it must go before the edit closes the dataset.
    row_.reset();
    edit_.Commit();
  }

  std::vector<int> fields_;
  GeodatabaseEdit edit_;
  OGRLayer& layer_;
  OGRFeatureUniquePtr row_;
  Feature feature_;
};

}  // namespace

std::unique_ptr<InsertCursor> GeodatabaseClass::Insert(const std::vector<int>& fields) {
  // InsertFeature can only supply a point; updates leave shapes alone and need no such check.
  RequirePoints();
  RequireEditable(fields);
  return std::make_unique<GeodatabaseInsert>(*this, fields);
}

std::unique_ptr<UpdateCursor> GeodatabaseClass::Update(const std::vector<int>& fields) {
  RequireEditable(fields);
  return std::make_unique<GeodatabaseUpdate>(*this, fields);
}

}  // namespace vantorel
