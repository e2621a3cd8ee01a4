#pragma once

#include "framework/AnchorObjectList.h"
#include "framework/ToolDialog.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"

namespace vantorel {

/// The waypoint converter's dialog as it is drawn: every control with its place in twips, in tab
/// order, and how it follows the window's size. It knows nothing of what they do.
class WaypointDesign : public ToolDialog {
  static constexpr Alignment kCentered = Alignment::kCenter;

 public:
  // First, and so lowest: it stays where it is, and an enlarged window's panels cover it.
  Label lblToolVersion{*this, "lblToolVersion", {75, 6210, 450, 165}};

  // Which layer and fields.
  Image imgBackTop{*this, "imgBackTop", {30, 15, 5220, 4530}, kPanelPicture};
  MultiLineTextBox txtMessage{*this, "txtMessage", {75, 75, 5115, 960}};
  Label lblLayer{*this, "lblLayer", {420, 1095, 1710, 195}, "-- Select Point Layer --", kCentered};
  ListBox lbxLayers{*this, "lbxLayers", {75, 1305, 2400, 3180}};
  Label lblFields{
      *this, "lblFields", {3015, 1095, 1695, 195}, "-- Select Plot ID Field --", kCentered};
  ListBox lbxFields{*this, "lbxFields", {2595, 1305, 2535, 840}};
  Label lblStandID{
      *this, "lblStandID", {2970, 2250, 1785, 195}, "-- Select Stand ID Field --", kCentered};
  ListBox lbxStandFields{*this, "lbxStandFields", {2595, 2460, 2535, 840}};
  Label lblElev{
      *this, "lblElev", {2955, 3405, 1815, 195}, "-- Select Elevation Field --", kCentered};
  ListBox lbxElevation{*this, "lbxElevation", {2595, 3615, 2535, 840}};

  // Which points. The progress box takes this section's place while OK checks them.
  Image imgBackMiddle{*this, "imgBackMiddle", {15, 4575, 5220, 705}, kPanelPicture};
  OptionButton optAll{*this, "optAll", {1020, 4680, 3375, 240}, "Convert All Records"};
  OptionButton optSel{*this, "optSel", {1020, 4980, 3315, 240}, "Convert Selected Records"};
  MultiLineTextBox txtProgress{*this, "txtProgress", imgBackMiddle.bounds()};

  // Which file.
  Image imgBackBottom{*this, "imgBackBottom", {15, 5295, 5220, 720}, kPanelPicture};
  Label lblOutputName{*this, "lblOutputName", {90, 5385, 1530, 195}, "Output Waypoint File:"};
  TextBox txtOutput{*this, "txtOutput", {105, 5595, 4425, 330}};
  CommandButton cmdGetWorkspace{*this, "cmdGetWorkspace", {4590, 5580, 555, 360}, kBrowsePicture};

  CommandButton cmdCancel{*this, "cmdCancel", {2100, 6060, 915, 345}, "Cancel"};
  CommandButton cmdManual{*this, "cmdManual", {3045, 6060, 915, 345}, "Manual"};
  CommandButton cmdOK{*this, "cmdOK", {3975, 6060, 915, 345}, "OK"};
  CommonDialog CommonDialog1;
  Image imgCornerBars{*this, "imgCornerBars", {5025, 6180, 225, 225}, kCornerBarsPicture};

 protected:
  static constexpr char kModule[] = "frmLayerID";

  /// Shows the progress box for as long as it lives, so that a failed check hides it too.
  class ProgressBox {
   public:
    explicit ProgressBox(WaypointDesign& dialog) : dialog_(dialog) { SetShown(true); }
    ProgressBox(const ProgressBox&) = delete;
    ProgressBox& operator=(const ProgressBox&) = delete;
    ~ProgressBox() { SetShown(false); }

    /// Repaints at once, without entering the message loop.
    void SetText(const std::string& text);

   private:
    void SetShown(bool shown);

    WaypointDesign& dialog_;
  };

  WaypointDesign();

  /// From now on the controls follow the window's size.
  void AnchorControls();

 private:
  AnchorObjectList anchors_;
};

}  // namespace vantorel
