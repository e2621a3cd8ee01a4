#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/ToolContext.h"

namespace vantorel {

/// Shows an engine's report in the modal report window, or that it failed when there is none.
void ShowEngineReport(const std::string& report);

/// The click of a tool whose dialog is modal: dialog, engine, report. On OK the dialog leaves the
/// engine's parameters in the extension's `returnSlot`; otherwise nothing more happens.
template <class Dialog, class Parameters>
void RunModalTool(const ToolContext& context,
                  std::shared_ptr<const Parameters> clsExtension::*returnSlot,
                  std::string (*engine)(const ToolContext&, const Parameters&)) {
  {
    Dialog dialog;
    dialog.ArcApplication(context);
    dialog.ShowModal();
  }
  if (!context.extension.ShouldContinue || !(context.extension.*returnSlot)) return;

  // Taken out first, so that no later click can find them, however this one ends.
  const auto parameters = std::exchange(context.extension.*returnSlot, nullptr);
  ShowEngineReport(engine(context, *parameters));
  context.document.changed = true;
}

}  // namespace vantorel
