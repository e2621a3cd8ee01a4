/*
 * Sets the dialog's fonts on construction and, in a separate call, ties its controls to the
 * window's edges.
 */
#include "transfer/TransferDesign.h"

#include "framework/DialogSupport.h"

namespace vantorel {

TransferDesign::TransferDesign()
    : ToolDialog(kModule, "  Import Stand ID Parameters:", {5250, 5340}) {
  lblToolVersion.SetFont(kToolVersionFont);
  // In the usual font the clone prompt would be cut off.
  for (ComboBox* list : {&cbxExistingPointLayer, &cbxExistingIDField})
    list->SetFont({.points = 7.5});
}

void TransferDesign::AnchorControls() {
  using enum AnchorType;
  // The first anchor governs the horizontal and the second the vertical: the buttons keep their
  // distance from the left and move with the bottom edge.
  anchors_.SetAnchors({&cmdCancel, &cmdManual, &cmdOK}, kFixed, kFarEdge);
  anchors_.SetAnchors({&imgBackTop}, kStretch, kStretch);
  anchors_.SetAnchors({&imgBackBottom}, kStretch, kFarEdge);
  anchors_.SetAnchors({&imgCornerBars}, kFarEdge, kFarEdge);
  anchors_.SetAnchors({&lblFields, &lblLayer, &lblStandID}, kCenter, kFixed);
  anchors_.SetAnchors({&cbxStandID}, kProportional, kFixed);
  // The lists take up the added height together with the panel behind them, while the controls
  // below move down, so that the two groups do not overlap.
  anchors_.SetAnchors({&lbxFields, &lbxLayers}, kProportional, kStretch);
  anchors_.SetAnchors({&txtMessage}, kStretch, kFixed);
  anchors_.SetAnchors({&lblPlotLayer, &lblPlotStandIDField}, kCenter, kFarEdge);
  anchors_.SetAnchors({&cbxExistingPointLayer, &cbxExistingIDField}, kProportional, kFarEdge);
  anchors_.SetAnchors({&lblToolVersion}, kFixed, kFarEdge);
  anchors_.SetForm(*this);
}

}  // namespace vantorel
