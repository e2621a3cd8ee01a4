#pragma once

#include <string>
#include <vector>

#include "platform/os/Text.h"
#include "plotlayout/PlotLayoutFunctions.h"
#include "support/ToolFixture.h"
#include "support/Ui.h"

namespace vantorel::test {

/// A square stand of 100 m whose corner lies `east` metres from (500000, 4000000).
inline std::string Hectare(double east = 0) {
  return BoxWkt(500'000 + east, 4'000'000, 500'100 + east, 4'000'100);
}

inline ChosenField FieldOf(const FeatureLayerPtr& layer, const std::string& name) {
  const int index = layer->featureClass().FieldIndex(name);
  return {index, layer->featureClass().fields()[index]};
}

/// Runs the generator without its dialog. Until a test changes `request`, it asks for plots every
/// 60 by 40 m in the new shapefile "Plots.shp": three to a Hectare.
class GeneratorFixture : public ToolFixture {
 protected:
  /// Their first field is the stand ID.
  FeatureLayerPtr UseStands(const NewLayer& content, const std::string& name = "Stands.shp") {
    const FeatureLayerPtr layer = AddLayer(name, content);
    request.stands = {layer, FieldOf(layer, Split(content.fields.front(), ':').front())};
    return layer;
  }

  void UseStand(const std::string& wkt, const std::string& system = kUtm16) {
    UseStands({"Polygon", {"Stand:String(8)"}, {{wkt, {"A"}}}, system});
  }

  NewOutput NewClassIn(const std::string& workspacePath, const std::string& name = "Plots") {
    return {workspacePath, name,
            Workspace::Open(WorkspaceKindOfPath(workspacePath), workspacePath)};
  }

  /// Their first field is the plot ID, and numbering goes on after the highest.
  ExistingOutput& UseExistingPlots(const NewLayer& content, const std::string& name = "Plots.shp") {
    const FeatureLayerPtr layer = AddLayer(name, content);
    return request.output.emplace<ExistingOutput>(
        layer, FieldOf(layer, Split(content.fields.front(), ':').front()), true);
  }

  /// Returns the text of the one window that the run opens.
  std::string Generate(const std::string& caption = "Analysis Complete:") {
    UnloadModelessForms();
    GeneratePlotLayout(context, request);
    const Ui window = Ui::Window("frmModelessReportDialog");
    EXPECT_EQ(window.Title(), caption) << window.Text("txtReport");
    EXPECT_FALSE(application.statusBar().progressBar().visible);
    return window.Text("txtReport");
  }

  /// Expects the failure window and the error log to give `cause`.
  std::string GenerateFailing(const std::string& cause) {
    const std::string text = Generate("Analysis Failed:");
    EXPECT_THAT(text, testing::HasSubstr(cause));
    EXPECT_THAT(TakeErrorLog(), testing::HasSubstr(cause));
    return text;
  }

  /// The lines under "Notes on Analysis:" in a run's report, without their indentation.
  std::vector<std::string> GenerateNotes() {
    std::vector<std::string> notes;
    for (const std::string& line : Split(Generate(), '\n')) {
      const bool isNote = line.find("] Stand '") != line.npos || line.starts_with("\t\t");
      if (isNote) notes.push_back(Trim(ReplaceAll(line, "\t", "")));
    }
    return notes;
  }

  StoredLayer Plots(const std::string& name = "Plots.shp") { return ReadLayer(folder / name); }

  PlotLayoutParameters request{
      .plotUnits = "Meters", .spacing = TypedSpacing{60, 40}, .output = NewClassIn(folder.path())};
};

}  // namespace vantorel::test
