#pragma once

#include <string>
#include <string_view>

#include "framework/clsExtension.h"

namespace vantorel {

/// The comma-separated field names that the user has chosen for one role, kept in a setting.
struct FieldNameHistory {
  std::string clsExtension::*setting;
  std::string_view defaultNames;

  /// Without regard to case, and without trimming. An empty setting is given the default names.
  bool Contains(clsExtension& extension, std::string_view name) const;
  /// At the end, unless the name is blank or there already.
  void Add(clsExtension& extension, std::string_view name) const;
};

inline constexpr FieldNameHistory kStandIDHistory{&clsExtension::StandIDHistory,
                                                  "StandID,Stand_ID,ID"};

}  // namespace vantorel
