#pragma once

#include "framework/commands/Command.h"

namespace vantorel {

/// The button of the stand ID transfer.
class clsTransferStandIDs final : public Command {
 public:
  clsTransferStandIDs();

  void OnClick() override;
};

}  // namespace vantorel
