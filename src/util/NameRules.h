#pragma once

// Names that a data source accepts, and names that are not yet taken. The plain characters are the
// letters a to z in either case, the digits and "_". Lengths count characters, not bytes.

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Workspace.h"
#include "platform/os/Files.h"
#include "platform/os/KeyedCollection.h"

namespace vantorel {

struct BadCharRules {
  bool replacePeriods = true;
  bool replaceSeparators = true;
  bool replaceSpaces = true;
  bool needLeadingLetter = false;  ///< Puts "z" before a text that begins with anything else.
};

/// The text with "_" for each character that is neither plain nor spared; "z" for an empty one.
std::string ReplaceBadChars(std::string_view text, const BadCharRules& rules = {},
                            char separator = kPathSeparator);

/// The names of the fields, for use as the existing names below.
std::vector<std::string> FieldNames(const Fields& fields);

/// `base` unless an existing name is like it in any case; otherwise with the first number from
/// `firstNumber` on that makes it unlike them, cut so as to have at most `limit` characters.
std::string NumberedWithinLimit(const std::string& base, size_t limit, int firstNumber,
                                const std::vector<std::string>& existingNames);

/// The longest field name that a data source takes.
enum class FieldNameLimit { kDbase = 10, k16 = 16, k52 = 52, k64 = 64 };

/// Plain characters within the limit, beginning with a letter, not reserved ("date" gives
/// "z_Date") and unlike every existing name in any case ("PlotID1", "PlotID2", ...).
std::string ReturnAcceptableFieldName(std::string_view name,
                                      const std::vector<std::string>& existingNames,
                                      FieldNameLimit limit);
/// The same for a shapefile or a dBASE table.
std::string ReturnDBASEFieldName(std::string_view name,
                                 const std::vector<std::string>& existingNames = {});
/// Plain characters, not beginning with a digit, no word of SQL ("Order" gives "Order_") and unlike
/// every existing name in any case ("PlotID_2", "PlotID_3", ...).
std::string ReturnValidFGDBFieldName(std::string_view name,
                                     const std::vector<std::string>& existingNames = {});

// Without regard to case.
bool NameInStringArray(std::string_view name, const std::vector<std::string>& names);
template <class Item>
bool KeyExistsInCollection(const KeyedCollection<Item>& collection, std::string_view key) {
  return collection.Find(key) != nullptr;
}

/// The first of "name", "name_2", "name_3", ... that no class or table of the workspace has.
std::string MakeUniqueGDBFeatureClassName(const Workspace& workspace, const std::string& name);
/// The first of "name.ext", "name_2.ext", ... that does not exist. An extension has at most four
/// characters.
std::string MakeUniquedBASEName(const std::string& path, char separator = kPathSeparator);
/// The same, but the name must also be free without its extension.
std::string MakeUniqueShapeFilename(const std::string& path, char separator = kPathSeparator);

}  // namespace vantorel
