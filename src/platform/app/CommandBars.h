#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Interfaces.h"
#include "platform/forms/Control.h"

namespace vantorel {

/// A command as it stands on a toolbar.
struct CommandItem {
  ItemDef definition;
  std::unique_ptr<ICommand> command;
  /// The window's, which shows the button.
  Handler onRefresh;

  /// Null for a plain command.
  ITool* tool() const { return dynamic_cast<ITool*>(command.get()); }
  /// Has the button show the command's present state.
  void Refresh() const;
};

struct CommandBar {
  std::string name;
  std::string caption;
  std::vector<std::unique_ptr<CommandItem>> items;
};

struct CommandBars {
  std::vector<std::unique_ptr<CommandBar>> bars;

  /// Null when no toolbar has the command.
  CommandItem* Find(const std::string& progId) const;
};

}  // namespace vantorel
