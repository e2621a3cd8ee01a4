/*
 * Shows the map from a stored picture of its layers, which is redrawn only when stale. While the
 * user pans or zooms, paintEvent shifts and stretches the old picture, and the `settling_` timer
 * asks for a new one when the movement pauses. DrawPicture notes the view it drew in
 * `pictureDisplay_`, and PlaceOfPicture works out from it where the picture belongs now. Graphics
 * are painted afresh on top each time.
 */
#include "host/MapCanvas.h"

#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>

#include "host/MapPainter.h"
#include "host/Messages.h"
#include "host/Theme.h"
#include "platform/os/Text.h"

namespace vantorel::host {
namespace {

constexpr double kFullExtentMargin = 1.12;
constexpr int kLongestSettling = 250;  // Milliseconds.

/// In map units, roughly: it only bounds the zoom.
double OneMeter(const Map& map) {
  // Data that name no system may be in degrees.
  return map.spatialReference && map.spatialReference->IsProjected() ? 1 : 1e-5;
}

// Keeps the scale above zero, which the divisions by it rely on. In a projected system the range
// is 0.001 to 1,000,000 units per pixel; in a geographic one it is 0.00000001 to 2.
double BoundedScale(double unitsPerPixel, const Map& map) {
  return std::clamp(unitsPerPixel, OneMeter(map) / 1000,
                    IsGeographic(map.spatialReference) ? 2 : 1e6);
}

}  // namespace

MapCanvas::MapCanvas(MapDocument& document, LayerCache& layers, QWidget* parent)
    : QWidget(parent),
      map_(document.focusMap),
      display_(document.activeView.display),
      layers_(layers) {
  setObjectName("map");
  // Qt no longer clears the background, so paintEvent has to fill the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(240, 180);
  settling_.setSingleShot(true);
  settling_.callOnTimeout(this, [this] { Refresh(kDrawGeography); });
}

void MapCanvas::Synchronize() {
  if (std::exchange(shownSystem_, map_.spatialReference) != map_.spatialReference) {
    // Zooming comes first, as the old centre and scale mean nothing in the new system.
    ZoomToFullExtent();
  }
  if (layers_.Synchronize()) Refresh(kDrawGeography);
}

void MapCanvas::Refresh(int phases) {
  // Other phases only repaint, as the stored picture holds nothing but layers.
  if (phases & (kDrawGeography | kDrawSelection)) pictureIsStale_ = true;
  update();
}

void MapCanvas::ZoomToFullExtent() {
  Envelope extent;
  for (const DrawnLayer& drawn : layers_.VisibleLayers()) extent.Include(drawn.shapes.extent);
  if (!extent.IsEmpty()) {
    // The larger ratio makes both sides fit. An extent of 1000 by 300 units on 500 by 300 pixels
    // gives 2, and 2.24 with the margin. A single point gives 0 and falls back to one metre per
    // pixel.
    const double fit = std::max(extent.Width() / width(), extent.Height() / height());
    display_.center = extent.Center();
    display_.unitsPerPixel = BoundedScale(fit > 0 ? fit * kFullExtentMargin : OneMeter(map_), map_);
  }
  // Set even when there was nothing to zoom to, so that the next resize tries again.
  showsFullExtent_ = true;
  Refresh(kDrawGeography);
}

// Keeps the map point under the pixel in place. Take a point 200 pixels right of the centre at 10
// units per pixel, so 2000 units away. Zooming by 2 gives 5 units per pixel and moves it to 400
// pixels; panning by -200 pixels shifts the centre by 1000 units and brings it back to 200.
void MapCanvas::ZoomAt(QPointF pixel, double factor) {
  const XY fixed = display_.ToMap({pixel.x(), pixel.y()});
  display_.unitsPerPixel = BoundedScale(display_.unitsPerPixel / factor, map_);
  const XY drifted = display_.ToDevice(fixed);
  PanBy(pixel - QPointF(drifted.x, drifted.y));
}

void MapCanvas::PanBy(QPointF pixels) {
  display_.center.x -= pixels.x() * display_.unitsPerPixel;
  // The sign differs from x because map y grows upwards and pixel y downwards.
  display_.center.y += pixels.y() * display_.unitsPerPixel;
  showsFullExtent_ = false;
  ViewMoved();
}

void MapCanvas::ViewMoved() {
  // Starting a running timer again puts it off, so a steady drag does not redraw the layers at
  // each step.
  settling_.start();
  update();
}

void MapCanvas::resizeEvent(QResizeEvent*) {
  display_.deviceSize = {width(), height()};
  if (showsFullExtent_) return ZoomToFullExtent();
  ViewMoved();
}

void MapCanvas::paintEvent(QPaintEvent*) {
  if (pictureIsStale_) DrawPicture();
  QPainter painter(this);
  painter.fillRect(rect(), kPaperColor);
  painter.drawImage(PlaceOfPicture(), picture_);
  MapPainter(painter, display_).DrawGraphics(map_.graphics, map_);
  if (map_.layers().empty()) DrawHint(painter);
}

void MapCanvas::DrawPicture() {
  // Fetched before the clock starts, so that a first read of the data does not count as drawing
  // time.
  const std::vector<DrawnLayer> visible = layers_.VisibleLayers();
  QElapsedTimer drawing;
  drawing.start();
  // Sized in physical pixels, with the ratio set below so that painting still uses the widget's
  // units.
  picture_ = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
  picture_.setDevicePixelRatio(devicePixelRatio());
  picture_.fill(kPaperColor);
  QPainter painter(&picture_);
  MapPainter(painter, display_).DrawLayers(visible);
  pictureDisplay_ = display_;
  pictureIsStale_ = false;
  // The picture matches the view now, so a redraw still waiting would be wasted.
  settling_.stop();
  // The wait follows the cost of drawing: 40 ms for a picture that took 40 ms, but 250 ms for one
  // that took 900.
  settling_.setInterval(std::min(static_cast<int>(drawing.elapsed()), kLongestSettling));

  // No window may open in the middle of painting.
  QTimer::singleShot(0, this, [this] {
    if (onDrawn) onDrawn();
    if (const auto problems = layers_.TakeProblems(); !problems.empty()) {
      ShowProblem(Join(problems, "\n\n"));
    }
  });
}

QRectF MapCanvas::PlaceOfPicture() const {
  const XY center = display_.ToDevice(pictureDisplay_.center);
  // A picture 800 wide, drawn at 10 units per pixel, covers 1600 when the view is at 5.
  QRectF place({}, picture_.deviceIndependentSize() *
                       (pictureDisplay_.unitsPerPixel / display_.unitsPerPixel));
  place.moveCenter({center.x, center.y});
  return place;
}

void MapCanvas::DrawHint(QPainter& painter) const {
  const int middle = height() / 2;
  painter.setPen(kFaintInkColor);
  painter.drawText(QRect(20, middle, width() - 40, middle), Qt::AlignHCenter | Qt::TextWordWrap,
                   "Add your stands with Map > Add Data (Ctrl+D): a shapefile or a geodatabase.");
  QFont heading = font();
  heading.setPointSize(17);
  painter.setFont(heading);
  painter.setPen(kInkColor);
  painter.drawText(QRect(0, 0, width(), middle - 10), Qt::AlignHCenter | Qt::AlignBottom,
                   "The map is empty");
}

}  // namespace vantorel::host
