#include <filesystem>
#include <stdexcept>

#include "Cases.h"
#include "transfer/TransferFunctions.h"
#include "transform/TransformFunctions.h"

namespace vantorel::bench {
namespace {

namespace fs = std::filesystem;

/// A copy of the shapefile of plots, whose stand IDs have moved to the field "LaidOutIn". A system
/// given replaces theirs, and leaves their coordinates as they are.
FeatureLayerPtr CopyPlots(Workbench& bench, const std::string& plots, const std::string& file,
                          const std::string& system = "") {
  const std::string path = bench.scratch / file;
  const bool isGeodatabase = file.ends_with(".gdb");
  std::vector<std::string> command = {
      "ogr2ogr",
      "-f",
      isGeodatabase ? "OpenFileGDB" : "ESRI Shapefile",
      "-nln",
      "Plots",
      "-sql",
      "SELECT StandID AS LaidOutIn, PlotID FROM " + fs::path(plots).stem().string()};
  if (!system.empty()) command.insert(command.end(), {"-a_srs", system});
  command.insert(command.end(), {path, plots});
  // The transfer's time will replace this one.
  bench.TimeProgram(command);
  return bench.AddLayer(isGeodatabase ? path + "/Plots" : path);
}

void RequireOwnStands(const FeatureClass& plots) {
  const int expected = plots.FieldIndex("LaidOutIn"), found = plots.FieldIndex("StandID");
  const auto cursor = plots.Search({.withShape = false});
  while (const Feature* plot = cursor->Next()) {
    if (plot->values[found] == plot->values[expected]) continue;
    throw std::runtime_error("Plot " + std::to_string(plot->id) + " has the wrong stand.");
  }
}

auto Transfer(ForestSize size, const std::string& file) {
  return [=](Workbench& bench) {
    const FeatureLayerPtr plots = CopyPlots(bench, bench.Plots(size), file);
    const FeatureLayerPtr stands = bench.AddLayer(bench.Stands(size));
    const FeatureClass& standClass = stands->featureClass();
    const StandTransferParameters request{
        .standLayer = stands,
        .standIdField = standClass.fields()[standClass.FieldIndex("StandID")],
        .pointLayer = plots};
    bench.Time([&] { ImportStandIDValues(bench.context, request); });
    RequireOwnStands(plots->featureClass());
  };
}

/// 100,000 plots, half of them in the north of North Carolina and half just across the border in
/// Virginia, into stands on NAD 1983. Each half calls for its own state's grid, but either grid
/// carries the other half to within a few decimetres of where its own puts it: one transformation
/// serves them all, and only their places, read one by one, can show it. As many call for the one
/// as for the other, so the ranking of the whole layer settles which. The time includes that
/// choice, as the dialog's OK makes it.
auto TransferAcrossDatums(const DataDatum& datum) {
  return [=](Workbench& bench) {
    const std::string folder = bench.SharedFolder("Carolina and Virginia", [](const fs::path& in) {
      WritePlotBlocks(in / "Stands.shp", in / "Plots.shp",
                      {{{-79.0, 36.10}, 25, 20}, {{-79.0, 36.65}, 25, 20}}, "EPSG:4269");
    });
    const FeatureLayerPtr plots =
        CopyPlots(bench, folder + "/Plots.shp", "Plots.shp", datum.system);
    const FeatureLayerPtr stands = bench.AddLayer(folder + "/Stands.shp");
    const FeatureClass& standClass = stands->featureClass();
    StandTransferParameters request{
        .standLayer = stands,
        .standIdField = standClass.fields()[standClass.FieldIndex("StandID")],
        .pointLayer = plots};
    bench.Time([&] {
      request.transform =
          ChooseGeoTransform(bench.context, *plots, standClass.spatialReference()).shift();
      ImportStandIDValues(bench.context, request);
    });
    RequireShift(request.transform, datum);
    RequireOwnStands(plots->featureClass());
  };
}

}  // namespace

std::vector<Case> TransferCases() {
  using enum ForestSize;
  const std::string geodatabase = "transfer, geodatabase";
  const std::string onOneDatum = "transfer of 100,000 plots";
  return {
      {.name = "transfer",
       .mostRatio = 2.5,
       .mostMegabytes = 500,
       .run = Transfer(kUsual, "Plots.shp")},
      {.name = geodatabase, .mostMegabytes = 500, .run = Transfer(kUsual, "Inventory.gdb")},
      {.name = geodatabase + ", tenfold",
       .baseline = geodatabase,
       .mostRatio = 12,
       .runs = 1,
       .run = Transfer(kTenfold, "Inventory.gdb")},
      {.name = onOneDatum, .runs = 5, .run = TransferAcrossDatums({"EPSG:4269"})},
      {.name = "transfer of 100,000 HARN plots",
       .baseline = onOneDatum,
       .mostRatio = 5,
       .runs = 5,
       .run = TransferAcrossDatums({"EPSG:4152", "NAD_1983_To_HARN_North_Carolina", 15834})},
  };
}

}  // namespace vantorel::bench
