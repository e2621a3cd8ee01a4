#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/geometry/Geometry.h"

namespace vantorel {

/// How a graphic is drawn. Markers are circles.
struct Symbol {
  Color color;
  double size = 1;  ///< A marker's diameter or a line's width, in points.
};

/// A shape drawn on top of the layers.
struct GraphicElement {
  enum class Kind { kMarker, kLine, kPolygon, kRectangle, kGroup };

  Kind kind = Kind::kMarker;
  std::string name;
  Geometry geometry;  ///< With its spatial reference. A group's is that of all its members.
  std::optional<Symbol> symbol;
  std::vector<GraphicElement> members;  ///< Of a group.
};

/// The graphics of a map or a page layout, topmost first. They are not saved with the document.
using GraphicsContainer = std::vector<GraphicElement>;

}  // namespace vantorel
