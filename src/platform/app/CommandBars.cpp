/*
 * Finds a toolbar command by its identifier, first match in bar order, and forwards refreshes to
 * the window.
 */
#include "platform/app/CommandBars.h"

namespace vantorel {

void CommandItem::Refresh() const {
  if (onRefresh) onRefresh();
}

CommandItem* CommandBars::Find(const std::string& progId) const {
  for (const auto& bar : bars) {
    for (const auto& item : bar->items) {
      if (item->definition.id == progId) return item.get();
    }
  }
  return nullptr;
}

}  // namespace vantorel
