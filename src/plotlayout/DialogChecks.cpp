// OK's checks, in the order in which they run. They turn the controls into the parameters of a run.

#include "framework/DialogSupport.h"
#include "platform/forms/Dialogs.h"
#include "platform/os/Numbers.h"
#include "platform/os/Text.h"
#include "plotlayout/frmPlotLayout.h"
#include "transform/TransformFunctions.h"
#include "util/PathNames.h"
#include "util/WorkspacePaths.h"

namespace vantorel {
namespace {

/// Ends the checks, once the user has been told why.
struct Refused {};

// Refuse shows the headline and the instruction as two paragraphs with an empty line between them,
// so neither needs a line break at its joint.
struct Message {
  std::string headline;
  std::string instruction;
};

// Shows the message first, then marks each control in the list, then throws Refused. The throw
// unwinds the whole chain of Read methods up to ReadParameters, so a caller may use a checked
// value on the next line without testing it again.
[[noreturn]] void Refuse(std::initializer_list<Control*> controls, const Message& message) {
  MsgBox(message.headline + "\r\n\r\n" + message.instruction);
  for (Control* control : controls) MarkRejected(*control);
  throw Refused{};
}

// The caller builds the message before the call, even when the check holds. Its text may therefore
// only use values that exist in both cases.
void Require(bool holds, Control& control, const Message& message) {
  if (!holds) Refuse({&control}, message);
}

/// For the result of a check that shows its own message.
void Require(bool passed) {
  // Throws without a message box of its own, but ends the checks in the same way as Refuse.
  if (!passed) throw Refused{};
}

/// The transformation that serves the data, once the user has been told of any that it cannot.
GeoTransformChoice RequireServed(const GeoTransformRuling& ruling) {
  // The refusal has to be shown before Require throws. Past that line the choice is known to hold
  // a value and can be dereferenced.
  if (!ruling.choice) ShowUnservedData(ruling.refusal);
  Require(ruling.choice.has_value());
  return *ruling.choice;
}

// Callers use the returned index as a position in a vector or as the value of an enum, so the
// entries of such a list must stay in the same order as what they stand for.
int RequireEntry(ListControl& list, const Message& message) {
  Require(HasEntry(list), list, message);
  return list.index();
}

// Refuses a text that is no number. Zero and negative numbers pass, and callers that need a
// narrower range test it themselves.
double RequireNumber(TextBox& box, const Message& message) {
  const std::optional<double> number = ParseNumber(box.text());
  Require(number.has_value(), box, message);
  return *number;
}

// Refuses at two points with one message: RequireNumber stops a text that is no number, and the
// second check stops a number that has no 32-bit result.
std::int32_t RequireLong(TextBox& box, const Message& message) {
  const std::optional<std::int32_t> number = TryRoundToLong(RequireNumber(box, message));
  Require(number.has_value(), box, message);
  return *number;
}

/// The field as the layer has it now.
ChosenField FieldOf(const FeatureLayer& layer, const Field& field) {
  // The field is looked up again by its name. The index is taken from the feature class, while the
  // description is the one that the layer gives at this moment.
  const std::optional<Field> current = CurrentField(layer, field.name);
  Require(current.has_value());
  return {layer.featureClass().FieldIndex(field.name), *current};
}

/// `list` shows a prompt, and then the `fields` of `layer`.
ChosenField RequireField(ListControl& list, const Fields& fields, const FeatureLayer& layer,
                         const Message& message) {
  // Entry 0 is the prompt and counts as no choice. The fields are therefore shifted by one: entry
  // 3 stands for fields.at(2).
  Require(list.index() > 0, list, message);
  return FieldOf(layer, fields.at(list.index() - 1));
}

// Zero is tested before the sign so that it gets its own wording. A text of "0" asks for a
// non-zero value, while "-2" or a text that is no number gets the general message.
double RequireRatioPart(TextBox& box, const std::string& axis) {
  const std::string headline = "Invalid Value for " + axis + "-Value of User-Defined Ratio!";
  const std::string part = axis + "-value for the X/Y ratio...";
  const Message invalid{headline, "Please specify the " + part};
  const double number = RequireNumber(box, invalid);
  Require(number != 0, box, {headline, "Please specify a non-zero " + part});
  Require(number > 0, box, invalid);
  return number;
}

// A count of 0 passes; -1 is refused with the same message as a box without a number.
std::int32_t RequirePlotCount(TextBox& box) {
  const Message invalid{
      "No Number of Plots per Stand Specified!",
      "Please specify the number of plot points you wish to generate in each stand..."};
  const std::int32_t count = RequireLong(box, invalid);
  Require(count >= 0, box, invalid);
  return count;
}

// Unlike a plot count, a spacing of 0 is refused, since points on a grid need some distance
// between them.
double RequireSpacing(TextBox& box, const std::string& axis) {
  const Message invalid{"No " + axis + "-Axis Spacing Distance Specified!",
                        "Please specify your desired spacing between points..."};
  const double spacing = RequireNumber(box, invalid);
  Require(spacing > 0, box, invalid);
  return spacing;
}

Message NoSpacingField(const std::string& axis) {
  return {"No " + axis + "-Spacing Attribute Field selected!",
          "Please specify the attribute field containing the " + axis +
              "-Spacing value you wish to use..."};
}

// The instruction comes from the caller because the two sources of an anchor fail for different
// reasons: a typed coordinate is no number, or the layer's point is empty.
Message InvalidCoordinate(const std::string& axis, const std::string& instruction) {
  return {"Invalid " + axis + "-Coordinate for Anchor Point!", instruction};
}

// Reads the text in the box and not AnchorX or AnchorY. ReadAnchorBox keeps the earlier coordinate
// when the text is no number, so the fields could hide what has to be refused here.
double RequireClickedCoordinate(TextBox& box, const std::string& axis) {
  return RequireNumber(box, InvalidCoordinate(axis, "Please enter a numeric value for the " + axis +
                                                        "-coordinate of your anchor point..."));
}

// The role completes the instruction: "stand" gives "Please select a different stand layer, or
// fix...".
void RequireKnownSystem(const FeatureLayer& layer, const std::string& role) {
  Require(CheckSpatialReference(layer, "Please select a different " + role +
                                           " layer, or fix the spatial reference before running "
                                           "this tool."));
}

/// Nothing here can write a personal geodatabase; it is refused before anything is stored.
void RequireWritable(WorkspaceKind kind, const std::string& workspacePath, Control& control,
                     const std::string& instruction) {
  Require(kind != WorkspaceKind::kPersonalGeodatabase, control,
          {"Unable to write to a Personal Geodatabase!",
           "--> Workspace = '" + workspacePath + "'\r\n\r\n" + instruction});
}

/// Plots go to a shapefile by way of files whose names are longer than its own. The system refuses
/// even to look for a file of too long a name.
void RequireRoomForPlots(const Workspace& workspace, const std::string& name, Control& control,
                         const std::string& instruction) {
  // An empty answer means that the name fits. Otherwise the answer opens the second paragraph and
  // the caller's instruction follows directly, so that instruction has to bring its own line
  // breaks.
  const std::string tooLong = workspace.NameLengthRefusal(name, ShapefileEdit::kAppend);
  Require(tooLong.empty(), control, {kFileNameTooLong, tooLong + instruction});
}

/// The system that the plots will be in.
SpatialReferencePtr RequireOutputSystem(const FeatureLayer& stands,
                                        const OutputParameters& output) {
  // Existing points keep the system of their own layer, whatever the stands use. Anything else
  // must be a NewOutput, which std::get below relies on.
  if (const auto* existing = std::get_if<ExistingOutput>(&output)) {
    RequireKnownSystem(*existing->layer, "Existing Points");
    return existing->layer->featureClass().spatialReference();
  }
  // The new class does not exist yet, so its system is taken from the stands, from which it will
  // be copied.
  const SpatialReferencePtr& system = stands.featureClass().spatialReference();
  Require(CheckSpatialReference(
      system, "'" + std::get<NewOutput>(output).className + "' (your new points feature class):",
      "Because you are creating a new point feature class, this spatial reference is copied from "
      "your selected Stand Polygon layer. Please fix the spatial reference of your Stand Polygon "
      "layer before running this tool."));
  return system;
}

}  // namespace

// Gives the parameters only if every check passes. A refusal becomes an empty result, and any
// other exception goes on to the caller.
std::optional<PlotLayoutParameters> frmPlotLayout::ReadParameters() {
  try {
    // The stands come first because the spacing, orientation, output and anchor are all read
    // against their layer.
    const StandParameters stands = ReadStands();
    const FeatureLayer& layer = *stands.layer;
    // Initializers in braces run from top to bottom, so this order is also the order in which the
    // user meets the refusals. A change of order here changes which message comes first.
    PlotLayoutParameters parameters{.stands = stands,
                                    .plotUnits = ReadPlotUnits(),
                                    .spacing = ReadSpacing(layer),
                                    .orientation = ReadOrientation(layer),
                                    .buffer = ReadBuffer(),
                                    .firstPlotNumber = ReadFirstPlotNumber(),
                                    .output = ReadOutput(layer)};
    // The anchor needs the finished output, whose coordinate system decides the transformation of
    // the point.
    parameters.anchor = ReadAnchor(layer, parameters.output);
    return parameters;
  } catch (const Refused&) {
    // The user has already seen the reason, so the caller has nothing more to report.
    return std::nullopt;
  }
}

// This list has no prompt, so its index is used for pStandFields without the shift that
// RequireField makes.
StandParameters frmPlotLayout::ReadStands() {
  const int field = RequireEntry(
      lbxStandFields,
      {"No Stand ID Attribute Field Specified!",
       "Please specify Stand Polygon attribute field that contains Stand ID values..."});
  const FeatureLayerPtr& layer = pPolygonLayers.at(lbxPolygons.index());
  return {layer, FieldOf(*layer, pStandFields.at(field)), optAll.value()};
}

// Units are demanded for the two spacing methods alone. With a plot count the text of the list is
// passed on as it stands, even if nothing was chosen.
std::string frmPlotLayout::ReadPlotUnits() {
  if (Shows(cbxPlotsOption, SpacingMethod::kSpacing) ||
      Shows(cbxPlotsOption, SpacingMethod::kSpacingFields)) {
    RequireEntry(cbxUnits, {"No Units Specified!",
                            "Please specify the units you wish to use for grid spacing..."});
  }
  return cbxUnits.text();
}

// The user's own ratio is read from the two boxes. Every other entry is looked up by its position,
// so the list must follow the order of kFixedSpacingRatios.
SpacingRatioTriple frmPlotLayout::ReadRatio() {
  const int option =
      RequireEntry(cbxSpacingRatioOptions,
                   {"No Spacing Ratio Specified!",
                    "Please specify the X/Y Spacing Ratio you wish to use for grid spacing..."});
  if (!UsesUserRatio()) return kFixedSpacingRatios.at(option);
  return {RequireRatioPart(txtXRatio, "X"), RequireRatioPart(txtYRatio, "Y")};
}

// The position in the list becomes the SpacingMethod, so the entries must follow the values of
// that enum. Each method returns its own alternative, and controls that belong to another method
// are not checked.
SpacingParameters frmPlotLayout::ReadSpacing(const FeatureLayer& stands) {
  const SpacingMethod method{
      RequireEntry(cbxPlotsOption,
                   {"No Plot Spacing Specified!",
                    "Please specify the Plot Spacing option you wish to use for grid spacing..."})};
  if (method == SpacingMethod::kSpacing) {
    // The braces make X run before Y, so with both boxes wrong the user hears about X first.
    return TypedSpacing{RequireSpacing(txtXSpacing, "X"), RequireSpacing(txtYSpacing, "Y")};
  }
  if (method == SpacingMethod::kSpacingFields) {
    return SpacingFromFields{
        RequireField(cbxXSpacing, pNumericFields, stands, NoSpacingField("X")),
        RequireField(cbxYSpacing, pNumericFields, stands, NoSpacingField("Y"))};
  }

  // The two spacing methods have returned by now, so a missing ratio can stop only a plot count.
  const SpacingRatioTriple ratio = ReadRatio();
  // Has to follow ReadRatio, which refuses a list without a choice. The index is then a real
  // option.
  const SpacingRatioOption option{cbxSpacingRatioOptions.index()};
  if (method == SpacingMethod::kCount) {
    return TypedCount{RequirePlotCount(txtNumPlots), option, ratio};
  }
  const ChosenField countField = RequireField(
      cbxPlotsField, pNumericFields, stands,
      {"No Plot Count Attribute Field selected!",
       "Please specify the attribute field containing the number of plots you wish to create..."});
  return CountFromField{countField, option, ratio};
}

// One result type carries either a field, whose value differs by stand, or one typed number for
// all. The choice comes from booOrientFromField because the two options on the form are pictures
// without a value of their own.
OrientationParameters frmPlotLayout::ReadOrientation(const FeatureLayer& stands) {
  if (booOrientFromField) {
    return RequireField(cbxOrientationField, pNumericFields, stands,
                        {"No Orientation Attribute Field selected!",
                         "Please specify the attribute field containing the Array Orientation "
                         "value you wish to use..."});
  }
  return RequireNumber(txtGridOrientation,
                       {"No Grid Orientation Specified!",
                        "Please specify your angle to generate the array over..."});
}

// A distance of 0 needs no units, and their text is then passed on unchecked. With 5 in the box, a
// missing unit is refused.
BufferParameters frmPlotLayout::ReadBuffer() {
  const double distance = RequireNumber(
      txtBuffer,
      {"No Buffer Distance Specified!", "Please specify your internal buffer distance..."});
  if (distance != 0) {
    RequireEntry(cbxBufferUnits,
                 {"No Buffer Distance Units Specified!",
                  "Please specify whether your buffer distance is in Feet, Meters or Chains..."});
  }
  return {distance, cbxBufferUnits.text()};
}

std::int32_t frmPlotLayout::ReadFirstPlotNumber() {
  // A ticked box leaves the start to the points layer, and its text is no more than a default.
  if (chkGridStartAtHighest.value()) {
    // Nothing is refused in this case: "12" gives 12, while an empty box or a number too large for
    // 32 bits gives 0.
    const std::optional<double> typed = ParseNumber(txtGridStartingNumber.text());
    return typed ? TryRoundToLong(*typed).value_or(0) : 0;
  }
  return RequireLong(txtGridStartingNumber,
                     {"No Starting Number specified!",
                      "Please specify the number to start naming points with..."});
}

// Only existing points need the stands here, to find a transformation between the two layers. A
// new class takes over the stands' system.
OutputParameters frmPlotLayout::ReadOutput(const FeatureLayer& stands) {
  if (Shows(cbxCreatePointsIn, OutputOption::kNew)) return ReadNewOutput();
  return ReadExistingOutput(stands);
}

ExistingOutput frmPlotLayout::ReadExistingOutput(const FeatureLayer& stands) {
  const FeatureLayerPtr& layer = pPointLayers.at(
      RequireEntry(cbxExistingPointLayer,
                   {"No Point Feature Class selected!",
                    "Please select an existing point feature class to add points to..."}));
  // The workspace and the length of the name are checked before the ID field, so that the user
  // does not choose a field in a layer that cannot be used at all.
  RequireWritable(layer->featureClass().workspace().kind(),
                  layer->featureClass().workspace().path(), cbxExistingPointLayer,
                  "Please select a point feature class in a folder or a File Geodatabase to add "
                  "points to...");
  RequireRoomForPlots(layer->featureClass().workspace(), layer->featureClass().browseName(),
                      cbxExistingPointLayer,
                      "\r\n\r\nPlease select a point feature class with a shorter name to add "
                      "points to...");
  const ChosenField plotIdField =
      RequireField(cbxExistingIDField, pPlotIDFields, *layer,
                   {"No Point ID field selected in point feature class!",
                    "Please select the attribute field in '" + layer->name() +
                        "' that will contain your new point ID values..."});
  // Both systems must be known before a transformation between them is looked for.
  RequireKnownSystem(stands, "stand");
  RequireKnownSystem(*layer, "point ID");
  const GeoTransformChoice transform = RequireServed(
      RuleOnGeoTransform(context(), stands, layer->featureClass().spatialReference()));
  // The tick has two effects: here it goes into the output, and in ReadFirstPlotNumber it makes
  // the typed number optional.
  return {layer, plotIdField, chkGridStartAtHighest.value(), transform.shift()};
}

NewOutput frmPlotLayout::ReadNewOutput() {
  // The kind is judged from the path alone, so a personal geodatabase is refused before the
  // conversion below looks at the workspace.
  const std::string place = WithoutTrailingSeparator(ReturnDir(txtOutput.text()));
  RequireWritable(WorkspaceKindOfPath(place), place, txtOutput,
                  "Please specify a shapefile, or a feature class in a File Geodatabase, for the "
                  "Stand Points...");
  const WorkspaceData target = ConvertFClassPathToWSData(txtOutput.text());
  const std::string advice =
      "\r\n\r\nPlease specify a new filename for the Stand Points feature class...";
  // A failed check comes first, with its own error text. After it, a missing workspace can be
  // reported as a directory that does not exist, and past both the workspace can be dereferenced.
  Require(target.succeeded, txtOutput, {"Failed to check workspace!", target.errorText});
  Require(target.workspace.has_value(), txtOutput,
          {"Specified Directory does not exist!",
           "--> Directory = '" + target.workspacePath + "'" + advice});
  // Before the files that the name would take are looked for.
  if (!target.classExists) {
    // A class that exists is left to the refusal below, so the user hears that the name is taken
    // and not that it is too long.
    RequireRoomForPlots(*target.workspace, target.className, txtOutput, advice);
  }
  // A file that the shapefile would need is there, or one that it cannot be created beside.
  const std::string taken =
      target.classExists ? target.className : target.workspace->FileInTheWay(target.className);
  // An empty text means that the name is free. Otherwise it names what is in the way: the class
  // itself, or a single file that may be called something else.
  Require(
      taken.empty(), txtOutput,
      {"Specified filename already exists!", "--> Workspace = '" + target.workspacePath +
                                                 "'\r\n--> Filename = '" + taken + "'" + advice});
  return {target.workspacePath, target.className, *target.workspace};
}

// Without the tick there is no anchor, and none of its controls are checked. Otherwise the
// coordinates come first, then their system, then the output's system, and last the
// transformation, which needs both systems.
AnchorParameters frmPlotLayout::ReadAnchor(const FeatureLayer& stands,
                                           const OutputParameters& output) {
  if (!chkApplyAnchor.value()) return std::nullopt;
  ForcedAnchor anchor = Shows(cbxAnchorOption, AnchorSelectionOption::kClickOnScreen)
                            ? ReadClickedAnchor()
                            : ReadLayerAnchor();
  // This comes before the general check so that a missing system gets an explanation of its own
  // and marks both boxes.
  if (!IsKnown(anchor.point.spatialReference)) {
    Refuse({&txtAnchorX, &txtAnchorY},
           {"Unknown Coordinate System for Anchor Point!",
            "Please set the spatial reference of your map.  This tool assumes the anchor point is "
            "in the coordinate system of your map."});
  }
  Require(CheckSpatialReference(
      anchor.point.spatialReference, "your Anchor point!",
      "If clicking on the screen to set the anchor point, then please set the map spatial "
      "reference before running this tool.  If setting the anchor point based on an existing point "
      "feature class, then please set the spatial reference for that feature class before running "
      "this tool."));
  const SpatialReferencePtr outputSystem = RequireOutputSystem(stands, output);
  anchor.transform =
      RequireServed(RuleOnGeoTransform(context(), anchor.point, outputSystem)).shift();
  return anchor;
}

// The numbers count as map coordinates. That holds because LetGoOfAnchorLayer empties the boxes
// when they were filled from a layer in another system.
ForcedAnchor frmPlotLayout::ReadClickedAnchor() {
  return {.point = {RequireClickedCoordinate(txtAnchorX, "X"),
                    RequireClickedCoordinate(txtAnchorY, "Y"),
                    context().document.focusMap.spatialReference}};
}

// Takes the coordinates from the boxes and does not read the layer again, so the anchor is the
// point as shown, rounded to the decimals of ShowCoordinates. The text for an empty point is no
// number and is refused here.
ForcedAnchor frmPlotLayout::ReadLayerAnchor() {
  const FeatureLayerPtr& layer = pPointLayers.at(RequireEntry(
      cbxAnchorLayer,
      {"No Anchor Point Feature Class selected!",
       "Please select an existing point feature class that contains your anchor point..."}));
  // The caption records whether the layer had a selection when it was chosen. "Use first selected
  // point in" gives "selected point" in the advice.
  const std::string point =
      ContainsNoCase(lblAnchorLayerOption.caption(), "selected") ? "selected point" : "point";
  const std::string advice =
      "It is possible that the first " + point + " in '" + layer->name() +
      "' is an empty point.  Please select a valid point to use as your anchor point...";
  // The system is the layer's and not the map's, because cbxAnchorLayer_Click shows the
  // coordinates untransformed.
  return {.layer = layer,
          .point = {RequireNumber(txtAnchorX, InvalidCoordinate("X", advice)),
                    RequireNumber(txtAnchorY, InvalidCoordinate("Y", advice)),
                    layer->featureClass().spatialReference()}};
}

}  // namespace vantorel
