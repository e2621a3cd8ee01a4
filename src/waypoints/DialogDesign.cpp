/*
 * Dresses the waypoint dialog: fonts and tool tip at construction, resizing rules in
 * AnchorControls, and the swap between the record options and the progress box. The box starts
 * hidden. ProgressBox shows it in place of the middle panel and later restores the options.
 */
#include "waypoints/DialogDesign.h"

#include "framework/DialogSupport.h"

namespace vantorel {
namespace {

// The corner picture ends exactly here, 5025 + 225 across and 6180 + 225 down, so both must change
// together.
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
  using enum AnchorType;
  anchors_.SetAnchors({&cmdCancel, &cmdManual, &cmdOK}, kFixed, kFarEdge);
  // Downwards, only this panel and the layer and plot ID lists upon it stretch; what lies lower
  // keeps to the bottom edge.
  anchors_.SetAnchors({&imgBackTop}, kStretch, kStretch);
  anchors_.SetAnchors({&imgCornerBars}, kFarEdge, kFarEdge);
  anchors_.SetAnchors({&lblFields}, kCenter, kFixed);
  anchors_.SetAnchors({&lblStandID, &lblElev}, kCenter, kFarEdge);
  anchors_.SetAnchors({&lblLayer}, kCenter, kFixed);
  anchors_.SetAnchors({&lbxFields}, kProportional, kStretch);
  anchors_.SetAnchors({&lbxStandFields, &lbxElevation}, kProportional, kFarEdge);
  anchors_.SetAnchors({&lbxLayers}, kProportional, kStretch);
  anchors_.SetAnchors({&txtMessage}, kStretch, kFixed);
  anchors_.SetAnchors({&imgBackMiddle}, kStretch, kFarEdge);
  anchors_.SetAnchors({&optAll, &optSel}, kCenter, kFarEdge);
  anchors_.SetAnchors({&imgBackBottom}, kStretch, kFarEdge);
  anchors_.SetAnchors({&lblOutputName}, kFixed, kFarEdge);
  anchors_.SetAnchors({&txtOutput}, kStretch, kFarEdge);
  anchors_.SetAnchors({&cmdGetWorkspace}, kFarEdge, kFarEdge);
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
  // The box has no anchors of its own, so it takes the panel's bounds as resizing has left them.
  dialog_.txtProgress.Move(dialog_.imgBackMiddle.bounds());
  dialog_.txtProgress.SetText({});
  dialog_.txtProgress.SetVisible(shown);
  dialog_.Refresh();
}

}  // namespace vantorel
