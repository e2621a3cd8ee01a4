// The point that the grid is forced through, and the map tool with which the user picks it.

#include "framework/DialogSupport.h"
#include "platform/os/Numbers.h"
#include "plotlayout/frmPlotLayout.h"
#include "util/ChosenFeatures.h"
#include "util/KeyFilters.h"

namespace vantorel {
namespace {

constexpr char kEmptyPointText[] = "<-- Empty Point -->";
constexpr Color kLayerXColor{232, 233, 232};
constexpr Color kLayerYColor{229, 230, 230};

// Both resolve about a millimetre.
constexpr int kDegreeDecimals = 8;
constexpr int kMapUnitDecimals = 3;

/// The first selected point, or else the first of all. Empty for a layer without features.
Point FirstPointOf(const FeatureLayer& layer) {
  const auto cursor = layer.featureClass().Search(ChosenFeatures(layer, /*doAll=*/false).query);
  const Feature* first = cursor->Next();
  return first ? AsPoint(first->shape) : Point{};
}

}  // namespace

void frmPlotLayout::ConnectAnchorSection() {
  Connect(chkApplyAnchor.onClick, "chkApplyAnchor_Click", &frmPlotLayout::ImplementAnchorChoice);
  Connect(lblForceGrid.onClick, "lblForceGrid_Click", &frmPlotLayout::ImplementAnchorChoice);
  Connect(cbxAnchorOption.onClick, "cbxAnchorOption_Click", &frmPlotLayout::cbxAnchorOption_Click);
  Connect(cbxAnchorLayer.onClick, "cbxAnchorLayer_Click", &frmPlotLayout::cbxAnchorLayer_Click);
  Connect(txtAnchorX.onChange, "txtAnchorX_Change", [this] { ReadAnchorBox(txtAnchorX, AnchorX); });
  Connect(txtAnchorY.onChange, "txtAnchorY_Change", [this] { ReadAnchorBox(txtAnchorY, AnchorY); });
  ConnectFilter(txtAnchorX, "txtAnchorX_KeyPress", CheckNumericReal);
  ConnectFilter(txtAnchorY, "txtAnchorY_KeyPress", CheckNumericReal);
  imgButtonUp.onClick = [this] { imgButtonUp_Click(); };
  imgButtonDown.onClick = [this] { imgButtonDown_Click(); };
}

void frmPlotLayout::ImplementAnchorChoice() {
  Trap(kModule, "ImplementAnchorChoice", [&] {
    const bool forced = chkApplyAnchor.value();
    const bool onScreen = Shows(cbxAnchorOption, AnchorSelectionOption::kClickOnScreen);
    Show({&cbxAnchorOption, &imgBack, &lblX, &txtAnchorX, &lblY, &txtAnchorY}, forced);
    Show({&lblClickOnScreen}, forced && onScreen);
    Show({&lblAnchorLayerOption, &cbxAnchorLayer}, forced && !onScreen);
    SwitchAnchorToolOff();
    CheckEnable();
  });
}

void frmPlotLayout::cbxAnchorOption_Click() {
  ClearMark(cbxAnchorOption);
  if (cbxAnchorOption.visible()) {
    const bool onScreen = Shows(cbxAnchorOption, AnchorSelectionOption::kClickOnScreen);
    if (onScreen) LetGoOfAnchorLayer();
    txtAnchorX.SetBackColor(onScreen ? kWhite : kLayerXColor);
    txtAnchorY.SetBackColor(onScreen ? kWhite : kLayerYColor);
  }
  ImplementAnchorChoice();
}

// Coordinates must never be read in another system than the one that they came from.
void frmPlotLayout::LetGoOfAnchorLayer() {
  if (!HasEntry(cbxAnchorLayer)) return;
  const FeatureLayer& layer = *pPointLayers.at(cbxAnchorLayer.index());
  cbxAnchorLayer.SetIndex(ListControl::kNoEntry);
  if (!SameCoordinateSystem(layer.featureClass().spatialReference(),
                            context().document.focusMap.spatialReference)) {
    txtAnchorX.SetText({});
    txtAnchorY.SetText({});
  }
}

void frmPlotLayout::cbxAnchorLayer_Click() {
  ClearMark(cbxAnchorLayer);
  const FeatureLayer& layer = *pPointLayers.at(cbxAnchorLayer.index());
  lblAnchorLayerOption.SetCaption(layer.selection().empty() ? "Use first point in"
                                                            : "Use first selected point in");
  // The earlier coordinates go first: were reading to fail, they would pass for this layer's.
  txtAnchorX.SetText(kEmptyPointText);
  txtAnchorY.SetText(kEmptyPointText);
  const Point point = FirstPointOf(layer);
  if (!point.IsEmpty()) ShowCoordinates(point.xy(), layer.featureClass().spatialReference());
  CheckEnable();
}

void frmPlotLayout::WriteAnchorCoordinates() {
  Trap(kModule, "WriteAnchorCoordinates", [&] {
    ShowCoordinates({AnchorX, AnchorY}, context().document.focusMap.spatialReference);
  });
}

void frmPlotLayout::ShowCoordinates(XY position, const SpatialReferencePtr& system) {
  const int decimals = IsGeographic(system) ? kDegreeDecimals : kMapUnitDecimals;
  txtAnchorX.SetText(FixedText(position.x, decimals));
  txtAnchorY.SetText(FixedText(position.y, decimals));
}

void frmPlotLayout::ReadAnchorBox(TextBox& box, double& coordinate) {
  ClearMark(box);
  coordinate = ParseNumber(box.text()).value_or(coordinate);
  CheckEnable();
}

void frmPlotLayout::imgButtonUp_Click() {
  Trap(kModule, "imgButtonUp_Click", [&] {
    MirrorAnchorTool(/*on=*/true);
    if (!InitializingForm) SetCurrentTool(AnchorTool());
  });
}

void frmPlotLayout::imgButtonDown_Click() {
  Trap(kModule, "imgButtonDown_Click", [&] {
    MirrorAnchorTool(/*on=*/false);
    if (!InitializingForm) SetCurrentTool(nullptr);
  });
}

void frmPlotLayout::SwitchAnchorToolOff() {
  MirrorAnchorTool(/*on=*/false);
  CommandItem* const current = context().application.currentTool();
  SetCurrentTool(current == AnchorTool() ? nullptr : current);
}

// The tool also reports to a dialog whose anchor comes from elsewhere, where no button may appear.
// A button pressed from the keyboard hands the focus to the one that takes its place.
void frmPlotLayout::MirrorAnchorTool(bool on) {
  booAnchorToolOn = on;
  extension().SelToolEnabled = on;
  const bool focused = imgButtonUp.HasFocus() || imgButtonDown.HasFocus();
  imgButtonDown.SetVisible(lblClickOnScreen.visible() && booAnchorToolOn);
  imgButtonUp.SetVisible(lblClickOnScreen.visible() && !booAnchorToolOn);
  if (focused) (on ? imgButtonDown : imgButtonUp).SetFocus();
}

void frmPlotLayout::SetCurrentTool(CommandItem* tool) const {
  context().application.SetCurrentTool(tool);
  if (const CommandItem* anchorTool = AnchorTool()) anchorTool->Refresh();
}

CommandItem* frmPlotLayout::AnchorTool() const {
  return context().document.commandBars.Find(kSelPointToolProgId);
}

}  // namespace vantorel
