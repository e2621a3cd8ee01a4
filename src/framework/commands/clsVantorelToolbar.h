#pragma once

#include <string>

#include "platform/app/Interfaces.h"

namespace vantorel {

class clsVantorelToolbar final : public IToolBarDef {
 public:
  int ItemCount() const override;
  /// A position outside the toolbar sets nothing.
  void GetItemInfo(int position, ItemDef& item) const override;
  std::string Name() const override { return "Vantorel_Toolbar"; }
  std::string Caption() const override { return "Vantorel Tools"; }
};

}  // namespace vantorel
