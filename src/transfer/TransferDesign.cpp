#include "transfer/TransferDesign.h"

#include <initializer_list>

#include "framework/DialogSupport.h"

namespace vantorel {

TransferDesign::TransferDesign()
    : ToolDialog(kModule, "  Import Stand ID Parameters:", {5250, 5340}) {
  lblToolVersion.SetFont(kToolVersionFont);
}

void TransferDesign::AnchorControls() {
  const auto anchor = [&](std::initializer_list<Control*> controls, AnchorType horizontal,
                          AnchorType vertical) {
    for (Control* control : controls) anchors_.Item(*control).SetAnchors(horizontal, vertical);
  };
  using enum AnchorType;
  anchor({&cmdCancel, &cmdManual, &cmdOK}, kFixed, kFarEdge);
  anchor({&imgBackTop}, kStretch, kStretch);
  anchor({&imgBackBottom}, kStretch, kFarEdge);
  anchor({&imgCornerBars}, kFarEdge, kFarEdge);
  anchor({&lblFields, &lblLayer, &lblStandID}, kCenter, kFixed);
  anchor({&cbxStandID}, kProportional, kFixed);
  anchor({&lbxFields, &lbxLayers}, kProportional, kStretch);
  anchor({&txtMessage}, kStretch, kFixed);
  anchor({&lblPlotLayer, &lblPlotStandIDField}, kCenter, kFarEdge);
  anchor({&cbxExistingPointLayer, &cbxExistingIDField}, kProportional, kFarEdge);
  anchor({&lblToolVersion}, kFixed, kFarEdge);
  anchors_.SetForm(*this);
}

}  // namespace vantorel
