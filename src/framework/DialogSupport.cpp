#include "framework/DialogSupport.h"

#include <algorithm>
#include <memory>

#include "platform/os/System.h"
#include "platform/os/Text.h"
#include "util/TextFiles.h"
#include "util/TypeSelectors.h"

namespace vantorel {
namespace {

constexpr char kManualFile[] = "VTRL_ArcGIS_Tools.pdf";

/// Null for anything but a valid feature layer of that shape type.
FeatureLayerPtr AsLayerOfShape(const MapMemberPtr& member, GeometryType shapeType) {
  auto layer = std::dynamic_pointer_cast<FeatureLayer>(member);
  return layer && layer->IsValid() && layer->featureClass().shapeType() == shapeType ? layer
                                                                                     : nullptr;
}

}  // namespace

std::string ToolVersionCaption() { return "Tool Version " + LibraryVersion(); }

void OpenManual() { OpenDoc(kManualFile, LibraryFolder()); }

void PlaceModalWindow(Form& form, const Control& okButton) {
  const Size screen = ScreenSize();
  form.SetTopmost();
  form.MoveTo((screen.width - form.width()) / 2, (screen.height - form.height()) / 3);

  const int clientHeight = okButton.top() + okButton.height();
  form.SetHeight(clientHeight + form.height() - form.clientHeight());
  form.SetMinimumSize({form.width() - kWindowDecoration.width, clientHeight});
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
  const LayerTypeMask mask = shapeType == GeometryType::kPoint ? LayerTypeMask::kPointLayers
                                                               : LayerTypeMask::kPolygonLayers;
  std::vector<FeatureLayerPtr> layers;
  for (const MapMemberPtr& member : ReturnLayersByType(map, mask)) {
    if (auto layer = AsLayerOfShape(member, shapeType)) layers.push_back(std::move(layer));
  }
  return layers;
}

int ListLayers(ListControl& list, const std::vector<FeatureLayerPtr>& layers,
               std::string_view preferredName) {
  int preferred = ListControl::kNoEntry;
  list.Clear();
  for (const FeatureLayerPtr& layer : layers) {
    if (layer->name() == preferredName) preferred = list.count();
    list.AddItem(layer->name());
  }
  return preferred;
}

void OfferLayers(ListControl& list, std::vector<FeatureLayerPtr>& layers, const Map& map,
                 GeometryType shapeType, std::string_view defaultName) {
  layers = LayersOfShape(map, shapeType);
  const int selected = ListLayers(list, layers, defaultName);
  if (!layers.empty()) list.SetIndex(std::max(selected, 0));
}

void ListFields(ListControl& list, const Fields& fields, const char* prompt) {
  list.Clear();
  if (prompt) list.AddItem(prompt);
  for (const Field& field : fields) list.AddItem(field.name);
}

int LastFieldThat(const Fields& fields, const std::function<bool(const Field&)>& matches) {
  return static_cast<int>(fields.rend() - std::find_if(fields.rbegin(), fields.rend(), matches)) -
         1;
}

bool IsShapeMeasure(const Field& field) {
  return EqualsNoCase(field.name, "Shape_Area") || EqualsNoCase(field.name, "Shape_Length");
}

}  // namespace vantorel
