#include <algorithm>
#include <array>
#include <cctype>
#include <deque>

#include "platform/data/storage/DbaseTable.h"
#include "platform/data/storage/Shapefile.h"
#include "platform/data/storage/Staging.h"
#include "platform/os/Files.h"

namespace vantorel {
namespace {

/// Names of the two code pages that are most often taken for each other, in capitals and without
/// blanks, hyphens and underscores. GDAL knows only some of them, and hands over the bytes of a
/// table that gives another as they are.
constexpr std::array kLatin1Names{"ISO88591", "88591", "LATIN1", "L1", "CP819", "IBM819", "28591"};
constexpr std::array kWindows1252Names{"1252",     "CP1252", "WINDOWS1252",
                                       "ANSI1252", "MSANSI", "ANSI"};

/// The first line of a .cpg file, as GDAL reads it, in the form of the names above.
std::string NameKey(const std::string& named) {
  std::string key;
  for (char c : named.substr(0, named.find_first_of("\r\n"))) {
    if (c != ' ' && c != '-' && c != '_')
      key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return key;
}

/// GDAL's name for the code page of the table's texts; empty when the table names none that is
/// known here or to GDAL.
std::string CodePageOf(const Shapefile& shapefile, OGRLayer& layer) {
  const char* reported = layer.GetMetadataItem("SOURCE_ENCODING", "SHAPEFILE");
  const std::string byGdal = reported ? reported : "";
  if (!shapefile.parts().Has(".cpg")) {
    // GDAL calls the language driver that says "ANSI" ISO-8859-1.
    return byGdal == CPL_ENC_ISO8859_1 ? "CP1252" : byGdal;
  }
  const std::string named = NameKey(ReadFile(shapefile.parts()[".cpg"]));
  if (std::ranges::find(kLatin1Names, named) != kLatin1Names.end()) return CPL_ENC_ISO8859_1;
  if (std::ranges::find(kWindows1252Names, named) != kWindows1252Names.end()) return "CP1252";
  return byGdal;
}

/// The columns of a shapefile's table that a cursor writes, and the cells that its values become.
class TableColumns {
 public:
  /// An encoded value for each of the cursor's fields.
  using Cells = std::vector<std::string>;

  TableColumns(const Shapefile& shapefile, const std::vector<int>& fields)
      : table_(shapefile.parts()[".dbf"]), columns_(table_.columns()) {
    const OpenLayer source = shapefile.OpenUnchanged();
    codePage_ = CodePageOf(shapefile, *source.layer);
    if (shapefile.parts().HasUnfinishedIndex()) {
      table_.IgnoreRowsFrom(source->GetFeatureCount());
    }
    if (source->GetFeatureCount() != table_.rowCount()) {
      throw DataError("write", shapefile.Path(), "Its table does not match its shapes.");
    }
    for (int field : fields) {
      targets_.emplace_back(field - FeatureClass::kFirstAttribute, shapefile.fields()[field]);
    }
  }

  const DbaseTable& table() const { return table_; }
  const std::vector<DbaseColumn>& columns() const { return columns_; }
  /// The column of each cell.
  size_t ColumnOf(size_t cell) const { return targets_[cell].first; }

  Cells Encode(std::span<const Value> values) const {
    RequireOneValueEach(values, targets_.size());
    Cells cells;
    for (const auto& [column, field] : targets_) {
      cells.push_back(columns_[column].Encode(values[cells.size()], field, codePage_));
    }
    return cells;
  }

 protected:
  DbaseTable table_;
  std::vector<DbaseColumn> columns_;

 private:
  std::string codePage_;
  std::vector<std::pair<size_t, Field>> targets_;  ///< Each field with its column.
};

/// New contents for some columns of existing rows. They are gathered first and written in one
/// pass, when the width that each column needs is known.
class TableEdit : public TableColumns {
 public:
  TableEdit(const Shapefile& shapefile, const std::vector<int>& fields)
      : TableColumns(shapefile, fields), cells_(columns_.size()) {}

  void SetRow(std::int64_t row, Cells cells) {
    if (row >= std::ssize(isSet_)) isSet_.resize(row + 1);
    isSet_[row] = true;
    for (size_t i = 0; i < cells.size(); ++i) {
      const size_t column = ColumnOf(i);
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
  std::vector<std::deque<std::string>> cells_;  ///< By column, then by row.
  std::vector<bool> isSet_;                     ///< By row.
};

/// New rows at the end of the table. They wait in memory only until the next flush, when they go
/// to a copy of the table that grows as they come.
class TableAppend : public TableColumns {
 public:
  TableAppend(const Shapefile& shapefile, const std::vector<int>& fields, const std::string& copy)
      : TableColumns(shapefile, fields), copy_(table_, copy, columns_, shapefile.Path()) {}

  std::int64_t rowCount() const { return copy_.rowCount() + std::ssize(waiting_); }
  std::int64_t waitingCount() const { return std::ssize(waiting_); }

  void Add(Cells cells) {
    DbaseCopy::Row& row = waiting_.emplace_back(columns_.size());
    for (size_t i = 0; i < cells.size(); ++i) row[ColumnOf(i)] = std::move(cells[i]);
  }

  void Flush() {
    if (waiting_.empty()) return;
    copy_.Append(waiting_);
    waiting_.clear();
  }

  void Close() {
    Flush();
    copy_.Close();
  }

 private:
  DbaseCopy copy_;
  std::vector<DbaseCopy::Row> waiting_;
};

class ShapefileInsert final : public StagedCursor<InsertCursor> {
 public:
  ShapefileInsert(Shapefile& shapefile, const std::vector<int>& fields)
      : StagedCursor(shapefile),
        parts_(shapefile.parts()),
        path_(shapefile.Path()),
        staging_(parts_.folder(), path_),
        // Not "new.dbf", so that GDAL reads the staged shapes without a table that is not done.
        table_(shapefile, fields, staging_ / "table.dbf") {
    staging_.Watch(parts_[".dbf"]);
    staging_.Copy(parts_[".shp"], staging_ / "new.shp");
    staging_.Copy(parts_[".shx"], staging_ / "new.shx");
    if (parts_.HasUnfinishedIndex()) {
      DropUnlistedShapes(staging_ / "new.shp", staging_ / "new.shx");
    }
    OpenShapes(staging_ / "new.shp");
    shapes_.emplace(staging_ / "new.shp", staging_ / "new.shx", path_);
  }
  ~ShapefileInsert() override { CloseIfFlushed(); }

  void Flush() override {
    StagedCursor::Flush();
    // A write for every flush would cost more time than the memory that it spares.
    constexpr std::int64_t kFewestWritten = 1000;
    if (table_.waitingCount() < kFewestWritten) return;
    shapes_->Flush();
    table_.Flush();
  }

  void InsertFeature(const Point& shape, std::span<const Value> values) override {
    RequireOpen();
    TableColumns::Cells cells = table_.Encode(values);
    shapes_->Add(shape);
    table_.Add(std::move(cells));
  }

 private:
  void Commit() override {
    shapes_->Close();
    const GdalWatch watch("write", path_);
    watch.Check(OpenShapes(staging_ / "new.shp")->GetFeatureCount() == table_.rowCount());
    table_.Close();
    staging_.Seal();

    parts_.RemoveSpatialIndexes();
    parts_.RemoveAttributeIndexes();
    // Readers count the features by the .shx file, so the new ones appear with it, all at once.
    staging_.MoveFile(staging_ / "new.shx", parts_.UnfinishedIndex());
    staging_.MoveFile(staging_ / "new.shp", parts_[".shp"]);
    staging_.MoveFile(staging_ / "table.dbf", parts_[".dbf"]);
    staging_.MoveFile(parts_.UnfinishedIndex(), parts_[".shx"]);
    SyncToDisk(parts_.folder());
  }

  ShapefileParts parts_;
  std::string path_;
  Staging staging_;
  TableAppend table_;
  std::optional<PointShapesAppend> shapes_;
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
  // Refused now, for the commit removes the indexes before its renames.
  if (const std::string refusal = parts_.NameLengthRefusal(ShapefileEdit::kAppend);
      !refusal.empty()) {
    throw DataError("add points to", Path(), refusal);
  }
  return std::make_unique<ShapefileInsert>(*this, fields);
}

std::unique_ptr<UpdateCursor> Shapefile::Update(const std::vector<int>& fields) {
  RequireEditable(fields);
  return std::make_unique<ShapefileUpdate>(*this, fields);
}

}  // namespace vantorel
