/*
 * Reads and rewrites the binary list of indexes that a geodatabase table declares. ListReader
 * walks the bytes with one advancing position, and ReadDeclaredIndexes decodes each entry while
 * also keeping its raw bytes. WriteDeclaredIndexes joins those raw bytes under a new count, so
 * entries can be dropped but edits to their decoded members are not stored.
 */
#include "platform/data/storage/GeodatabaseIndexes.h"

#include <algorithm>
#include <cctype>

#include "platform/data/storage/DataError.h"
#include "platform/data/storage/LittleEndian.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// The list begins with the number of its entries. An entry holds, in this order: its name's length
// in UTF-16 units and the name, 2 bytes, its kind, 2 bytes, 4 bytes, the expression's length and
// the expression, 2 bytes. The number, the lengths and the kind take 4 bytes, little-endian.
constexpr int kNumberBytes = 4;
constexpr size_t kBeforeKind = 2, kAfterKind = 2 + 4, kAfterExpression = 2;

// Keeps at_ within bytes_: each read calls Require before it advances, and a short list throws.
// The subject is held by reference and must outlive the reader.
class ListReader {
 public:
  ListReader(const fs::path& list, const std::string& subject)
      : subject_(subject), bytes_(ReadFile(list)) {}

  // Catches a count that is too low for the entries that follow.
  void RequireEnd() const {
    if (at_ != bytes_.size()) Fail();
  }
  size_t at() const { return at_; }
  const std::string& bytes() const { return bytes_; }

  std::uint32_t Number() {
    Require(kNumberBytes);
    const auto number = static_cast<std::uint32_t>(ReadLittleEndian(bytes_, at_, kNumberBytes));
    at_ += kNumberBytes;
    return number;
  }

  void Skip(size_t size) {
    Require(size);
    at_ += size;
  }

  /// A length in UTF-16 units, then the units.
  std::string Text() {
    const size_t units = Number();
    Require(2 * units);
    std::string text = ReadUtf16LittleEndian(bytes_, at_, units);
    at_ += 2 * units;
    return text;
  }

 private:
  void Require(size_t size) const {
    // Compares with what remains instead of adding to at_, so a huge size cannot wrap around and
    // pass.
    if (size > bytes_.size() - at_) Fail();
  }

  [[noreturn]] void Fail() const {
    throw DataError("write", subject_, "A table's list of indexes is damaged.");
  }

  const std::string& subject_;
  std::string bytes_;
  size_t at_ = 0;
};

// For stem "a0000000c" and name "ByName", an attribute index gives "a0000000c.ByName.atx"; a
// spatial one gives "a0000000c.spx", whatever its name.
std::optional<std::string> FileOf(const std::string& stem, IndexKind kind,
                                  const std::string& name) {
  switch (kind) {
    case IndexKind::kAttribute: return stem + "." + name + ".atx";
    case IndexKind::kSpatial: return stem + ".spx";
    default: return std::nullopt;
  }
}

}  // namespace

std::vector<DeclaredIndex> ReadDeclaredIndexes(const fs::path& list, const std::string& subject) {
  ListReader reader(list, subject);
  const std::string stem = list.stem().string();
  std::vector<DeclaredIndex> indexes;
  // The count is read once, and nothing is reserved for it: an excessive one runs out of bytes and
  // throws.
  for (std::uint32_t count = reader.Number(); indexes.size() < count;) {
    DeclaredIndex& index = indexes.emplace_back();
    const size_t start = reader.at();
    index.name = reader.Text();
    reader.Skip(kBeforeKind);
    index.kind = static_cast<IndexKind>(reader.Number());
    reader.Skip(kAfterKind);
    index.expression = reader.Text();
    reader.Skip(kAfterExpression);
    index.file = FileOf(stem, index.kind, index.name);
    // With a name and an expression of 4 units each, this takes 4+8+2+4+6+4+8+2 = 38 bytes.
    index.bytes = reader.bytes().substr(start, reader.at() - start);
  }
  reader.RequireEnd();
  return indexes;
}

void WriteDeclaredIndexes(const fs::path& list, const std::vector<DeclaredIndex>& indexes) {
  std::string bytes(kNumberBytes, '\0');
  WriteLittleEndian(bytes, 0, kNumberBytes, indexes.size());
  for (const DeclaredIndex& index : indexes) bytes += index.bytes;
  ReplaceFile(list, bytes);
}

std::optional<std::string> IndexedField(const std::string& expression) {
  std::string field = expression;
  constexpr std::string_view kLower = "LOWER(";
  if (field.size() > kLower.size() && EqualsNoCase(field.substr(0, kLower.size()), kLower) &&
      field.back() == ')') {
    // "LOWER(Name)" has 11 characters; less the 6 of the prefix and the closing bracket, 4 remain.
    field = field.substr(kLower.size(), field.size() - kLower.size() - 1);
  }
  // Takes unsigned char because isalnum is undefined for negative values.
  const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  // Rejects "LOWER()", which leaves nothing, and "UPPER(Name)", whose brackets are no part of a
  // name.
  if (field.empty() || !std::ranges::all_of(field, isNamePart)) return std::nullopt;
  return field;
}

}  // namespace vantorel
