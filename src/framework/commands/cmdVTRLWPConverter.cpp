#include "framework/commands/cmdVTRLWPConverter.h"

#include "util/ErrorHandling.h"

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
  Trap(kModule, "ICommand_OnClick", [&] { Context(); });
}

}  // namespace vantorel
