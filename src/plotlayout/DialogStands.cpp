// The stand layer, the lists of its fields, and the choice between all stands and the selected.

#include <algorithm>

#include "framework/DialogSupport.h"
#include "plotlayout/frmPlotLayout.h"

namespace vantorel {
namespace {

// For "All" and 12 this gives "All Stands (n = 12)".
std::string CountCaption(const std::string& which, std::int64_t count) {
  return which + " Stands (n = " + std::to_string(count) + ")";
}

}  // namespace

void frmPlotLayout::ConnectStandSection() {
  Connect(lbxPolygons.onClick, "lbxPolygons_Click", &frmPlotLayout::lbxPolygons_Click);
  ConnectPlain(lbxStandFields, lbxStandFields.onClick, "lbxStandFields_Click");
  Connect(optAll.onClick, "optAll_Click", &frmPlotLayout::CheckEnable);
  Connect(optSel.onClick, "optSel_Click", &frmPlotLayout::CheckEnable);
  Connect(lblAll.onClick, "lblAll_Click", [this] { optAll.SetValue(true); });
  Connect(lblSelected.onClick, "lblSelected_Click", [this] { optSel.SetValue(true); });
}

// Refills whatever depends on the chosen stand layer. pStandFields and pNumericFields are replaced
// before the lists are filled, because positions in the lists are worked out from positions in
// these vectors.
void frmPlotLayout::lbxPolygons_Click() {
  const FeatureLayer& layer = *pPolygonLayers.at(lbxPolygons.index());
  pStandFields = OfferedFields(layer, FieldTypeMask::kString | FieldTypeMask::kNumeric);
  pNumericFields = OfferedFields(layer, FieldTypeMask::kNumeric);

  ListFields(lbxStandFields, pStandFields);
  // This list has no prompt entry, so a position in pStandFields is also the entry number. Without
  // a remembered field the result is -1 and max selects the first field; with no fields at all
  // there is no entry 0 to select.
  if (!pStandFields.empty()) {
    const int remembered = LastRemembered(pStandFields, &frmPlotLayout::NameInStandIDHistory);
    lbxStandFields.SetIndex(std::max(remembered, 0));
  }
  ListNumericFields(cbxXSpacing, &frmPlotLayout::NameInXSpacingHistory);
  ListNumericFields(cbxYSpacing, &frmPlotLayout::NameInYSpacingHistory);
  ListNumericFields(cbxPlotsField, &frmPlotLayout::NameInPlotCountHistory);
  ListNumericFields(cbxOrientationField, &frmPlotLayout::NameInOrientationHistory);
  ShowStandCounts(layer);
  CheckEnable();
}

// The type mask alone would let through fields that IsShapeMeasure recognises, so they are taken
// out afterwards.
Fields frmPlotLayout::OfferedFields(const FeatureLayer& layer, FieldTypeMask types) {
  Fields fields = ReturnFieldsByType(layer.featureClass().fields(), types);
  std::erase_if(fields, IsShapeMeasure);
  return fields;
}

// A field counts as known by its name or by its alias. The callers rely on -1 for no match.
int frmPlotLayout::LastRemembered(const Fields& fields, HistoryLookup isKnown) const {
  return LastFieldThat(fields, [&](const Field& field) {
    return (this->*isKnown)(field.name) || (this->*isKnown)(field.alias);
  });
}

// The prompt takes entry 0, which shifts each field by one: a remembered field at position 2 is
// entry 3. No match gives -1 + 1 = 0, the prompt itself.
void frmPlotLayout::ListNumericFields(ComboBox& list, HistoryLookup isKnown) {
  ListFields(list, pNumericFields, kSelectFieldPrompt);
  list.SetIndex(LastRemembered(pNumericFields, isKnown) + 1);
}

// Proposes the selected stands whenever there are some, and all stands otherwise.
void frmPlotLayout::ShowStandCounts(const FeatureLayer& layer) {
  const std::int64_t selected = std::ssize(layer.selection());
  lblAll.SetCaption(CountCaption("All", layer.featureClass().FeatureCount()));
  // A layer with a selection set that is empty reads "Selected Stands (n = 0)", while one without
  // a set gets the other caption. The option is disabled in both cases.
  lblSelected.SetCaption(layer.HasSelectionSet() ? CountCaption("Selected", selected)
                                                 : "No Stands Selected...");
  optAll.SetEnabled(true);
  Enable({&optSel, &lblSelected}, selected > 0);
  (selected > 0 ? optSel : optAll).SetValue(true);
}

// Stands in for ShowStandCounts when no counts can be had. It settles on all stands and disables
// both options, so the choice cannot be changed.
void frmPlotLayout::ShowUnknownStandCounts() {
  lblAll.SetCaption("All Stands (n = Unknown)");
  lblSelected.SetCaption("Unable to get selection...");
  optAll.SetValue(true);
  Enable({&optAll, &optSel, &lblSelected}, false);
}

}  // namespace vantorel
