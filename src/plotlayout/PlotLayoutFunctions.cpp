/*
 * Runs one plot layout from the checked request to the open report, and turns a failure into a log
 * entry and a window. Building a PlotLayoutRun checks the parameters, chooses the stands, prepares
 * the output and starts the report; Execute then writes plots stand by stand, records metadata,
 * refreshes the map and shows the report. Both parts note the step they have reached in a RunState
 * that the caller owns, and the failure text is built from it.
 */
#include "plotlayout/PlotLayoutFunctions.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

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

/// The steps of a run in their order. The failure window and the error log give the one reached
/// as the line of the failure; the numbers stay as they are, so that a line is always the same
/// step.
enum class RunStep {
  kCheckRequest = 10,
  kChooseStands = 20,
  kPrepareOutput = 30,
  kComposeReport = 40,
  kOpenStandsAndOutput = 50,
  // The steps from here to kWritePlots repeat for each stand, so the recorded step goes back from
  // 70 or 80 to 60 when the next stand is read.
  kReadStand = 60,
  kLayOutStand = 70,
  kWritePlots = 80,
  kCloseOutput = 90,
  kWriteMetadata = 100,
  kShowOnMap = 110,
  kOpenReport = 120,
};

/// A stand whose plots were being written when the run failed.
struct CutStand {
  std::string id;
  std::size_t written = 0;
  std::size_t plots = 0;
};

/// How far a run got; it outlives the run, for the failure window.
struct RunState {
  RunStep reached = RunStep::kCheckRequest;
  std::optional<CutStand> cut;

  /// Makes what the step makes.
  template <class Make>
  auto Begin(RunStep step, Make make) {
    // The step is recorded before the work starts, so an exception from `make` finds it already
    // set. This form lets a member initializer record a step, where no separate statement could
    // stand.
    reached = step;
    return make();
  }
};

void OpenReportWindow(void (RichTextBox::*fill)(const std::string&), const std::string& text,
                      const std::string& caption) {
  // `fill` picks how the text is read: SetRtf for the finished report, SetText for a failure,
  // whose ids and messages are plain text and may hold RTF control characters. The window is
  // filled and titled before it is shown.
  const auto window = std::make_shared<frmModelessReportDialog>();
  (window->txtReport.*fill)(text);
  window->Frame().SetCaption(caption);
  window->Frame().SetVisible(true);
}

/// One run. Whatever can be refused is refused before the output is touched.
class PlotLayoutRun {
 public:
  PlotLayoutRun(const ToolContext& context, const PlotLayoutParameters& parameters, RunState& state)
      : context_(context),
        parameters_(parameters),
        state_(state),
        layout_(state.Begin(RunStep::kCheckRequest, [&] { return StandLayout(parameters); })),
        stands_(state.Begin(
            RunStep::kChooseStands,
            [&] { return ChosenFeatures(*parameters.stands.layer, parameters.stands.doAll); })),
        output_(state.Begin(RunStep::kPrepareOutput, [&] { return PrepareOutput(parameters); })),
        report_(state.Begin(RunStep::kComposeReport,
                            [&] { return PlotLayoutReport(parameters, stands_, output_); })) {}

  // Callable only on a temporary or moved run, because the report is moved from at the end and a
  // second call would find it used up.
  void Execute() && {
    state_.reached = RunStep::kOpenStandsAndOutput;
    DeleteGraphicsByName(context_.document, kAnchorMarkerName);
    WritePlots();
    // Taken before the metadata and map work, so the end time in the report marks the end of plot
    // writing.
    const DateTime end = Now();
    state_.reached = RunStep::kWriteMetadata;
    const bool metadataSaved = SetPlotLayoutMetadata(parameters_, output_, context_.document);
    state_.reached = RunStep::kShowOnMap;
    ShowPlotsOnMap();
    state_.reached = RunStep::kOpenReport;
    OpenReportWindow(&RichTextBox::SetRtf, std::move(report_).Close(start_, end, metadataSaved),
                     "Analysis Complete:");
  }

