#pragma once

#include <QIcon>
#include <QPainter>
#include <vector>

#include "host/LayerCache.h"
#include "platform/app/ActiveView.h"

namespace vantorel::host {

/// Draws shapes of the map's system on the display. The work follows what can be seen: what lies
/// outside is cut off, and what falls on one pixel is drawn once.
class MapPainter {
 public:
  MapPainter(QPainter& painter, const DisplayTransformation& display);

  /// `layers` are topmost first. Each is drawn with its selection.
  void DrawLayers(const std::vector<DrawnLayer>& layers);
  /// One that cannot be projected is left out.
  void DrawGraphics(const GraphicsContainer& graphics, const Map& map);

  /// Sizes are in pixels.
  struct Style {
    QColor color;
    QColor fill;
    QColor outline;
    double outlineWidth = 1;
    double lineWidth = 1.5;
    double markerDiameter = 8;
  };

 private:
  /// Only the features of `ids`, which ascend, when it is given.
  void Draw(const LayerShapes& shapes, const Style& style,
            const std::vector<FeatureId>* ids = nullptr);
  void DrawFigure(const Figure& figure, const Style& style);
  void DrawMarkers(const std::vector<XY>& positions, const Style& style);
  void Stroke(const QPolygonF& path, const QColor& color, double width);
  QPolygonF ToDevice(const Path& path) const;
  double MarkerDiameterFor(const LayerShapes& shapes) const;

  QPainter& painter_;
  DisplayTransformation display_;
  Envelope view_;  ///< With a margin, so that cut edges stay out of sight.
};

/// A sample of how a layer is drawn, for the table of contents.
QIcon SwatchOf(GeometryType type, const QColor& color);

}  // namespace vantorel::host
