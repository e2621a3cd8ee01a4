#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FieldNameHistory.h"
#include "framework/ToolContext.h"
#include "plotlayout/DialogDesign.h"
#include "plotlayout/OutputLocation.h"
#include "plotlayout/PlotLayoutParameters.h"
#include "util/ErrorHandling.h"
#include "util/TypeSelectors.h"

namespace vantorel {

/// The plot layout dialog. It stays open beside the map, and its OK runs the layout itself.
///
/// Create it with std::make_shared, give it its context, then make its frame visible. It holds the
/// layers that it lists, so they may leave the map meanwhile. No public operation throws.
class frmPlotLayout final : public PlotLayoutDesign {
 public:
  frmPlotLayout();

  /// In the system of the map or layer that the point came from. They follow the anchor boxes.
  double AnchorX = 0;
  double AnchorY = 0;
  /// While set, OK keeps its state and the anchor buttons leave the host's current tool alone.
  bool InitializingForm = false;

  /// Fills the dialog from the focus map and the stored settings, and makes it the one that the
  /// anchor point tool writes into. Once, before anything else.
  void ArcApplication(const ToolContext& context);
  ModelessFrame& Frame() { return frame_; }

  /// Shows the controls of the chosen anchor source, and switches the anchor point tool off.
  void ImplementAnchorChoice();
  /// Switches the anchor point tool off.
  void imgButtonDown_Click();
  /// Switches the anchor point tool on.
  void imgButtonUp_Click();

  bool NameInYSpacingHistory(std::string_view name) const;
  void AddFieldNameToYSpacingHistory(std::string_view name) const;
  bool NameInOrientationHistory(std::string_view name) const;
  void AddFieldNameToOrientationHistory(std::string_view name) const;
  bool NameInXSpacingHistory(std::string_view name) const;
  void AddFieldNameToXSpacingHistory(std::string_view name) const;
  bool NameInPlotCountHistory(std::string_view name) const;
  void AddFieldNameToPlotCountHistory(std::string_view name) const;
  bool NameInStandIDHistory(std::string_view name) const;
  void AddFieldNameToStandIDHistory(std::string_view name) const;
  bool NameInExistingIDHistory(std::string_view name) const;
  void AddFieldNameToExistingIDHistory(std::string_view name) const;

  /// Shows AnchorX and AnchorY with as many decimals as the focus map's system calls for.
  void WriteAnchorCoordinates();

 private:
  using HistoryLookup = bool (frmPlotLayout::*)(std::string_view) const;
  using KeyFilter = void (*)(int& keyAscii, TextBox& box);

  // frmPlotLayout.cpp
  /// For a control whose change only takes its mark away and has OK checked again.
  void ConnectPlain(Control& control, Handler& event, const char* name);
  static void ConnectFilter(TextBox& box, const char* name, KeyFilter filter);
  static void Show(std::initializer_list<Control*> controls, bool visible);
  static void Enable(std::initializer_list<Control*> controls, bool enabled);
  template <class Code>
  static bool Shows(const ListControl& list, Code code) {
    return list.index() == static_cast<int>(code);
  }
  void Form_Load();
  void Form_Unload();
  void cmdOK_Click();
  void cmdCancel_Click();
  void CheckEnable();
  bool SpacingIsComplete() const;
  bool OutputIsComplete() const;

  // DialogSettings.cpp
  void FillOptionLists();
  void RestoreSpacingTexts();
  void RestoreChoices();
  void StoreSettings(const PlotLayoutParameters& parameters) const;

  // DialogHistories.cpp
  bool LookUp(const FieldNameHistory& history, const char* procedure, std::string_view name) const;
  void Remember(const FieldNameHistory& history, const char* procedure,
                std::string_view name) const;
  void RememberChosenFields() const;

