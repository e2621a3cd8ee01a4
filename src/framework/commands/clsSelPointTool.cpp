#include "framework/commands/clsSelPointTool.h"

#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

constexpr char kModule[] = "clsSelPointTool";

constexpr CommandTexts kTexts{
    .name = "VTRL_SelPoint",
    .caption = "Select Anchor Point",
    .tooltip = "Specify an anchor point for plot array",
    .message =
        "Click on screen to specify an anchor point. Plot array will be forced to go through this "
        "point.",
    .bitmap = "anchor-tool.bmp",
};

}  // namespace

clsSelPointTool::clsSelPointTool() : Command(kTexts) {}

bool clsSelPointTool::Enabled() const { return extension() && extension()->SelToolEnabled; }

void clsSelPointTool::OnClick() {
  Trap(kModule, "ICommand_OnClick", [&] { Context(); });
}

}  // namespace vantorel
