#include <stdexcept>

#include "Cases.h"
#include "transfer/TransferFunctions.h"

namespace vantorel::bench {
namespace {

/// A copy of the forest's plots, whose stand IDs have moved to the field "LaidOutIn".
FeatureLayerPtr CopyPlots(Workbench& bench, ForestSize size, const std::string& file) {
  const std::string path = bench.scratch / file;
  const bool isGeodatabase = file.ends_with(".gdb");
  // The transfer's time will replace this one.
  bench.TimeProgram({"ogr2ogr", "-f", isGeodatabase ? "OpenFileGDB" : "ESRI Shapefile", "-nln",
                     "Plots", "-sql", "SELECT StandID AS LaidOutIn, PlotID FROM Plots", path,
                     bench.Plots(size)});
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
    const FeatureLayerPtr plots = CopyPlots(bench, size, file);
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

}  // namespace

std::vector<Case> TransferCases() {
  using enum ForestSize;
  const std::string geodatabase = "transfer, geodatabase";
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
  };
}

}  // namespace vantorel::bench
