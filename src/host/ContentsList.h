#pragma once

#include <QListWidget>
#include <vector>

#include "host/LayerCache.h"
#include "platform/app/MapDocument.h"

namespace vantorel::host {

/// The table of contents. It keeps the document's `selectedItems` and the layers' visibility.
class ContentsList : public QListWidget {
 public:
  ContentsList(MapDocument& document, LayerCache& layers, QWidget* parent);

  /// Lists the map's layers as they are now.
  void Fill();
  /// Takes the selected layers out of the map. Their data stay.
  void RemoveSelectedLayers();

 private:
  void Describe(const Layer& layer, QListWidgetItem& item);
  void TakeSelection();
  void TakeVisibility(const QListWidgetItem& item);

  MapDocument& document_;
  LayerCache& layers_;
  std::vector<LayerPtr> rows_;
};

}  // namespace vantorel::host
