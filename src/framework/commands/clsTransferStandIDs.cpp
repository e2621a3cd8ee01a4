/*
 * Runs the stand ID import from its button. The click hands RunModalTool the dialog type, the
 * extension's slot for the parameters and the engine, ImportStandIDValues, whose returned text
 * becomes the report.
 */
#include "framework/commands/clsTransferStandIDs.h"

#include "framework/commands/ModalTool.h"
#include "transfer/TransferFunctions.h"
#include "transfer/frmTransferStandIDs.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

constexpr char kModule[] = "clsTransferStandIDs";

constexpr CommandTexts kTexts{
    .name = "VTRL_Transfer_Stand_IDs",
    .caption = "VTRL &Import Stand IDs",
    .tooltip = "Vantorel Import Stand IDs",
    .message = "Generate Stand ID values to Plot feature class...",
    .bitmap = "transfer-stand-ids.bmp",
};

}  // namespace

clsTransferStandIDs::clsTransferStandIDs() : Command(kTexts) {}

void clsTransferStandIDs::OnClick() {
  Trap(kModule, "ICommand_OnClick", [&] {
    // Context() is evaluated before the dialog is built, so a missing extension ends the click
    // without showing a window.
    RunModalTool<frmTransferStandIDs>(Context(), &clsExtension::frmTransferStandIDReturn,
                                      ImportStandIDValues);
  });
}

}  // namespace vantorel
