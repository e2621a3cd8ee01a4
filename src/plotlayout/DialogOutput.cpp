// A new feature class or an existing point layer, and the number at which the plots start.

#include <utility>

#include "framework/DialogSupport.h"
#include "plotlayout/frmPlotLayout.h"
#include "util/KeyFilters.h"

namespace vantorel {
namespace {

// Background of the starting number box while the number is taken from the existing layer.
constexpr Color kUnusedBoxColor{235, 235, 235};

}  // namespace

void frmPlotLayout::ConnectOutputSection() {
  Connect(cbxCreatePointsIn.onClick, "cbxCreatePointsIn_Click",
          &frmPlotLayout::cbxCreatePointsIn_Click);
  Connect(cbxExistingPointLayer.onClick, "cbxExistingPointLayer_Click",
          &frmPlotLayout::cbxExistingPointLayer_Click);
  Connect(chkGridStartAtHighest.onClick, "chkGridStartAtHighest_Click",
          &frmPlotLayout::chkGridStartAtHighest_Click);
  Connect(lblGridCheck.onClick, "lblGridCheck_Click", &frmPlotLayout::chkGridStartAtHighest_Click);
  Connect(cmdGetWorkspace.onClick, "cmdGetWorkspace_Click", &frmPlotLayout::cmdGetWorkspace_Click);
  ConnectPlain(cbxExistingIDField, cbxExistingIDField.onClick, "cbxExistingIDField_Click");
  ConnectPlain(txtOutput, txtOutput.onChange, "txtOutput_Change");
  ConnectPlain(txtGridStartingNumber, txtGridStartingNumber.onChange,
               "txtGridStartingNumber_Change");
  ConnectFilter(txtGridStartingNumber, "txtGridStartingNumber_KeyPress", CheckNumericInteger);
}

// Any state other than kNew gets the arrangement for an existing layer, a list without a chosen
// entry included. RestoreChoices calls this directly in that last case.
void frmPlotLayout::cbxCreatePointsIn_Click() {
  ClearMark(cbxCreatePointsIn);
  const bool isNew = Shows(cbxCreatePointsIn, OutputOption::kNew);
  lblOutputName.SetCaption(isNew ? "New Cruise Point Feature Class:"
                                 : "Select Existing Point Feature Class and Plot ID Field:");
  Show({&txtOutput, &cmdGetWorkspace}, isNew);
  Show({&cbxExistingPointLayer, &cbxExistingIDField, &chkGridStartAtHighest, &lblGridCheck},
       !isNew);
  chkGridStartAtHighest.SetEnabled(!isNew);
  CheckEnable();
}

// The entry's position is used as an index into pPointLayers, so the list and the vector must keep
// the same order. pPlotIDFields is replaced along with the list that is filled from it.
void frmPlotLayout::cbxExistingPointLayer_Click() {
  ClearMark(cbxExistingPointLayer);
  const FeatureLayer& layer = *pPointLayers.at(cbxExistingPointLayer.index());
  pPlotIDFields = OfferedFields(layer, FieldTypeMask::kString);
  ListFields(cbxExistingIDField, pPlotIDFields, "<-- Select Plot ID Field -->");

  // Entry 0 is the prompt, so the search starts at 1 and 0 stands for no match. The loop runs to
  // the end and the last match wins: with entries 1 and 3 known, entry 3 is chosen.
  int remembered = 0;
  for (int entry = 1; entry < cbxExistingIDField.count(); ++entry) {
    if (NameInExistingIDHistory(cbxExistingIDField.ItemText(entry))) remembered = entry;
  }
  cbxExistingIDField.SetIndex(remembered);
  CheckEnable();
}

// The typed number stays in the box while it is disabled, and can be used again when the mark is
// taken off.
void frmPlotLayout::chkGridStartAtHighest_Click() {
  const bool fromLayer = chkGridStartAtHighest.value();
  txtGridStartingNumber.SetEnabled(!fromLayer);
  txtGridStartingNumber.SetBackColor(fromLayer ? kUnusedBoxColor : kWhite);
  CheckEnable();
}

// An empty result leaves both output_ and the text box as they were.
void frmPlotLayout::cmdGetWorkspace_Click() {
  if (auto chosen = BrowseForOutputLocation(txtOutput.text(), output_)) {
    SetOutputLocation(std::move(*chosen));
  }
}

// The path is read from output_ because `location` has been moved from by then. Moving the caret
// to the end brings the last part of a long path into view.
void frmPlotLayout::SetOutputLocation(OutputLocation location) {
  output_ = std::move(location);
  txtOutput.SetText(output_.Path());
  txtOutput.MoveCaretToEnd();
}

}  // namespace vantorel
