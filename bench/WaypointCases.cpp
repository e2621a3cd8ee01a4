/*
 * Times the making of a waypoint file from the plots of the usual forest, driven through the
 * dialog, and checks that the file has one line for each plot.
 */
#include <algorithm>
#include <stdexcept>

#include "Cases.h"
#include "support/Ui.h"
#include "waypoints/ConversionFunctions.h"
#include "waypoints/frmLayerID.h"

namespace vantorel::bench {
namespace {

/// From the click on OK, with its duplicate check and its choice of a transformation, to the file.
void ConvertPlots(Workbench& bench) {
  const FeatureLayerPtr plots = bench.AddLayer(bench.Plots(ForestSize::kUsual));
  frmLayerID dialog;
  dialog.ArcApplication(bench.context);
  test::User user;
  // Has to be registered before ShowModal, which returns only when the dialog has closed. The
  // timed work therefore runs inside the handler, while the dialog's own loading stays out of the
  // measurement.
  user.ExpectWindow("frmLayerID", [&](const test::Ui& window) {
    bench.Time([&] {
      window.Click("cmdOK");
      if (const auto parameters = bench.extension.frmLayerIDReturn) {
        CreateWaypointFile(bench.context, *parameters);
      }
    });
  });
  dialog.ShowModal();

  const auto lines = std::ranges::count(test::ReadBytes(bench.scratch / "Waypoints.way"), '\n');
  if (lines != plots->featureClass().FeatureCount()) {
    throw std::runtime_error("Only " + std::to_string(lines) + " waypoints.");
  }
}

}  // namespace

std::vector<Case> WaypointCases() {
  return {{.name = "waypoints of the plots",
           .mostRatio = 1,
           .mostMegabytes = 500,
           .run = ConvertPlots}};
}

}  // namespace vantorel::bench
