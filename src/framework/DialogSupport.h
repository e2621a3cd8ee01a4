#pragma once

// What the tools' dialogs have in common.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/MapDocument.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace vantorel {

/// The font of a dialog's version label.
inline const Font kToolVersionFont{"Arial", 6.75, true};

inline constexpr char kSelectFieldPrompt[] = "<-- Select Field -->";

/// The headline of a refusal of a shapefile whose name leaves its parts no room.
inline constexpr char kFileNameTooLong[] = "Specified filename is too long!";

/// "Tool Version " and the library's version.
std::string ToolVersionCaption();

/// Opens the user manual, or says that it is missing.
void OpenManual();

/// Makes a modal window topmost, centres it across the screen a third of the way down, and trims
/// it to end at the bottom of `okButton`. That becomes its smallest size.
void PlaceModalWindow(Form& form, const Control& okButton);

/// True when one of the list's entries is chosen.
inline bool HasEntry(const ListControl& list) { return list.index() != ListControl::kNoEntry; }

/// Tells why the data of a run cannot be moved with one datum transformation.
void ShowUnservedData(const std::string& why);

/// Paints a rejected control yellow and gives it the focus.
void MarkRejected(Control& control);
/// Paints it white again.
void ClearMark(Control& control);

/// The name of the first feature layer of that shape type among those selected in the table of
/// contents; empty when there is none.
std::string SelectedLayerName(const MapDocument& document, GeometryType shapeType);

/// The focus map's valid point layers, or its polygon layers, in the map's order, each read again
/// as it is stored now. A layer whose data can no longer be read is left out, once the user has
/// been told.
std::vector<FeatureLayerPtr> LayersOfShape(const Map& map, GeometryType shapeType);

/// Reads the layer again as it is stored now, as a tool takes it when its run starts. False when
/// the user has been told that its data can no longer be read.
bool ReadLayerAgain(FeatureLayer& layer);

/// The field of that name as the layer has it now. None when the user has been told that it has
/// gone.
std::optional<Field> CurrentField(const FeatureLayer& layer, const std::string& name);

/// Replaces a list's entries by the layers' names. Returns the position of the last that is called
/// `preferredName`, or ListControl::kNoEntry.
int ListLayers(ListControl& list, const std::vector<FeatureLayerPtr>& layers,
               std::string_view preferredName);

/// Puts the layers of that shape type into `layers` and into the list. Then it chooses the one
/// called `defaultName`, or else the first, so the list's handler finds them there.
void OfferLayers(ListControl& list, std::vector<FeatureLayerPtr>& layers, const Map& map,
                 GeometryType shapeType, std::string_view defaultName);

/// Replaces a list's entries by the prompt, if there is one, and the fields' names.
void ListFields(ListControl& list, const Fields& fields, const char* prompt = nullptr);

/// The position of the last field that matches, or ListControl::kNoEntry. After a prompt, one more
/// is that field's entry or else the prompt's.
int LastFieldThat(const Fields& fields, const std::function<bool(const Field&)>& matches);

/// True for "Shape_Area" and "Shape_Length" in any case, which a geodatabase keeps by itself.
bool IsShapeMeasure(const Field& field);

}  // namespace vantorel
