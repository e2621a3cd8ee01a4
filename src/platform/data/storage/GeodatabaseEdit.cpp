#include "platform/data/storage/GeodatabaseEdit.h"

#include <algorithm>
#include <cstring>

#include "platform/data/storage/GeodatabaseIndexes.h"
#include "platform/data/storage/GeodatabaseTable.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemTableStems[] = {"a00000001", "a00000002", "a00000003", "a00000004",
                                             "a00000005", "a00000006", "a00000007"};

GDALDatasetUniquePtr OpenWithSystemTables(const fs::path& geodatabase, Access access) {
  return OpenDataset(geodatabase, kFileGeodatabaseDriver, access, true);
}

bool IsIndex(const fs::path& file) {
  return file.extension() == ".atx" || file.extension() == ".spx";
}

bool SameBytes(const fs::path& a, const fs::path& b) {
  std::error_code missingA, missingB;
  const auto sizeA = fs::file_size(a, missingA), sizeB = fs::file_size(b, missingB);
  return !missingA && !missingB && sizeA == sizeB && ReadFile(a) == ReadFile(b);
}

std::string WkbOf(const OGRFeature& row) {
  const OGRGeometry* shape = row.GetGeometryRef();
  if (!shape || shape->IsEmpty()) return {};
  std::string bytes(shape->WkbSize(), '\0');
  shape->exportToWkb(wkbNDR, reinterpret_cast<unsigned char*>(bytes.data()), wkbVariantIso);
  return bytes;
}

bool SameCell(const OGRFeature& a, const OGRFeature& b, int field) {
  const bool isSet = a.IsFieldSetAndNotNull(field);
  if (!isSet || !b.IsFieldSetAndNotNull(field)) return isSet == b.IsFieldSetAndNotNull(field);
  const OGRField &rawA = *a.GetRawFieldRef(field), &rawB = *b.GetRawFieldRef(field);
  switch (a.GetFieldDefnRef(field)->GetType()) {
    case OFTInteger: return rawA.Integer == rawB.Integer;
    case OFTReal: return std::memcmp(&rawA.Real, &rawB.Real, sizeof rawA.Real) == 0;
    default: return std::strcmp(a.GetFieldAsString(field), b.GetFieldAsString(field)) == 0;
  }
}

}  // namespace

GeodatabaseEdit::GeodatabaseEdit(const std::string& geodatabase, std::string table, Change change,
                                 std::vector<std::string> updatedFields)
    : original_(fs::weakly_canonical(geodatabase)),
      table_(std::move(table)),
      subject_(geodatabase + "/" + table_),
      change_(change),
      updatedFields_(std::move(updatedFields)),
      staging_(original_.parent_path(), subject_),
      copy_(staging_ / "new.gdb") {
  if (!IsWritable(original_)) throw DataError("write", subject_, "It is write-protected.");
  std::error_code failure;
  fs::create_directory(copy_, failure);
  staging_.Check(failure);

  for (const char* stem : kSystemTableStems) CopyTable(stem);
  if (change_ != Change::kCreateTable) {
    stem_ = GeodatabaseTable::StemOf(original_, table_);
    if (table_ != GeodatabaseTable::kItems) CopyTable(stem_);
  }
  dataset_ = OpenDataset(copy_, kFileGeodatabaseDriver, Access::kUpdate,
                         table_ == GeodatabaseTable::kItems);
  // Only now: opening checks the system tables' field types, and reads a table's on first use.
  if (change_ == Change::kUpdateRows) DisguiseFields();
}

void GeodatabaseEdit::CopyTable(const std::string& stem) {
  for (const auto& entry : fs::directory_iterator(original_)) {
    const fs::path& file = entry.path();
    if (!file.filename().string().starts_with(stem + ".")) continue;
    if (!IsWritable(file)) throw DataError("write", subject_, "It is write-protected.");
    if (file.extension() == ".freelist") {
      staging_.Watch(file);
    } else {
      staging_.Copy(file, copy_ / file.filename());
    }
  }
  // GDAL 3.6 overwrites live rows when it reuses a table's free slots (its issue 7504). A folder in
  // the place of the list of free slots makes it append instead.
  std::error_code failure;
  fs::create_directory(copy_ / (stem + ".freelist"), failure);
  staging_.Check(failure);
}

/// Whenever GDAL rewrites a row it gives a Global ID a new value, and rounds a date to the second.
/// It leaves them alone while they are labelled as the GUID and the number that they are stored as.
void GeodatabaseEdit::DisguiseFields() {
  const OpenLayer source(OpenWithSystemTables(original_, Access::kRead), table_);
  GeodatabaseTable table(copy_, stem_);
  for (int i = 0; i < source->GetLayerDefn()->GetFieldCount(); ++i) {
    const OGRFieldDefn& field = *source->GetLayerDefn()->GetFieldDefn(i);
    const std::string name = field.GetNameRef();
    if (field.GetType() == OFTString && table.HasField(name, FieldType::kGlobalID)) {
      disguises_.push_back({name, FieldType::kGlobalID, FieldType::kGUID});
    } else if (field.GetType() == OFTDateTime && std::ranges::count(updatedFields_, name) == 0) {
      disguises_.push_back({name, FieldType::kDate, FieldType::kDouble});
    }
  }
  for (const auto& [field, trueType, shown] : disguises_) table.Relabel(field, trueType, shown);
}

