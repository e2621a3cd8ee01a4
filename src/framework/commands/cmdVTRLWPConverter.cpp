/*
 * Runs the waypoint conversion from its button, by handing RunModalTool the dialog type, the
 * parameter slot and the engine, CreateWaypointFile.
 */
#include "framework/commands/cmdVTRLWPConverter.h"

#include "framework/commands/ModalTool.h"
#include "util/ErrorHandling.h"
#include "waypoints/ConversionFunctions.h"
#include "waypoints/frmLayerID.h"

namespace vantorel {
namespace {

constexpr char kModule[] = "cmdVTRLWPConverter";

constexpr CommandTexts kTexts{
    .name = "VTRL_Waypoint_Converter",
    .caption = "&VTRL Waypoint Converter",
    .tooltip = "Vantorel Waypoint Converter",
    .message = "Converts point layers to Trimble SoloForest format...",
    .bitmap = "waypoint-converter.bmp",
};

}  // namespace

cmdVTRLWPConverter::cmdVTRLWPConverter() : Command(kTexts) {}

void cmdVTRLWPConverter::OnClick() {
  Trap(kModule, "ICommand_OnClick", [&] {
    // The parameter type is deduced from both the slot and the engine, so a pair that does not
    // match fails to compile.
    RunModalTool<frmLayerID>(Context(), &clsExtension::frmLayerIDReturn, CreateWaypointFile);
  });
}

}  // namespace vantorel
