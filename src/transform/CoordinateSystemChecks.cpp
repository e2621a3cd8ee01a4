/*
 * Finds the geographic system behind a dataset or a spatial reference, and tells the user when
 * there is none to use. The lookups report failure as text in a GCSLookup and show nothing
 * themselves; both CheckSpatialReference overloads hand that result to AcceptOrExplain, which
 * shows the text and answers yes or no. Separately, a geometry can be carried into geographic
 * coordinates in place.
 */
#include "platform/forms/Dialogs.h"
#include "platform/geometry/Projector.h"
#include "transform/Module.h"
#include "transform/TransformFunctions.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

bool AcceptOrExplain(const GCSLookup& lookup, std::string_view subject, std::string_view advice) {
  if (lookup.error) {
    MsgBox(Join({"There is a problem with the spatial reference for " + std::string(subject), "",
                 "  --> " + *lookup.error, "", std::string(advice)},
                kCrLf),
           "Invalid Spatial Reference:", MsgBoxButtons::kOk, MsgBoxIcon::kExclamation);
  }
  return lookup.geographic != nullptr;
}

}  // namespace

bool CheckSpatialReference(const FeatureLayer& layer, std::string_view advice) {
  return AcceptOrExplain(ReturnGCSFromDataset(layer.featureClass()),
                         "'" + layer.name() + "':", advice);
}

bool CheckSpatialReference(const SpatialReferencePtr& system, std::string_view subject,
                           std::string_view advice) {
  return AcceptOrExplain(ReturnGCSFromSpRef(system), subject, advice);
}

GCSLookup ReturnGCSFromDataset(const FeatureClass& dataset) {
  return Trap(kTransformModule, "ReturnGCSFromDataset",
              [&] { return ReturnGCSFromSpRef(dataset.spatialReference()); });
}

GCSLookup ReturnGCSFromSpRef(const SpatialReferencePtr& system) {
  return Trap(kTransformModule, "ReturnGCSFromSpRef", [&]() -> GCSLookup {
    // Tested before IsKnown so that a missing system and an unknown one get different messages; in
    // both cases `geographic` stays null, which makes AcceptOrExplain return false.
    if (!system) return {.error = "Spatial Reference is nothing!"};
    if (!IsKnown(system)) return {.error = "Spatial Reference is unknown!"};
    // A projected system is returned second, after the geographic system it is based on; a
    // geographic one is its own answer.
    if (system->IsProjected()) return {system->GeographicSystem(), system};
    return {system};
  });
}

// A geometry that is already geographic is left as it is. So is one without a known system, after
// a message; the caller gets no return value to tell the cases apart.
void ProjectGeometryToGeographicCoordinates(Geometry& geometry) {
  Trap(kTransformModule, "ProjectGeometryToGeographicCoordinates", [&] {
    const SpatialReferencePtr system = SpatialReferenceOf(geometry);
    if (!IsKnown(system)) {
      MsgBox(std::string("Failed in ProjectGeometryToGeographicCoordinates:  Geometry has ") +
             (system ? "an unknown" : "no") + " spatial reference set...");
    } else if (system->IsProjected()) {
      geometry = Projector(system, system->GeographicSystem()).Project(geometry);
    }
  });
}

}  // namespace vantorel
