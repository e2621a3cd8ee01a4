#include <stdexcept>

#include "Cases.h"
#include "plotlayout/PlotLayoutFunctions.h"
#include "support/StoredData.h"

namespace vantorel::bench {
namespace {

enum class Format { kShapefile, kGeodatabase };
/// Into a new class, or added to an empty one that is there.
enum class Output { kNew, kAdded };

std::string MakeWorkspace(const Workbench& bench, Format format) {
  if (format == Format::kShapefile) return bench.scratch.path();
  const std::string path = bench.scratch / "Inventory.gdb";
  test::WriteLayer(path + "/Roads", {"Point"});
  return path;
}

/// An empty class of plots in the workspace, for a run to add to.
ExistingOutput ExistingPlots(Workbench& bench, const std::string& workspacePath, Format format) {
  const std::string path = workspacePath + (format == Format::kShapefile ? "/Plots.shp" : "/Plots");
  test::WriteLayer(path, {"Point", {"StandID:String(12)", "PlotID:String(50)"}});
  const FeatureLayerPtr layer = bench.AddLayer(path);
  const int plotId = layer->featureClass().FieldIndex("PlotID");
  return {.layer = layer, .plotIdField = {plotId, layer->featureClass().fields()[plotId]}};
}

auto Layout(ForestSize size, const SpacingParameters& spacing, Format format,
            Output output = Output::kNew, int fewestPerStand = 37) {
  return [=](Workbench& bench) {
    const std::string workspace = MakeWorkspace(bench, format);
    PlotLayoutParameters request = bench.LayoutRequest(size, spacing, workspace);
    if (output == Output::kAdded) request.output = ExistingPlots(bench, workspace, format);
    bench.Time([&] { GeneratePlotLayout(bench.context, request); });

    const auto plots =
        Workspace::Open(WorkspaceKindOfPath(workspace), workspace).OpenFeatureClass("Plots");
    if (plots->FeatureCount() < std::int64_t{fewestPerStand} * static_cast<int>(size)) {
      throw std::runtime_error("Only " + std::to_string(plots->FeatureCount()) + " plots.");
    }
  };
}

}  // namespace

std::vector<Case> PlotLayoutCases() {
  using enum ForestSize;
  using enum Format;
  using enum Output;
  const TypedSpacing fixed{50, 50}, dense{10, 10};
  constexpr int kFewestDense = 900;
  const std::string shapefile = "layout at 50 m";
  const std::string geodatabase = "layout at 50 m, geodatabase";
  return {
      {.name = shapefile,
       .mostRatio = 1.5,
       .mostMegabytes = 500,
       .run = Layout(kUsual, fixed, kShapefile)},
      {.name = "layout of 40 per stand",
       .mostRatio = 2,
       .mostMegabytes = 500,
       .run = Layout(kUsual, TypedCount{40}, kShapefile)},
      {.name = geodatabase, .run = Layout(kUsual, fixed, kGeodatabase)},
      {.name = shapefile + ", tenfold",
       .baseline = shapefile,
       .mostRatio = 12,
       .runs = 2,
       .run = Layout(kTenfold, fixed, kShapefile)},
      {.name = geodatabase + ", tenfold",
       .baseline = geodatabase,
       .mostRatio = 12,
       .runs = 2,
       .run = Layout(kTenfold, fixed, kGeodatabase)},
      // Some 4.8 million plots, in no more memory than a few thousand would take.
      {.name = "layout at 10 m",
       .mostMegabytes = 200,
       .runs = 1,
       .run = Layout(kUsual, dense, kShapefile, kNew, kFewestDense)},
      {.name = "layout at 10 m, geodatabase",
       .mostMegabytes = 200,
       .runs = 1,
       .run = Layout(kUsual, dense, kGeodatabase, kNew, kFewestDense)},
      {.name = "layout at 10 m, added to a shapefile",
       .mostMegabytes = 200,
       .runs = 1,
       .run = Layout(kUsual, dense, kShapefile, kAdded, kFewestDense)},
      {.name = "layout at 10 m, added to a geodatabase",
       .mostMegabytes = 200,
       .runs = 1,
       .run = Layout(kUsual, dense, kGeodatabase, kAdded, kFewestDense)},
  };
}

}  // namespace vantorel::bench
