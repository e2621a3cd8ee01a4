#include "platform/data/storage/Shapefile.h"

#include <algorithm>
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
constexpr size_t kHeaderSize = 100, kFileSizeOffset = 24;

/// Sizes and offsets are given in 16-bit words, most significant byte first.
std::uintmax_t ReadSize(std::string_view bytes, size_t offset) {
  std::string number(bytes.substr(offset, 4));
  std::ranges::reverse(number);
  return 2 * ReadLittleEndian(number, 0, 4);
}

std::string SizeBytes(std::uintmax_t size) {
  std::string number(4, '\0');
  WriteLittleEndian(number, 0, 4, size / 2);
  std::ranges::reverse(number);
  return number;
}

bool IsCutShort(const std::string& shapesPath) {
  std::string header(kHeaderSize, '\0');
  std::ifstream(shapesPath, std::ios::binary).read(header.data(), kHeaderSize);
  return fs::file_size(shapesPath) < ReadSize(header, kFileSizeOffset);
}

std::vector<DbaseColumn> ColumnsFor(const Fields& fields) {
  KeyedCollection<DbaseColumn> columns;
  for (const Field& field : fields) {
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
  dataset.reset();
  watch.Check();

  // GDAL leaves out in silence a .prj file that it cannot write.
  const Field& shape = *std::ranges::find(fields, FieldType::kGeometry, &Field::type);
  if (IsKnown(shape.geometry.spatialReference) && !OpenShapes(file)->GetSpatialRef()) {
    throw DataError("create", subject, "Its coordinate system could not be stored.");
  }
}

/// A shapefile's parts take longer names than its .shp file: its metadata is replaced by way of a
/// file such as "Plots.shp.xml.aB3xYz", and an append's new index waits as "Plots.shx.unfinished".
/// Refuses a name that leaves one of them too long for the folder.
void RequireRoomForPartNames(const ShapefileParts& parts, const std::string& name,
                             const std::string& subject) {
  const size_t longest =
      std::max(parts.Metadata().filename().string().size() + kReplacementNameGrowth,
               parts.UnfinishedIndex().filename().string().size());
  const size_t room = kLongestFileName - (longest - name.size());
  if (name.size() <= room) return;
  throw DataError("create", subject,
                  "A shapefile's name may have " + std::to_string(room) +
                      " bytes at most, for the names of its parts to stay within the " +
                      std::to_string(kLongestFileName) + " bytes of a file's name.");
}

class ShapefileFolder final : public Format {
 public:
  std::vector<DatasetName> List(const std::string& path) const override {
    std::error_code failure;
    std::vector<DatasetName> names;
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
    RequireRoomForPartNames(parts, definition.name, path);
    const Staging staging(workspace.path(), path);
    if (fs::exists(parts.Metadata())) {
      throw DataError("create", path, "'" + parts.Metadata().string() + "' is in the way.");
    }
    staging.RequireRoom();
    CreateEmptyShapes(staging / "new.shp", definition.fields, path);
    DbaseTable().WriteCopy(staging / "new.dbf", ColumnsFor(definition.fields), 0);
    ReplaceFile(staging / "new.cpg", "UTF-8");
    staging.Seal();

    RemoveCompanions(parts);
    // The shapefile exists from the moment that its last part, the .shp file, does.
    for (const std::string extension : {".prj", ".cpg", ".shx", ".dbf", ".shp"}) {
      const fs::path staged = staging / ("new" + extension);
      if (fs::exists(staged)) staging.MoveFile(staged, parts[extension]);
    }
    SyncToDisk(workspace.path());
  }

  void Delete(const Workspace& workspace, const std::string& name) const override {
    const Shapefile shapefile(workspace, name);
    if (!shapefile.CanEdit()) throw DataError("delete", shapefile.Path(), "It is write-protected.");
    fs::remove(shapefile.parts().Metadata());
    shapefile.parts().Remove({".shp", ".dbf"});
    RemoveCompanions(shapefile.parts());
  }

 private:
  /// The parts that mean nothing without the shapes and the table.
  static void RemoveCompanions(const ShapefileParts& parts) {
    fs::remove(parts.UnfinishedIndex());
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
  if (IsCutShort(path)) throw DataError("read", path, "It is cut short.");
  return shapes;
}

void DropUnlistedShapes(const std::string& shapesPath, const std::string& indexPath) {
  constexpr size_t kEntrySize = 8, kRecordHeaderSize = 8;  // An entry is an offset and a size.
  const std::string index = ReadFile(indexPath);
  std::uintmax_t end = kHeaderSize;
  for (size_t entry = kHeaderSize; entry + kEntrySize <= index.size(); entry += kEntrySize) {
    end = std::max(end, ReadSize(index, entry) + kRecordHeaderSize + ReadSize(index, entry + 4));
  }
  std::string shapes = ReadFile(shapesPath).substr(0, end);
  ReplaceFile(shapesPath, shapes.replace(kFileSizeOffset, 4, SizeBytes(shapes.size())));
}

OpenLayer Shapefile::Open() const { return OpenShapes(Path()); }

void Shapefile::Refine(Description& description) const {
  DbaseTable table(parts_[".dbf"]);
  if (fs::exists(parts_.UnfinishedIndex())) table.IgnoreRowsFrom(description.featureCount);
  if (table.rowCount() != description.featureCount ||
      kFirstAttribute + table.columns().size() != description.fields.size()) {
    throw DataError("read", Path(), "Its table does not match its shapes.");
  }
  for (int index = kFirstAttribute; const DbaseColumn& column : table.columns()) {
    column.Describe(description.fields[index++]);
  }
  description.featureCount -= table.CountDeletedRows();
}

bool Shapefile::CanEdit() const {
  const auto isLocked = [&](const char* part) {
    return parts_.Has(part) && !IsWritable(parts_[part]);
  };
  return IsWritable(parts_.folder()) && !isLocked(".shp") && !isLocked(".shx") && !isLocked(".dbf");
}

void Shapefile::AddFields(const Fields& fields) {
  RequireNewFields(fields);
  Staging staging(parts_.folder(), Path());
  staging.Watch(parts_[".dbf"]);
  const DbaseTable table(parts_[".dbf"]);
  std::vector<DbaseColumn> columns = table.columns();
  for (const Field& field : fields) columns.push_back(DbaseColumn::For(field));
  table.WriteCopy(staging / "new.dbf", columns, table.rowCount());
  staging.Seal();
  staging.MoveFile(staging / "new.dbf", parts_[".dbf"]);
  SyncToDisk(parts_.folder());
  Reload();
}

std::string Shapefile::ReadMetadata() const {
  return fs::exists(parts_.Metadata()) ? ReadFile(parts_.Metadata()) : "";
}

bool Shapefile::CanEditMetadata() const {
  return CanEdit() && (!fs::exists(parts_.Metadata()) || IsWritable(parts_.Metadata()));
}

void Shapefile::WriteMetadata(const std::string& xml) {
  if (!CanEditMetadata()) throw DataError("write", parts_.Metadata(), "It is write-protected.");
  ReplaceFile(parts_.Metadata(), xml);
}

}  // namespace vantorel
