/*
 * Runs the dialog in which the user picks a point layer, its fields and an output path.
 * ArcApplication stores the context and lists the layers; a click on a layer then refills the
 * field lists, the point counts and the proposed path. The vectors of layers and fields run
 * parallel to the list boxes, so a list and its vector must be filled together. Most other clicks
 * lead to CheckEnable, which decides whether OK can be pressed.
 */
#include "waypoints/frmLayerID.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "framework/DialogSupport.h"
#include "platform/os/Text.h"
#include "util/NameRules.h"
#include "util/PathNames.h"
#include "util/TypeSelectors.h"
#include "waypoints/OutputPath.h"

namespace vantorel {
namespace {

constexpr char kInstructions[] =
    "Select the Point Layer and associated Plot ID field from the list boxes below.  Optionally, "
    "you may also select a Stand ID field (which will be used to populate the Waypoint "
    "'Description' attributes) and an Elevation field.";

constexpr char kDefaultFileName[] = "Waypoints.way";

// Works on its own copy, so the caller's fields stay as they are, and the order of those that
// remain is kept.
Fields WithoutShapeMeasures(Fields fields) {
  std::erase_if(fields, IsShapeMeasure);
  return fields;
}

/// The position of the last field with one of the words in its name, or ListControl::kNoEntry.
int LastNamedLike(const Fields& fields, std::initializer_list<std::string_view> words) {
  // A word may stand anywhere in the name, in any case. With the fields PlotID, Elev and PlotID_2,
  // the word "PlotID" gives position 2.
  return LastFieldThat(fields, [&](const Field& field) {
    return std::ranges::any_of(words, [&](auto word) { return ContainsNoCase(field.name, word); });
  });
}

std::string WithCount(const std::string& caption, std::int64_t count) {
  return caption + " (n = " + std::to_string(count) + ")";
}

}  // namespace

frmLayerID::frmLayerID() {
  Connect(lbxLayers.onClick, "lbxLayers_Click", &frmLayerID::lbxLayers_Click);
  Connect(lbxFields.onClick, "lbxFields_Click", &frmLayerID::CheckEnable);
  Connect(lbxStandFields.onClick, "lbxStandFields_Click", &frmLayerID::CheckEnable);
  Connect(lbxElevation.onClick, "lbxElevation_Click", &frmLayerID::CheckEnable);
  Connect(optAll.onClick, "optAll_Click", &frmLayerID::CheckEnable);
  Connect(optSel.onClick, "optSel_Click", &frmLayerID::CheckEnable);
  Connect(txtOutput.onChange, "txtOutput_Change", [this] { ClearMark(txtOutput); });
  Connect(cmdGetWorkspace.onClick, "cmdGetWorkspace_Click", &frmLayerID::cmdGetWorkspace_Click);
  Connect(cmdManual.onClick, "cmdManual_Click", OpenManual);
  Connect(cmdCancel.onClick, "cmdCancel_Click", &frmLayerID::cmdCancel_Click);
  Connect(cmdOK.onClick, "cmdOK_Click", &frmLayerID::cmdOK_Click);
  Connect(onUnload, "Form_Unload", &frmLayerID::Form_Unload);
  // Comes after the connections, so the handlers are in place when the form is laid out.
  Trap(kModule, "Form_Load", [&] { Form_Load(); });
}

void frmLayerID::ArcApplication(const ToolContext& context) {
  Trap(kModule, "ArcApplication", [&] {
    // The handlers read the context through context(), so it has to be stored before anything here
    // can set one off. The result is cleared next, so that nothing from an earlier run passes for
    // an answer to this one.
    context_.emplace(context);
    extension().ShouldContinue = false;
    extension().frmLayerIDReturn = nullptr;

    OfferLayers(lbxLayers, pointLayers_, context.document.focusMap, GeometryType::kPoint,
                SelectedLayerName(context.document, GeometryType::kPoint));
    // Without a layer ShowPointCounts has nothing to count and chooses no option, so one is chosen
    // here.
    if (pointLayers_.empty()) optAll.SetValue(true);
    txtMessage.SetText(kInstructions);
    // Only a layer that the user picks gives the file its name.
    SetOutput(MakeUniquedBASEName(ProposeWaypointFolder(context) + kDefaultFileName));
    CheckEnable();
  });
}

void frmLayerID::Form_Load() {
  PlaceModalWindow(*this, cmdOK);
  AnchorControls();
  lblToolVersion.SetCaption(ToolVersionCaption());
  CheckEnable();
}

// Lets go of the shared layers once the window is unloaded.
void frmLayerID::Form_Unload() { pointLayers_.clear(); }

void frmLayerID::lbxLayers_Click() {
  // `at` throws when the list has no current entry, instead of reading outside the vector.
  const FeatureLayer& layer = *pointLayers_.at(lbxLayers.index());
  FillFieldLists(layer.featureClass().fields());
  ShowPointCounts(layer);

  const std::string output = txtOutput.text();
  // A folder that the user has already chosen or typed is kept when the layer changes; only an
  // empty box falls back to the proposal. The name is joined on directly, so the folder needs its
  // closing separator. A layer "Plots" leads to "Plots_Waypoints.way" in that folder.
  const std::string folder =
      output.empty() ? ProposeWaypointFolder(context()) : ReturnDir2(output, true);
  SetOutput(MakeUniquedBASEName(folder + ReplaceBadChars(layer.name()) + "_" + kDefaultFileName));
  CheckEnable();
}

// A cancelled browse leaves the path as it was.
void frmLayerID::cmdGetWorkspace_Click() {
  if (const auto chosen = BrowseForWaypointFile(context(), CommonDialog1, txtOutput.text())) {
    SetOutput(*chosen);
    CheckEnable();
  }
}

void frmLayerID::cmdCancel_Click() {
  extension().ShouldContinue = false;
  extension().frmLayerIDReturn = nullptr;
  Unload();
}

// Neither the elevation list nor the output path has a say here.
void frmLayerID::CheckEnable() {
  cmdOK.SetEnabled(HasEntry(lbxLayers) && HasEntry(lbxFields) && HasEntry(lbxStandFields));
}

void frmLayerID::FillFieldLists(const Fields& fields) {
  // The plot ID may be a shape measure such as a length or an area; the two optional lists are
  // offered without them.
  plotIdFields_ = ReturnFieldsByType(fields, FieldTypeMask::kString | FieldTypeMask::kNumeric);
  standIdFields_ = WithoutShapeMeasures(plotIdFields_);
  elevationFields_ = WithoutShapeMeasures(ReturnFieldsByType(fields, FieldTypeMask::kNumeric));

  ListFields(lbxFields, plotIdFields_);
  ListFields(lbxStandFields, standIdFields_, "<-- No Stand ID Field -->");
  ListFields(lbxElevation, elevationFields_, "<-- No Elevation Field -->");

  // This list has no leading "No ... Field" entry, so positions match the vector. Without a match
  // nothing is chosen and the user has to pick.
  lbxFields.SetIndex(LastNamedLike(plotIdFields_, {"PlotID"}));
  // The leading entry moves the fields down by one: field 2 is entry 3. When no name matches,
  // kNoEntry plus one has to be 0, the "No ... Field" entry, which rests on kNoEntry being -1.
  lbxStandFields.SetIndex(LastNamedLike(standIdFields_, {"StandID"}) + 1);
  lbxElevation.SetIndex(LastNamedLike(elevationFields_, {"DEM", "Elev"}) + 1);
}

void frmLayerID::ShowPointCounts(const FeatureLayer& layer) {
  const std::int64_t selected = std::ssize(layer.selection());
  optAll.SetCaption(WithCount("Convert All Records", layer.featureClass().FeatureCount()));
  optSel.SetCaption(layer.HasSelectionSet() ? WithCount("Convert Only Selected Records", selected)
                                            : "Unable to get selection...");
  // The option for selected points can be used with at least one of them, and is then the one
  // proposed. Moving to a layer without a selection goes back to all points, so a disabled option
  // is never left chosen.
  optSel.SetEnabled(selected > 0);
  (selected > 0 ? optSel : optAll).SetValue(true);
}

void frmLayerID::SetOutput(const std::string& path) {
  txtOutput.SetText(path);
  txtOutput.MoveCaretToEnd();
}

}  // namespace vantorel
