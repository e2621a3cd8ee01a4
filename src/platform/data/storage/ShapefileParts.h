#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/data/Workspace.h"

namespace vantorel {

/// The files that make up a shapefile.
class ShapefileParts {
 public:
  ShapefileParts(std::filesystem::path folder, std::string name)
      : folder_(std::move(folder)), name_(std::move(name)) {}

  const std::filesystem::path& folder() const { return folder_; }

  /// The part with that extension (".dbf") as it is stored, in small letters or in capitals; in
  /// small letters when there is none.
  std::filesystem::path operator[](const std::string& extension) const;
  bool Has(const std::string& extension) const;
  std::filesystem::path Metadata() const;
  /// False, and never a failure, where that name is too long for the folder to hold.
  bool HasMetadata() const;
  /// Where an append's new .shx file waits while the shapes and the table are replaced. If it is
  /// found there, those two may end in features that were never added.
  std::filesystem::path UnfinishedIndex() const { return (*this)[".shx"].string() + ".unfinished"; }
  /// False, and never a failure, where that name is too long for the folder to hold.
  bool HasUnfinishedIndex() const;
  /// Why this shapefile cannot take `edit`: a part that the edit needs would have too long a name
  /// for the folder. Empty when they all fit. Never fails, however long the name.
  std::string NameLengthRefusal(ShapefileEdit edit) const;

  /// Indexes are derived from the data, and a stale one would hide features from other software.
  void RemoveSpatialIndexes() const;
  void RemoveAttributeIndexes() const;
  void Remove(std::initializer_list<const char*> extensions) const;

 private:
  std::filesystem::path folder_;
  std::string name_;
};

}  // namespace vantorel
