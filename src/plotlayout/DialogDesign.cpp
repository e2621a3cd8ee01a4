/*
 * Finishes the drawn dialog with what the member declarations cannot express: fonts, tool tips,
 * keyboard focus and the places of controls that share a spot. The constructor runs once all
 * controls exist, and its layout step reads the bounds of placed controls to position their
 * partners. OK starts out disabled. Later, the ratio list can be moved to the row below another
 * control.
 */
#include "plotlayout/DialogDesign.h"

#include "framework/DialogSupport.h"

namespace vantorel {
namespace {

// In twips.
constexpr Size kClientSize{7650, 10215};
constexpr int kGap = 60;
constexpr int kCheckBoxGap = 45;
constexpr int kCaptionDrop = 75;

int RightOf(const Control& control) { return control.left() + control.width(); }
int BottomOf(const Control& control) { return control.top() + control.height(); }

void Place(Control& control, int left, int top) {
  control.Move({left, top, control.width(), control.height()});
}

// Takes over the corner but not the size, so partners may differ in width.
void PlaceOver(Control& control, const Control& partner) {
  Place(control, partner.left(), partner.top());
}

}  // namespace

PlotLayoutDesign::PlotLayoutDesign() : ToolDialog(kModule, {}, kClientSize, Border::kNone) {
  SetFonts();
  SetToolTips();
  LayOutSharedPlaces();
  for (Image* button : {&optOrientEnterOn, &optOrientEnterOff, &optOrientFieldOn,
                        &optOrientFieldOff, &imgButtonUp, &imgButtonDown}) {
    button->AcceptFocus();
  }
  cmdOK.SetEnabled(false);
}

// The label follows the list: if `above` ends at 3120, the list starts at 3180 and its label at
// 3255.
void PlotLayoutDesign::PlaceRatioListBelow(const Control& above) {
  cbxSpacingRatioOptions.SetTop(BottomOf(above) + kGap);
  lblSpacingRatio.SetTop(cbxSpacingRatioOptions.top() + kCaptionDrop);
}

void PlotLayoutDesign::SetFonts() {
  for (Label* heading : {&lblChoosePolygons, &lblSpacing, &lblGridOrientation, &lblBuffer,
                         &lblGridPointStartingNumber, &lblChoosePoints, &lblAnchorPoint}) {
    heading->SetFont({.points = 9, .bold = true});
  }
  for (Label* columnTitle : {&lblSelPolygon, &lblStandID, &lblAllSel1}) {
    columnTitle->SetFont({.points = 7.5});
  }
  lblToolVersion.SetFont(kToolVersionFont);
}

void PlotLayoutDesign::SetToolTips() {
  txtBuffer.SetToolTip("Value always represents distance in from edge of polygon");
  cmdGetWorkspace.SetToolTip("Browse for Output Table...");
  for (Image* button : {&imgButtonUp, &imgButtonDown}) {
    button->SetToolTip("Turn on Anchor Point tool");
  }
}

void PlotLayoutDesign::LayOutSharedPlaces() {
  PlaceOver(cbxPlotsField, txtNumPlots);
  // Lines up the right and bottom edges, so the captions end at the same point even if their sizes
  // differ.
  Place(lblSelAttField, RightOf(lblEnterNumPoints) - lblSelAttField.width(),
        BottomOf(lblEnterNumPoints) - lblSelAttField.height());
  txtXSpacing.Move(cbxXSpacing.bounds());
  txtYSpacing.Move(cbxYSpacing.bounds());

  PlaceOver(optOrientFieldOff, optOrientFieldOn);
  PlaceOver(optOrientEnterOff, optOrientEnterOn);
  PlaceOver(cbxOrientationField, txtGridOrientation);
  // The list is drawn with no width and would stay invisible without this.
  cbxOrientationField.SetWidth(txtGridOrientation.width());

  PlaceOver(cbxExistingPointLayer, txtOutput);
  // Reads the place of the point layer list, so it must come after the line that sets it.
  Place(cbxExistingIDField, RightOf(cbxExistingPointLayer) + kGap, cbxExistingPointLayer.top());
  Place(chkGridStartAtHighest, txtOutput.left(), BottomOf(txtOutput) + kCheckBoxGap);

  // The list is set from the right edge of the panel, and its label then from the list, so the two
  // must stay in this order.
  Place(cbxAnchorLayer, RightOf(imgBack) - cbxAnchorLayer.width() - kGap,
        lblClickOnScreen.top() - kGap);
  Place(lblAnchorLayerOption, cbxAnchorLayer.left() - lblAnchorLayerOption.width() - kGap,
        lblClickOnScreen.top());
}

}  // namespace vantorel
