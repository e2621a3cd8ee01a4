// The dialog's life, its lists and the state of its OK button.

#include "transfer/frmTransferStandIDs.h"

#include "framework/DialogSupport.h"
#include "framework/FieldNameHistory.h"
#include "util/NameRules.h"
#include "util/TypeSelectors.h"

namespace vantorel {
namespace {

// Entry 0 of the point ID list, ahead of the fields. CheckEnable does not single it out as it does
// the prompt of the stand ID list.
constexpr char kClonePrompt[] = "<-- Clone Polygon Field -->";
constexpr char kInstructions[] =
    "Select the Polygon Stand feature class, plus any attribute values you wish to transfer.  You "
    "may select any or all of these attributes to transfer to your Plot points.  Next, select the "
    "Plot Point feature class to transfer the stand attributes to. ";

// Stand and point layers pass through the same filter, so fields of other types reach neither the
// ID lists nor the additional attributes.
Fields OfferedFields(const FeatureLayer& layer) {
  using enum FieldTypeMask;
  return ReturnFieldsByType(layer.featureClass().fields(), kString | kNumeric | kDate);
}

KeyedCollection<Field> ByName(const Fields& fields) {
  KeyedCollection<Field> collection;
  for (const Field& field : fields) collection.Add(field.name, field);
  return collection;
}

// The first match wins, whatever its case; without one the list keeps the choice it had.
void ChooseEntryIfListed(ListControl& list, const std::string& text) {
  for (int entry = 0; entry < list.count(); ++entry) {
    if (EqualsNoCase(list.ItemText(entry), text)) return list.SetIndex(entry);
  }
}

}  // namespace

frmTransferStandIDs::frmTransferStandIDs() {
  using Self = frmTransferStandIDs;
  Connect(lbxLayers.onClick, "lbxLayers_Click", &Self::lbxLayers_Click);
  Connect(cbxStandID.onClick, "cbxStandID_Click", &Self::cbxStandID_Click);
  Connect(lbxFields.onClick, "lbxFields_Click", &Self::CheckEnable);
  Connect(cbxExistingPointLayer.onClick, "cbxExistingPointLayer_Click",
          &Self::cbxExistingPointLayer_Click);
  Connect(cbxExistingIDField.onClick, "cbxExistingIDField_Click", &Self::cbxExistingIDField_Click);
  Connect(cmdManual.onClick, "cmdManual_Click", OpenManual);
  Connect(cmdCancel.onClick, "cmdCancel_Click", &Self::cmdCancel_Click);
  Connect(cmdOK.onClick, "cmdOK_Click", &Self::cmdOK_Click);
  Connect(onUnload, "Form_Unload", &Self::Form_Unload);
  // Runs once the handlers are connected. The layer lists are still empty here, as ArcApplication
  // fills them later.
  Trap(kModule, "Form_Load", [&] { Form_Load(); });
}

void frmTransferStandIDs::ArcApplication(const ToolContext& context) {
  Trap(kModule, "ArcApplication", [&] {
    context_.emplace(context);
    // Clears the outcome before anything is listed, so that closing the dialog without an accepted
    // OK leaves no earlier result behind.
    extension().ShouldContinue = false;
    extension().frmTransferStandIDReturn = nullptr;
    ListLayersOf(context.document);
    txtMessage.SetText(kInstructions);
    CheckEnable();
  });
}

void frmTransferStandIDs::Form_Load() {
  PlaceModalWindow(*this, cmdOK);
  AnchorControls();
  lblToolVersion.SetCaption(ToolVersionCaption());
  CheckEnable();
}

// Empties the layer arrays only; the outcome held by the extension is not touched.
void frmTransferStandIDs::Form_Unload() {
  StandLayerArray.clear();
  PointLayerArray.clear();
}

void frmTransferStandIDs::lbxLayers_Click() {
  ClearMark(lbxLayers);
  // The list's row serves as the array's index, so both must keep the same order; `at` throws for
  // a row outside the array.
  const Fields fields = OfferedFields(*StandLayerArray.at(lbxLayers.index()));
  ListFields(cbxStandID, fields, kSelectFieldPrompt);
  StandFieldCollection = ByName(fields);
  // Must be set before ListAdditionalFields, which refills its list from these names.
  StandFieldNames = FieldNames(fields);
  ListAdditionalFields({});

  const int remembered = LastFieldThat(fields, [&](const Field& field) {
    return TransferNameInStandIDHistory(field.alias) || TransferNameInStandIDHistory(field.name);
  });
  // Entry 0 is the prompt, so the field at position 2 is entry 3.
  cbxStandID.SetIndex(remembered + 1);
  CheckEnable();
}

void frmTransferStandIDs::cbxStandID_Click() {
  ClearMark(cbxStandID);
  if (const std::string name = StandIdName(); !name.empty()) {
    ListAdditionalFields(name);
    // Proposes the point field of the same name as the stand ID. If the point list has none, its
    // present choice stays.
    ChooseEntryIfListed(cbxExistingIDField, name);
  }
  CheckEnable();
}

void frmTransferStandIDs::cbxExistingPointLayer_Click() {
  ClearMark(cbxExistingPointLayer);
  const Fields fields = OfferedFields(*PointLayerArray.at(cbxExistingPointLayer.index()));
  ListFields(cbxExistingIDField, fields, kClonePrompt);
  PointFieldCollection = ByName(fields);

  // Serves the other order of choices, where the stand ID is picked before the point layer.
  // Aliases count here too, whereas ChooseEntryIfListed compares only the listed texts.
  const std::string standId = StandIdName();
  const int namesake = LastFieldThat(fields, [&](const Field& field) {
    return !field.name.empty() && NameInStringArray(standId, {field.name, field.alias});
  });
  cbxExistingIDField.SetIndex(namesake + 1);
  CheckEnable();
}

void frmTransferStandIDs::cbxExistingIDField_Click() {
  ClearMark(cbxExistingIDField);
  CheckEnable();
}

void frmTransferStandIDs::cmdCancel_Click() {
  extension().ShouldContinue = false;
  extension().frmTransferStandIDReturn = nullptr;
  Unload();
}

// The additional attributes are not consulted, so a transfer of the stand ID alone can be
// accepted. The stand ID is tested by its name because a chosen prompt is an entry too, but no
// field.
void frmTransferStandIDs::CheckEnable() {
  NestedTrap(kModule, "CheckEnable", [&] {
    cmdOK.SetEnabled(HasEntry(lbxLayers) && !StandIdName().empty() &&
                     HasEntry(cbxExistingPointLayer) && HasEntry(cbxExistingIDField));
  });
}

bool frmTransferStandIDs::TransferNameInStandIDHistory(const std::string& name) const {
  return Trap(kModule, "TransferNameInStandIDHistory",
              [&] { return kStandIDHistory.Contains(extension(), name); });
}

void frmTransferStandIDs::ListLayersOf(const MapDocument& document) {
  using enum GeometryType;
  const std::string DefaultStandLayerName = SelectedLayerName(document, kPolygon);
  const std::string DefaultPointLayerName = SelectedLayerName(document, kPoint);
  OfferLayers(lbxLayers, StandLayerArray, document.focusMap, kPolygon, DefaultStandLayerName);
  OfferLayers(cbxExistingPointLayer, PointLayerArray, document.focusMap, kPoint,
              DefaultPointLayerName);
}

std::string frmTransferStandIDs::StandIdName() const {
  // At index 0, the prompt, the name is empty; index 2 gives the text of the second field.
  return cbxStandID.index() > 0 ? cbxStandID.text() : std::string();
}

std::vector<std::string> frmTransferStandIDs::ChosenAdditionalNames() const {
  std::vector<std::string> names;
  for (int entry = 0; entry < lbxFields.count(); ++entry) {
    if (lbxFields.IsSelected(entry)) names.push_back(lbxFields.ItemText(entry));
  }
  return names;
}

void frmTransferStandIDs::ListAdditionalFields(const std::string& exceptName) {
  // Has to be read before Clear, which takes the selections away with the entries.
  const std::vector<std::string> chosen = ChosenAdditionalNames();
  lbxFields.Clear();
  for (const std::string& name : StandFieldNames) {
    if (EqualsNoCase(name, exceptName)) continue;
    lbxFields.AddItem(name);
    // With fields A, B and C, C chosen and B left out, the list becomes A, C and entry 1 is
    // selected again. A chosen field that becomes the stand ID loses its selection, and comes back
    // unselected when another stand ID is picked.
    lbxFields.SetSelected(lbxFields.count() - 1, NameInStringArray(name, chosen));
  }
}

}  // namespace vantorel
