#pragma once

#include <functional>
#include <optional>

#include "platform/app/Map.h"

namespace vantorel {

/// What a refresh draws again; a mask.
enum DrawPhase : int {
  kDrawGeography = 2,
  kDrawSelection = 4,
  kDrawGraphics = 8,
  kDrawGraphicSelection = 16,
  kDrawEverything = kDrawGeography | kDrawSelection | kDrawGraphics | kDrawGraphicSelection,
};

/// Which part of the map the display shows. Device coordinates are pixels from its top left.
struct DisplayTransformation {
  XY center;
  double unitsPerPixel = 1;
  Size deviceSize;

  XY ToMap(XY device) const;
  XY ToDevice(XY map) const;
};

/// The focus map as it is displayed.
class ActiveView {
 public:
  explicit ActiveView(const Map& map) : map_(map) {}

  /// In the map's spatial reference.
  Point ToMapPoint(int deviceX, int deviceY) const;

  void Refresh();
  /// Over `area`, or over the whole view.
  void PartialRefresh(int phases, const std::optional<Envelope>& area = std::nullopt);

  DisplayTransformation display;
  /// The window's, which draws the view.
  std::function<void(int phases, const std::optional<Envelope>& area)> onRefresh;

 private:
  const Map& map_;
};

}  // namespace vantorel
