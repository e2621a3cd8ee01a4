/*
 * Builds the report of a run as RTF text, piece by piece in reading order. The constructor writes
 * the opening and all parameter sections, AddNote adds one numbered entry per stand while the run
 * goes on, and Close adds the ending and hands out the text. The section functions share one
 * RichTextReport and append to it, so the order of the calls is the order on the page. Character
 * formatting also carries over from one piece to the next, so a piece can depend on what an
 * earlier one switched on or off.
 */
#include "plotlayout/PlotLayoutReport.h"

#include "platform/os/Numbers.h"
#include "platform/os/Overloaded.h"
#include "plotlayout/RunTexts.h"

namespace vantorel {
namespace {

/// An indented line with a dark red label. The label ends its colour itself, because the blanks
/// on either side of that differ from line to line.
void AppendItem(RichTextReport& report, const std::string& label, const std::string& value) {
  // Sets only the tab and the label colour; bold and underline stay as the lines before left them.
  // A label has to contain \cf0, or its value would be dark red as well.
  report.Append(R"(\par \tab\cf2 )" + label, value);
}

void AppendStands(RichTextReport& report, const PlotLayoutParameters& parameters,
                  const ChosenFeatures& chosen) {
  const FeatureLayer& layer = *parameters.stands.layer;
  // This heading switches underlining off, and the first item below it switches bold off. The
  // items after that rely on both, so an item placed before the first one would come out in the
  // heading's weight.
  report.Append(R"(\par \cf1\ulnone Stand Polygons:\cf0 )");
  report.Append(R"(\par \b0\tab\cf2 Feature Class: \cf0  )", layer.name());
  // Says what was really used: when selected stands were asked for but none was selected, all are
  // taken, and the text follows the outcome and not the request.
  AppendItem(report, R"(Option to do All or Selected:  \cf0 )",
             std::string(chosen.IsSelection() ? "Selected" : "All") +
                 " Stand Polygons (n = " + std::to_string(chosen.count) + ")");
  AppendItem(report, R"(Stand ID Field: \cf0  )", FieldWithIndexText(parameters.stands.idField));
  AppendItem(report, R"(Stand Coordinate System:  \cf0 )",
             NameOf(layer.featureClass().spatialReference()));
  // Only an existing class can differ from the stands in its datum. A new class takes over their
  // spatial reference, so there is no transformation to list.
  if (const auto* existing = std::get_if<ExistingOutput>(&parameters.output)) {
    AppendItem(report, R"(Stand Transformation to Plot Coordinate System:\cf0   )",
               TransformNameText(existing->standTransform));
    AppendItem(report, R"(Stand Transformation Direction: \cf0  )",
               TransformDirectionText(existing->standTransform));
  }
  report.AppendBlankLine();
}

/// The lines of a searched spacing; `countLabel` and `count` say where the count comes from.
void AppendSearch(RichTextReport& report, SpacingRatioOption option, SpacingRatioTriple ratio,
                  const std::string& countLabel, const std::string& count) {
  // The option code is the index of its text, from 0 to 3. A code outside that range throws here
  // instead of reading past the array.
  AppendItem(report, R"(Plot Spacing Option:  \cf0 )",
             kSpacingRatioTexts.at(static_cast<size_t>(option)));
  AppendItem(report, countLabel, count);
  // The ratio is printed for fixed options too, so that the reader sees the numbers behind a text
  // such as "1:2 (Rectangular pattern)".
  AppendItem(report, R"(X-Ratio Option:  \cf0 )", NumberText(ratio.x));
  AppendItem(report, R"(Y-Ratio Option:  \cf0 )", NumberText(ratio.y));
}

void AppendSpacing(RichTextReport& report, const PlotLayoutParameters& parameters) {
  report.Append(R"(\par \cf1\b Plot Units:\cf0\b0   )", parameters.plotUnits);
  report.AppendBlankLine();
  report.Append(R"(\par \cf1\b Spacing and Plot Count:\cf0\b0 )");
  // The position of the case in the variant picks the text: TypedSpacing is third, so index 2
  // gives "Manually Enter X/Y Point Spacing". Reordering the variant or the texts alone would
  // mislabel the report.
  AppendItem(report, R"(Plot Count Option:  \cf0 )",
             kSpacingMethodTexts[parameters.spacing.index()]);
  // One function for each case of the variant. A case added to SpacingParameters needs its own
  // here, or the visit will not compile.
  const Overloaded appendDetails{
      [&](const TypedCount& typed) {
        AppendSearch(report, typed.ratioOption, typed.ratio, R"(Plot Count:\cf0   )",
                     NumberText(typed.plotCount));
      },
      [&](const CountFromField& read) {
        AppendSearch(report, read.ratioOption, read.ratio, R"(Plot Count Field:  \cf0 )",
                     read.countField.field.name);
      },
      [&](const TypedSpacing& typed) {
        AppendItem(report, R"(X-spacing: \cf0  )", NumberText(typed.x));
        AppendItem(report, R"(Y-spacing:  \cf0 )", NumberText(typed.y));
      },
      [&](const SpacingFromFields& read) {
        AppendItem(report, R"(X-spacing Field: \cf0  )", FieldWithIndexText(read.xField));
        AppendItem(report, R"(Y-spacing Field: \cf0  )", FieldWithIndexText(read.yField));
      }};
  std::visit(appendDetails, parameters.spacing);
  report.AppendBlankLine();
}

void AppendOrientationAndBuffer(RichTextReport& report, const PlotLayoutParameters& parameters) {
  const auto& [distance, units] = parameters.buffer;
  report.Append(R"(\par \cf1\b Grid Orientation:\cf0\b0   )",
                OrientationText(parameters.orientation) + " degrees (compass direction)");
  report.AppendBlankLine();
  // The units may be empty when the distance is 0, so that case prints "None" alone. Any other
  // distance is followed by its units, as in "20 Feet".
  report.Append(R"(\par \cf1\b Internal Buffer:\b0  \cf0  )",
                distance == 0 ? "None" : NumberText(distance) + " " + units);
  report.AppendBlankLine();
}

void AppendOutput(RichTextReport& report, const OutputParameters& request,
                  const PlotOutput& output) {
  // Null for a new class. The pointer steers the rest of the section, from the wording to the line
  // on the starting number, which is a choice only for an existing class.
  const auto* existing = std::get_if<ExistingOutput>(&request);
  const std::string padding = existing ? " " : "";
  report.Append(R"(\par \cf1\b Output Options:\cf0\b0 )");
  AppendItem(report, R"(New or Existing Option:  \cf0 )",
             existing ? kAddToExistingClassText : kCreateNewClassText);
  AppendItem(report, R"(Feature Class:\cf0  )",
             existing ? output.featureClass->browseName() : output.ClassName());
  AppendItem(report, R"(Plot ID Field Name: \cf0  )", padding + output.PlotIdField().name);
  AppendItem(report, R"(Stand ID Field Name:\cf0  )", padding + output.StandIdField().name);
  AppendItem(report, R"(Feature Class Spatial Reference:  \cf0 )",
             NameOf(output.featureClass->spatialReference()));
  if (existing) {
    AppendItem(report, R"(Plot Starting Number Option: \cf0  )",
               existing->startAfterHighest
                   ? "Determine Grid Point Starting Number from Points Layer"
                   : " Use specified starting value");
  }
  // Taken from the prepared output and not from the request, whose own number does not count when
  // numbering starts after the highest existing plot.
  AppendItem(report, R"(First Plot Starting Number: \cf0  )", NumberText(output.firstPlotNumber));
  report.AppendBlankLine();
}

void AppendAnchor(RichTextReport& report, const AnchorParameters& anchor) {
  report.Append(R"(\par \cf1\b Anchor Point:\cf0\b0 )");
  AppendItem(report, R"(Anchor Point Option:  \cf0 )",
             anchor ? AnchorOptionText(*anchor) : "Do not force grid through a specified point");
  if (anchor) {
    // A point clicked on the screen has no layer, so the name must not be read without this test.
    // The coordinates and the transformation apply to both kinds of anchor.
    if (anchor->layer) {
      AppendItem(report, R"(Anchor Point Feature layer:  \cf0 )", anchor->layer->name());
    }
    AppendItem(report, R"(Anchor Point X-Coordinate:  \cf0 )", NumberText(anchor->point.x));
    AppendItem(report, R"(Anchor Point Y-Coordinate:\cf0   )", NumberText(anchor->point.y));
    AppendItem(report, R"(Anchor Point Coordinate System:  \cf0 )",
               NameOf(anchor->point.spatialReference));
    AppendItem(report, R"(Anchor Transformation to Plot Coordinate System:  \cf0 )",
               TransformNameText(anchor->transform));
    AppendItem(report, R"(Anchor Transformation Direction:\cf0   )",
               TransformDirectionText(anchor->transform));
  }
  report.AppendBlankLine();
}

std::string OutcomeText(const StandOutcome& outcome, const BufferParameters& buffer) {
  const Overloaded text{
      [&](EmptyStand) -> std::string {
        if (buffer.distance <= 0) return "Stand Polygon is Empty";
        return "Buffer Distance of '" + NumberText(buffer.distance) +
               "' completely eliminated the polygon";
      },
      [](const RefusedStand& refused) { return refused.reason + "; No plots generated..."; },
      [](const LaidOutStand& stand) {
        // For 25 points found in 7 iterations this reads "Plot Count = 25 (7 iterations)".
        return "Plot Count = " + std::to_string(stand.plots.points.size()) + " (" +
               std::to_string(stand.plots.iterations) + " iterations)";
      }};
  return std::visit(text, outcome);
}

}  // namespace

PlotLayoutReport::PlotLayoutReport(const PlotLayoutParameters& parameters,
                                   const ChosenFeatures& stands, const PlotOutput& output)
    : parameters_(parameters) {
  // Must come first, because it supplies the colours that \cf1 (blue) and \cf2 (dark red) refer to
  // in everything after it.
  report_.AppendOpening(R"(\red0\green0\blue255;\red128\green0\blue0;)",
                        "Plot Generation Complete");
  AppendStands(report_, parameters, stands);
  AppendSpacing(report_, parameters);
  AppendOrientationAndBuffer(report_, parameters);
  AppendOutput(report_, parameters.output, output);
  AppendAnchor(report_, parameters.anchor);
  // Last in the constructor, so that the notes follow directly. The heading leaves bold on, which
  // is why each note begins by switching it off.
  report_.Append(R"(\par \ul\b Notes on Analysis:\ulnone )");
}

void PlotLayoutReport::AddNote(const Value& standId, const StandOutcome& outcome) {
  // The counter goes up for every stand, also for one without plots, so the numbers run on without
  // gaps. A note can read "3] Stand '17': Plot Count = 25 (7 iterations)".
  report_.Append(R"(\par \b0\tab )", std::to_string(++noteCount_) + "] Stand '" +
                                         StandIdText(standId) +
                                         "': " + OutcomeText(outcome, parameters_.buffer));
  const auto* stand = std::get_if<LaidOutStand>(&outcome);
  // An angle typed for all stands is already given in the orientation section. Only angles read
  // from a field differ from stand to stand, and only a stand that was laid out has one to show.
  if (stand && std::holds_alternative<ChosenField>(parameters_.orientation)) {
    report_.Append(R"(\par \b0\tab\tab )", "Orientation = " + NumberText(stand->orientation) + "°");
  }
}

// To be called once, after the last AddNote: a note added later would land behind the closing
// lines.
std::string PlotLayoutReport::Close(const DateTime& start, const DateTime& end,
                                    bool metadataSaved) && {
  report_.AppendBlankLine();
  // The sentence is left out when the parameters were not stored, so the report does not send the
  // reader to metadata that lacks them.
  if (metadataSaved) {
    report_.Append(R"(\par \i Analysis Parameters also saved to plot feature class metadata.\i0 )");
  }
  report_.AppendBlankLine();
  // \pard drops the paragraph settings made so far and \qc centres what follows, so this line has
  // to stay ahead of the closing.
  report_.Append(R"(\par \pard\qc\tx360 ----------------------------------)");
  report_.AppendClosing(start, end);
  return report_.text();
}

}  // namespace vantorel
