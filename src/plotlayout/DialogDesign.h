/*
 * Declares the controls as public members, each constructed with its place, so that the dialog's
 * handlers and checks can use them by name. Places are written in pixels and converted to twips by
 * small helpers. Several controls share one spot because they serve different choices of the user;
 * those are drawn with a size at most and are placed by the constructor. Since members are
 * constructed in the order of their declaration, moving one also changes the tab order.
 */
#pragma once

#include "framework/ToolDialog.h"
#include "platform/forms/Controls.h"

namespace vantorel {

/// The plot layout dialog as it is drawn: every control with its place, caption and picture, in tab
/// order. It knows nothing of what they do.
class PlotLayoutDesign : public ToolDialog {
  /// The design is drawn in pixels.
  static constexpr Bounds At(int left, int top, int width, int height) {
    // All four numbers are scaled alike, so sizes in the declarations can be added up in pixels.
    // Code that runs later, such as LayOutSharedPlaces, works in twips.
    return {left * kTwipsPerPixel, top * kTwipsPerPixel, width * kTwipsPerPixel,
            height * kTwipsPerPixel};
  }
  // One height for lists and text boxes keeps a row level. The labels beside them are lower and
  // mostly start a few pixels further down, as with 186 for a box and 191 for its label.
  static constexpr Bounds Box(int left, int top, int width) { return At(left, top, width, 22); }
  static constexpr Bounds Line(int left, int top, int width) { return At(left, top, width, 14); }
  static constexpr Bounds Tick(int left, int top) { return At(left, top, 16, 16); }
  /// Only a size: LayOutSharedPlaces puts the control where its partner is.
  static constexpr Bounds Unplaced(int width, int height) { return At(0, 0, width, height); }
  static constexpr Alignment kRight = Alignment::kRight;

  static inline const Picture kOptionOn{"option-on.png"};
  static inline const Picture kOptionOff{"option-off.png"};

 public:
  // Which stands.
  Image imgStands{*this, "imgStands", At(5, 5, 500, 127), kPanelPicture};
  Label lblChoosePolygons{*this, "lblChoosePolygons", Line(13, 10, 200), "Choose Polygons"};
  Label lblSelPolygon{*this, "lblSelPolygon", Line(13, 29, 152), "-- Select Stand Polygon Layer --",
                      Alignment::kCenter};
  // The position of an entry is used directly for pPolygonLayers, so the list may hold nothing but
  // layers, in that order.
  ListBox lbxPolygons{*this, "lbxPolygons", At(13, 45, 152, 79)};
  Label lblStandID{*this, "lblStandID", Line(171, 29, 121), "-- Select Stand ID Field --",
                   Alignment::kCenter};
  ListBox lbxStandFields{*this, "lbxStandFields", At(171, 45, 121, 79)};
  Label lblAllSel1{*this, "lblAllSel1", Line(302, 29, 195),
                   "Generate Cruise Grid on Which Stands?"};
  OptionButton optAll{*this, "optAll", Tick(302, 49)};
  // Drawn without a caption, as is lblSelected below, so the text has to be set at run time.
  Label lblAll{*this, "lblAll", Line(320, 51, 176)};
  OptionButton optSel{*this, "optSel", Tick(302, 70)};
  Label lblSelected{*this, "lblSelected", Line(320, 72, 176)};

