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

void ShowPlotIdProblems(const std::string& problems) {
  frmReportDialog window;
  window.SetCaption(" Problems with Plot ID Values:");
  window.txtReport.SetText(problems);
  window.ShowModal();
}

}  // namespace

void frmLayerID::cmdOK_Click() {
  WaypointParameters parameters = ReadPointChoices();
  if (!CheckPlotIds(parameters)) return;

  const std::optional<std::string> path = ConfirmWaypointPath(txtOutput.text());
  if (!path) {
    MarkRejected(txtOutput);
    return;
  }
  extension().DirectoryPath = ReturnDir2(*path, true);
  parameters.outputPath = *path;

  if (!CheckSpatialReference(*parameters.layer)) return;
  const SpatialReferencePtr wgs84 = RaiseTrappedError(CreateSpatialReferenceWGS84);
  parameters.transform = ChooseGeoTransform(context(), *parameters.layer, wgs84).shift();

  extension().ShouldContinue = true;
  extension().frmLayerIDReturn = std::make_shared<const WaypointParameters>(std::move(parameters));
  Unload();
}

WaypointParameters frmLayerID::ReadPointChoices() const {
  return {.layer = pointLayers_.at(lbxLayers.index()),
          .plotIdField = plotIdFields_.at(lbxFields.index()),
          .standIdField = OptionalField(lbxStandFields, standIdFields_),
          .elevationField = OptionalField(lbxElevation, elevationFields_),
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
