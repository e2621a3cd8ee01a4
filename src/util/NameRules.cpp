/*
 * Turns wanted names into ones a data source accepts and finds variants that are still free. Field
 * names are first reduced to plain characters and steered clear of reserved words, and only then
 * numbered, since each of those steps can produce a name that is already taken.
 * NumberedWithinLimit shortens the name to make room for its number, whereas FirstFreeName lets it
 * grow. Classes and files are numbered by FirstFreeName too, each with its own test for what is
 * taken.
 */
#include "util/NameRules.h"

#include <algorithm>

#include "platform/os/Text.h"
#include "util/FeatureClassCreation.h"
#include "util/PathNames.h"

namespace vantorel {
namespace {

struct ReservedName {
  std::string_view name;
  std::string_view replacement;
  // Falls back to the general replacement, so only those longer than 10 characters need a second
  // form: "z_Shape_Length" has 14 and "zShape_Len" has 10.
  std::string_view dbaseReplacement = replacement;
};

// The empty name is listed as well, which is how a field without a name becomes "z_Field".
constexpr ReservedName kReservedNames[] = {
    {"", "z_Field"},
    {"date", "z_Date"},
    {"day", "z_Day"},
    {"month", "z_Month"},
    {"table", "z_Table"},
    {"text", "z_Text"},
    {"user", "z_User"},
    {"when", "z_When"},
    {"where", "z_Where"},
    {"year", "z_Year"},
    {"zone", "z_Zone"},
    {"Shape_Length", "z_Shape_Length", "zShape_Len"},
    {"Shape_Area", "z_Shape_Area", "zShapeArea"},
    {"OID", "z_OID"},
    {"FID", "z_FID"},
    {"Object_ID", "z_Object_ID", "z_ObjectID"},
    {"Shape", "z_Shape"},
    {"ObjectID", "z_ObjectID"},
};

// Filled when the program starts, so no initializer of a global in another source file may rely on
// it.
const std::vector<std::string> kSqlWords = {
    "Add",    "ALTER",  "AND",    "AS",    "Asc",    "BETWEEN", "BY",   "Column",
    "Create", "Date",   "DELETE", "DESC",  "DROP",   "Exists",  "FOR",  "From",
    "IN",     "Insert", "INTO",   "IS",    "LIKE",   "NOT",     "Null", "OR",
    "Order",  "SELECT", "SET",    "Table", "Update", "Values",  "WHERE"};

// Only the unaccented letters count, whatever the locale, so PlainCharacters turns "é" into "_".
bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

/// One byte for each character of the text: "_" unless it is a letter, a digit or `spared`.
std::string PlainCharacters(std::string_view text, std::u32string_view spared = {}) {
  std::string plain;
  for (char32_t c : DecodeUtf8(text)) {
    const bool kept = IsLetter(c) || IsDigit(c) || spared.find(c) != std::u32string_view::npos;
    // The cast loses nothing for letters and digits, which fit in one byte. That also lets later
    // code cut field names with substr without splitting a character.
    plain += kept ? static_cast<char>(c) : '_';
  }
  return plain;
}

// Needs a text that is not empty. ReplaceBadChars returns early for an empty one, and
// ReturnAcceptableFieldName has it replaced by Unreserved.
std::string WithLeadingLetter(const std::string& name) {
  return IsLetter(name.front()) ? name : "z" + name;
}

// The result views either the constant table or the caller's own text, so it must be used while
// that text lives.
std::string_view Unreserved(std::string_view name, FieldNameLimit limit) {
  for (const ReservedName& reserved : kReservedNames) {
    if (!EqualsNoCase(name, reserved.name)) continue;
    return limit == FieldNameLimit::kDbase ? reserved.dbaseReplacement : reserved.replacement;
  }
  return name;
}

/// The first of "base", "base_2", "base_3", ... that is not taken.
template <class IsTaken>
std::string FirstFreeName(const std::string& base, IsTaken isTaken) {
  std::string name = base;
  // Numbers are added to the base, not to the last attempt, so "plots_2" is followed by "plots_3"
  // and never by "plots_2_3".
  for (int number = 2; isTaken(name); ++number) name = base + "_" + std::to_string(number);
  return name;
}

struct SplitPath {
  std::string base;
  std::string extension;
};

SplitPath SplitAtShortExtension(const std::string& path, char separator) {
  constexpr size_t kLongestExtension = 5;  // With its period.
  const std::string_view extension = ExtensionOf(path, separator);
  // A longer ending counts as part of the name: "plots.backup" is numbered as "plots.backup_2",
  // while "plots.dbf" becomes "plots_2.dbf".
  if (DecodeUtf8(extension).size() > kLongestExtension) return {path, ""};
  return {path.substr(0, path.size() - extension.size()), std::string(extension)};
}

}  // namespace

std::string ReplaceBadChars(std::string_view text, const BadCharRules& rules, char separator) {
  if (text.empty()) return "z";
  std::u32string spared;
  if (!rules.replacePeriods) spared += U'.';
  if (!rules.replaceSeparators) spared += static_cast<char32_t>(separator);
  if (!rules.replaceSpaces) spared += U' ';
  const std::string plain = PlainCharacters(text, spared);
  return rules.needLeadingLetter ? WithLeadingLetter(plain) : plain;
}

std::vector<std::string> FieldNames(const Fields& fields) {
  std::vector<std::string> names;
  for (const Field& field : fields) names.push_back(field.name);
  return names;
}

std::string NumberedWithinLimit(const std::string& base, size_t limit, int firstNumber,
                                const std::vector<std::string>& existingNames) {
  std::string name = base;
  for (int number = firstNumber; NameInStringArray(name, existingNames); ++number) {
    const std::string digits = std::to_string(number);
    // With a limit of 10, "Shape_Leng" becomes "Shape_Len1" and, at the tenth number,
    // "Shape_Le10". The limit must exceed the number of digits, and the base must already fit,
    // because a free one is returned uncut.
    name = base.substr(0, limit - digits.size()) + digits;
  }
  return name;
}

std::string ReturnAcceptableFieldName(std::string_view name,
                                      const std::vector<std::string>& existingNames,
                                      FieldNameLimit limit) {
  const auto length = static_cast<size_t>(limit);
  // Reserved words are looked up in the name as given, before any character is replaced. The cut
  // to the limit comes last, as the replacement and the leading "z" can both lengthen the name.
  const std::string plain = WithLeadingLetter(PlainCharacters(Unreserved(name, limit)));
  return NumberedWithinLimit(plain.substr(0, length), length, 1, existingNames);
}

std::string ReturnDBASEFieldName(std::string_view name,
                                 const std::vector<std::string>& existingNames) {
  return ReturnAcceptableFieldName(name, existingNames, FieldNameLimit::kDbase);
}

std::string ReturnValidFGDBFieldName(std::string_view name,
                                     const std::vector<std::string>& existingNames) {
  std::string base = PlainCharacters(name);
  // Unlike ReturnAcceptableFieldName, this lets a leading "_" stand, and an empty name too, so
  // front() needs the guard.
  if (!base.empty() && IsDigit(base.front())) base = "z" + base;
  // Comes before the numbering, so that if "Order_" is taken as well the next try is "Order__2".
  if (NameInStringArray(base, kSqlWords)) base += "_";
  return FirstFreeName(base, [&](const std::string& candidate) {
    return NameInStringArray(candidate, existingNames);
  });
}

bool NameInStringArray(std::string_view name, const std::vector<std::string>& names) {
  return std::ranges::any_of(names,
                             [&](const std::string& other) { return EqualsNoCase(name, other); });
}

std::string MakeUniqueGDBFeatureClassName(const Workspace& workspace, const std::string& name) {
  return FirstFreeName(name, [&](const std::string& candidate) {
    return CheckIfFeatureClassExists(workspace, candidate);
  });
}

std::string MakeUniquedBASEName(const std::string& path, char separator) {
  const SplitPath split = SplitAtShortExtension(path, separator);
  const auto isTaken = [&](const std::string& base) {
    // The extension is put back for each test, so "plots_2.dbf" is taken only by that very name
    // and not by "plots_2.txt".
    return ExistFileDir(base + split.extension);
  };
  return FirstFreeName(split.base, isTaken) + split.extension;
}

std::string MakeUniqueShapeFilename(const std::string& path, char separator) {
  const SplitPath split = SplitAtShortExtension(path, separator);
  const auto isTaken = [&](const std::string& base) {
    // A file or folder called just "plots" also rules out "plots.shp", and the search goes on with
    // "plots_2.shp".
    return ExistFileDir(base + split.extension) || ExistFileDir(base);
  };
  return FirstFreeName(split.base, isTaken) + split.extension;
}

}  // namespace vantorel
