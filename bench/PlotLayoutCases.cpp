/*
 * Defines the cases that lay out plots in stands, in shapefiles and geodatabases, as new classes
 * or added to empty ones. Layout and LayoutAcrossDatums only return closures that hold their
 * settings by value; the work starts when a closure is given a Workbench. It then prepares
 * workspace and request untimed, times GeneratePlotLayout through Workbench::Time, and finally
 * counts the plots, so that a run which wrote too few throws instead of passing for a fast one.
 */
#include <stdexcept>

#include "Cases.h"
#include "plotlayout/PlotLayoutFunctions.h"
#include "support/StoredData.h"
#include "transform/TransformFunctions.h"

namespace vantorel::bench {
namespace {

enum class Format { kShapefile, kGeodatabase };
/// Into a new class, or added to an empty one that is there.
enum class Output { kNew, kAdded };

// A shapefile's workspace is the scratch folder itself. A geodatabase has to exist before
// LayoutRequest opens it, and writing the empty class "Roads" creates it.
std::string MakeWorkspace(const Workbench& bench, Format format) {
  if (format == Format::kShapefile) return bench.scratch.path();
  const std::string path = bench.scratch / "Inventory.gdb";
  test::WriteLayer(path + "/Roads", {"Point"});
  return path;
}

/// An empty class of plots in the workspace, for a run to add to.
ExistingOutput ExistingPlots(Workbench& bench, const std::string& workspacePath, Format format,
                             const std::string& system = test::kUtm16) {
  // The class must be called "Plots", since RequirePlots opens it by that name.
  const std::string path = workspacePath + (format == Format::kShapefile ? "/Plots.shp" : "/Plots");
  test::WriteLayer(path, {"Point", {"StandID:String(12)", "PlotID:String(50)"}, {}, system});
  const FeatureLayerPtr layer = bench.AddLayer(path);
  const int plotId = layer->featureClass().FieldIndex("PlotID");
  return {.layer = layer, .plotIdField = {plotId, layer->featureClass().fields()[plotId]}};
}

// Opens the class anew from its path and counts what was stored there. The count is a lower bound,
// because the irregular stands do not fix an exact number.
void RequirePlots(const std::string& workspace, std::int64_t fewest) {
  const auto plots =
      Workspace::Open(WorkspaceKindOfPath(workspace), workspace).OpenFeatureClass("Plots");
  if (plots->FeatureCount() < fewest) {
    throw std::runtime_error("Only " + std::to_string(plots->FeatureCount()) + " plots.");
  }
}

// The default of 37 suits a spacing of 50 m: a plot takes up 0.25 ha, so a stand of some 9.5 ha
// holds about 38. For the usual forest that demands at least 185,000 plots, which 40 per stand
// exceed as well.
auto Layout(ForestSize size, const SpacingParameters& spacing, Format format,
            Output output = Output::kNew, int fewestPerStand = 37) {
  return [=](Workbench& bench) {
    const std::string workspace = MakeWorkspace(bench, format);
    PlotLayoutParameters request = bench.LayoutRequest(bench.Stands(size), spacing, workspace);
    // Replaces the new class that LayoutRequest has filled in.
    if (output == Output::kAdded) request.output = ExistingPlots(bench, workspace, format);
    bench.Time([&] { GeneratePlotLayout(bench.context, request); });
    RequirePlots(workspace, std::int64_t{fewestPerStand} * static_cast<int>(size));
  };
}

/// A layout at 10 m of 2,000 stands in UTM zone 17 in the west of North Carolina, where the grids
/// of NAD 1927 reach, added to an empty shapefile in the same zone on NAD 1983. The time includes
/// the choice of the stands' transformation, as the dialog's OK makes it.
auto LayoutAcrossDatums(const DataDatum& datum) {
  constexpr int kStands = 2'000, kFewestPerStand = 900;
  constexpr XY kSouthWestCorner{400'000, 3'930'000};
  return [=](Workbench& bench) {
    // The system is part of the name because SharedFolder writes a folder only once. Under a
    // common name, the second datum would be given the stands of the first.
    const std::string stands =
        bench.Stands("Carolina " + datum.system, kStands, {datum.system, kSouthWestCorner});
    const std::string workspace = bench.scratch.path();
    PlotLayoutParameters request = bench.LayoutRequest(stands, TypedSpacing{10, 10}, workspace);
    ExistingOutput output = ExistingPlots(bench, workspace, Format::kShapefile, "EPSG:26917");
    bench.Time([&] {
      // Chosen on a local copy of the output, which goes into the request only once its
      // transformation is set and is still at hand for the check after the timing.
      output.standTransform = ChooseGeoTransform(bench.context, *request.stands.layer,
                                                 output.layer->featureClass().spatialReference())
                                  .shift();
      request.output = output;
      GeneratePlotLayout(bench.context, request);
    });
    // Checked outside the timed work. A wrong choice of transformation fails the case even when
    // the plots are all there.
    RequireShift(output.standTransform, datum);
    RequirePlots(workspace, std::int64_t{kFewestPerStand} * kStands);
  };
}

}  // namespace

// A baseline is found by its exact name, so names that serve as one are kept in variables. A case
// without its own is compared with the yardstick. The tenfold cases show how time grows: with a
// target of 12, a layout that takes 2 s for 5,000 stands may take 24 s for 50,000.
std::vector<Case> PlotLayoutCases() {
  using enum ForestSize;
  using enum Format;
  using enum Output;
  const TypedSpacing fixed{50, 50}, dense{10, 10};
  // Some 4.8 million plots in 5,000 stands make about 960 each, so 900 leaves room for the
  // variation between forests.
  constexpr int kFewestDense = 900;
  const std::string shapefile = "layout at 50 m";
  const std::string geodatabase = "layout at 50 m, geodatabase";
  const std::string onOneDatum = "layout at 10 m of 2,000 stands, added";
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
      {.name = onOneDatum, .runs = 3, .run = LayoutAcrossDatums({"EPSG:26917"})},
      {.name = "layout at 10 m of 2,000 NAD 1927 stands, added",
       .baseline = onOneDatum,
       .mostRatio = 1.25,
       .runs = 3,
       .run = LayoutAcrossDatums({"EPSG:26717", "NAD_1927_To_NAD_1983_NADCON", 1241})},
  };
}

}  // namespace vantorel::bench
