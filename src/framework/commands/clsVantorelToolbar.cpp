/*
 * Describes the toolbar from one fixed table: ItemCount is its size, and GetItemInfo copies out
 * the entry at a position.
 */
#include "framework/commands/clsVantorelToolbar.h"

#include <array>

#include "framework/clsExtension.h"
#include "framework/commands/Registration.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

// The order here gives positions 0 to 3. An id must also be registered in RegisterClasses.
const std::array<ItemDef, 4> kItems{{
    {.id = kWaypointConverterProgId},
    {.id = kPlotLayoutProgId},
    {.id = kTransferStandIDsProgId},
    {.id = kSelPointToolProgId, .group = true},
}};

}  // namespace

int clsVantorelToolbar::ItemCount() const { return static_cast<int>(kItems.size()); }

void clsVantorelToolbar::GetItemInfo(int position, ItemDef& item) const {
  Trap("clsVantorelToolbar", "IToolBarDef_GetItemInfo", [&] {
    if (position >= 0 && position < ItemCount()) item = kItems[position];
  });
}

}  // namespace vantorel