void GeodatabaseEdit::UndisguiseFields() {
  if (disguises_.empty()) return;
  GeodatabaseTable table(copy_, stem_);
  for (const auto& [field, trueType, shown] : disguises_) table.Relabel(field, shown, trueType);
}

OGRLayer& GeodatabaseEdit::layer() {
  const GdalWatch watch("write", subject_);
  OGRLayer* layer = dataset_->GetLayerByName(table_.c_str());
  watch.Check(layer && layer->GetLayerDefn()->GetFieldCount() >= 0);
  return *layer;
}

const fs::path& GeodatabaseEdit::ReleaseCopy() {
  const GdalWatch watch("write", subject_);
  dataset_.reset();
  watch.Check();
  return copy_;
}

void GeodatabaseEdit::Commit(std::int64_t addedRows) {
  const GdalWatch watch("write", subject_);
  dataset_.reset();
  staging_.RequireRoom();  // Before repacking makes some.
  watch.Check();
  UndisguiseFields();
  Repack();

  staging_.RequireUnchanged();
  KeepDeclaredIndexes();
  if (change_ == Change::kCreateTable) {
    const OpenLayer readsBack(OpenWithSystemTables(copy_, Access::kRead), table_);
  } else if (change_ != Change::kDeleteTable) {
    VerifyRows(table_, updatedFields_, addedRows);
  }
  if (change_ != Change::kDeleteTable && table_ != GeodatabaseTable::kItems) {
    VerifyRows(GeodatabaseTable::kItems, {"Definition"}, change_ == Change::kCreateTable);
  }
  LinkOtherFiles();
  KeepAccess();
  staging_.Seal();
  staging_.SwapFolder(copy_, original_);
  SyncToDisk(original_.parent_path());
}

/// Closes the gaps that moved rows have left. That also renews the table's header, whose sizes
/// GDAL leaves stale after an update (its issue 9388), to the dismay of other readers.
///
/// GDAL removes a table's indexes as it compacts it, yet they still hold: compacting moves rows but
/// keeps their identifiers, and an index speaks of identifiers only.
void GeodatabaseEdit::Repack() {
  const fs::path aside = staging_ / "indexes";
  std::error_code failure;
  fs::create_directory(aside, failure);
  staging_.Check(failure);
  for (const auto& entry : fs::directory_iterator(copy_)) {
    if (!IsIndex(entry.path())) continue;
    fs::create_hard_link(entry, aside / entry.path().filename(), failure);
    staging_.Check(failure);
  }

  GDALDatasetUniquePtr dataset = OpenWithSystemTables(copy_, Access::kUpdate);
  const auto repack = [&](const std::string& table) {
    if (AskDriver(*dataset, "REPACK", table) == "false") {
      throw DataError("write", subject_, "The table could not be compacted. Is the disk full?");
    }
  };
  repack(GeodatabaseTable::kItems);
  if (change_ == Change::kUpdateRows || change_ == Change::kAddField) repack(table_);
  const GdalWatch watch("write", subject_);
  dataset.reset();
  watch.Check();

  for (const auto& entry : fs::directory_iterator(aside)) {
    const fs::path index = copy_ / entry.path().filename();
    if (fs::exists(index)) continue;
    fs::rename(entry, index, failure);
    staging_.Check(failure);
  }
  fs::remove_all(aside, failure);
  staging_.Check(failure);
}

/// Every old row must read back with its identifier, its shape and all but the changed fields.
void GeodatabaseEdit::VerifyRows(const std::string& table,
                                 const std::vector<std::string>& changedFields,
                                 std::int64_t addedRows) const {
  const OpenLayer before(OpenWithSystemTables(original_, Access::kRead), table);
  const OpenLayer after(OpenWithSystemTables(copy_, Access::kRead), table);
  std::vector<int> keptFields;
  for (int i = 0; i < before->GetLayerDefn()->GetFieldCount(); ++i) {
    const char* name = before->GetLayerDefn()->GetFieldDefn(i)->GetNameRef();
    if (std::ranges::count(changedFields, name) == 0) keptFields.push_back(i);
  }

  const GdalWatch watch("write", subject_);
  bool isSound =
      after->GetLayerDefn()->GetFieldCount() >= before->GetLayerDefn()->GetFieldCount() &&
      after->GetFeatureCount() == before->GetFeatureCount() + addedRows;
  for (std::int64_t left = after->GetFeatureCount(); isSound && left > 0; --left) {
    const OGRFeatureUniquePtr old(before->GetNextFeature()), now(after->GetNextFeature());
    const auto isKept = [&](int field) { return SameCell(*old, *now, field); };
    isSound = now && (old ? old->GetFID() == now->GetFID() && WkbOf(*old) == WkbOf(*now) &&
                                std::ranges::all_of(keptFields, isKept)
                          : left <= addedRows);
  }
  watch.Check();
  if (!isSound) throw DataError("write", subject_, "The changed table did not read back right.");
}

