// The field names that the dialog remembers, one history for each role.

#include "plotlayout/frmPlotLayout.h"

namespace vantorel {
namespace {

// Each entry pairs a pointer to a member of the extension with a comma-separated list of names.
// The pointer holds no extension itself, so LookUp and Remember pass in extension() at each call.
constexpr FieldNameHistory kXSpacingHistory{&clsExtension::XSpacingHistory,
                                            "X,Width,X_Space,X_Spacing"};
constexpr FieldNameHistory kYSpacingHistory{&clsExtension::YSpacingHistory,
                                            "Y,Height,Y_Space,Y_Spacing"};
constexpr FieldNameHistory kPlotCountHistory{&clsExtension::PlotCountHistory,
                                             "PlotCount,Number,Plots,Count,Plot_Count"};
constexpr FieldNameHistory kOrientationHistory{&clsExtension::OrientationHistory,
                                               "Orientation,Direction,Bearing,Orient,Dir,Bear"};
constexpr FieldNameHistory kExistingIDHistory{&clsExtension::ExistingIDHistory,
                                              "ExistingID,Stand_ID,ID"};

}  // namespace

// Takes names only from the lists that the current options put to use, because a hidden list can
// still hold an earlier choice. With kCountField showing, for example, the plot count field is
// recorded and both spacing lists are passed over. The stand field is recorded whatever the
// options are.
void frmPlotLayout::RememberChosenFields() const {
  AddFieldNameToStandIDHistory(lbxStandFields.text());
  if (Shows(cbxPlotsOption, SpacingMethod::kCountField)) {
    AddFieldNameToPlotCountHistory(cbxPlotsField.text());
  }
  if (Shows(cbxPlotsOption, SpacingMethod::kSpacingFields)) {
    AddFieldNameToXSpacingHistory(cbxXSpacing.text());
    AddFieldNameToYSpacingHistory(cbxYSpacing.text());
  }
  if (booOrientFromField) AddFieldNameToOrientationHistory(cbxOrientationField.text());
  if (Shows(cbxCreatePointsIn, OutputOption::kExisting)) {
    AddFieldNameToExistingIDHistory(cbxExistingIDField.text());
  }
}

// `procedure` is the caller's __func__, so that Trap gets the name of the calling method. Using
// __func__ in here would give "LookUp" for every history.
bool frmPlotLayout::LookUp(const FieldNameHistory& history, const char* procedure,
                           std::string_view name) const {
  return Trap(kModule, procedure, [&] { return history.Contains(extension(), name); });
}

// Const although it adds a name: the change goes to the extension's history, not to a member of
// the dialog.
void frmPlotLayout::Remember(const FieldNameHistory& history, const char* procedure,
                             std::string_view name) const {
  Trap(kModule, procedure, [&] { history.Add(extension(), name); });
}

// lbxPolygons_Click passes this method as a HistoryLookup, like its counterparts for the other
// fields of the stand layer, so their signatures must stay alike.
bool frmPlotLayout::NameInYSpacingHistory(std::string_view name) const {
  return LookUp(kYSpacingHistory, __func__, name);
}
void frmPlotLayout::AddFieldNameToYSpacingHistory(std::string_view name) const {
  Remember(kYSpacingHistory, __func__, name);
}

bool frmPlotLayout::NameInOrientationHistory(std::string_view name) const {
  return LookUp(kOrientationHistory, __func__, name);
}
void frmPlotLayout::AddFieldNameToOrientationHistory(std::string_view name) const {
  Remember(kOrientationHistory, __func__, name);
}

bool frmPlotLayout::NameInXSpacingHistory(std::string_view name) const {
  return LookUp(kXSpacingHistory, __func__, name);
}
void frmPlotLayout::AddFieldNameToXSpacingHistory(std::string_view name) const {
  Remember(kXSpacingHistory, __func__, name);
}

bool frmPlotLayout::NameInPlotCountHistory(std::string_view name) const {
  return LookUp(kPlotCountHistory, __func__, name);
}
void frmPlotLayout::AddFieldNameToPlotCountHistory(std::string_view name) const {
  Remember(kPlotCountHistory, __func__, name);
}

bool frmPlotLayout::NameInStandIDHistory(std::string_view name) const {
  return LookUp(kStandIDHistory, __func__, name);
}
void frmPlotLayout::AddFieldNameToStandIDHistory(std::string_view name) const {
  Remember(kStandIDHistory, __func__, name);
}

// cbxExistingPointLayer_Click asks this with the text of a list entry, whereas the lookups for the
// stand layer are asked with a field's name and then its alias.
bool frmPlotLayout::NameInExistingIDHistory(std::string_view name) const {
  return LookUp(kExistingIDHistory, __func__, name);
}
void frmPlotLayout::AddFieldNameToExistingIDHistory(std::string_view name) const {
  Remember(kExistingIDHistory, __func__, name);
}

}  // namespace vantorel
