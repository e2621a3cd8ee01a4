#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/data/Field.h"

namespace vantorel {

/// The file in which a file geodatabase keeps a table's rows, for the little that GDAL does not
/// show or write of it: the true types of its fields, and the aliases of its leading ones.
class GeodatabaseTable {
 public:
  /// The table in which a geodatabase describes its classes, metadata included.
  static constexpr char kItems[] = "GDB_Items";

  /// What the names of the table's files begin with: "a0000000c".
  static std::string StemOf(const std::string& geodatabase, const std::string& table);

  GeodatabaseTable(const std::filesystem::path& geodatabase, const std::string& stem);

  bool HasField(const std::string& name, FieldType type) const { return !!Find(name, type); }
  /// The alias stored with the field, empty when it has none; none when there is no such field.
  std::optional<std::string> AliasOf(const std::string& name, FieldType type) const;
  /// Changes only the label. The two types must be stored alike.
  void Relabel(const std::string& name, FieldType from, FieldType to);
  /// Of a table without rows only: the descriptions grow or shrink, and rows would have to move.
  void SetAliasOfEmptyTable(const std::string& name, FieldType type, const std::string& alias);

 private:
  /// Where a field's alias and its type's byte stand in descriptions_.
  struct Place {
    size_t alias, code;
  };
  std::optional<Place> Find(const std::string& name, FieldType type) const;

  std::string path_;
  std::streamoff offset_ = 0;
  std::string descriptions_;
};

}  // namespace vantorel
