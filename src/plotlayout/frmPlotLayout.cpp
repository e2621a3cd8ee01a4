// The dialog's life, from its loading to its unloading, and the state of its OK button.

#include "plotlayout/frmPlotLayout.h"

#include <algorithm>
#include <memory>

#include "framework/DialogSupport.h"
#include "platform/os/Numbers.h"
#include "plotlayout/PlotLayoutFunctions.h"

namespace vantorel {
namespace {

// In twips.
constexpr int kFrameWidth = 7740;
constexpr int kBottomMargin = 45;

// Entry 0 is the prompt, so a real field starts at index 1.
bool HasField(const ListControl& listWithPrompt) { return listWithPrompt.index() > 0; }
bool HasText(const TextBox& box) { return !box.text().empty(); }

}  // namespace

// The handlers are connected before Form_Load runs. Registering the form with the extension has to
// wait for ArcApplication, because shared_from_this does not work inside a constructor.
frmPlotLayout::frmPlotLayout() {
  ConnectStandSection();
  ConnectSpacingSection();
  ConnectOrientationAndBufferSections();
  ConnectOutputSection();
  ConnectAnchorSection();
  Connect(cmdManual.onClick, "cmdManual_Click", OpenManual);
  Connect(cmdCancel.onClick, "cmdCancel_Click", &frmPlotLayout::cmdCancel_Click);
  Connect(cmdOK.onClick, "cmdOK_Click", &frmPlotLayout::cmdOK_Click);
  Connect(onUnload, "Form_Unload", &frmPlotLayout::Form_Unload);
  Trap(kModule, "Form_Load", [&] { Form_Load(); });
}

void frmPlotLayout::ArcApplication(const ToolContext& context) {
  Trap(kModule, "ArcApplication", [&] {
    // Filling the lists may fire their handlers while the dialog is half built. The flag makes
    // CheckEnable return at once until the lists and texts are in place.
    InitializingForm = true;
    context_.emplace(context);
    extension().PlotLayoutForm = std::static_pointer_cast<frmPlotLayout>(shared_from_this());
    extension().ShouldContinue = false;
    extension().frmLayerIDReturn = nullptr;
    SetOutputLocation(ProposeOutputLocation(context));

    const MapDocument& document = context.document;
    // These vectors run parallel to the list entries, and a list's index is used directly to look
    // up its layer. Both point layer lists share pPointLayers, so its order must not change once
    // they are filled.
    pPolygonLayers = LayersOfShape(document.focusMap, GeometryType::kPolygon);
    pPointLayers = LayersOfShape(document.focusMap, GeometryType::kPoint);
    const int standLayer = ListLayers(lbxPolygons, pPolygonLayers,
                                      SelectedLayerName(document, GeometryType::kPolygon));
    const int pointLayer = ListLayers(cbxExistingPointLayer, pPointLayers,
                                      SelectedLayerName(document, GeometryType::kPoint));
    ListLayers(cbxAnchorLayer, pPointLayers, {});
    FillOptionLists();
    RestoreSpacingTexts();
    // Cleared before the selections below, so that the changes they cause can set the state of OK.
    InitializingForm = false;

    ShowUnknownStandCounts();
    // Without a selected polygon layer the first one is taken, whereas the point layer list gets
    // its index unchanged.
    if (!pPolygonLayers.empty()) lbxPolygons.SetIndex(std::max(standLayer, 0));
    cbxExistingPointLayer.SetIndex(pointLayer);
    RestoreChoices();
    ImplementAnchorChoice();
  });
}

// The height follows from the lower edge of the OK button plus the margin and the window's
// decoration, all in twips until the division. At 15 twips per pixel the width of 7740 would be
// 516 pixels.
void frmPlotLayout::Form_Load() {
  const int clientBottom = cmdOK.top() + cmdOK.height() + kBottomMargin;
  frame_.Resize(kFrameWidth / kTwipsPerPixel,
                (clientBottom + kWindowDecoration.height) / kTwipsPerPixel);
  frame_.CenterAt(1.0 / 2);
  lblToolVersion.SetCaption(ToolVersionCaption());
}

// The form may be unloaded without ever having been given a context, and then it was never
// registered. After an OK the pointer has already been reset, and a second reset does nothing.
void frmPlotLayout::Form_Unload() {
  if (context_) extension().PlotLayoutForm.reset();
  pPolygonLayers.clear();
  pPointLayers.clear();
}

// Layers are read again before the checks, so that ReadParameters judges their present state. Up
// to the second return nothing has been stored and the dialog stays open for a correction.
void frmPlotLayout::cmdOK_Click() {
  if (!ReadChosenLayersAgain()) return;
  const std::optional<PlotLayoutParameters> parameters = ReadParameters();
  if (!parameters) return;

  // Settings and field names are kept before the run starts, and so do not depend on how it ends.
  StoreSettings(*parameters);
  RememberChosenFields();
  extension().ShouldContinue = true;
  extension().frmPlotLayoutReturn = std::make_shared<const PlotLayoutParameters>(*parameters);

  // The run yields to the message loop; neither the user nor the anchor tool may reach in.
  extension().PlotLayoutForm.reset();
  SetEnabled(false);
  SwitchAnchorToolOff();
  // The run has finished when this returns, so the local parameters outlive it. Only then is the
  // shared copy dropped and the form unloaded.
  GeneratePlotLayout(context(), *parameters);

  extension().frmPlotLayoutReturn = nullptr;
  Unload();
}

// Collects only layers that the present choices use: an existing output layer counts only while
// that option is shown, and an anchor layer only when the anchor is not clicked on the screen. A
// layer with two roles is read twice. The first failure stops the reading, so the user gets one
// message.
bool frmPlotLayout::ReadChosenLayersAgain() {
  std::vector<FeatureLayer*> chosen;
  if (HasEntry(lbxPolygons)) chosen.push_back(pPolygonLayers.at(lbxPolygons.index()).get());
  if (Shows(cbxCreatePointsIn, OutputOption::kExisting) && HasEntry(cbxExistingPointLayer)) {
    chosen.push_back(pPointLayers.at(cbxExistingPointLayer.index()).get());
  }
  const bool anchorsOnLayer =
      chkApplyAnchor.value() && !Shows(cbxAnchorOption, AnchorSelectionOption::kClickOnScreen);
  if (anchorsOnLayer && HasEntry(cbxAnchorLayer)) {
    chosen.push_back(pPointLayers.at(cbxAnchorLayer.index()).get());
  }
  return std::ranges::all_of(chosen, [](FeatureLayer* layer) { return ReadLayerAgain(*layer); });
}

void frmPlotLayout::cmdCancel_Click() {
  extension().ShouldContinue = false;
  extension().frmPlotLayoutReturn = nullptr;
  Unload();
}

// Mostly tests whether something is filled in, not whether it makes sense: "abc" as a buffer with
// a unit chosen enables OK, and the checks behind OK deal with it. An empty buffer box needs no
// unit. The anchor boxes must already hold numbers, but only while the anchor is applied.
void frmPlotLayout::CheckEnable() {
  if (InitializingForm) return;
  NestedTrap(kModule, "CheckEnable", [&] {
    const bool stands =
        HasEntry(lbxPolygons) && HasEntry(lbxStandFields) && (optAll.value() || optSel.value());
    const bool orientation =
        HasText(txtGridOrientation) || (booOrientFromField && HasField(cbxOrientationField));
    const bool buffer = !HasText(txtBuffer) || HasEntry(cbxBufferUnits);
    const bool anchor =
        !chkApplyAnchor.value() || (IsNumeric(txtAnchorX.text()) && IsNumeric(txtAnchorY.text()));
    cmdOK.SetEnabled(stands && HasEntry(cbxUnits) && SpacingIsComplete() && orientation && buffer &&
                     OutputIsComplete() && anchor);
  });
}

// A field list that still shows its prompt counts: OK then says what is missing.
bool frmPlotLayout::SpacingIsComplete() const {
  const bool ratio =
      UsesUserRatio() ? HasText(txtXRatio) && HasText(txtYRatio) : HasEntry(cbxSpacingRatioOptions);
  // The list's index is taken as the method's code, so the entries must stay in the order of
  // SpacingMethod. An index that matches no method, such as -1, falls through to false.
  switch (SpacingMethod{cbxPlotsOption.index()}) {
    case SpacingMethod::kCount: return ratio && HasText(txtNumPlots);
    case SpacingMethod::kCountField: return ratio && HasEntry(cbxPlotsField);
    case SpacingMethod::kSpacing: return HasText(txtXSpacing) && HasText(txtYSpacing);
    case SpacingMethod::kSpacingFields: return HasEntry(cbxXSpacing) && HasEntry(cbxYSpacing);
  }
  return false;
}

// A new output needs only its text. An existing one needs a real ID field, not the prompt, and a
// starting number unless numbering goes on from the highest.
bool frmPlotLayout::OutputIsComplete() const {
  if (Shows(cbxCreatePointsIn, OutputOption::kNew)) return HasText(txtOutput);
  return HasEntry(cbxExistingPointLayer) && HasField(cbxExistingIDField) &&
         (chkGridStartAtHighest.value() || HasText(txtGridStartingNumber));
}

// The handler keeps a reference to the control, which must therefore live as long as the
// connection, as the form's own controls do.
void frmPlotLayout::ConnectPlain(Control& control, Handler& event, const char* name) {
  Connect(event, name, [this, &control] {
    ClearMark(control);
    CheckEnable();
  });
}

// The filter gets the key by reference and can change it before the box does. The name is kept as
// a bare pointer, so pass a string literal.
void frmPlotLayout::ConnectFilter(TextBox& box, const char* name, KeyFilter filter) {
  box.onKeyPress = [&box, name, filter](int& keyAscii) {
    Trap(kModule, name, [&] { filter(keyAscii, box); });
  };
}

void frmPlotLayout::Show(std::initializer_list<Control*> controls, bool visible) {
  for (Control* control : controls) control->SetVisible(visible);
}

void frmPlotLayout::Enable(std::initializer_list<Control*> controls, bool enabled) {
  for (Control* control : controls) control->SetEnabled(enabled);
}

}  // namespace vantorel