  // The spacing: its method and units, and three rows whose contents go by the method.
  Image imgSpacing{*this, "imgSpacing", At(5, 137, 500, 131), kPanelPicture};
  Label lblSpacing{*this, "lblSpacing", Line(13, 142, 200), "Spacing and # of Plots"};
  // ReadSpacing turns the position of the entry into a SpacingMethod, so the entries must keep the
  // order of that enum.
  ComboBox cbxPlotsOption{*this, "cbxPlotsOption", Box(13, 160, 267)};
  Label lblChooseUnits{*this, "lblChooseUnits", Line(286, 165, 106), "Choose Units", kRight};
  // The checks pass on the text of the entry and not its position, so a change of wording changes
  // the parameters of a run.
  ComboBox cbxUnits{*this, "cbxUnits", Box(398, 160, 99)};
  // Shares its line with lblXSpacing: both start at 13, 191 and have the same width. Showing both
  // at once would print one over the other.
  Label lblEnterNumPoints{*this, "lblEnterNumPoints", Line(13, 191, 267),
                          "Enter Number of Points per Stand Polygon:", kRight};
  TextBox txtNumPlots{*this, "txtNumPlots", Box(286, 186, 73)};
  Label lblSelAttField{*this, "lblSelAttField", Unplaced(267, 14),
                       "Select Attribute Field Containing Plot Count::", kRight};
  // Its first entry has to be a prompt, since RequireField takes entry 0 as no choice. The same
  // holds for the two spacing lists, the orientation list and the list of ID fields.
  ComboBox cbxPlotsField{*this, "cbxPlotsField", Unplaced(211, 22)};
  Label lblXSpacing{*this, "lblXSpacing", Line(13, 191, 267), "X-Spacing (East-West)", kRight};
  // Has no size here because it takes the full bounds of cbxXSpacing. To move or widen the pair,
  // change the list alone; txtYSpacing follows cbxYSpacing in the same way.
  TextBox txtXSpacing{*this, "txtXSpacing", Unplaced(0, 0)};
  ComboBox cbxXSpacing{*this, "cbxXSpacing", Box(286, 186, 165)};
  Label lblXUnits{*this, "lblXUnits", Line(457, 191, 40), "Chains"};
  Label lblYSpacing{*this, "lblYSpacing", Line(13, 217, 267), "Y-Spacing (North-South)", kRight};
  TextBox txtYSpacing{*this, "txtYSpacing", Unplaced(0, 0)};
  ComboBox cbxYSpacing{*this, "cbxYSpacing", Box(286, 212, 165)};
  Label lblYUnits{*this, "lblYUnits", Line(457, 217, 40), "Chains"};
  Label lblSpacingRatio{*this, "lblSpacingRatio", Line(13, 217, 267), "Spacing Ratio (X:Y)",
                        kRight};
  // This is a starting place on the second row, which PlaceRatioListBelow changes together with
  // the label. The boxes for the user's own ratio stay on the third row, at 238.
  ComboBox cbxSpacingRatioOptions{*this, "cbxSpacingRatioOptions", Box(286, 212, 211)};
  Label lblRatio{*this, "lblRatio", Line(163, 241, 117), "User-Defined Ratio:  X =", kRight};
  TextBox txtXRatio{*this, "txtXRatio", Box(286, 238, 73)};
  Label lblRatio2{*this, "lblRatio2", Line(365, 241, 31), "to Y ="};
  TextBox txtYRatio{*this, "txtYRatio", Box(398, 238, 73)};
  Label lblRatio3{*this, "lblRatio3", Line(475, 241, 26), "units"};

  // The orientation. Its two options are pictures, since the form's option buttons are one group.
  Image imgOrientation{*this, "imgOrientation", At(5, 273, 500, 65), kPanelPicture};
  Label lblGridOrientation{*this, "lblGridOrientation", Line(13, 278, 200), "Grid Orientation"};
  Image optOrientEnterOn{*this, "optOrientEnterOn", At(13, 298, 14, 14), kOptionOn};
  // Lies exactly on its "on" picture, so a change of state is a matter of which of the two is
  // visible.
  Image optOrientEnterOff{*this, "optOrientEnterOff", Unplaced(14, 14), kOptionOff};
  Label lblOrientConstant{*this, "lblOrientConstant", Line(31, 299, 150), "Enter Constant Value"};
  Image optOrientFieldOn{*this, "optOrientFieldOn", At(13, 316, 14, 14), kOptionOn};
  Image optOrientFieldOff{*this, "optOrientFieldOff", Unplaced(14, 14), kOptionOff};
  Label lblOrientField{*this, "lblOrientField", Line(31, 317, 150), "Value from Stand Attribute"};
  Label lblGridValue{*this, "lblGridValue", Line(286, 292, 211), "Orientation (CW from North)"};
  TextBox txtGridOrientation{*this, "txtGridOrientation", Box(286, 308, 120)};
  // Gets its width from txtGridOrientation, so a change to that box also changes this list.
  ComboBox cbxOrientationField{*this, "cbxOrientationField", Unplaced(0, 22)};
  Label lblDegrees{*this, "lblDegrees", Line(411, 313, 88), "Degrees (0 - 360)"};

  // The buffer and the first plot number, side by side.
  Image imgBuffer{*this, "imgBuffer", At(5, 343, 268, 69), kPanelPicture};
  Label lblBuffer{*this, "lblBuffer", Line(13, 348, 200), "Buffer Polygons"};
  Label lblBufferVal{*this, "lblBufferVal", Line(13, 366, 252),
                     "Buffer Distance from Stand Boundary"};
  TextBox txtBuffer{*this, "txtBuffer", Box(13, 382, 147)};
  ComboBox cbxBufferUnits{*this, "cbxBufferUnits", Box(166, 382, 99)};
  Image imgStartingNumber{*this, "imgStartingNumber", At(278, 343, 227, 69), kPanelPicture};
  Label lblGridPointStartingNumber{*this, "lblGridPointStartingNumber", Line(286, 348, 211),
                                   "Grid Point Starting Number"};
  Label lblStartingNumber{*this, "lblStartingNumber", Line(286, 366, 211), "Starting Number"};
  TextBox txtGridStartingNumber{*this, "txtGridStartingNumber", Box(286, 382, 120)};

