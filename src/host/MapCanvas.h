#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "host/LayerCache.h"
#include "platform/app/MapDocument.h"

namespace vantorel::host {

/// Shows the document's active view. It keeps its picture of the layers, so that painting again,
/// or changing the graphics on top, costs one copy.
class MapCanvas : public QWidget {
 public:
  MapCanvas(MapDocument& document, LayerCache& layers, QWidget* parent);

  /// Draws the map again if its layers, their data or its projection have changed.
  void Synchronize();
  /// `phases` is a mask of DrawPhase.
  void Refresh(int phases);

  /// Of the visible layers. It is kept through changes of the window's size.
  void ZoomToFullExtent();
  /// Until the user pans or zooms.
  bool showsFullExtent() const { return showsFullExtent_; }
  /// Magnifies by `factor` about a pixel, which stays where it is.
  void ZoomAt(QPointF pixel, double factor);
  void PanBy(QPointF pixels);

  /// After the layers have been drawn.
  Handler onDrawn;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ViewMoved();
  void DrawPicture();
  QRectF PlaceOfPicture() const;
  void DrawHint(QPainter& painter) const;

  const Map& map_;
  DisplayTransformation& display_;
  LayerCache& layers_;
  SpatialReferencePtr shownSystem_;
  bool showsFullExtent_ = true;

  QImage picture_;
  DisplayTransformation pictureDisplay_;
  bool pictureIsStale_ = true;
  /// While the view moves the old picture is stretched into place. This ends the wait for a new
  /// one, and is as long as drawing one takes: a light map follows at once, a heavy one never lags.
  QTimer settling_;
};

}  // namespace vantorel::host
