/*
 * Gives the dialogs their shared steps: placing the window, marking controls, and finding,
 * checking and listing layers and fields. Layers pass a shape check and are read again before they
 * are offered, and they enter the list in the order of their vector, so a list index is also a
 * vector index. Functions that meet a problem with a layer show the message themselves and report
 * it in their result, so a caller need only stop or go on.
 */
#include "framework/DialogSupport.h"

#include <algorithm>
#include <memory>

#include "platform/forms/Dialogs.h"
#include "platform/os/Error.h"
#include "platform/os/System.h"
#include "platform/os/Text.h"
#include "util/TextFiles.h"
#include "util/TypeSelectors.h"

namespace vantorel {
namespace {

constexpr char kManualFile[] = "VTRL_ArcGIS_Tools.pdf";

/// Null for anything but a valid feature layer of that shape type.
FeatureLayerPtr AsLayerOfShape(const MapMemberPtr& member, GeometryType shapeType) {
  // The cast gives null for members that are not feature layers. The order of the tests matters:
  // the feature class is asked for its shape only once the layer is known to be valid.
  auto layer = std::dynamic_pointer_cast<FeatureLayer>(member);
  return layer && layer->IsValid() && layer->featureClass().shapeType() == shapeType ? layer
                                                                                     : nullptr;
}

void ShowLayerProblem(const FeatureLayer& layer, const std::string& problem,
                      const std::string& advice) {
  MsgBox(Join({"There is a problem with the layer '" + layer.name() + "':", "", "  --> " + problem,
               "", advice},
              kCrLf),
         "Invalid Layer:", MsgBoxButtons::kOk, MsgBoxIcon::kExclamation);
}

/// False when the user has been told why the data cannot be read.
bool ReadAgainOrExplain(FeatureLayer& layer, const std::string& advice) {
  try {
    layer.ReadAgain();
    // Only Error becomes a message; other exceptions pass through to the caller.
    return true;
  } catch (const Error& error) {
    ShowLayerProblem(layer, error.description(), advice);
    return false;
  }
}

}  // namespace

std::string ToolVersionCaption() { return "Tool Version " + LibraryVersion(); }

void OpenManual() { OpenDoc(kManualFile, LibraryFolder()); }

void PlaceModalWindow(Form& form, const Control& okButton) {
  const Size screen = ScreenSize();
  form.SetTopmost();
  // Uses the height from before the trimming below. On a screen 900 high, a form 300 high starts
  // at 200, and stays there when it gets shorter.
  form.MoveTo((screen.width - form.width()) / 2, (screen.height - form.height()) / 3);

  const int clientHeight = okButton.top() + okButton.height();
  // The outer height less the client height is the frame. With the button ending at 200, an outer
  // height of 330 and a client height of 300, the form becomes 200 + 30 = 230 high.
  form.SetHeight(clientHeight + form.height() - form.clientHeight());
  form.SetMinimumSize({form.width() - kWindowDecoration.width, clientHeight});
}

void ShowUnservedData(const std::string& why) {
  MsgBox(why, "Geographic Transformation:", MsgBoxButtons::kOk, MsgBoxIcon::kExclamation);
}

void MarkRejected(Control& control) {
  control.SetBackColor(kYellow);
  control.SetFocus();
}

void ClearMark(Control& control) { control.SetBackColor(kWhite); }

std::string SelectedLayerName(const MapDocument& document, GeometryType shapeType) {
  for (const MapMemberPtr& item : document.selectedItems) {
    if (AsLayerOfShape(item, shapeType)) return item->name();
  }
  return {};
}

std::vector<FeatureLayerPtr> LayersOfShape(const Map& map, GeometryType shapeType) {
  // Any shape type other than point searches the polygon layers.
  const LayerTypeMask mask = shapeType == GeometryType::kPoint ? LayerTypeMask::kPointLayers
                                                               : LayerTypeMask::kPolygonLayers;
  std::vector<FeatureLayerPtr> layers;
  for (const MapMemberPtr& member : ReturnLayersByType(map, mask)) {
    auto layer = AsLayerOfShape(member, shapeType);
    // A layer that is invalid or of another shape is skipped silently, before any reading. The
    // user gets a message only for one that looked right and then failed to read.
    if (!layer || !ReadAgainOrExplain(*layer,
                                      "The tool leaves it out.  Add it to the map again "
                                      "once its data can be read.")) {
      continue;
    }
    // Another program may have put other shapes under the same name.
    if (AsLayerOfShape(layer, shapeType)) layers.push_back(std::move(layer));
  }
  return layers;
}

bool ReadLayerAgain(FeatureLayer& layer) {
  return ReadAgainOrExplain(layer,
                            "Please select a different layer, or add it to the map again before "
                            "running this tool.");
}

std::optional<Field> CurrentField(const FeatureLayer& layer, const std::string& name) {
  const FeatureClass& data = layer.featureClass();
  // Looks at the feature class the layer holds and does not call ReadAgain, so a caller that needs
  // the stored state reads the layer again first.
  if (const std::optional<int> index = data.FindField(name)) return data.fields()[*index];
  ShowLayerProblem(layer, "It has no field '" + name + "' any more.",
                   "Please select the layer again to see its fields as they are now.");
  return std::nullopt;
}

int ListLayers(ListControl& list, const std::vector<FeatureLayerPtr>& layers,
               std::string_view preferredName) {
  int preferred = ListControl::kNoEntry;
  list.Clear();
  for (const FeatureLayerPtr& layer : layers) {
    // The count before adding is the position the entry is about to get. With the name at
    // positions 0 and 2, the second match overwrites the first and 2 is returned.
    if (layer->name() == preferredName) preferred = list.count();
    list.AddItem(layer->name());
  }
  return preferred;
}

void OfferLayers(ListControl& list, std::vector<FeatureLayerPtr>& layers, const Map& map,
                 GeometryType shapeType, std::string_view defaultName) {
  // Must be filled before the index is set, as choosing an entry can run a handler that looks into
  // it.
  layers = LayersOfShape(map, shapeType);
  const int selected = ListLayers(list, layers, defaultName);
  // Without a match the negative kNoEntry becomes 0, the first layer. With no layers there is
  // nothing to choose, so the index is not set.
  if (!layers.empty()) list.SetIndex(std::max(selected, 0));
}

void ListFields(ListControl& list, const Fields& fields, const char* prompt) {
  list.Clear();
  // The prompt takes entry 0, so field 0 is then at entry 1.
  if (prompt) list.AddItem(prompt);
  for (const Field& field : fields) list.AddItem(field.name);
}

int LastFieldThat(const Fields& fields, const std::function<bool(const Field&)>& matches) {
  // The distance from the match to the reverse end is its position plus one. Of five fields with
  // the last match at 3, that is 4 - 1 = 3; without a match it is 0 - 1 = -1.
  return static_cast<int>(fields.rend() - std::find_if(fields.rbegin(), fields.rend(), matches)) -
         1;
}

bool IsShapeMeasure(const Field& field) {
  return EqualsNoCase(field.name, "Shape_Area") || EqualsNoCase(field.name, "Shape_Length");
}

}  // namespace vantorel
