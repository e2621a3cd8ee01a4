#include <algorithm>
#include <deque>

#include "platform/data/storage/DbaseTable.h"
#include "platform/data/storage/OgrTranslation.h"
#include "platform/data/storage/Shapefile.h"
#include "platform/data/storage/Staging.h"
#include "platform/os/Files.h"

namespace vantorel {
namespace {

/// New contents for some columns of a shapefile's table. They are gathered first and written in
/// one pass, when the width that each column needs is known.
class TableEdit {
 public:
  /// An encoded value for each of the edit's fields.
  using Cells = std::vector<std::string>;

  TableEdit(const Shapefile& shapefile, const std::vector<int>& fields)
      : table_(shapefile.parts()[".dbf"]), columns_(table_.columns()), cells_(columns_.size()) {
    const OpenLayer source = shapefile.OpenUnchanged();
    const char* codePage = source->GetMetadataItem("SOURCE_ENCODING", "SHAPEFILE");
    codePage_ = codePage ? codePage : "";
    if (codePage_ == CPL_ENC_ISO8859_1) codePage_ = "CP1252";  // GDAL's word for "ANSI".
    if (std::filesystem::exists(shapefile.parts().UnfinishedIndex())) {
      table_.IgnoreRowsFrom(source->GetFeatureCount());
    }
    if (source->GetFeatureCount() != table_.rowCount()) {
      throw DataError("write", shapefile.Path(), "Its table does not match its shapes.");
    }
    for (int field : fields) {
      targets_.emplace_back(field - FeatureClass::kFirstAttribute, shapefile.fields()[field]);
    }
  }

  std::int64_t storedRowCount() const { return table_.rowCount(); }

  Cells Encode(std::span<const Value> values) const {
    RequireOneValueEach(values, targets_.size());
    Cells cells;
    for (const auto& [column, field] : targets_) {
      cells.push_back(columns_[column].Encode(values[cells.size()], field, codePage_));
    }
    return cells;
  }

  void SetRow(std::int64_t row, Cells cells) {
    if (row >= std::ssize(isSet_)) isSet_.resize(row + 1);
    isSet_[row] = true;
    for (size_t i = 0; i < cells.size(); ++i) {
      const size_t column = targets_[i].first;
      columns_[column].width = std::max(columns_[column].width, static_cast<int>(cells[i].size()));
      cells_[column].resize(isSet_.size());
      cells_[column][row] = std::move(cells[i]);
    }
  }

  void Write(const std::string& path) const {
    const auto newCell = [&](std::int64_t row, size_t column) {
      return row < std::ssize(cells_[column]) && isSet_[row] ? &cells_[column][row] : nullptr;
    };
    table_.WriteCopy(path, columns_, std::max(table_.rowCount(), std::ssize(isSet_)), newCell);
  }

 private:
  DbaseTable table_;
  std::vector<DbaseColumn> columns_;
  std::string codePage_;
  std::vector<std::pair<size_t, Field>> targets_;  ///< Each field with its column.
  std::vector<std::deque<std::string>> cells_;     ///< By column, then by row.
  std::vector<bool> isSet_;                        ///< By row.
};

class ShapefileInsert final : public StagedCursor<InsertCursor> {
 public:
  ShapefileInsert(Shapefile& shapefile, const std::vector<int>& fields)
      : StagedCursor(shapefile),
        parts_(shapefile.parts()),
        path_(shapefile.Path()),
        staging_(parts_.folder(), path_),
        table_(shapefile, fields),
        rowCount_(table_.storedRowCount()) {
    staging_.Watch(parts_[".dbf"]);
    staging_.Copy(parts_[".shp"], staging_ / "new.shp");
    staging_.Copy(parts_[".shx"], staging_ / "new.shx");
    if (std::filesystem::exists(parts_.UnfinishedIndex())) {
      DropUnlistedShapes(staging_ / "new.shp", staging_ / "new.shx");
    }
    shapes_ = OpenShapes(staging_ / "new.shp", Access::kUpdate);
  }
  ~ShapefileInsert() override { CloseIfFlushed(); }

  void InsertFeature(const Point& shape, std::span<const Value> values) override {
    RequireOpen();
    TableEdit::Cells cells = table_.Encode(values);
    OGRFeature feature((*shapes_)->GetLayerDefn());
    SetShape(feature, shape);
    const GdalWatch watch("write", path_);
    watch.Check((*shapes_)->CreateFeature(&feature) == OGRERR_NONE);
    table_.SetRow(rowCount_++, std::move(cells));
  }

 private:
  void Commit() override {
    const GdalWatch watch("write", path_);
    shapes_.reset();
    watch.Check();
    watch.Check(OpenShapes(staging_ / "new.shp")->GetFeatureCount() == rowCount_);
    table_.Write(staging_ / "new.dbf");
    staging_.Seal();

    parts_.RemoveSpatialIndexes();
    parts_.RemoveAttributeIndexes();
    // Readers count the features by the .shx file, so the new ones appear with it, all at once.
    staging_.MoveFile(staging_ / "new.shx", parts_.UnfinishedIndex());
    staging_.MoveFile(staging_ / "new.shp", parts_[".shp"]);
    staging_.MoveFile(staging_ / "new.dbf", parts_[".dbf"]);
    staging_.MoveFile(parts_.UnfinishedIndex(), parts_[".shx"]);
    SyncToDisk(parts_.folder());
  }

  ShapefileParts parts_;
  std::string path_;
  Staging staging_;
  TableEdit table_;
  std::int64_t rowCount_;
  std::optional<OpenLayer> shapes_;
};

class ShapefileUpdate final : public StagedCursor<UpdateCursor> {
 public:
  ShapefileUpdate(Shapefile& shapefile, const std::vector<int>& fields)
      : StagedCursor(shapefile),
        parts_(shapefile.parts()),
        staging_(parts_.folder(), shapefile.Path()),
        table_(shapefile, fields),
        features_(shapefile.Search({.fields = std::vector<int>()})) {
    staging_.Watch(parts_[".dbf"]);
  }
  ~ShapefileUpdate() override { CloseIfFlushed(); }

  const Feature* Next() override { return current_ = features_->Next(); }

  void UpdateFeature(std::span<const Value> values) override {
    RequireOpen();
    RequireCurrentFeature(current_ != nullptr);
    table_.SetRow(current_->id, table_.Encode(values));
  }

 private:
  void Commit() override {
    table_.Write(staging_ / "new.dbf");
    staging_.Seal();
    parts_.RemoveAttributeIndexes();
    staging_.MoveFile(staging_ / "new.dbf", parts_[".dbf"]);
    SyncToDisk(parts_.folder());
  }

  ShapefileParts parts_;
  Staging staging_;
  TableEdit table_;
  std::unique_ptr<SearchCursor> features_;
  const Feature* current_ = nullptr;
};

}  // namespace

std::unique_ptr<InsertCursor> Shapefile::Insert(const std::vector<int>& fields) {
  RequirePoints();
  RequireEditable(fields);
  return std::make_unique<ShapefileInsert>(*this, fields);
}

std::unique_ptr<UpdateCursor> Shapefile::Update(const std::vector<int>& fields) {
  RequireEditable(fields);
  return std::make_unique<ShapefileUpdate>(*this, fields);
}

}  // namespace vantorel
