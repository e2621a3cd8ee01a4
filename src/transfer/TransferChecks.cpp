// The OK button: from the user's choices to the engine's parameters.

#include <memory>

#include "framework/DialogSupport.h"
#include "platform/forms/Dialogs.h"
#include "transfer/frmTransferStandIDs.h"
#include "transform/TransformFunctions.h"
#include "util/TypeSelectors.h"

namespace vantorel {
namespace {

// Returns the empty result itself, so that ReadChoices can report, mark the control and leave in
// one statement.
std::nullopt_t Refuse(Control& control, const std::string& message) {
  MsgBox(message);
  MarkRejected(control);
  return std::nullopt;
}

std::string TypeLine(const std::string& role, const Field& field) {
  return "  --> " + role + " ID Field '" + field.name +
         "':  Type = " + ReturnEsriFieldTypeNameFromNumber_Friendly(field.type);
}

/// True when the two stand ID fields are of one type, or the user accepts that they are not.
bool ConfirmFieldTypes(const Field& standField, const std::optional<Field>& pointField) {
  // Without a chosen field the stand ID goes into a clone, which has the type of its source, so
  // there is nothing to confirm.
  if (!pointField || pointField->type == standField.type) return true;
  const std::string warning = Join(
      {"Potential Problem:", "",
       "Your Stand ID fields from your Stand Polygon layer and your Plot Point layer are different "
       "types:",
       TypeLine("Stand Polygon", standField), TypeLine("Plot Point Stand", *pointField), "",
       "Transferring values from one field type to another is unreliable and might even cause a "
       "crash. Click 'OK' to confirm that you want to use these fields, or 'Cancel' to exit and "
       "select different fields."},
      kCrLf);
  return MsgBox(warning, "Confirm Attribute Field Choices:", MsgBoxButtons::kOkCancel) ==
         MsgBoxResult::kOk;
}

}  // namespace

// Each test that fails returns early and leaves the dialog open with its choices. The results
// reach the extension after the last test, so a refused click hands nothing over.
void frmTransferStandIDs::cmdOK_Click() {
  std::optional<StandTransferParameters> choices = ReadChoices();
  if (!choices || !ConfirmFieldTypes(choices->standIdField, choices->pointIdField)) return;
  const FeatureLayer& stands = *choices->standLayer;
  const FeatureLayer& points = *choices->pointLayer;
  if (!CheckSpatialReference(stands) || !CheckSpatialReference(points)) return;
  const GeoTransformRuling transform =
      RuleOnGeoTransform(context(), points, stands.featureClass().spatialReference());
  // Without a choice there is a refusal to show instead, and the choice must not be read.
  if (!transform.choice) return ShowUnservedData(transform.refusal);
  // ReadChoices leaves these two unset. Both must come from the same ruling, because Stands tests
  // the points against the extent before it projects them with the shift.
  choices->transform = transform.choice->shift();
  choices->judgedExtent = transform.choice->judgedExtent;

  extension().ShouldContinue = true;
  // A constant copy on the heap, so that the parameters outlast both this function and the form,
  // which is unloaded next.
  extension().frmTransferStandIDReturn = std::make_shared<const StandTransferParameters>(*choices);
  Unload();
}

// Gathers the choices, or returns nothing as soon as one is lacking. The lists are tested first,
// because the lookups below use their rows and texts.
std::optional<StandTransferParameters> frmTransferStandIDs::ReadChoices() {
  if (StandIdName().empty()) return Refuse(cbxStandID, "Please select a Stand ID field!");
  if (!HasEntry(cbxExistingPointLayer)) {
    return Refuse(cbxExistingPointLayer, "Please select a Plot Point layer to add points to!");
  }
  if (!HasEntry(cbxExistingIDField)) {
    return Refuse(cbxExistingIDField, "Please select a Stand ID field in your Point Layer!");
  }

  // The arrays must run parallel to the lists, since the row that is selected serves as the index
  // of the layer.
  const FeatureLayerPtr& stands = StandLayerArray.at(lbxLayers.index());
  const FeatureLayerPtr& points = PointLayerArray.at(cbxExistingPointLayer.index());
  // The run takes both layers as they are now, whatever another program has done to them.
  if (!ReadLayerAgain(*stands) || !ReadLayerAgain(*points)) return std::nullopt;
  // New fields and values need no longer names than the plots' own files, but their metadata do.
  const FeatureClass& plots = points->featureClass();
  // An empty text means that the name is short enough. It is tested here so that the user can
  // still pick another layer.
  if (const std::string tooLong =
          plots.workspace().NameLengthRefusal(plots.browseName(), ShapefileEdit::kChange);
      !tooLong.empty()) {
    return Refuse(cbxExistingPointLayer,
                  std::string(kFileNameTooLong) + "\r\n\r\n" + tooLong +
                      "\r\n\r\nPlease select a Plot Point layer with a shorter name!");
  }
  // The list's text is just the key to the collection; the layer is asked for the field by the
  // name stored there, after it has been read again.
  const std::optional<Field> standIdField =
      CurrentField(*stands, StandFieldCollection.At(StandIdName()).name);
  if (!standIdField) return std::nullopt;

  StandTransferParameters choices{
      .standLayer = stands, .standIdField = *standIdField, .pointLayer = points};
  for (const std::string& name : ChosenAdditionalNames()) {
    // One field that cannot be had ends the whole attempt, so the run does not start with a
    // shorter list than the user chose. The order of the names becomes the order of the columns in
    // Stands.
    const std::optional<Field> field = CurrentField(*stands, StandFieldCollection.At(name).name);
    if (!field) return std::nullopt;
    choices.additionalFields.push_back(*field);
  }
  // Row 0 is the entry that asks for a clone. It leaves pointIdField empty, which AddStandId takes
  // as the request for a new field; row 1 and those after it name a field of the points.
  if (cbxExistingIDField.index() > 0) {
    choices.pointIdField =
        CurrentField(*points, PointFieldCollection.At(cbxExistingIDField.text()).name);
    if (!choices.pointIdField) return std::nullopt;
  }
  return choices;
}

}  // namespace vantorel
