#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/data/Field.h"

namespace vantorel {

/// The file in which a file geodatabase keeps a table's rows, for the little that GDAL does not
/// show of it: the true types of its fields.
class GeodatabaseTable {
 public:
  /// The table in which a geodatabase describes its classes, metadata included.
  static constexpr char kItems[] = "GDB_Items";

  /// What the names of the table's files begin with: "a0000000c".
  static std::string StemOf(const std::string& geodatabase, const std::string& table);

  GeodatabaseTable(const std::filesystem::path& geodatabase, const std::string& stem);

  bool HasField(const std::string& name, FieldType type) const { return !!FindType(name, type); }
  /// Changes only the label. The two types must be stored alike.
  void Relabel(const std::string& name, FieldType from, FieldType to);

 private:
  /// The place of the type's byte in descriptions_.
  std::optional<size_t> FindType(const std::string& name, FieldType type) const;

  std::string path_;
  std::streamoff offset_ = 0;
  std::string descriptions_;
};

}  // namespace vantorel
