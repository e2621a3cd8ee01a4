/*
 * Builds the rich text of a finished conversion by appending fragments to one RichTextReport in a
 * fixed order: heading, points, coordinate systems, output file, footing. The heading opens the
 * RTF group with its font and colour tables and the footing closes it, so these two must stay
 * first and last. Bold and colour carry over from one fragment into the next, so a line depends on
 * how the one before it ended.
 */
#include "waypoints/WaypointReport.h"

#include "platform/os/System.h"
#include "util/RichTextReport.h"

namespace vantorel {
namespace {

// The two ways in which a line leaves its bold, coloured value.
constexpr char kEndBold[] = R"(\b0 )";
// `\cf0` goes back to the default colour. A line that ends with kEndBold leaves the colour on, so
// the literal after it has to begin with `\par \cf0`; change the two together or the next label is
// coloured too.
constexpr char kEndBoldAndColor[] = R"(\cf0\b0 )";

std::string FieldName(const std::optional<Field>& field) {
  return field ? field->name : "<-- None Selected -->";
}

// The total comes from the feature class, not from what was converted: 12 selected points out of
// 140 give "[n = 12 of 140]", and a conversion of all gives "[n = 140]".
std::string CountText(const FeatureLayer& layer, const ChosenFeatures& converted) {
  const std::string all = std::to_string(layer.featureClass().FeatureCount());
  if (!converted.IsSelection()) return "All Points Converted [n = " + all + "]";
  return "Selected Points Converted [n = " + std::to_string(converted.count) + " of " + all + "]";
}

// The brace opened here stays open until AppendFooting. The colour table starts with an empty
// entry for the default, which makes the blue `\cf1`, the colour of the values.
void AppendHeading(RichTextReport& report) {
  report.Append(R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fnil\fcharset0 Arial;})"
                R"({\f1\fnil\fcharset0 MS Sans Serif;}})");
  report.Append(R"({\colortbl ;\red0\green77\blue187;})");
  report.Append(R"(\viewkind4\uc1\pard\sl276\slmult1\qc\lang9\b\fs18 Analysis Complete)");
  report.Append(R"(\par -------------------------------------\b0 )");
}

void AppendPoints(RichTextReport& report, const WaypointParameters& parameters,
                  const ChosenFeatures& converted) {
  report.Append(R"(\par \pard\sl276\slmult1 Point layer: \cf1\b  )", parameters.layer->name(),
                kEndBoldAndColor);
  report.Append(R"(\par Plot ID Field: \cf1  \b )", parameters.plotIdField.name, kEndBoldAndColor);
  report.Append(R"(\par Stand ID Field:  \cf1\b )", FieldName(parameters.standIdField), kEndBold);
  report.Append(R"(\par \cf0 Elevation Field:  \cf1\b )", FieldName(parameters.elevationField),
                kEndBold);
  report.Append(R"(\par \cf0 All or Selected Option:  \cf1\b )",
                CountText(*parameters.layer, converted), kEndBold);
}

void AppendSystems(RichTextReport& report, const SpatialReferencePtr& source,
                   const SpatialReferencePtr& target, const std::optional<DatumShift>& shift) {
  // Only the code tells: a system without one may compare equal to the target and still be
  // another datum.
  const SpatialReferencePtr sourceGeographic = source->GeographicSystem();
  // A source without a geographic system counts as a different one, so a missing transformation is
  // then reported as "None Specified" rather than "Not Necessary".
  const bool sameCode = sourceGeographic && sourceGeographic->factoryCode() ==
                                                target->GeographicSystem()->factoryCode();
  const std::string none = sameCode ? "<-- Not Necessary -->" : "<-- None Specified -->";
  // Also false when there is no shift, but `direction` is printed just when there is one.
  const bool forward = shift && shift->direction == TransformDirection::kForward;
  const std::string direction = forward ? "Forward" : "Backward";

  report.Append(R"(\par \cf0 Source Coordinate System:  \cf1\b )", source->name(), kEndBold);
  report.Append(R"(\par \cf0 Waypoint Coordinate System:  \cf1\b )", target->name(), kEndBold);
  report.Append(R"(\par \cf0\b0 Geographic Transformation:  \cf1\b )",
                shift ? shift->transformation->name : none, kEndBoldAndColor);
  report.Append(R"(\par Transformation Direction:  \cf1\b )", shift ? direction : none,
                kEndBoldAndColor);
}

void AppendFooting(RichTextReport& report, const DateTime& end) {
  report.Append(R"(\par \pard\sl276\slmult1\qc -----------------------------------------)");
  for (const std::string& line :
       {LongTimeText(end), LongDateText(end), "VTRL Waypoint Converter v. " + LibraryVersion()}) {
    report.Append(R"(\par \pard )", line, R"(\lang1033\f1\fs17 )");
  }
  report.Append(R"(\par })");
  report.Append(" ");
}

}  // namespace

std::string WaypointReport(const WaypointParameters& parameters, const ChosenFeatures& converted,
                           const SpatialReferencePtr& target, const DateTime& end) {
  RichTextReport report;
  AppendHeading(report);
  AppendPoints(report, parameters, converted);
  AppendSystems(report, parameters.layer->featureClass().spatialReference(), target,
                parameters.transform);
  report.Append(R"(\par Output File:  \cf1\b )", parameters.outputPath, kEndBoldAndColor);
  AppendFooting(report, end);
  return report.text();
}

}  // namespace vantorel
