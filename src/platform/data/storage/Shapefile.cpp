/*
 * Lists, creates, reads, changes and deletes shapefiles, whose shapes, index and table are
 * separate files that must agree. New shapefiles and changed tables are built under a Staging and
 * then moved into place, while PointShapesAppend writes into the existing .shp and .shx files. An
 * append goes from the constructor through Add, which only gathers bytes, and Flush, which writes
 * them, to Close, which brings both headers up to date. When a shapefile is opened, the size in
 * its header is compared with the file, and its table with its shapes.
 */
#include "platform/data/storage/Shapefile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

#include "platform/data/storage/DbaseTable.h"
#include "platform/data/storage/Format.h"
#include "platform/data/storage/LittleEndian.h"
#include "platform/data/storage/OgrTranslation.h"
#include "platform/data/storage/Staging.h"
#include "platform/os/Files.h"
#include "platform/os/KeyedCollection.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// The .shp and the .shx file begin alike.
constexpr size_t kHeaderSize = 100, kFileSizeOffset = 24, kShapeTypeOffset = 32;
constexpr size_t kBoundsOffset = 36;  // Eight numbers: the least X, Y, the most X, Y, then Z and M.
constexpr size_t kEntrySize = 8;      // Of the .shx file: an offset and a size.
constexpr int kNullShape = 0, kPointShape = 1, kPointZShape = 11, kPointMShape = 21;
constexpr std::uintmax_t kMostShapesSize = 0xFFFFFFFF;  // What its size in 32 bits can say.

/// Sizes and offsets are given in 16-bit words, most significant byte first.
std::uintmax_t ReadSize(std::string_view bytes, size_t offset) {
  std::string number(bytes.substr(offset, 4));
  std::ranges::reverse(number);
  // The bytes 00 00 00 32 are 50 words, so 100 bytes.
  return 2 * ReadLittleEndian(number, 0, 4);
}

std::string NumberBytes(std::uint64_t number, int size) {
  std::string bytes(size, '\0');
  WriteLittleEndian(bytes, 0, size, number);
  return bytes;
}

std::string BigEndianBytes(std::uint32_t number) {
  std::string bytes = NumberBytes(number, 4);
  std::ranges::reverse(bytes);
  return bytes;
}

std::string SizeBytes(std::uintmax_t size) {
  // Sizes must be even, as a word is two bytes. They are here: the headers, the index entries and
  // the contents of points are all multiples of four bytes.
  return BigEndianBytes(static_cast<std::uint32_t>(size / 2));
}

double ReadDouble(std::string_view bytes, size_t offset) {
  // The eight bytes are the number's bit pattern, not a value to convert.
  return std::bit_cast<double>(ReadLittleEndian(bytes, offset, 8));
}

void WriteDouble(std::string& bytes, size_t offset, double number) {
  WriteLittleEndian(bytes, offset, 8, std::bit_cast<std::uint64_t>(number));
}

bool IsCutShort(const std::string& shapesPath) {
  std::string header(kHeaderSize, '\0');
  std::ifstream(shapesPath, std::ios::binary).read(header.data(), kHeaderSize);
  // Only a file shorter than its header says is cut short. Further bytes at the end are let
  // through.
  return fs::file_size(shapesPath) < ReadSize(header, kFileSizeOffset);
}

std::vector<DbaseColumn> ColumnsFor(const Fields& fields) {
  KeyedCollection<DbaseColumn> columns;
  for (const Field& field : fields) {
    // The shape lies in the .shp file and the row's id is not stored, so neither gets a column.
    if (field.type == FieldType::kGeometry || field.type == FieldType::kOID) continue;
    columns.Add(field.name, DbaseColumn::For(field));
  }
  // Other software refuses a table without columns.
  if (columns.size() == 0) return {DbaseColumn::For({.name = "Id", .type = FieldType::kInteger})};
  return {columns.begin(), columns.end()};
}

