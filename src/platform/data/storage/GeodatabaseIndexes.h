#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vantorel {

enum class IndexKind : std::uint32_t { kAttribute = 2, kSpatial = 4, kObjectId = 16 };

/// One entry of the list of indexes that a table of a file geodatabase declares, in the file
/// "a0000000c.gdbindexes" beside its rows. Readers take each declared index for present and true.
struct DeclaredIndex {
  std::string name;
  /// As stored; a kind not known here is kept as its number.
  IndexKind kind{};
  /// What is indexed: a field's name, or an expression of one such as "LOWER(Name)".
  std::string expression;
  /// The file beside the table that holds the index. None for the index by object identifier,
  /// which is the table's own list of row offsets, and for an index of a kind not known here.
  std::optional<std::string> file;
  /// The entry as stored, to be written back unchanged.
  std::string bytes;
};

/// The entries of a list in their order. Throws when it cannot be read whole; the error speaks of
/// `subject`, the data's path.
std::vector<DeclaredIndex> ReadDeclaredIndexes(const std::filesystem::path& list,
                                               const std::string& subject);

/// Replaces the list by these entries, as read.
void WriteDeclaredIndexes(const std::filesystem::path& list,
                          const std::vector<DeclaredIndex>& indexes);

/// The field that an index orders its rows by: "Name" for "LOWER(Name)". None for an expression
/// of any other form.
std::optional<std::string> IndexedField(const std::string& expression);

}  // namespace vantorel
