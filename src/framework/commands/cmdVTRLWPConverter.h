#pragma once

#include "framework/commands/Command.h"

namespace vantorel {

/// The button of the waypoint converter.
class cmdVTRLWPConverter final : public Command {
 public:
  cmdVTRLWPConverter();

  void OnClick() override;
};

}  // namespace vantorel
