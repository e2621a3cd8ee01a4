#pragma once

#include <string>
#include <vector>

#include "support/ToolFixture.h"
#include "support/Ui.h"
#include "waypoints/frmLayerID.h"

namespace vantorel::test {

class WaypointDialogFixture : public ToolFixture {
 protected:
  /// One point for each plot ID.
  FeatureLayerPtr AddPlots(const std::vector<Cell>& plotIds, const std::string& name = "Plots.shp",
                           const std::string& system = "EPSG:4326") {
    NewLayer plots{"Point", {"PlotID:String"}, {}, system};
    for (const Cell& plotId : plotIds) plots.rows.push_back({PointWkt(-80, 35), {plotId}});
    return AddLayer(name, plots);
  }

  /// Shows a new dialog, and closes it if `script` leaves it open.
  void InDialog(const User::Script& script) {
    frmLayerID dialog;
    dialog.ArcApplication(context);
    user.ExpectWindow("frmLayerID", script);
    dialog.ShowModal();
  }

  User user;
};

}  // namespace vantorel::test
