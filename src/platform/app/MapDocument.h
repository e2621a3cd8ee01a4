#pragma once

#include <string>
#include <vector>

#include "platform/app/ActiveView.h"
#include "platform/app/CommandBars.h"
#include "platform/app/Map.h"

namespace vantorel {

/// The open document. It is one object for the application's whole life, as are its map and its
/// view: opening another document replaces their contents.
class MapDocument {
 public:
  MapDocument() = default;
  MapDocument(const MapDocument&) = delete;
  MapDocument& operator=(const MapDocument&) = delete;

  /// The file's name without folder and extension.
  std::string Name() const;
  /// Has the table of contents show the map's layers as they are now.
  void UpdateContents() const;

  /// Absolute. An unsaved document is "Untitled.vmap" in the working folder.
  std::string path;
  /// False until the document has been saved: a file that lies at `path` is someone else's.
  bool hasFile = false;
  /// The release of the map application that the document stands for.
  int releaseCode = 6;
  /// There are changes to save.
  bool changed = false;

  Map focusMap;
  ActiveView activeView{focusMap};
  GraphicsContainer pageLayoutGraphics;
  /// What is selected in the table of contents, in its order.
  std::vector<MapMemberPtr> selectedItems;
  CommandBars commandBars;

  /// The window's, which shows the table of contents.
  Handler onContentsChanged;
};

}  // namespace vantorel
