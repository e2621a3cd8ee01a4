/*
 * Looks up and extends a comma-separated list of names held in one of the extension's settings,
 * which a member pointer selects.
 */
#include "framework/FieldNameHistory.h"

#include <algorithm>

#include "platform/os/Text.h"

namespace vantorel {
namespace {

constexpr char kSeparator = ',';

}  // namespace

bool FieldNameHistory::Contains(clsExtension& extension, std::string_view name) const {
  std::string& names = extension.*setting;
  if (names.empty()) names = defaultNames;
  return std::ranges::any_of(Split(names, kSeparator),
                             [&](const std::string& known) { return EqualsNoCase(known, name); });
}

void FieldNameHistory::Add(clsExtension& extension, std::string_view name) const {
  if (Trim(name).empty() || Contains(extension, name)) return;
  // Contains has already filled an empty setting, so "Plot" gives "StandID,Stand_ID,ID,Plot".
  extension.*setting += kSeparator + std::string(name);
}

}  // namespace vantorel
