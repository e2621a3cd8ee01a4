/*
 * Turns the chosen points of a layer into a waypoint file and a report on it. CreateWaypointFile
 * reads the layer again, settles which points are meant and hands that one choice to the writer
 * and to the report. WriteWaypoints gathers positions and attributes in memory and writes the file
 * last. An error caught by Trap shows as an empty report, which becomes the failure text.
 */
#include "waypoints/ConversionFunctions.h"

#include <cstdint>
#include <optional>

#include "framework/frmReportDialog.h"
#include "platform/forms/Form.h"
#include "platform/geometry/Projector.h"
#include "platform/os/Numbers.h"
#include "transform/TransformFunctions.h"
#include "util/ChosenFeatures.h"
#include "util/ErrorHandling.h"
#include "util/Progress.h"
#include "util/SpatialReferences.h"
#include "waypoints/WaypointFile.h"
#include "waypoints/WaypointReport.h"

namespace vantorel {
namespace {

constexpr char kModule[] = "ConversionFunctions";

/// Reads one field of the points, which the user need not have chosen.
class Column {
 public:
  /// Adds the field to those that `query` asks for.
  Column(const FeatureClass& points, const std::optional<Field>& field, Query& query) {
    if (!field) return;
    index_ = points.FieldIndex(field->name);
    // Of() fetches values by this same index, that of the field in the class and not its place in
    // the query's list.
    query.fields.value().push_back(*index_);
  }

  /// Null without a field.
  const Value& Of(const Feature& point) const {
    static const Value kNull;
    return index_ ? point.values.at(*index_) : kNull;
  }

 private:
  std::optional<int> index_;
};

/// Throws, naming the plot, rather than send a crew to a false place: one whose transformation was
/// not chosen for it, beyond `judgedExtent`, too.
XY WaypointPosition(const Geometry& shape, const Value& plotId, const Projector& toWgs84,
                    const std::optional<Envelope>& judgedExtent) {
  try {
    // A shape of another kind gives null here and is refused like an empty point.
    const auto* point = std::get_if<Point>(&shape);
    if (!point || point->IsEmpty()) throw Error(ErrorNumber::kGeometry, "Its point is empty.");
    if (const std::optional<std::string> beyond = BeyondJudgedExtent(judgedExtent, point->xy())) {
      throw Error(ErrorNumber::kProjection, "Its position (" + InvariantNumberText(point->x) +
                                                ", " + InvariantNumberText(point->y) + ") " +
                                                *beyond);
    }
    return toWgs84.Project(point->xy());
  } catch (const Error& cause) {
    // Keeps the number of the cause and puts the plot in front, so that the message tells which
    // record failed.
    throw Error(cause.number(),
                "The plot '" + PlotIdText(plotId) + "' has no waypoint. " + cause.description());
  }
}

void WriteWaypoints(const WaypointParameters& parameters, const ChosenFeatures& chosen,
                    const SpatialReferencePtr& wgs84, StatusBar& statusBar) {
  const FeatureClass& points = parameters.layer->featureClass();
  Query query = chosen.query;
  // Starts an empty list, which the columns fill through value(); they must all be built before
  // the search, which takes the query.
  query.fields.emplace();
  const Column plotId(points, parameters.plotIdField, query);
  const Column standId(points, parameters.standIdField, query);
  const Column elevation(points, parameters.elevationField, query);
  const Projector toWgs84(points.spatialReference(), wgs84, parameters.transform);
  // One percent of the points: 1000 give 10. Below 50 points it rounds to 0, and the test in the
  // loop then holds for each point.
  const std::int32_t yieldInterval = RoundToLong(chosen.count / 100.0);

  Progress progress(statusBar, "Converting Points...", chosen.count);
  WaypointFile file;
  std::int32_t sinceYield = 0;
  for (const auto cursor = points.Search(query); const Feature* point = cursor->Next();) {
    progress.Step();
    if (++sinceYield >= yieldInterval) {
      sinceYield = 0;
      DoEvents();
    }
    const XY position =
        WaypointPosition(point->shape, plotId.Of(*point), toWgs84, parameters.judgedExtent);
    file.Add(plotId.Of(*point), position, elevation.Of(*point), standId.Of(*point));
  }
  // Only after the last point has passed, so that an error above leaves a file at this path as it
  // was.
  file.Write(parameters.outputPath);
}

}  // namespace

std::string CreateWaypointFile(const ToolContext& context, const WaypointParameters& parameters) {
  const std::string report = Trap(kModule, "CreateWaypointFile", [&] {
    // Must precede the choice, which would otherwise rest on the layer as it was read earlier.
    parameters.layer->ReadAgain();
    const ChosenFeatures chosen(*parameters.layer, parameters.convertAll);
    const SpatialReferencePtr wgs84 = RaiseTrappedError(CreateSpatialReferenceWGS84);
    WriteWaypoints(parameters, chosen, wgs84, context.application.statusBar());
    return WaypointReport(parameters, chosen, wgs84, Now());
  });
  return report.empty() ? kFunctionFailed : report;
}

}  // namespace vantorel
