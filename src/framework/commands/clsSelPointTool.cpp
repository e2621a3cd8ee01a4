/*
 * Turns mouse input on the map into the anchor point of the open plot layout dialog. OnClick and
 * Deactivate run the dialog's two button handlers, and in between a press, a drag and a release
 * write coordinates through WriteAnchor. The dialog is locked afresh from the extension's weak
 * pointer for each call, so the tool does not keep it alive between events.
 */
#include "framework/commands/clsSelPointTool.h"

#include "plotlayout/frmPlotLayout.h"
#include "util/ErrorHandling.h"
#include "util/MapGraphics.h"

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

constexpr Symbol kMarker{.color = {0, 155, 0}, .size = 12};

}  // namespace

clsSelPointTool::clsSelPointTool() : Command(kTexts) {}

// Tests for the extension itself, since Context would throw without one.
bool clsSelPointTool::Enabled() const { return extension() && extension()->SelToolEnabled; }

void clsSelPointTool::OnClick() {
  Trap(kModule, "ICommand_OnClick", [&] {
    Context().application.statusBar().SetMessage("Click on new location to select point...");
    MirrorState(&frmPlotLayout::imgButtonUp_Click);
  });
}

void clsSelPointTool::OnMouseDown(int, int, int x, int y) {
  Trap(kModule, "ITool_OnMouseDown", [&] {
    MapDocument& document = Context().document;
    // Stored before the dialog is looked for, so the release finds a view even when no dialog took
    // the point.
    pressedView_ = &document.activeView;
    const Point point = pressedView_->ToMapPoint(x, y);
    if (!WriteAnchor(point)) return;
    // Deleting by name first leaves one marker, however often a point is picked.
    DeleteGraphicsByName(document, kAnchorMarkerName);
    Graphic_MakeFromGeometry(document, point, kAnchorMarkerName, kMarker);
  });
}

void clsSelPointTool::OnMouseMove(int button, int, int x, int y) {
  Trap(kModule, "ITool_OnMouseMove", [&] {
    if (button == kLeftButton) WriteAnchor(Context().document.activeView.ToMapPoint(x, y));
  });
}

void clsSelPointTool::OnMouseUp(int, int, int x, int y) {
  Trap(kModule, "ITool_OnMouseUp", [&] {
    // Deactivate clears the view, so a release after it needs a new press first.
    if (!pressedView_) {
      throw Error(ErrorNumber::kObjectMissing, "A mouse button was released without a press.");
    }
    WriteAnchor(pressedView_->ToMapPoint(x, y));
  });
}

bool clsSelPointTool::Deactivate() {
  Trap(kModule, "ITool_Deactivate", [&] {
    pressedView_ = nullptr;
    MirrorState(&frmPlotLayout::imgButtonDown_Click);
  });
  return true;
}

std::shared_ptr<frmPlotLayout> clsSelPointTool::Dialog() const {
  return Context().extension.PlotLayoutForm.lock();
}

bool clsSelPointTool::WriteAnchor(const Point& point) const {
  // The locked pointer keeps the dialog alive until the coordinates are written.
  const auto dialog = Dialog();
  if (!dialog) return false;
  dialog->AnchorX = point.x;
  dialog->AnchorY = point.y;
  dialog->WriteAnchorCoordinates();
  return true;
}

void clsSelPointTool::MirrorState(void (frmPlotLayout::*button)()) const {
  const auto dialog = Dialog();
  if (!dialog) return;
  // Has to be set before the handler runs, as it tells the handler to leave the current tool
  // alone.
  dialog->InitializingForm = true;
  (*dialog.*button)();
  dialog->InitializingForm = false;
}

}  // namespace vantorel
