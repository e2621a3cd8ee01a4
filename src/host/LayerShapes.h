#pragma once

#include <vector>

#include "platform/app/Map.h"

namespace vantorel::host {

/// A point, or one point of a multipoint.
struct Marker {
  FeatureId id = 0;
  XY position;
};

/// A line, or a polygon with all its rings.
struct Figure {
  FeatureId id = 0;
  std::vector<Path> paths;
  bool filled = false;
  Envelope bounds;
};

/// Shapes in the map's system, ready to be drawn.
struct LayerShapes {
  std::vector<Marker> markers;
  std::vector<Figure> figures;
  Envelope extent;
};

// These project through the map's transformation that joins the two datums, one that the user set
// before one that a run recorded, or plainly where there is none. Shapes of an unknown system stay
// as they are; those that have no place in the map's system are left out. They throw when the data
// or the transformation cannot be used.
LayerShapes ReadShapes(const FeatureClass& featureClass, const Map& map);
LayerShapes ShapesOf(const Geometry& geometry, const Map& map);

}  // namespace vantorel::host
