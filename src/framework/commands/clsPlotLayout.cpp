/*
 * Opens the plot layout dialog from its button. The dialog is given the context before its frame
 * is shown, and the click ends while the window is still open.
 */
#include "framework/commands/clsPlotLayout.h"

#include <memory>

#include "plotlayout/frmPlotLayout.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

constexpr char kModule[] = "clsPlotLayout";

constexpr CommandTexts kTexts{
    .name = "VTRL_Plot_Layout",
    .caption = "VTRL &Plot Layout Tool",
    .tooltip = "Vantorel Plot Layout Tool",
    .message = "Generate Plot Layout within Stand boundaries...",
    .bitmap = "plot-layout.bmp",
};

}  // namespace

clsPlotLayout::clsPlotLayout() : Command(kTexts) {}

void clsPlotLayout::OnClick() {
  Trap(kModule, "ICommand_OnClick", [&] {
    const ToolContext context = Context();
    const auto dialog = std::make_shared<frmPlotLayout>();
    dialog->ArcApplication(context);
    dialog->Frame().SetCaption(" Plot Layout Parameters:");
    dialog->Frame().SetVisible(true);
    // Marked at opening, because this handler has returned by the time the user works in the
    // dialog.
    context.document.changed = true;
  });
}

}  // namespace vantorel
