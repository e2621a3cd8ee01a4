#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/os/KeyedCollection.h"
#include "transfer/StandTransferParameters.h"
#include "transfer/TransferDesign.h"

namespace vantorel {

/// The modal dialog of the stand ID transfer. Only an OK that passes its checks sets the
/// extension's `ShouldContinue` and `frmTransferStandIDReturn`.
class frmTransferStandIDs final : public TransferDesign {
 public:
  frmTransferStandIDs();

  /// Fills the dialog from the focus map. It is called once, before the dialog is shown.
  void ArcApplication(const ToolContext& context);

 private:
  // frmTransferStandIDs.cpp
  void Form_Load();
  void Form_Unload();
  void lbxLayers_Click();
  void cbxStandID_Click();
  void cbxExistingPointLayer_Click();
  void cbxExistingIDField_Click();
  void cmdCancel_Click();
  void CheckEnable();
  bool TransferNameInStandIDHistory(const std::string& name) const;
  void ListLayersOf(const MapDocument& document);
  /// Empty while the list shows its prompt.
  std::string StandIdName() const;
  std::vector<std::string> ChosenAdditionalNames() const;
  /// Offers the stand fields but for one. Those that were chosen before stay chosen.
  void ListAdditionalFields(const std::string& exceptName);

  // TransferChecks.cpp
  void cmdOK_Click();
  /// Without the transformation. None when a choice is missing, which the user has been told.
  std::optional<StandTransferParameters> ReadChoices();

  // In the order of their lists.
  std::vector<FeatureLayerPtr> StandLayerArray;
  std::vector<FeatureLayerPtr> PointLayerArray;
  KeyedCollection<Field> StandFieldCollection;
  std::vector<std::string> StandFieldNames;
  KeyedCollection<Field> PointFieldCollection;
};

}  // namespace vantorel
