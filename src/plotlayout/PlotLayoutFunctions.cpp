#include "plotlayout/PlotLayoutFunctions.h"

#include <memory>

#include "framework/frmModelessReportDialog.h"
#include "platform/os/Text.h"
#include "plotlayout/PlotLayoutMetadata.h"
#include "plotlayout/PlotLayoutReport.h"
#include "plotlayout/PlotOutput.h"
#include "plotlayout/StandLayout.h"
#include "util/ChosenFeatures.h"
#include "util/ErrorHandling.h"
#include "util/MapGraphics.h"
#include "util/Progress.h"

namespace vantorel {
namespace {

constexpr char kFailureHeading[] = "Analysis Failed:";

void OpenReportWindow(void (RichTextBox::*fill)(const std::string&), const std::string& text,
                      const std::string& caption) {
  const auto window = std::make_shared<frmModelessReportDialog>();
  (window->txtReport.*fill)(text);
  window->Frame().SetCaption(caption);
  window->Frame().SetVisible(true);
}

/// One run. Whatever can be refused is refused before the output is touched.
class PlotLayoutRun {
 public:
  PlotLayoutRun(const ToolContext& context, const PlotLayoutParameters& parameters)
      : context_(context),
        parameters_(parameters),
        layout_(parameters),
        stands_(*parameters.stands.layer, parameters.stands.doAll),
        output_(PrepareOutput(parameters)),
        report_(parameters, stands_, output_) {}

  void Execute() && {
    DeleteGraphicsByName(context_.document, kAnchorMarkerName);
    WritePlots();
    const DateTime end = Now();
    const bool metadataSaved = SetPlotLayoutMetadata(parameters_, output_, context_.document);
    ShowPlotsOnMap();
    OpenReportWindow(&RichTextBox::SetRtf, std::move(report_).Close(start_, end, metadataSaved),
                     "Analysis Complete:");
  }

 private:
  void WritePlots() {
    Query query = stands_.query;
    query.fields = layout_.FieldsRead();
    const auto cursor = parameters_.stands.layer->featureClass().Search(query);
    Progress progress(context_.application.statusBar(), "Generating Plots in Stands...",
                      stands_.count);
    PlotWriter writer(output_);

    while (const Feature* stand = cursor->Next()) {
      const Value& id = stand->values.at(parameters_.stands.idField.index);
      progress.SetMessage("Generating Plots in Stands [Stand ID = " + StandIdText(id) + ")");
      progress.Step();
      DoEvents();

      const StandOutcome outcome = layout_.LayOut(*stand);
      report_.AddNote(id, outcome);
      if (const auto* laidOut = std::get_if<LaidOutStand>(&outcome)) {
        writer.Write(id, laidOut->plots.points);
      }
    }
    writer.Close();
  }

  void ShowPlotsOnMap() const {
    MapDocument& document = context_.document;
    if (output_.isNew) {
      document.focusMap.AddLayer(std::make_shared<FeatureLayer>(output_.featureClass));
      document.UpdateContents();
    }
    document.activeView.Refresh();
  }

  const ToolContext& context_;
  const PlotLayoutParameters& parameters_;
  const DateTime start_ = Now();
  const StandLayout layout_;
  const ChosenFeatures stands_;
  const PlotOutput output_;
  PlotLayoutReport report_;
};

std::string FailureText(const ProcedureLine& place, const Error& cause) {
  return Join({kFailureHeading, "  --> Line Number " + ReturnErrorLineText(place.line),
               "  --> Error Number = " + std::to_string(static_cast<int>(cause.number())),
               "  --> Error Source = " + std::string(place.procedure) + " " +
                   std::string(place.module) + cause.source(),
               "  --> Error Description = " + cause.description()},
              kCrLf);
}

}  // namespace

void GeneratePlotLayout(const ToolContext& context, const PlotLayoutParameters& parameters) {
  const ProcedureLine place{"GeneratePlotLayout", kPlotLayoutModule, __LINE__};
  try {
    PlotLayoutRun(context, parameters).Execute();
  } catch (...) {
    const Error cause =
        HandleError(true, place, ErrorReportMode::kWriteErrorLog, &context.application);
    Trap(place.module, place.procedure, [&] {
      OpenReportWindow(&RichTextBox::SetText, FailureText(place, cause), kFailureHeading);
    });
  }
}

}  // namespace vantorel
