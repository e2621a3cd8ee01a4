#pragma once

#include <optional>
#include <string>
#include <vector>

#include "waypoints/DialogDesign.h"
#include "waypoints/WaypointParameters.h"

namespace vantorel {

/// The waypoint converter's dialog. Give it its context, then show it modally. An OK that passes
/// every check sets the extension's `ShouldContinue` and leaves the parameters in its
/// `frmLayerIDReturn`. The dialog itself touches no file, and no public operation throws.
class frmLayerID final : public WaypointDesign {
 public:
  frmLayerID();

  /// Fills the dialog from the focus map and the last output folder. Once, before it is shown.
  void ArcApplication(const ToolContext& context);

 private:
  // frmLayerID.cpp
  void Form_Load();
  void Form_Unload();
  void lbxLayers_Click();
  void cmdGetWorkspace_Click();
  void cmdCancel_Click();
  void CheckEnable();
  void FillFieldLists(const Fields& fields);
  void ShowPointCounts(const FeatureLayer& layer);
  void SetOutput(const std::string& path);

  // DialogChecks.cpp. A check that fails has told the user why.
  void cmdOK_Click();
  std::optional<WaypointParameters> ReadPointChoices() const;
  bool CheckPlotIds(const WaypointParameters& parameters);

  // What the entries of the lists stand for. A leading "No ... Field" entry stands for nothing.
  std::vector<FeatureLayerPtr> pointLayers_;
  Fields plotIdFields_;
  Fields standIdFields_;
  Fields elevationFields_;
};

}  // namespace vantorel