  // Where the plots go.
  Image imgOutput{*this, "imgOutput", At(5, 417, 500, 111), kPanelPicture};
  Label lblChoosePoints{*this, "lblChoosePoints", Line(13, 422, 200), "Output Options"};
  Label lblNewOrExistingLayer{*this, "lblNewOrExistingLayer", Line(13, 444, 224),
                              "Create Cruise Points in:", kRight};
  ComboBox cbxCreatePointsIn{*this, "cbxCreatePointsIn", Box(243, 439, 254)};
  Label lblOutputName{*this, "lblOutputName", Line(13, 465, 484)};
  // The two lists for existing points take the place of this box, starting at its left edge. Their
  // widths of 226 and 254 and the gap between them have to fit the panel, which ends at 505.
  TextBox txtOutput{*this, "txtOutput", Box(13, 481, 454)};
  CommandButton cmdGetWorkspace{*this, "cmdGetWorkspace", Box(471, 481, 26), kBrowsePicture};
  ComboBox cbxExistingPointLayer{*this, "cbxExistingPointLayer", Unplaced(226, 22)};
  ComboBox cbxExistingIDField{*this, "cbxExistingIDField", Unplaced(254, 22)};
  // Follows txtOutput, but its label lblGridCheck has a fixed place. If the box moves, the label
  // must be moved by hand.
  CheckBox chkGridStartAtHighest{*this, "chkGridStartAtHighest", Unplaced(16, 16)};
  Label lblGridCheck{*this, "lblGridCheck", Line(31, 508, 290),
                     "Determine Grid Point Starting Number from Points Layer"};

  // The anchor point. `imgBack` lies behind the point's source and coordinates.
  Image imgAnchor{*this, "imgAnchor", At(5, 533, 500, 116), kPanelPicture};
  Label lblAnchorPoint{*this, "lblAnchorPoint", Line(13, 538, 200), "Anchor Point"};
  CheckBox chkApplyAnchor{*this, "chkApplyAnchor", Tick(13, 558)};
  Label lblForceGrid{*this, "lblForceGrid", Line(31, 560, 210),
                     "Force Grid to go through a specified point?"};
  ComboBox cbxAnchorOption{*this, "cbxAnchorOption", Box(242, 555, 260)};
  Image imgBack{*this, "imgBack", At(13, 582, 484, 59), kPanelPicture};
  Label lblClickOnScreen{*this, "lblClickOnScreen", At(16, 592, 228, 14),
                         "Use Vantorel Selection Tool to click on screen:", kRight};
  // Has the same bounds as imgButtonDown. MirrorAnchorTool shows one of the two, and neither while
  // lblClickOnScreen is hidden.
  Image imgButtonUp{*this, "imgButtonUp", At(248, 586, 26, 26), Picture{"anchor-tool-off.png"}};
  Image imgButtonDown{*this, "imgButtonDown", At(248, 586, 26, 26), Picture{"anchor-tool-on.png"}};
  // The caption is more than text: cbxAnchorLayer_Click rewrites it, and ReadLayerAnchor looks for
  // the word "selected" in it to word its advice. Keep that word in step with both.
  Label lblAnchorLayerOption{*this, "lblAnchorLayerOption", Unplaced(200, 14),
                             "Use first selected point in", kRight};
  ComboBox cbxAnchorLayer{*this, "cbxAnchorLayer", Unplaced(245, 22)};
  Label lblX{*this, "lblX", Line(221, 620, 26), "X = ", kRight};
  // Serves both sources of the anchor. It holds a map coordinate when the user clicks or types,
  // and a coordinate in the layer's own system when a layer is chosen.
  TextBox txtAnchorX{*this, "txtAnchorX", Box(248, 615, 108)};
  Label lblY{*this, "lblY", Line(358, 620, 26), "Y = ", kRight};
  TextBox txtAnchorY{*this, "txtAnchorY", Box(385, 615, 108)};

  Label lblToolVersion{*this, "lblToolVersion", Line(13, 661, 200)};
  // The three buttons are 80 wide with 6 between them, and the last ends at 425 + 80 = 505, level
  // with the right edge of the panels.
  CommandButton cmdManual{*this, "cmdManual", At(253, 654, 80, 24), "Manual"};
  CommandButton cmdCancel{*this, "cmdCancel", At(339, 654, 80, 24), "Cancel"};
  CommandButton cmdOK{*this, "cmdOK", At(425, 654, 80, 24), "OK"};

 protected:
  // A compile-time constant, so the constructor can hand it to ToolDialog before any member of
  // this class exists.
  static constexpr char kModule[] = "frmPlotLayout";

  // Protected, so the design can be created only as the base of a dialog that gives the controls
  // their behaviour.
  PlotLayoutDesign();

  /// Puts the ratio list on the row below `above`, so that no spacing method leaves a gap.
  void PlaceRatioListBelow(const Control& above);

 private:
  void SetFonts();
  void SetToolTips();
  // Each control drawn with Unplaced must get its place in here, or it stays in the upper left
  // corner of the form.
  void LayOutSharedPlaces();
};

}  // namespace vantorel
