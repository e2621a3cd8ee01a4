/*
 * Reads the header of a dBASE table and writes changed copies of the table, cell by cell, without
 * reformatting what stays. DbaseTable splits the header into preamble, column descriptors and
 * epilogue, and WriteCopy puts them together again around the old rows, streamed in chunks.
 * DbaseCopy starts from such a copy and appends rows to it, writing it anew when a cell outgrows
 * its column. Its header keeps the initial row count until Close, so Append calls come first and
 * Close last.
 */
#include "platform/data/storage/DbaseTable.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/data/storage/DataError.h"
#include "platform/data/storage/LittleEndian.h"

namespace vantorel {
namespace {

constexpr size_t kBlockSize = 32;  // Of the preamble, and of a column descriptor.
constexpr size_t kDateOffset = 1, kRowCountOffset = 4, kHeaderSizeOffset = 8, kRowSizeOffset = 10;
// Offsets within a column's descriptor; those above are within the preamble.
constexpr size_t kTypeOffset = 11, kWidthOffset = 16, kDecimalsOffset = 17;
constexpr char kEndOfColumns = '\r', kEndOfFile = '\x1A', kDeletedMark = '*';
constexpr size_t kMaxColumns = 255, kMaxRowSize = 0xFFFF;

// A stream that failed to open fails here too, so callers need not test for a missing file.
std::string Read(std::ifstream& file, size_t size, const std::string& path) {
  std::string bytes(size, '\0');
  if (!file.read(bytes.data(), std::ssize(bytes))) {
    throw DataError("read", path, "It is missing, unreadable or cut short.");
  }
  return bytes;
}

// The whole descriptor is kept, so that bytes not interpreted here go into a copy unchanged.
DbaseColumn ColumnOf(const std::string& descriptor) {
  return {descriptor, descriptor[kTypeOffset],
          static_cast<int>(ReadLittleEndian(descriptor, kWidthOffset, 1)),
          static_cast<int>(ReadLittleEndian(descriptor, kDecimalsOffset, 1))};
}

/// A row is its deletion mark and its cells.
size_t RowSizeOf(const std::vector<DbaseColumn>& columns) {
  // Widths 9 and 24 make a row of 34 bytes.
  size_t size = 1;
  for (const DbaseColumn& column : columns) size += column.width;
  return size;
}

/// Numbers stand at the right of their cell, everything else at the left.
void AppendCell(std::string& row, const DbaseColumn& column, std::string_view content) {
  // The content must fit the column, as the subtraction is unsigned. A 42 in a number column of
  // width 5 gets three spaces before it, a text three after it.
  const size_t padding = column.width - content.size();
  if (column.type == 'N' || column.type == 'F') {
    row.append(padding, ' ').append(content);
  } else {
    row.append(content).append(padding, ' ');
  }
}

}  // namespace

// With no rows, ForEachRow reads nothing and the empty path does not matter. The row size of 1,
// the bare deletion mark, agrees with what HeaderFor expects of no columns.
DbaseTable::DbaseTable() : preamble_(kBlockSize, '\0'), epilogue_(1, kEndOfColumns) {
  constexpr char kDbase3 = 3;
  preamble_[0] = kDbase3;
}

DbaseTable::DbaseTable(std::string path) : path_(std::move(path)) {
  std::ifstream file(path_, std::ios::binary);
  preamble_ = Read(file, kBlockSize, path_);
  rowCount_ = static_cast<std::int64_t>(ReadLittleEndian(preamble_, kRowCountOffset, 4));
  headerSize_ = ReadLittleEndian(preamble_, kHeaderSizeOffset, 2);
  rowSize_ = ReadLittleEndian(preamble_, kRowSizeOffset, 2);
  if (headerSize_ < kBlockSize) throw DataError("read", path_, "Its header is damaged.");

  epilogue_ = Read(file, headerSize_ - kBlockSize, path_);
  // Moves whole descriptors out until the end mark. A header of 97 bytes gives two columns and
  // leaves one byte, the mark; whatever follows the mark stays in the epilogue and is written
  // back.
  while (epilogue_.size() >= kBlockSize && epilogue_[0] != kEndOfColumns) {
    columns_.push_back(ColumnOf(epilogue_.substr(0, kBlockSize)));
    epilogue_.erase(0, kBlockSize);
  }
  // Rows longer than their columns can still be read; HeaderFor refuses to write them. This test
  // also keeps the row size from being 0, by which ForEachRow would divide.
  if (RowSizeOf(columns_) > rowSize_) throw DataError("read", path_, "Its header is damaged.");
  if (std::filesystem::file_size(path_) < headerSize_ + rowCount_ * rowSize_) {
    throw DataError("read", path_, "It is cut short.");
  }
}

// Reads whole rows, about 1 MiB at a time: 30840 rows of 34 bytes, or 16 of the longest. The view
// passed to `visit` points into the chunk and must not be kept.
void DbaseTable::ForEachRow(const std::function<void(std::string_view)>& visit) const {
  constexpr size_t kChunkSize = 1 << 20;
  std::ifstream file(path_, std::ios::binary);
  file.seekg(static_cast<std::streamoff>(headerSize_));
  for (size_t left = rowCount_; left > 0;) {
    const size_t rows = std::min(left, kChunkSize / rowSize_);
    const std::string chunk = Read(file, rows * rowSize_, path_);
    for (size_t i = 0; i < rows; ++i) visit(std::string_view(chunk).substr(i * rowSize_, rowSize_));
    left -= rows;
  }
}

std::int64_t DbaseTable::CountDeletedRows() const {
  std::int64_t count = 0;
  ForEachRow([&](std::string_view row) { count += row[0] == kDeletedMark; });
  return count;
}

std::string DbaseTable::HeaderFor(const std::vector<DbaseColumn>& columns,
                                  std::int64_t rowCount) const {
  // WriteCopy copies only the cells of known columns, so undescribed bytes at the end of a row
  // would be lost.
  if (RowSizeOf(columns_) != rowSize_) {
    throw DataError("write", path_, "Its rows hold more than its header describes.");
  }
  // A table that already has more than 255 columns may keep them, but gets no new ones.
  if (columns.size() > std::max(kMaxColumns, columns_.size()) || RowSizeOf(columns) > kMaxRowSize) {
    throw DataError("write", path_, "A shapefile holds 255 fields and 65535 bytes a row at most.");
  }
  std::string header = preamble_;
  for (const DbaseColumn& column : columns) {
    std::string descriptor = column.descriptor;
    descriptor[kTypeOffset] = column.type;
    WriteLittleEndian(descriptor, kWidthOffset, 1, column.width);
    WriteLittleEndian(descriptor, kDecimalsOffset, 1, column.decimals);
    header += descriptor;
  }
  header += epilogue_;
  const DateTime today = Now();
  // The low byte goes first, so the file has the years since 1900, then the month, then the day.
  WriteLittleEndian(header, kDateOffset, 3,
                    today.day << 16 | today.month << 8 | (today.year - 1900));
  WriteLittleEndian(header, kRowCountOffset, 4, rowCount);
  WriteLittleEndian(header, kHeaderSizeOffset, 2, header.size());
  WriteLittleEndian(header, kRowSizeOffset, 2, RowSizeOf(columns));
  return header;
}

// `path` must not be the table's own file, which opening for output would empty before its rows
// are read.
void DbaseTable::WriteCopy(const std::string& path, const std::vector<DbaseColumn>& columns,
                           std::int64_t rowCount, const CellSource& newCell) const {
  std::ofstream file(path, std::ios::binary);
  file << HeaderFor(columns, rowCount);

  std::int64_t row = 0;
  std::string bytes;
  const auto writeRow = [&](std::string_view old) {
    // The first byte is the deletion mark, so deleted rows are copied as deleted and the row
    // numbers stay the same.
    bytes.assign(1, old[0]);
    for (size_t column = 0, offset = 1; column < columns.size(); ++column) {
      const size_t oldWidth = column < columns_.size() ? columns_[column].width : 0;
      const std::string* content = newCell ? newCell(row, column) : nullptr;
      AppendCell(bytes, columns[column], content ? *content : old.substr(offset, oldWidth));
      // The offset follows the old widths, while AppendCell pads to the new ones. A new column has
      // an old width of 0 and so gets an empty, blank cell.
      offset += oldWidth;
    }
    file << bytes;
    ++row;
  };
  ForEachRow(writeRow);
  // Rows beyond the table's own start as spaces, which also marks them as not deleted; `newCell`
  // is asked for their cells too.
  for (const std::string blank(rowSize_, ' '); row < rowCount;) writeRow(blank);

  file.put(kEndOfFile);
  file.close();
  // A failed write leaves its mark on the stream, so one test after closing, which flushes, covers
  // them all.
  if (!file) throw DataError("write", path_.empty() ? path : path_, std::strerror(errno));
}

DbaseCopy::DbaseCopy(const DbaseTable& original, std::string path, std::vector<DbaseColumn> columns,
                     std::string subject)
    : path_(std::move(path)),
      subject_(std::move(subject)),
      columns_(std::move(columns)),
      rowCount_(original.rowCount()) {
  original.WriteCopy(path_, columns_, rowCount_);
  Open();
}

void DbaseCopy::Append(const std::vector<Row>& rows) {
  std::vector<DbaseColumn> wider = columns_;
  // Finds the widths for the whole batch first, so that one call rewrites the file once at most. A
  // cell of 10 bytes takes a column of width 9 to 10.
  for (const Row& row : rows) {
    for (size_t column = 0; column < columns_.size(); ++column) {
      wider[column].width = std::max(wider[column].width, static_cast<int>(row[column].size()));
    }
  }
  if (!std::ranges::equal(wider, columns_, {}, &DbaseColumn::width, &DbaseColumn::width)) {
    Widen(std::move(wider));
  }

  std::string bytes;
  for (const Row& row : rows) {
    bytes += ' ';  // Not deleted.
    for (size_t column = 0; column < columns_.size(); ++column) {
      AppendCell(bytes, columns_[column], row[column]);
    }
  }
  file_.write(bytes.data(), std::ssize(bytes)).flush();
  rowCount_ += std::ssize(rows);
  Check();
}

void DbaseCopy::Close() {
  std::string count(4, '\0');
  WriteLittleEndian(count, 0, 4, rowCount_);
  // The end mark goes out first, while the position is still behind the last row; only then does
  // the seek go back to the count in the header.
  file_.put(kEndOfFile).seekp(kRowCountOffset).write(count.data(), std::ssize(count));
  file_.close();
  Check();
}

// Closing first matters: DbaseTable learns the row count from the header, which lacks the appended
// rows until then. The copy gets a name of its own, as the source is read while it is written, and
// then takes the source's place.
void DbaseCopy::Widen(std::vector<DbaseColumn> columns) {
  Close();
  const std::string wider = path_ + ".wider";
  DbaseTable(path_).WriteCopy(wider, columns, rowCount_);
  std::error_code failure;
  std::filesystem::rename(wider, path_, failure);
  if (failure) throw DataError("write", subject_, failure.message() + ".");
  columns_ = std::move(columns);
  Open();
}

void DbaseCopy::Open() {
  // With `in` as well as `out` the content stays; `out` alone would empty the file.
  file_.open(path_, std::ios::binary | std::ios::in | std::ios::out);
  file_.seekp(-1, std::ios::end);  // The mark at the end gives way to the rows, and follows them.
  Check();
}

void DbaseCopy::Check() {
  if (file_.fail()) throw DataError("write", subject_, std::strerror(errno));
}

}  // namespace vantorel
