/*
 * Composes the rich text that the user reads after an import: the stands, the points, the
 * transformation and the times. TransferReport calls the Append functions in the order of the
 * page, and they share one report object. DirectionText also serves the metadata, so both name the
 * direction alike.
 */
#include "transfer/TransferReport.h"

#include "util/RichTextReport.h"

namespace vantorel {
namespace {

// The first argument holds the control words and the label, the second the data. Colour 1 and bold
// mark a label, and cf0 and b0 end them before the data.
void AppendStands(RichTextReport& report, const StandTransferParameters& parameters) {
  const FeatureLayer& layer = *parameters.standLayer;
  report.Append(R"(\par \cf1\ulnone Stand Feature Layer: \b0  \cf0 )", layer.name());
  report.Append(R"(\par \cf1\b Stand ID Field: \b0  \cf0 )", parameters.standIdField.name);
  report.Append(R"(\par \cf1\b Additional Stand Attributes:\cf0\b0 )");
  // Serves as the number and as the test for an empty list: fields A and B give "1] A" and "2] B",
  // while 0 after the loop calls for the text for none.
  int position = 0;
  for (const Field& field : parameters.additionalFields) {
    report.Append(R"(\par \tab )", std::to_string(++position) + "] " + field.name);
  }
  if (position == 0) report.Append(R"(\par \tab )", kNoneText);
  report.Append(R"(\par \cf1\b Stand Coordinate System:\b0  \cf0  )",
                NameOf(layer.featureClass().spatialReference()));
  report.AppendBlankLine();
}

void AppendPoints(RichTextReport& report, const FeatureLayer& layer, const std::string& idField) {
  report.Append(R"(\par \cf1\b Point Feature Layer:\b0   \cf0 )", layer.name());
  report.Append(R"(\par \cf1\b Point ID FIeld: \b0  \cf0 )", idField);
  report.Append(R"(\par \cf1\b Point Coordinate System:\cf0  \b0  )",
                NameOf(layer.featureClass().spatialReference()));
  report.AppendBlankLine();
}

void AppendTransformation(RichTextReport& report, const std::optional<DatumShift>& shift) {
  report.Append(R"(\par \cf1\b Geographic Transformation:\b0  \cf0  )",
                shift ? shift->transformation->name : kNoneText);
  // The closing fs20 sets the size for what follows. Rich text counts in half points, so this is
  // 10 points, and the fs16 of the dashed line is 8.
  report.Append(R"(\par \cf1\b Transformation Direction: \cf0\b0  )",
                shift ? DirectionText(*shift) : kNoneText, R"(\fs20 )");
}

}  // namespace

// Whatever is not forward reads as REVERSE.
std::string DirectionText(const DatumShift& shift) {
  return shift.direction == TransformDirection::kForward ? "FORWARD" : "REVERSE";
}

// The ID field's name comes from the caller, since with a clone the parameters do not hold it.
std::string TransferReport(const StandTransferParameters& parameters,
                           const std::string& pointIdField, const DateTime& start,
                           const DateTime& end) {
  RichTextReport report;
  report.AppendOpening(R"(\red0\green0\blue255;)", "Import Complete");
  AppendStands(report, parameters);
  AppendPoints(report, *parameters.pointLayer, pointIdField);
  AppendTransformation(report, parameters.transform);
  report.Append(R"(\par \pard\qc\tx360\fs16 ----------------------------------)");
  report.AppendClosing(start, end);
  report.Append(" ");
  return report.text();
}

}  // namespace vantorel
