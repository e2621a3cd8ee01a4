#include "waypoints/DialogDesign.h"

#include <initializer_list>

#include "framework/DialogSupport.h"

namespace vantorel {
namespace {

constexpr Size kClientSize{5250, 6405};

}  // namespace

WaypointDesign::WaypointDesign()
    : ToolDialog(kModule, " VTRL Solo Waypoint Converter:", kClientSize) {
  lblToolVersion.SetFont(kToolVersionFont);
  cmdGetWorkspace.SetToolTip("Browse for Output Table...");
  txtProgress.SetFont({.family = "Courier New"});
  txtProgress.SetVisible(false);
}

void WaypointDesign::AnchorControls() {
  const auto anchor = [&](std::initializer_list<Control*> controls, AnchorType horizontal,
                          AnchorType vertical) {
    for (Control* control : controls) anchors_.Item(*control).SetAnchors(horizontal, vertical);
  };
  using enum AnchorType;
  anchor({&cmdCancel, &cmdManual, &cmdOK}, kFixed, kFarEdge);
  anchor({&imgBackTop}, kStretch, kStretch);
  anchor({&imgCornerBars}, kFarEdge, kFarEdge);
  anchor({&lblFields}, kCenter, kFixed);
  anchor({&lblStandID, &lblElev}, kCenter, kFarEdge);
  anchor({&lblLayer}, kCenter, kFixed);
  anchor({&lbxFields}, kProportional, kStretch);
  anchor({&lbxStandFields, &lbxElevation}, kProportional, kFarEdge);
  anchor({&lbxLayers}, kProportional, kStretch);
  anchor({&txtMessage}, kStretch, kFixed);
  anchor({&imgBackMiddle}, kStretch, kFarEdge);
  anchor({&optAll, &optSel}, kCenter, kFarEdge);
  anchor({&imgBackBottom}, kStretch, kFarEdge);
  anchor({&lblOutputName}, kFixed, kFarEdge);
  anchor({&txtOutput}, kStretch, kFarEdge);
  anchor({&cmdGetWorkspace}, kFarEdge, kFarEdge);
  anchors_.SetForm(*this);
}

void WaypointDesign::ProgressBox::SetText(const std::string& text) {
  dialog_.txtProgress.SetText(text);
  dialog_.txtProgress.Refresh();
}

void WaypointDesign::ProgressBox::SetShown(bool shown) {
  dialog_.optAll.SetVisible(!shown);
  dialog_.optSel.SetVisible(!shown);
  dialog_.imgBackMiddle.SetVisible(!shown);
  dialog_.txtProgress.Move(dialog_.imgBackMiddle.bounds());
  dialog_.txtProgress.SetText({});
  dialog_.txtProgress.SetVisible(shown);
  dialog_.Refresh();
}

}  // namespace vantorel
