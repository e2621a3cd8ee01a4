/*
 * Reads and patches the field descriptions in a table's .gdbtable file directly. The constructor
 * loads the whole block of descriptions into memory. Lookups and edits then find a field there by
 * its spelled name, the alias after it and the byte of its type. Positions in that copy become
 * positions in the file by adding offset_, and an edit changes both the copy and the file, so that
 * later calls on the same object see it.
 */
#include "platform/data/storage/GeodatabaseTable.h"

#include <algorithm>
#include <fstream>

#include "platform/data/storage/Gdal.h"
#include "platform/data/storage/LittleEndian.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

/// A name as a field's description begins with it: its length, then its UTF-16 units.
std::string Spelling(const std::string& name) {
  const std::u32string characters = DecodeUtf8(name);
  // The length has a single byte. "Id" is spelled 02 49 00 64 00.
  std::string bytes(1, static_cast<char>(characters.size()));
  for (char32_t c : characters) bytes += {static_cast<char>(c), static_cast<char>(c >> 8)};
  return bytes;
}

/// The text of a spelling at `at` in `bytes`.
std::string Spelled(const std::string& bytes, size_t at) {
  return ReadUtf16LittleEndian(bytes, at + 1, ReadLittleEndian(bytes, at, 1));
}

}  // namespace

std::string GeodatabaseTable::StemOf(const std::string& geodatabase, const std::string& table) {
  const OpenLayer catalog(OpenDataset(geodatabase, kFileGeodatabaseDriver, Access::kRead, true),
                          "GDB_SystemCatalog");
  for (const auto& row : *catalog.layer) {
    if (EqualsNoCase(row->GetFieldAsString("Name"), table)) {
      // The files are named after the row's id in the catalog, in hexadecimal and padded to eight
      // digits, so row 12 gives "a0000000c".
      return CPLSPrintf("a%08x", static_cast<unsigned>(row->GetFID()));
    }
  }
  throw DataError("open", geodatabase + "/" + table, "The geodatabase's catalog lacks it.");
}

GeodatabaseTable::GeodatabaseTable(const std::filesystem::path& geodatabase,
                                   const std::string& stem)
    : path_(geodatabase / (stem + ".gdbtable")) {
  std::ifstream file(path_, std::ios::binary);
  const auto read = [&](std::streamoff offset, size_t size) {
    constexpr size_t kLargest = 10 << 20;
    // The size may come from the file itself, so a damaged one is held to 10 MiB instead of
    // claiming an enormous string.
    std::string bytes(std::min(size, kLargest), '\0');
    if (!file.seekg(offset).read(bytes.data(), std::ssize(bytes))) {
      throw DataError("read", path_, "It is missing or damaged.");
    }
    return bytes;
  };
  constexpr std::streamoff kPointerToDescriptions = 32;
  offset_ = static_cast<std::streamoff>(ReadLittleEndian(read(kPointerToDescriptions, 8), 0, 8));
  // The block starts with its own size, which leaves out the four bytes that hold it: a stated 300
  // means 304 bytes to read. descriptions_ keeps those four bytes at its front.
  descriptions_ = read(offset_, 4 + ReadLittleEndian(read(offset_, 4), 0, 4));
}

std::optional<GeodatabaseTable::Place> GeodatabaseTable::Find(const std::string& name,
                                                              FieldType type) const {
  // The name is followed by the alias, spelled the same way, and then by the type's code.
  const std::string spelling = Spelling(name);
  // The bytes of a name can also turn up inside other text, so a match counts only if the type's
  // code stands where the alias ends; otherwise the search goes on one byte further. With "Id"
  // found at 100, the alias starts at 105, and if it has 3 units, the code is at 105 + 1 + 6 =
  // 112.
  for (size_t at = 0; (at = descriptions_.find(spelling, at)) != std::string::npos; ++at) {
    const size_t alias = at + spelling.size();
    if (alias >= descriptions_.size()) break;
    const size_t code = alias + 1 + 2 * ReadLittleEndian(descriptions_, alias, 1);
    if (code < descriptions_.size() && descriptions_[code] == static_cast<char>(type)) {
      return Place{alias, code};
    }
  }
  return std::nullopt;
}

std::optional<std::string> GeodatabaseTable::AliasOf(const std::string& name,
                                                     FieldType type) const {
  const std::optional<Place> place = Find(name, type);
  if (!place) return std::nullopt;
  return Spelled(descriptions_, place->alias);
}

void GeodatabaseTable::Relabel(const std::string& name, FieldType from, FieldType to) {
  const std::optional<Place> place = Find(name, from);
  std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
  // One byte is overwritten in place, so nothing else in the file moves. The flush belongs to the
  // condition because a buffered write may fail only then, and the copy in memory changes only
  // after it has succeeded.
  if (!place || !file.seekp(offset_ + static_cast<std::streamoff>(place->code))
                     .put(static_cast<char>(to))
                     .flush()) {
    throw DataError("write", path_, "The field '" + name + "' could not be preserved.");
  }
  descriptions_[place->code] = static_cast<char>(to);
}

void GeodatabaseTable::SetAliasOfEmptyTable(const std::string& name, FieldType type,
                                            const std::string& alias) {
  const std::optional<Place> place = Find(name, type);
  const std::string file = ReadFile(path_);
  const auto end = static_cast<size_t>(offset_) + descriptions_.size();
  // A file that ends with its descriptions has no rows behind them that would have to move. The
  // alias must fit the single byte of its length.
  if (!place || file.size() != end || DecodeUtf8(alias).size() > 0xFF) {
    throw DataError("write", path_, "The alias of the field '" + name + "' could not be stored.");
  }
  // This replaces the alias with its length byte and stops short of the type's code.
  descriptions_.replace(place->alias, place->code - place->alias, Spelling(alias));
  // The header holds the size of the descriptions, and of the file. The size of its largest
  // block of bytes, rows or descriptions, lets a reader set aside room for each.
  constexpr size_t kSizeBytes = 4, kLargestBlock = 8, kFileSize = 24;
  const size_t size = descriptions_.size() - kSizeBytes;
  WriteLittleEndian(descriptions_, 0, kSizeBytes, size);
  std::string header = file.substr(0, static_cast<size_t>(offset_));
  // The largest block only ever grows here; a shorter alias leaves the number as it was.
  WriteLittleEndian(header, kLargestBlock, 4,
                    std::max<std::uint64_t>(ReadLittleEndian(header, kLargestBlock, 4), size));
  WriteLittleEndian(header, kFileSize, 8, header.size() + descriptions_.size());
  ReplaceFile(path_, header + descriptions_);
}

}  // namespace vantorel
