#pragma once

#include "framework/commands/Command.h"

namespace vantorel {

/// The map tool that picks the plot grid's anchor point for the open plot layout dialog.
class clsSelPointTool final : public Command {
 public:
  clsSelPointTool();

  bool Enabled() const override;
  void OnClick() override;
};

}  // namespace vantorel
