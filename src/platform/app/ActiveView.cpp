/*
 * Converts between window pixels and map coordinates and passes refresh requests to the window's
 * handler. In a view 200 by 100 pixels centred on (0, 0) at 2 units per pixel, pixel (150, 25) is
 * map point (100, 50), as y is flipped.
 */
#include "platform/app/ActiveView.h"

namespace vantorel {

XY DisplayTransformation::ToMap(XY device) const {
  return {center.x + (device.x - deviceSize.width / 2.0) * unitsPerPixel,
          center.y - (device.y - deviceSize.height / 2.0) * unitsPerPixel};
}

XY DisplayTransformation::ToDevice(XY map) const {
  return {deviceSize.width / 2.0 + (map.x - center.x) / unitsPerPixel,
          deviceSize.height / 2.0 - (map.y - center.y) / unitsPerPixel};
}

Point ActiveView::ToMapPoint(int deviceX, int deviceY) const {
  const XY position = display.ToMap({static_cast<double>(deviceX), static_cast<double>(deviceY)});
  return {position.x, position.y, map_.spatialReference};
}

void ActiveView::Refresh() { PartialRefresh(kDrawEverything); }

void ActiveView::PartialRefresh(int phases, const std::optional<Envelope>& area) {
  if (onRefresh) onRefresh(phases, area);
}

}  // namespace vantorel
