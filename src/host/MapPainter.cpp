/*
 * Paints layers, their selections and graphics with a QPainter, doing work only for what meets the
 * view. Shapes go through Draw, which filters them by place and by id; figures are then clipped in
 * map units, turned into device pixels, filled and stroked, while markers are gathered and stamped
 * together. Layers and graphics are walked backwards, so that the first in the list is painted
 * last, on top. The view is worked out once on construction, so a painter serves one state of the
 * display.
 */
#include "host/MapPainter.h"

#include <QPainterPath>
#include <algorithm>
#include <ranges>

#include "host/Clipping.h"
#include "host/Icons.h"
#include "host/Theme.h"
#include "platform/os/Error.h"

namespace vantorel::host {
namespace {

using Style = MapPainter::Style;

// A selected layer marker reaches 8 * 1.3 / 2 = 5.2 pixels from its centre, plus its rim, so one
// centred beyond this margin cannot show.
constexpr double kMarginPixels = 24;
constexpr double kPixelsPerPoint = 96.0 / 72;
constexpr double kSmallestMarker = 2.5;
constexpr double kSmallestRimmedMarker = 5;

Style LayerStyle(const QColor& color) {
  return {.color = color, .fill = WithAlpha(color, 205), .outline = color.darker(190)};
}

Style SelectionStyle(double markerDiameter) {
  return {.color = kSelectionColor,
          .fill = WithAlpha(kSelectionColor, 70),
          .outline = kSelectionColor,
          .outlineWidth = 2.5,
          .lineWidth = 3,
          .markerDiameter = markerDiameter * 1.3};
}

Style GraphicStyle(const std::optional<Symbol>& symbol) {
  if (!symbol) return LayerStyle(kFaintInkColor);
  Style style = LayerStyle({symbol->color.red, symbol->color.green, symbol->color.blue});
  // One size serves both, as a line reads only the width and a marker only the diameter. A size of
  // 12 points gives 16 pixels.
  style.lineWidth = style.markerDiameter = symbol->size * kPixelsPerPoint;
  return style;
}

void DrawMarker(QPainter& painter, QPointF center, const Style& style) {
  const bool rimmed = style.markerDiameter >= kSmallestRimmedMarker;
  painter.setPen(rimmed ? QPen(Qt::white, 1) : QPen(Qt::NoPen));
  painter.setBrush(style.color);
  painter.drawEllipse(center, style.markerDiameter / 2, style.markerDiameter / 2);
}

/// Stamping a picture is many times faster than drawing each circle.
QImage MarkerStamp(const Style& style, double pixelRatio) {
  // The 2 leaves room for the rim and soft edges, and the odd side puts the centre in the middle
  // of a pixel: a diameter of 8 at ratio 1 gives 10, then 11.
  const int side = static_cast<int>(std::ceil((style.markerDiameter + 2) * pixelRatio)) | 1;
  QImage stamp(side, side, QImage::Format_ARGB32_Premultiplied);
  stamp.setDevicePixelRatio(pixelRatio);
  stamp.fill(Qt::transparent);
  QPainter painter(&stamp);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawMarker(painter, QPointF(side, side) / 2 / pixelRatio, style);
  return stamp;
}

}  // namespace

MapPainter::MapPainter(QPainter& painter, const DisplayTransformation& display)
    : painter_(painter), display_(display) {
  painter_.setRenderHint(QPainter::Antialiasing);
  view_.Include(display.ToMap({-kMarginPixels, -kMarginPixels}));
  view_.Include(display.ToMap(
      {display.deviceSize.width + kMarginPixels, display.deviceSize.height + kMarginPixels}));
}

void MapPainter::DrawLayers(const std::vector<DrawnLayer>& layers) {
  for (const DrawnLayer& drawn : layers | std::views::reverse) {
    Style style = LayerStyle(drawn.color);
    style.markerDiameter = MarkerDiameterFor(drawn.shapes);
    Draw(drawn.shapes, style);
    // Drawn right after its own layer, so layers above still cover it.
    Draw(drawn.shapes, SelectionStyle(style.markerDiameter), &drawn.layer.selection());
  }
}

void MapPainter::DrawGraphics(const GraphicsContainer& graphics, const Map& map) {
  for (const GraphicElement& graphic : graphics | std::views::reverse) {
    if (graphic.kind == GraphicElement::Kind::kGroup) {
      DrawGraphics(graphic.members, map);
      continue;
    }
    try {
      Draw(ShapesOf(graphic.geometry, map), GraphicStyle(graphic.symbol));
    } catch (const Error&) {
      // A message on every painting would make the window unusable.
    }
  }
}

void MapPainter::Draw(const LayerShapes& shapes, const Style& style,
                      const std::vector<FeatureId>* ids) {
  // Without `ids` everything is wanted. The search needs them ascending, and would miss features
  // otherwise.
  const auto wanted = [ids](FeatureId id) { return !ids || std::ranges::binary_search(*ids, id); };
  for (const Figure& figure : shapes.figures) {
    if (figure.bounds.Meets(view_) && wanted(figure.id)) DrawFigure(figure, style);
  }
  std::vector<XY> positions;
  for (const Marker& marker : shapes.markers) {
    if (view_.Holds(marker.position) && wanted(marker.id)) positions.push_back(marker.position);
  }
  if (!positions.empty()) DrawMarkers(positions, style);
}

void MapPainter::DrawFigure(const Figure& figure, const Style& style) {
  std::vector<QPolygonF> paths;
  for (const Path& path : figure.paths) paths.push_back(ToDevice(Clip(path, view_, figure.filled)));

  if (figure.filled) {
    // One path holds all the rings, so the even-odd rule leaves holes empty; filled one by one
    // they would be painted over.
    QPainterPath area;
    for (const QPolygonF& ring : paths) area.addPolygon(ring);
    painter_.fillPath(area, style.fill);
  }
  for (const QPolygonF& path : paths) {
    Stroke(path, figure.filled ? style.outline : style.color,
           figure.filled ? style.outlineWidth : style.lineWidth);
  }
}

void MapPainter::DrawMarkers(const std::vector<XY>& positions, const Style& style) {
  const QImage stamp = MarkerStamp(style, painter_.device()->devicePixelRatio());
  const double half = stamp.deviceIndependentSize().width() / 2;
  const auto columns = static_cast<size_t>(display_.deviceSize.width + 2 * kMarginPixels + 2);
  const auto rows = static_cast<size_t>(display_.deviceSize.height + 2 * kMarginPixels + 2);
  // One flag for each pixel of the view and its margin. A width of 800 gives 850 columns: a marker
  // at -24 falls in column 0 and one at 824 in column 848.
  std::vector<bool> taken(columns * rows);

  for (const XY position : positions) {
    const XY device = display_.ToDevice(position);
    const auto column =
        static_cast<size_t>(std::clamp(device.x + kMarginPixels, 0.0, columns - 1.0));
    const auto row = static_cast<size_t>(std::clamp(device.y + kMarginPixels, 0.0, rows - 1.0));
    if (taken[row * columns + column]) continue;
    taken[row * columns + column] = true;
    painter_.drawImage(QPointF(device.x - half, device.y - half), stamp);
  }
}

void MapPainter::Stroke(const QPolygonF& path, const QColor& color, double width) {
  QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  pen.setCosmetic(true);
  painter_.setPen(pen);
  // Qt's time for a wide line grows much faster than its length, so it is given short pieces.
  constexpr qsizetype kPiece = 32;
  // A piece shares its last point with the next, so the line has no gaps: 70 points are drawn as
  // 33, 33 and 6. A single point draws nothing.
  for (qsizetype start = 0; start + 1 < path.size(); start += kPiece) {
    painter_.drawPolyline(&path[start],
                          static_cast<int>(std::min(kPiece + 1, path.size() - start)));
  }
}

QPolygonF MapPainter::ToDevice(const Path& path) const {
  constexpr double kFinestStep = 0.7;
  QPolygonF device;
  for (const XY& vertex : path) {
    const auto [x, y] = display_.ToDevice(vertex);
    const QPointF point(x, y);
    // The first and last vertex are kept, so ends still meet; the last is known by its address,
    // which needs the loop to go by reference. Others are dropped when too near the last one kept.
    if (device.isEmpty() || &vertex == &path.back() ||
        (point - device.back()).manhattanLength() >= kFinestStep) {
      device.append(point);
    }
  }
  return device;
}

/// Markers shrink as they crowd, so that a dense grid still shows what lies under it.
double MapPainter::MarkerDiameterFor(const LayerShapes& shapes) const {
  const double largest = Style().markerDiameter;
  // This also keeps an empty layer from a division by zero.
  if (shapes.markers.size() < 100) return largest;
  const double side = std::max(shapes.extent.Width(), shapes.extent.Height());
  // The spacing of an even square grid, in pixels. With 10000 markers over 1000 units at 0.5 units
  // per pixel it is 20, which gives a diameter of 6.7.
  const double spacing = side / std::sqrt(shapes.markers.size()) / display_.unitsPerPixel;
  return std::clamp(spacing / 3, kSmallestMarker, largest);
}

QIcon SwatchOf(GeometryType type, const QColor& color) {
  return DrawIcon([&, style = LayerStyle(color)](QPainter& painter) {
    if (type == GeometryType::kPolygon) {
      painter.setPen(style.outline);
      painter.setBrush(style.color);
      painter.drawRoundedRect(QRectF(2.5, 4.5, 15, 11), 2, 2);
    } else if (type == GeometryType::kPolyline) {
      painter.setPen(QPen(style.color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPolyline(QPolygonF({{3, 14}, {8, 7}, {12, 13}, {17, 6}}));
    } else {
      DrawMarker(painter, {10, 10}, style);
    }
  });
}

}  // namespace vantorel::host
