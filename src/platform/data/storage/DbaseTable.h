#pragma once

// A shapefile's attribute table is written here and not by GDAL, which would print every cell of a
// changed row anew, cut numbers that are too wide, and put "?" for a letter that the code page
// lacks. Here a cell that is not written keeps its bytes.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/Field.h"

namespace vantorel {

struct DbaseColumn {
  static constexpr int kMaxWidth = 254;

  /// For a new field; throws when a dBASE table cannot have it.
  static DbaseColumn For(const Field& field);

  /// Gives a field that GDAL has read its type, precision and scale.
  void Describe(Field& field) const;

  /// A value as the cell's bytes, without padding. They may need a wider column, but not one beyond
  /// kMaxWidth. `codePage` is GDAL's name for it; empty for a table that names none.
  std::string Encode(const Value& value, const Field& field, const std::string& codePage) const;

  std::string descriptor;  ///< The column's 32 bytes of the header.
  char type = 'C';
  int width = 0;
  int decimals = 0;
};

class DbaseTable {
 public:
  /// A table without columns and rows.
  DbaseTable();
  /// Reads the header. Throws when it is damaged, or promises more than the file holds.
  explicit DbaseTable(std::string path);

  const std::vector<DbaseColumn>& columns() const { return columns_; }
  std::int64_t rowCount() const { return rowCount_; }
  /// As if the table ended before that row.
  void IgnoreRowsFrom(std::int64_t row) { rowCount_ = std::min(rowCount_, row); }
  std::int64_t CountDeletedRows() const;

  /// The new content of a cell; null keeps the old one, or leaves a new cell blank.
  using CellSource = std::function<const std::string*(std::int64_t row, size_t column)>;

  /// Writes a copy that has `columns`, which are the table's own, possibly wider, followed by any
  /// new ones, and `rowCount` rows, no fewer than the table has.
  void WriteCopy(const std::string& path, const std::vector<DbaseColumn>& columns,
                 std::int64_t rowCount, const CellSource& newCell = {}) const;

 private:
  void ForEachRow(const std::function<void(std::string_view)>& visit) const;
  std::string HeaderFor(const std::vector<DbaseColumn>& columns, std::int64_t rowCount) const;

  std::string path_;
  std::string preamble_;  ///< The header before the column descriptors,
  std::string epilogue_;  ///< and after them.
  std::vector<DbaseColumn> columns_;
  std::int64_t rowCount_ = 0;
  size_t headerSize_ = 0;
  size_t rowSize_ = 1;
};

/// A copy of a table that grows at its end while it is written, so that no row waits in memory.
/// The rows reach the file with each call; its header counts them once it is closed.
class DbaseCopy {
 public:
  /// A cell for each column, without padding.
  using Row = std::vector<std::string>;

  /// Writes the copy of `original` to `path` with `columns`, which are the table's own, possibly
  /// wider, followed by any new ones. Errors speak of `subject`.
  DbaseCopy(const DbaseTable& original, std::string path, std::vector<DbaseColumn> columns,
            std::string subject);

  std::int64_t rowCount() const { return rowCount_; }

  /// Each row has a cell for each column. A cell may be wider than its column, up to kMaxWidth; the
  /// column is then widened first, which writes the copy anew.
  void Append(const std::vector<Row>& rows);
  /// Counts the rows in the header. Throws when a write has failed.
  void Close();

 private:
  void Widen(std::vector<DbaseColumn> columns);
  void Open();
  void Check();

  std::string path_;
  std::string subject_;
  std::vector<DbaseColumn> columns_;
  std::int64_t rowCount_;
  std::fstream file_;
};

}  // namespace vantorel
