/*
 * Shows the focus map's layers as checkable rows and carries what the user does there back to the
 * document. Fill takes a snapshot of the layers into `rows_`, and from then on a row's number is
 * the index of its layer, so the two must change together. Selection and check marks flow back
 * through Qt's signals, which are silenced while the list is rebuilt.
 */
#include "host/ContentsList.h"

#include <algorithm>

#include "host/Icons.h"
#include "host/MapPainter.h"
#include "host/Messages.h"
#include "host/Theme.h"

namespace vantorel::host {

ContentsList::ContentsList(MapDocument& document, LayerCache& layers, QWidget* parent)
    : QListWidget(parent), document_(document), layers_(layers) {
  setObjectName("contents");
  setSelectionMode(ExtendedSelection);
  setFrameShape(NoFrame);
  setIconSize({20, 20});
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  setViewportMargins(6, 0, 6, 0);
  QPalette colors = palette();
  colors.setColor(QPalette::Highlight, kHighlightColor);
  colors.setColor(QPalette::HighlightedText, Qt::black);
  setPalette(colors);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { TakeSelection(); });
  connect(this, &QListWidget::itemChanged, this,
          [this](const QListWidgetItem* item) { TakeVisibility(*item); });
}

void ContentsList::Fill() {
  // Without this, clear() could empty the document's selection before it is read below, and
  // setting a check mark would mark the document as changed.
  const QSignalBlocker quiet(this);
  clear();
  rows_ = document_.focusMap.AllLayers();
  for (const LayerPtr& layer : rows_) {
    auto* item = new QListWidgetItem(Qs(layer->name()), this);
    item->setSizeHint({0, fontMetrics().height() * 2});
    item->setCheckState(layer->visible ? Qt::Checked : Qt::Unchecked);
    item->setSelected(std::ranges::count(document_.selectedItems, MapMemberPtr(layer)) > 0);
    Describe(*layer, *item);
  }
  // The signals were blocked, so the selection is taken by hand. It also drops selected items that
  // are no longer listed.
  TakeSelection();
}

void ContentsList::RemoveSelectedLayers() {
  for (int row = 0; row < count(); ++row) {
    // The layer comes from the snapshot, so the row numbers still fit while the map's own list
    // shrinks.
    if (item(row)->isSelected()) document_.focusMap.RemoveLayer(*rows_[row]);
  }
  document_.UpdateContents();
}

void ContentsList::Describe(const Layer& layer, QListWidgetItem& item) {
  const auto* features = dynamic_cast<const FeatureLayer*>(&layer);
  if (!features) return;
  if (features->IsValid()) {
    const FeatureClass& data = features->featureClass();
    item.setIcon(SwatchOf(data.shapeType(), layers_.ColorOf(layer)));
    item.setToolTip(PlainToolTip(features->dataPath() + "\n" + NameOf(data.spatialReference())));
  } else {
    item.setIcon(IconOf(Glyph::kBroken));
    item.setForeground(kWarningColor);
    item.setToolTip(PlainToolTip("The data cannot be opened:\n" + features->dataPath()));
  }
}

void ContentsList::TakeSelection() {
  document_.selectedItems.clear();
  for (int row = 0; row < count(); ++row) {
    if (item(row)->isSelected()) document_.selectedItems.push_back(rows_[row]);
  }
}

void ContentsList::TakeVisibility(const QListWidgetItem& item) {
  rows_[row(&item)]->visible = item.checkState() == Qt::Checked;
  document_.changed = true;
  document_.activeView.Refresh();
}

}  // namespace vantorel::host
