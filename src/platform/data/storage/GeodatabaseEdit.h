#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/storage/Gdal.h"
#include "platform/data/storage/Staging.h"

namespace vantorel {

/// One change to one table of a file geodatabase, made so that it cannot harm the data.
///
/// GDAL works on copies of that table and of the system tables, and never sees the real files. The
/// copies are then read back and compared with the originals, joined by links to all other files,
/// and the two folders change places in one step.
class GeodatabaseEdit {
 public:
  enum class Change { kCreateTable, kDeleteTable, kAddRows, kAddField, kUpdateRows };

  /// `updatedFields` are the names of the fields that a kUpdateRows change writes.
  GeodatabaseEdit(const std::string& geodatabase, std::string table, Change change,
                  std::vector<std::string> updatedFields = {});

  /// The copy, open for update.
  GDALDataset& dataset() { return *dataset_; }
  OGRLayer& layer();
  /// The table's real path, for errors to speak of.
  const std::string& subject() const { return subject_; }

  /// Has GDAL finish its work on the copy, whose folder is returned, so that what GDAL cannot
  /// write can be added to the files. dataset() and layer() are no longer to be used.
  const std::filesystem::path& ReleaseCopy();

  /// Throws, and leaves the geodatabase as it was, unless the whole change is sound.
  void Commit(std::int64_t addedRows = 0);

 private:
  struct Disguise {
    std::string field;
    FieldType trueType;
    FieldType shownType;
  };

  void CopyTable(const std::string& stem);
  void DisguiseFields();
  void UndisguiseFields();
  void Repack();
  void VerifyRows(const std::string& table, const std::vector<std::string>& changedFields,
                  std::int64_t addedRows) const;
  void KeepDeclaredIndexes();
  std::optional<std::vector<std::string>> FieldsChangedIn(const std::string& stem,
                                                          const std::string& itemsStem) const;
  void LinkOtherFiles();
  void Link(const std::filesystem::path& original, const std::filesystem::path& link) const;
  void KeepAccess() const;

  std::filesystem::path original_;
  std::string table_;
  std::string subject_;
  std::string stem_;
  Change change_;
  std::vector<std::string> updatedFields_;
  Staging staging_;
  std::filesystem::path copy_;
  std::vector<Disguise> disguises_;
  GDALDatasetUniquePtr dataset_;
};

}  // namespace vantorel
