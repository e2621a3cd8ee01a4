/*
 * Lays out the dialog as a set of control members, which attach themselves to the form through the
 * reference they are given. Members are constructed in the order of their declaration, so moving
 * one changes the tab order. The controls are public for the code that gives them behaviour, while
 * the protected constructor leaves the class usable as a base alone.
 */
#pragma once

#include "framework/AnchorObjectList.h"
#include "framework/ToolDialog.h"
#include "platform/forms/Controls.h"

namespace vantorel {

/// The stand ID transfer dialog as it is drawn: every control with its place in twips, in tab
/// order, and how it follows the window's size. It knows nothing of what they do.
class TransferDesign : public ToolDialog {
 public:
  // Places are left, top, width and height. This panel ends at 15 + 4140 = 4155, which leaves 30
  // twips before the lower one at 4185.
  Image imgBackTop{*this, "imgBackTop", {15, 15, 5220, 4140}, kPanelPicture};
  MultiLineTextBox txtMessage{*this, "txtMessage", {75, 75, 5055, 960}};
  Label lblLayer{
      *this, "lblLayer", {480, 1095, 1620, 195}, "-- Select Stand Layer --", Alignment::kCenter};
  ListBox lbxLayers{*this, "lbxLayers", {90, 1305, 2400, 2790}};
  Label lblStandID{*this,
                   "lblStandID",
                   {2977, 1095, 1770, 195},
                   "-- Select Stand ID Field --",
                   Alignment::kCenter};
  ComboBox cbxStandID{*this, "cbxStandID", {2595, 1305, 2535, 315}};
  Label lblFields{*this,
                  "lblFields",
                  {2745, 1785, 2235, 195},
                  "-- Additional Fields to Transfer --",
                  Alignment::kCenter};
  // Ends at 2010 + 2085 = 4095, level with lbxLayers at 1305 + 2790; a change to one needs the
  // same in the other.
  ListBox lbxFields{*this, "lbxFields", {2595, 2010, 2535, 2085}, ListBox::Selection::kMultiple};

  Image imgBackBottom{*this, "imgBackBottom", {15, 4185, 5220, 720}, kPanelPicture};
  Label lblPlotLayer{*this,
                     "lblPlotLayer",
                     {532, 4305, 1890, 195},
                     "-- Select Plot Point Layer --",
                     Alignment::kCenter};
  ComboBox cbxExistingPointLayer{*this, "cbxExistingPointLayer", {90, 4530, 2775, 315}};
  Label lblPlotStandIDField{*this,
                            "lblPlotStandIDField",
                            {3000, 4305, 2100, 195},
                            "-- Select Plot Stand ID Field --",
                            Alignment::kCenter};
  ComboBox cbxExistingIDField{*this, "cbxExistingIDField", {2925, 4530, 2250, 315}};

  Label lblToolVersion{*this, "lblToolVersion", {60, 5115, 450, 165}};
  CommandButton cmdCancel{*this, "cmdCancel", {2070, 4965, 900, 345}, "Cancel"};
  CommandButton cmdManual{*this, "cmdManual", {3000, 4965, 900, 345}, "Manual"};
  // The buttons are 900 wide with gaps of 30: cmdManual ends at 3900 and this one begins at 3930.
  CommandButton cmdOK{*this, "cmdOK", {3930, 4965, 900, 345}, "OK"};
  Image imgCornerBars{*this, "imgCornerBars", {5025, 5085, 225, 225}, kCornerBarsPicture};

 protected:
  static constexpr char kModule[] = "frmTransferStandIDs";

  TransferDesign();

  /// From the window's present size on.
  void AnchorControls();

 private:
  AnchorObjectList anchors_;
};

}  // namespace vantorel
