#pragma once

#include "framework/commands/Command.h"

namespace vantorel {

/// The button of the plot layout. Each click opens another dialog and returns at once.
class clsPlotLayout final : public Command {
 public:
  clsPlotLayout();

  void OnClick() override;
};

}  // namespace vantorel
