#pragma once

#include <memory>

#include "plotlayout/frmPlotLayout.h"
#include "support/ToolFixture.h"
#include "support/Ui.h"

namespace vantorel::test {

class PlotDialogFixture : public ToolFixture {
 protected:
  /// Two square stands of 100 m, side by side.
  FeatureLayerPtr AddStands(const std::string& name = "Stands.shp",
                            const std::string& system = kUtm16) {
    return AddLayer(name,
                    {"Polygon",
                     {"Name:String", "Quota:Integer", "Across:Real", "Along:Real", "Turn:Real"},
                     {{BoxWkt(500000, 4000000, 500100, 4000100), {"A", "4", "30", "60", "0"}},
                      {BoxWkt(500200, 4000000, 500300, 4000100), {"B", "9", "45", "45", "90"}}},
                     system});
  }

  /// Two plots, numbered 7 and 12, west of the stands.
  FeatureLayerPtr AddPoints(const std::string& name = "Cruise.shp",
                            const std::string& system = kUtm16) {
    return AddLayer(name,
                    {"Point",
                     {"Plot:String"},
                     {{PointWkt(499910.5, 4000020), {"7"}}, {PointWkt(499930, 4000040), {"12"}}},
                     system});
  }

  Ui Open() {
    const auto dialog = std::make_shared<frmPlotLayout>();
    dialog->ArcApplication(context);
    dialog->Frame().SetVisible(true);
    return Ui(*dialog);
  }

  /// With the one entry that the default settings lack before OK can be pressed.
  Ui OpenComplete() {
    Ui dialog = Open();
    dialog.Type("txtNumPlots", "4");
    return dialog;
  }

  static void AddTo(const Ui& dialog, const std::string& layer) {
    dialog.Choose("cbxCreatePointsIn", kOutputOptionTexts[1]);
    dialog.Choose("cbxExistingPointLayer", layer);
    dialog.Choose("cbxExistingIDField", "Plot");
  }

  static void AnchorAt(const Ui& dialog, const std::string& x, const std::string& y) {
    dialog.Click("chkApplyAnchor");
    dialog.Type("txtAnchorX", x);
    dialog.Type("txtAnchorY", y);
  }

  static void AnchorOn(const Ui& dialog, const std::string& layer) {
    dialog.Click("chkApplyAnchor");
    dialog.Choose("cbxAnchorOption", kAnchorOptionTexts[1]);
    dialog.Choose("cbxAnchorLayer", layer);
  }

  User user;
};

}  // namespace vantorel::test
