// OK's checks, in the order in which they run. They turn the controls into the parameters of a run.

#include <memory>
#include <optional>
#include <utility>

#include "framework/DialogSupport.h"
#include "framework/frmReportDialog.h"
#include "transform/TransformFunctions.h"
#include "util/PathNames.h"
#include "util/SpatialReferences.h"
#include "waypoints/DuplicateCheck.h"
#include "waypoints/OutputPath.h"
#include "waypoints/frmLayerID.h"

namespace vantorel {
namespace {

/// `list` shows an entry for no field, and then the `fields`.
std::optional<Field> OptionalField(const ListControl& list, const Fields& fields) {
  return list.index() > 0 ? std::optional(fields.at(list.index() - 1)) : std::nullopt;
}

/// Takes the field as the layer has it now. False when the user has been told that it is gone.
bool TakeCurrent(std::optional<Field>& field, const FeatureLayer& layer) {
  if (!field) return true;
  field = CurrentField(layer, field->name);
  return field.has_value();
}

void ShowPlotIdProblems(const std::string& problems) {
  frmReportDialog window;
  window.SetCaption(" Problems with Plot ID Values:");
  window.txtReport.SetText(problems);
  window.ShowModal();
}

}  // namespace

void frmLayerID::cmdOK_Click() {
  std::optional<WaypointParameters> choices = ReadPointChoices();
  if (!choices || !CheckPlotIds(*choices)) return;
  WaypointParameters& parameters = *choices;

  const std::optional<std::string> path = ConfirmWaypointPath(txtOutput.text());
  if (!path) {
    MarkRejected(txtOutput);
    return;
  }
  extension().DirectoryPath = ReturnDir2(*path, true);
  parameters.outputPath = *path;

  if (!CheckSpatialReference(*parameters.layer)) return;
  const SpatialReferencePtr wgs84 = RaiseTrappedError(CreateSpatialReferenceWGS84);
  const GeoTransformRuling transform = RuleOnGeoTransform(context(), *parameters.layer, wgs84);
  if (!transform.choice) return ShowUnservedData(transform.refusal);
  parameters.transform = transform.choice->shift();
  parameters.judgedExtent = transform.choice->judgedExtent;

  extension().ShouldContinue = true;
  extension().frmLayerIDReturn = std::make_shared<const WaypointParameters>(std::move(parameters));
  Unload();
}

std::optional<WaypointParameters> frmLayerID::ReadPointChoices() const {
  const FeatureLayerPtr& layer = pointLayers_.at(lbxLayers.index());
  std::optional<Field> plotId = plotIdFields_.at(lbxFields.index());
  std::optional<Field> standId = OptionalField(lbxStandFields, standIdFields_);
  std::optional<Field> elevation = OptionalField(lbxElevation, elevationFields_);
  // The run takes the points as they are now, whatever another program has done to them.
  if (!ReadLayerAgain(*layer) || !TakeCurrent(plotId, *layer) || !TakeCurrent(standId, *layer) ||
      !TakeCurrent(elevation, *layer)) {
    return std::nullopt;
  }
  return WaypointParameters{.layer = layer,
                            .plotIdField = *plotId,
                            .standIdField = standId,
                            .elevationField = elevation,
                            .convertAll = optAll.value()};
}

bool frmLayerID::CheckPlotIds(const WaypointParameters& parameters) {
  std::string problems;
  {
    ProgressBox progress(*this);
    problems = FindPlotIdProblems(parameters, [&](const auto& bar) { progress.SetText(bar); });
  }
  if (!problems.empty()) ShowPlotIdProblems(problems);
  return problems.empty();
}

}  // namespace vantorel