  // DialogStands.cpp
  void ConnectStandSection();
  void lbxPolygons_Click();
  static Fields OfferedFields(const FeatureLayer& layer, FieldTypeMask types);
  /// The position of the last field whose name or alias is known; -1 when there is none.
  int LastRemembered(const Fields& fields, HistoryLookup isKnown) const;
  void ListNumericFields(ComboBox& list, HistoryLookup isKnown);
  void ShowStandCounts(const FeatureLayer& layer);
  void ShowUnknownStandCounts();

  // DialogSpacing.cpp
  void ConnectSpacingSection();
  void cbxUnits_Click();
  void cbxPlotsOption_Click();
  void cbxSpacingRatioOptions_Click();
  void txtXSpacing_Change();
  void txtYSpacing_Change();
  void ShowUserRatio();
  /// True for the two methods that search the spacing for a number of plots.
  bool CountsPlots() const;
  bool UsesUserRatio() const;
  /// Y to X of the chosen ratio; none unless that is a fixed one.
  std::optional<double> CouplingFactor() const;

  // DialogOrientation.cpp
  void ConnectOrientationAndBufferSections();
  void SetOrientationSource(bool fromField);
  void AdjustOrientiationVisibilities();

  // DialogOutput.cpp
  void ConnectOutputSection();
  void SetOutputLocation(OutputLocation location);
  void cbxCreatePointsIn_Click();
  void cbxExistingPointLayer_Click();
  void chkGridStartAtHighest_Click();
  void cmdGetWorkspace_Click();

  // DialogAnchor.cpp
  void ConnectAnchorSection();
  void cbxAnchorOption_Click();
  /// The layer's point stays in the boxes only when the map has the layer's system.
  void LetGoOfAnchorLayer();
  void cbxAnchorLayer_Click();
  void ReadAnchorBox(TextBox& box, double& coordinate);
  void ShowCoordinates(XY position, const SpatialReferencePtr& system);
  /// Leaves any other current tool as it is.
  void SwitchAnchorToolOff();
  /// Shows the tool's state in the dialog, and lets the tool be used only while it is on.
  void MirrorAnchorTool(bool on);
  /// Also has the anchor tool's toolbar button show its state.
  void SetCurrentTool(CommandItem* tool) const;
  /// Null when no toolbar has the tool.
  CommandItem* AnchorTool() const;

  /// The run takes the layers that it reads as they are now. False when the user has been told
  /// that one can no longer be read.
  bool ReadChosenLayersAgain();

  // DialogChecks.cpp. Each Read checks a section, and ends the OK at its first problem.
  /// None after a refusal, which the user has been shown.
  std::optional<PlotLayoutParameters> ReadParameters();
  StandParameters ReadStands();
  std::string ReadPlotUnits();
  SpacingRatioTriple ReadRatio();
  SpacingParameters ReadSpacing(const FeatureLayer& stands);
  OrientationParameters ReadOrientation(const FeatureLayer& stands);
  BufferParameters ReadBuffer();
  std::int32_t ReadFirstPlotNumber();
  OutputParameters ReadOutput(const FeatureLayer& stands);
  ExistingOutput ReadExistingOutput(const FeatureLayer& stands);
  NewOutput ReadNewOutput();
  AnchorParameters ReadAnchor(const FeatureLayer& stands, const OutputParameters& output);
  ForcedAnchor ReadClickedAnchor();
  ForcedAnchor ReadLayerAnchor();

  ModelessFrame frame_{*this};

  // What the entries of the lists stand for. A list's leading prompt stands for nothing.
  std::vector<FeatureLayerPtr> pPolygonLayers;
  std::vector<FeatureLayerPtr> pPointLayers;
  Fields pStandFields;
  Fields pNumericFields;
  Fields pPlotIDFields;

  /// As proposed or last browsed to. OK goes by the text of txtOutput alone.
  OutputLocation output_;
  bool booOrientFromField = false;
  bool booAnchorToolOn = false;
  // Set while one spacing box writes the other, which must not write back.
  bool booSettingYFromX = false;
  bool booSettingXFromY = false;
};

}  // namespace vantorel