 private:
  void WritePlots() {
    // A copy, since `stands_` is const and the field list must be narrowed to what the layout
    // reads.
    Query query = stands_.query;
    query.fields = layout_.FieldsRead();
    const auto cursor = parameters_.stands.layer->featureClass().Search(query);
    Progress progress(context_.application.statusBar(), "Generating Plots in Stands...",
                      stands_.count);
    PlotWriter writer(output_);

    while (const Feature* stand = NextStand(*cursor)) {
      const Value& id = stand->values.at(parameters_.stands.idField.index);
      progress.SetMessage("Generating Plots in Stands [Stand ID = " + StandIdText(id) + ")");
      progress.Step();
      DoEvents();

      state_.reached = RunStep::kLayOutStand;
      const StandOutcome outcome = layout_.LayOut(*stand);
      // Every stand gets its note, also an empty or refused one, but only a laid out stand has
      // points to write.
      report_.AddNote(id, outcome);
      if (const auto* laidOut = std::get_if<LaidOutStand>(&outcome)) {
        WriteStand(writer, id, laidOut->plots.points);
      }
    }
    state_.reached = RunStep::kCloseOutput;
    writer.Close();
  }

  const Feature* NextStand(SearchCursor& stands) {
    // Set again on each call; without it, a failure while reading the second stand would carry the
    // step of the first stand's writing.
    state_.reached = RunStep::kReadStand;
    return stands.Next();
  }

  void WriteStand(PlotWriter& writer, const Value& id, std::span<const XY> plots) {
    state_.reached = RunStep::kWritePlots;
    try {
      writer.Write(id, plots);
    } catch (...) {
      // The count must be read here, while the writer still exists; unwinding destroys it before
      // the failure window is built. The exception then goes on unchanged.
      state_.cut = CutStand{StandIdText(id), writer.WrittenOfStand(), plots.size()};
      throw;
    }
  }

  void ShowPlotsOnMap() const {
    MapDocument& document = context_.document;
    // An existing output came from a layer, so adding one for it would show the class twice. The
    // refresh is needed in both cases, to draw the new plots.
    if (output_.isNew) {
      document.focusMap.AddLayer(std::make_shared<FeatureLayer>(output_.featureClass));
      document.UpdateContents();
    }
    document.activeView.Refresh();
  }

  // Held by reference, so context, parameters and state must outlive the run. Members are
  // initialised in the order declared here, whatever the constructor lists: the start time comes
  // before all checks, and the report last, because it reads `stands_` and `output_`.
  const ToolContext& context_;
  const PlotLayoutParameters& parameters_;
  RunState& state_;
  const DateTime start_ = Now();
  const StandLayout layout_;
  const ChosenFeatures stands_;
  const PlotOutput output_;
  PlotLayoutReport report_;
};

/// The stands before a cut one keep all their plots.
std::string FailureText(const ProcedureLine& place, const Error& cause,
                        const std::optional<CutStand>& cut) {
  std::vector<std::string> lines = {
      kFailureHeading, "  --> Line Number " + ReturnErrorLineText(place.line),
      "  --> Error Number = " + std::to_string(static_cast<int>(cause.number())),
      "  --> Error Source = " + std::string(place.procedure) + " " + std::string(place.module) +
          cause.source(),
      "  --> Error Description = " + cause.description()};
  // A stand that failed before its first plot adds no line. With 12 of 40 plots written, the line
  // says that 12 of its 40 plots were written.
  if (cut && cut->written > 0) {
    lines.push_back("  --> Stand '" + cut->id + "' was cut short: " + std::to_string(cut->written) +
                    " of its " + std::to_string(cut->plots) + " plots were written.");
  }
  return Join(lines, kCrLf);
}

}  // namespace

void GeneratePlotLayout(const ToolContext& context, const PlotLayoutParameters& parameters) {
  // Declared outside the try block, because the run itself is already destroyed when the handler
  // reads how far it got.
  RunState state;
  try {
    PlotLayoutRun(context, parameters, state).Execute();
  } catch (...) {
    const ProcedureLine place{"GeneratePlotLayout", kPlotLayoutModule,
                              static_cast<int>(state.reached)};
    const Error cause =
        HandleError(true, place, ErrorReportMode::kWriteErrorLog, &context.application);
    // Opening the window can fail too, so it runs under a trap of its own, after the first failure
    // has been handed to HandleError.
    Trap(place.module, place.procedure, [&] {
      OpenReportWindow(&RichTextBox::SetText, FailureText(place, cause, state.cut),
                       kFailureHeading);
    });
  }
}

}  // namespace vantorel