void CreateEmptyShapes(const std::string& file, const Fields& fields, const std::string& subject) {
  const GdalWatch watch("create", subject);
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(kShapefileDriver);
  GDALDatasetUniquePtr dataset(driver->Create(file.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  watch.Check(dataset && CreateLayer(*dataset, "new", fields, {}));
  // Closing the dataset writes what GDAL still holds back, so a full disk may show only now. Hence
  // the second check.
  dataset.reset();
  watch.Check();

  // GDAL leaves out in silence a .prj file that it cannot write.
  const Field& shape = *std::ranges::find(fields, FieldType::kGeometry, &Field::type);
  if (IsKnown(shape.geometry.spatialReference) && !OpenShapes(file)->GetSpatialRef()) {
    throw DataError("create", subject, "Its coordinate system could not be stored.");
  }
}

class ShapefileFolder final : public Format {
 public:
  std::vector<DatasetName> List(const std::string& path) const override {
    std::error_code failure;
    std::vector<DatasetName> names;
    // If the folder cannot be opened, the loop does not run and the reason is thrown below.
    for (const auto& entry : fs::directory_iterator(path, failure)) {
      const std::string extension = FoldCase(entry.path().extension().string());
      const std::string name = entry.path().stem();
      if (extension == ".shp") {
        names.push_back({DatasetType::kFeatureClass, name});
      } else if (extension == ".dbf" && !ShapefileParts(path, name).Has(".shp")) {
        names.push_back({DatasetType::kTable, name});
      }
    }
    if (failure) throw DataError("open", path, failure.message() + ".");
    return names;
  }

  std::shared_ptr<StoredClass> Open(const Workspace& workspace,
                                    const std::string& name) const override {
    return std::make_shared<Shapefile>(workspace, name);
  }

  void Create(const Workspace& workspace, const FeatureClassDefinition& definition) const override {
    const ShapefileParts parts(workspace.path(), definition.name);
    const std::string path = parts[".shp"];
    if (const std::string refusal = parts.NameLengthRefusal(ShapefileEdit::kAppend);
        !refusal.empty()) {
      throw DataError("create", path, refusal);
    }
    const Staging staging(workspace.path(), path);
    // ReadMetadata would take a file left here for the new shapefile's own metadata. This is
    // checked before anything is written.
    if (fs::exists(parts.Metadata())) {
      throw DataError("create", path, "'" + parts.Metadata().string() + "' is in the way.");
    }
    staging.RequireRoom();
    CreateEmptyShapes(staging / "new.shp", definition.fields, path);
    DbaseTable().WriteCopy(staging / "new.dbf", ColumnsFor(definition.fields), 0);
    ReplaceFile(staging / "new.cpg", "UTF-8");
    staging.Seal();

    // This has to come before the moves, since it removes the .prj, .cpg and .shx files by the
    // very names that the new ones get. Indexes left from an earlier shapefile would not fit the
    // new rows.
    RemoveCompanions(parts);
    // The shapefile exists from the moment that its last part, the .shp file, does.
    for (const std::string extension : {".prj", ".cpg", ".shx", ".dbf", ".shp"}) {
      const fs::path staged = staging / ("new" + extension);
      // There is no .prj file to move when the coordinate system is unknown.
      if (fs::exists(staged)) staging.MoveFile(staged, parts[extension]);
    }
    SyncToDisk(workspace.path());
  }

  void Delete(const Workspace& workspace, const std::string& name) const override {
    const Shapefile shapefile(workspace, name);
    if (!shapefile.CanEdit()) throw DataError("delete", shapefile.Path(), "It is write-protected.");
    // A failure to remove the metadata throws while the shapes and the table are still untouched.
    fs::remove(shapefile.parts().Metadata());
    shapefile.parts().Remove({".shp", ".dbf"});
    RemoveCompanions(shapefile.parts());
  }

 private:
  /// The parts that mean nothing without the shapes and the table.
  static void RemoveCompanions(const ShapefileParts& parts) {
    if (parts.HasUnfinishedIndex()) fs::remove(parts.UnfinishedIndex());
    parts.Remove({".shx", ".prj", ".cpg"});
    parts.RemoveSpatialIndexes();
    parts.RemoveAttributeIndexes();
  }
};

}  // namespace

const Format& ShapefileFormat() {
  static const ShapefileFolder format;
  return format;
}

OpenLayer OpenShapes(const std::string& path, Access access) {
  OpenLayer shapes(OpenDataset(path, kShapefileDriver, access), "");
  // This follows the opening, so a missing file is reported by OpenDataset and does not reach
  // file_size.
  if (IsCutShort(path)) throw DataError("read", path, "It is cut short.");
  return shapes;
}

PointShapesAppend::PointShapesAppend(const std::string& shapesPath, const std::string& indexPath,
                                     std::string subject)
    : subject_(std::move(subject)),
      shapes_(shapesPath, std::ios::binary | std::ios::in | std::ios::out),
      index_(indexPath, std::ios::binary | std::ios::in | std::ios::out),
      header_(kHeaderSize, '\0') {
  shapes_.read(header_.data(), kHeaderSize);
  Check();
  shapeType_ = static_cast<int>(ReadLittleEndian(header_, kShapeTypeOffset, 4));
  // Add gives each record that is not empty the file's own shape type, so that type must be one of
  // points.
  if (shapeType_ != kPointShape && shapeType_ != kPointZShape && shapeType_ != kPointMShape) {
    throw DataError("add points to", subject_, "It holds other shapes.");
  }
  // Appending starts where the header says the shapes end. Bytes that lie beyond are overwritten.
  shapesSize_ = ReadSize(header_, kFileSizeOffset);
  // The index knows the number of records: 180 bytes are (180 - 100) / 8 = 10. A part of an entry
  // at the end is not counted, and the seek below goes back to overwrite it.
  count_ = static_cast<std::int64_t>((fs::file_size(indexPath) - kHeaderSize) / kEntrySize);
  shapes_.seekp(static_cast<std::streamoff>(shapesSize_));
  index_.seekp(static_cast<std::streamoff>(kHeaderSize + count_ * kEntrySize));
  Check();
}

void PointShapesAppend::Add(const Point& point) {
  std::vector<std::pair<int, double>> coordinates;  // By axis: X, Y, Z, M.
  // An empty point still gets a record, of the null shape and without coordinates, so that shapes
  // and table rows keep step.
  if (!point.IsEmpty()) {
    coordinates = {{0, point.x}, {1, point.y}};
    // A missing Z is written as 0, whereas a missing M is left out. With both, the content is 4 +
    // 4 * 8 = 36 bytes, without M 28.
    if (shapeType_ == kPointZShape) coordinates.emplace_back(2, point.z.value_or(0));
    if (shapeType_ != kPointShape && point.m) coordinates.emplace_back(3, *point.m);
  }
  std::string content = NumberBytes(point.IsEmpty() ? kNullShape : shapeType_, 4);
  for (const auto& [axis, value] : coordinates) {
    content += NumberBytes(std::bit_cast<std::uint64_t>(value), 8);
  }
  constexpr size_t kRecordHeaderSize = 8;
  // The limit is tested before the bounds, the count or the waiting bytes change, so a refused
  // point leaves no trace.
  if (shapesSize_ + kRecordHeaderSize + content.size() > kMostShapesSize) {
    throw DataError("add points to", subject_, "A shapefile holds 4 GB of shapes at most.");
  }

  for (const auto& [axis, value] : coordinates) {
    // X and Y lie as least X, least Y, most X, most Y, but Z and M as pairs of least and most. X
    // is thus at 36 and 52, Y at 44 and 60, Z at 68 and 76, M at 84 and 92.
    const size_t least = kBoundsOffset + 8 * (axis < 2 ? axis : 2 * axis);
    const size_t most = least + 8 * (axis < 2 ? 2 : 1);
    // In a file without records the bounds in the header mean nothing, so the first values replace
    // them instead of being compared.
    const bool isFirst = count_ == 0;
    WriteDouble(header_, least, isFirst ? value : std::min(ReadDouble(header_, least), value));
    WriteDouble(header_, most, isFirst ? value : std::max(ReadDouble(header_, most), value));
  }
  // The entry needs the record's offset, so it is made before shapesSize_ grows. With 100 bytes so
  // far and a content of 20, it says 50 and 10 words, and the next record starts at 128. The
  // content's size leaves out the 8 bytes of the record's header.
  waitingIndex_ += SizeBytes(shapesSize_) + SizeBytes(content.size());
  // Record numbers start at 1, hence the increment before use.
  waitingShapes_ +=
      BigEndianBytes(static_cast<std::uint32_t>(++count_)) + SizeBytes(content.size()) + content;
  shapesSize_ += kRecordHeaderSize + content.size();
}

void PointShapesAppend::Flush() {
  if (waitingShapes_.empty()) return;
  // Shapes go before their entries, so an interruption between the two leaves shapes that the
  // index does not list, which DropUnlistedShapes can cut off, rather than entries that point at
  // nothing.
  shapes_.write(waitingShapes_.data(), std::ssize(waitingShapes_)).flush();
  index_.write(waitingIndex_.data(), std::ssize(waitingIndex_)).flush();
  waitingShapes_.clear();
  waitingIndex_.clear();
  Check();
}

void PointShapesAppend::Close() {
  Flush();
  // Both files get the same header with the same bounds and differ only in the size: an index of
  // 11 entries says 100 + 88 = 188 bytes.
  header_.replace(kFileSizeOffset, 4, SizeBytes(shapesSize_));
  shapes_.seekp(0).write(header_.data(), kHeaderSize);
  header_.replace(kFileSizeOffset, 4, SizeBytes(kHeaderSize + count_ * kEntrySize));
  index_.seekp(0).write(header_.data(), kHeaderSize);
  shapes_.close();
  index_.close();
  // Closing writes the last buffered bytes, so the streams are checked once more after it.
  Check();
}

void PointShapesAppend::Check() {
  if (shapes_.fail() || index_.fail()) throw DataError("write", subject_, std::strerror(errno));
}

void DropUnlistedShapes(const std::string& shapesPath, const std::string& indexPath) {
  constexpr size_t kRecordHeaderSize = 8;
  const std::string index = ReadFile(indexPath);
  std::uintmax_t end = kHeaderSize;
  for (size_t entry = kHeaderSize; entry + kEntrySize <= index.size(); entry += kEntrySize) {
    // The entries need not follow the order of the file, so the furthest end counts. An entry with
    // offset 100 and a content of 20 ends at 100 + 8 + 20 = 128. Without entries only the header
    // remains.
    end = std::max(end, ReadSize(index, entry) + kRecordHeaderSize + ReadSize(index, entry + 4));
  }
  std::string shapes = ReadFile(shapesPath).substr(0, end);
  // The header's size must match the shortened file, or IsCutShort would refuse it. Its bounds
  // stay as they were and may be wider than the shapes left.
  ReplaceFile(shapesPath, shapes.replace(kFileSizeOffset, 4, SizeBytes(shapes.size())));
}

OpenLayer Shapefile::Open() const { return OpenShapes(Path()); }

void Shapefile::Refine(Description& description) const {
  DbaseTable table(parts_[".dbf"]);
  // With an unfinished index the table may hold rows beyond the shapes, which must not count as a
  // mismatch.
  if (parts_.HasUnfinishedIndex()) table.IgnoreRowsFrom(description.featureCount);
  if (table.rowCount() != description.featureCount ||
      kFirstAttribute + table.columns().size() != description.fields.size()) {
    throw DataError("read", Path(), "Its table does not match its shapes.");
  }
  // The columns are in the order of the fields, after those that come before kFirstAttribute; the
  // check above makes sure that the numbers agree.
  for (int index = kFirstAttribute; const DbaseColumn& column : table.columns()) {
    column.Describe(description.fields[index++]);
  }
  // Deleted rows still have their shapes, so they are taken off only after the comparison above.
  description.featureCount -= table.CountDeletedRows();
}

bool Shapefile::CanEdit() const {
  const auto isLocked = [&](const char* part) {
    return parts_.Has(part) && !IsWritable(parts_[part]);
  };
  // A part that does not exist locks nothing. The folder must be writable too, because edits put
  // new files into it.
  return IsWritable(parts_.folder()) && !isLocked(".shp") && !isLocked(".shx") && !isLocked(".dbf");
}

void Shapefile::AddFields(const Fields& fields) {
  RequireNewFields(fields);
  Staging staging(parts_.folder(), Path());
  staging.Watch(parts_[".dbf"]);
  const DbaseTable table(parts_[".dbf"]);
  std::vector<DbaseColumn> columns = table.columns();
  // New columns go to the end, so the present ones keep their positions.
  for (const Field& field : fields) columns.push_back(DbaseColumn::For(field));
  table.WriteCopy(staging / "new.dbf", columns, table.rowCount());
  staging.Seal();
  staging.MoveFile(staging / "new.dbf", parts_[".dbf"]);
  SyncToDisk(parts_.folder());
  // The description held in memory lacks the new fields until it is loaded again.
  Reload();
}

std::string Shapefile::ReadMetadata() const {
  return parts_.HasMetadata() ? ReadFile(parts_.Metadata()) : "";
}

bool Shapefile::CanEditMetadata() const {
  // Without a metadata file there is only the shapefile itself to ask, as WriteMetadata will
  // create the file.
  return CanEdit() && (!parts_.HasMetadata() || IsWritable(parts_.Metadata()));
}

void Shapefile::WriteMetadata(const std::string& xml) {
  if (!CanEditMetadata()) throw DataError("write", parts_.Metadata(), "It is write-protected.");
  ReplaceFile(parts_.Metadata(), xml);
}

}  // namespace vantorel