/// Readers take every index that a table lists for present and true. GDAL removes those that it
/// cannot keep up to date, on GUIDs, and lists them still. Where the fields and the rows that such
/// an index orders are as they were, the original still holds and comes back; otherwise the index
/// leaves the list, and readers scan the table instead.
///
/// A spatial index stays listed without its file, as GDAL lists it: GDAL writes none while the
/// shapes lie at one point, a single point or many in one place, and writes it once they differ,
/// for a table whose list still names it.
void GeodatabaseEdit::KeepDeclaredIndexes() {
  const std::string itemsStem = GeodatabaseTable::StemOf(original_, GeodatabaseTable::kItems);
  std::vector<fs::path> lists;
  for (const auto& entry : fs::directory_iterator(copy_)) {
    if (entry.path().extension() == ".gdbindexes") lists.push_back(entry.path());
  }
  for (const fs::path& list : lists) {
    const std::string stem = list.stem().string();
    const std::optional<std::vector<std::string>> changed = FieldsChangedIn(stem, itemsStem);
    const auto holdsStill = [&](const DeclaredIndex& index) {
      const std::optional<std::string> field = IndexedField(index.expression);
      const auto isField = [&](const std::string& name) { return EqualsNoCase(name, *field); };
      return changed && field && std::ranges::none_of(*changed, isField) &&
             fs::exists(original_ / *index.file);
    };
    const std::vector<DeclaredIndex> listed = ReadDeclaredIndexes(list, subject_);
    std::vector<DeclaredIndex> kept;
    for (const DeclaredIndex& index : listed) {
      const bool isThere = !index.file || fs::exists(copy_ / *index.file);
      if (!isThere && holdsStill(index)) {
        Link(original_ / *index.file, copy_ / *index.file);
      } else if (!isThere && index.kind != IndexKind::kSpatial) {
        continue;
      }
      kept.push_back(index);
    }
    if (kept.size() < listed.size()) WriteDeclaredIndexes(list, kept);
  }
}

/// The fields in which a table's rows may differ from the original's, as the reading back checks;
/// none when rows may have come or gone.
std::optional<std::vector<std::string>> GeodatabaseEdit::FieldsChangedIn(
    const std::string& stem, const std::string& itemsStem) const {
  const bool keepsRows = change_ == Change::kUpdateRows || change_ == Change::kAddField;
  if (stem == stem_) return keepsRows ? std::optional(updatedFields_) : std::nullopt;
  if (stem == itemsStem) {
    if (change_ == Change::kCreateTable || change_ == Change::kDeleteTable) return std::nullopt;
    return std::vector<std::string>{"Definition"};
  }
  for (const char* extension : {".gdbtable", ".gdbtablx"}) {
    if (!SameBytes(copy_ / (stem + extension), original_ / (stem + extension))) return std::nullopt;
  }
  return std::vector<std::string>{};
}

void GeodatabaseEdit::LinkOtherFiles() {
  for (const auto& entry : fs::directory_iterator(copy_)) {
    if (entry.path().extension() == ".freelist") fs::remove(entry.path());
  }
  for (const auto& entry : fs::directory_iterator(original_)) {
    const fs::path link = copy_ / entry.path().filename();
    if (!staging_.IsWatched(entry) && fs::exists(link)) {
      throw DataError("write", subject_, "'" + entry.path().string() + "' is in the way.");
    }
    if (!fs::exists(link) && !staging_.IsWatched(entry)) Link(entry, link);
  }
}

void GeodatabaseEdit::Link(const fs::path& original, const fs::path& link) const {
  const auto asItIs = fs::copy_options::recursive | fs::copy_options::copy_symlinks;
  std::error_code failure;
  fs::create_hard_link(original, link, failure);
  if (failure) fs::copy(original, link, asItIs, failure);
  staging_.Check(failure);
}

/// GDAL makes some files anew. Those of a new table are to be shared like the catalog.
void GeodatabaseEdit::KeepAccess() const {
  const fs::path catalog = original_ / "a00000001.gdbtable";
  for (const auto& entry : fs::directory_iterator(copy_)) {
    if (entry.is_symlink() || entry.hard_link_count() > 1) continue;
    const fs::path namesake = original_ / entry.path().filename();
    TakeOverAccess(fs::exists(namesake) ? namesake : catalog, entry.path());
  }
}

}  // namespace vantorel
