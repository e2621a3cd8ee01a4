#include <stdexcept>

#include "Cases.h"
#include "plotlayout/PlotLayoutFunctions.h"
#include "support/StoredData.h"

namespace vantorel::bench {
namespace {

enum class Format { kShapefile, kGeodatabase };

std::string MakeWorkspace(const Workbench& bench, Format format) {
  if (format == Format::kShapefile) return bench.scratch.path();
  const std::string path = bench.scratch / "Inventory.gdb";
  test::WriteLayer(path + "/Roads", {"Point"});
  return path;
}

auto Layout(ForestSize size, const SpacingParameters& spacing, Format format) {
  return [=](Workbench& bench) {
    const PlotLayoutParameters request =
        bench.LayoutRequest(size, spacing, MakeWorkspace(bench, format));
    bench.Time([&] { GeneratePlotLayout(bench.context, request); });

    constexpr int kFewestPerStand = 37;
    const auto plots = std::get<NewOutput>(request.output).workspace.OpenFeatureClass("Plots");
    if (plots->FeatureCount() < kFewestPerStand * static_cast<int>(size)) {
      throw std::runtime_error("Only " + std::to_string(plots->FeatureCount()) + " plots.");
    }
  };
}

}  // namespace

std::vector<Case> PlotLayoutCases() {
  using enum ForestSize;
  using enum Format;
  const TypedSpacing fixed{50, 50};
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
  };
}

}  // namespace vantorel::bench
