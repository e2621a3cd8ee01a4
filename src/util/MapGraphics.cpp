/*
 * Adds graphics to a map or page layout and removes them again by name. Both public functions pick
 * the container through GraphicsOf, change it and then ask the active view to redraw. The name
 * given on adding is the only link between a graphic and its later deletion.
 */
#include "util/MapGraphics.h"

#include "platform/forms/Dialogs.h"
#include "platform/os/Text.h"
#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"

namespace vantorel {
namespace {

using Kind = GraphicElement::Kind;

GraphicsContainer& GraphicsOf(MapDocument& document, GraphicsTarget target) {
  return target == GraphicsTarget::kPageLayout ? document.pageLayoutGraphics
                                               : document.focusMap.graphics;
}

std::optional<Kind> ElementKindFor(GeometryType type) {
  switch (type) {
    case GeometryType::kPoint: return Kind::kMarker;
    case GeometryType::kMultipoint: return Kind::kGroup;
    case GeometryType::kPolyline:
    case GeometryType::kLine: return Kind::kLine;
    case GeometryType::kPolygon: return Kind::kPolygon;
    case GeometryType::kEnvelope: return Kind::kRectangle;
    default: return std::nullopt;
  }
}

// Each marker takes the spatial reference of the whole shape, since the bare points carry none.
// The markers stay unnamed and go when their group is deleted.
std::vector<GraphicElement> MarkersAt(const Multipoint& shape,
                                      const std::optional<Symbol>& symbol) {
  std::vector<GraphicElement> markers;
  for (XY at : shape.points) {
    markers.push_back({.geometry = Point{at.x, at.y, shape.spatialReference}, .symbol = symbol});
  }
  return markers;
}

}  // namespace

void Graphic_MakeFromGeometry(MapDocument& document, const Geometry& geometry,
                              const std::string& name, const std::optional<Symbol>& symbol,
                              GraphicsTarget target) {
  Trap(kGeneralOperationsModule, "Graphic_MakeFromGeometry", [&] {
    const GeometryType type = TypeOf(geometry);
    const std::optional<Kind> kind = ElementKindFor(type);
    if (!kind) {
      MsgBox(type == GeometryType::kNull ? "Null Geometry!  No graphic added..."
                                         : "Unexpected Shape Type:  Unable to add graphic...");
      return;
    }
    // A group keeps the whole multipoint as its geometry as well, which gives DeleteGraphicsByName
    // its bounds.
    GraphicElement element{.kind = *kind, .name = name, .geometry = geometry};
    if (kind == Kind::kGroup) {
      // Only a multipoint maps to kGroup, so the variant holds a Multipoint here. The symbol goes
      // to the members instead of the group.
      element.members = MarkersAt(std::get<Multipoint>(geometry), symbol);
    } else {
      element.symbol = symbol;
    }
    GraphicsContainer& graphics = GraphicsOf(document, target);
    // The front of the container is the top of the drawing order.
    graphics.insert(graphics.begin(), std::move(element));
    document.activeView.PartialRefresh(kDrawGraphics);
  });
}

void DeleteGraphicsByName(MapDocument& document, std::string_view name, GraphicsTarget target) {
  Trap(kGeneralOperationsModule, "DeleteGraphicsByName", [&] {
    const auto isNamed = [&](const GraphicElement& element) {
      return EqualsNoCase(element.name, name);
    };
    GraphicsContainer& graphics = GraphicsOf(document, target);
    std::optional<Envelope> area;
    // The bounds must be gathered before the elements are erased. The first match starts the area,
    // so no arbitrary starting box can widen it.
    for (const GraphicElement& element : graphics) {
      if (!isNamed(element)) continue;
      const Envelope bounds = EnvelopeOf(element.geometry);
      if (!area) area = bounds;
      area->Include(bounds);
    }
    // Without a match nothing has changed, and the view is not redrawn.
    if (std::erase_if(graphics, isNamed) == 0) return;
    document.activeView.PartialRefresh(kDrawGeography | kDrawGraphics | kDrawGraphicSelection,
                                       area);
  });
}

}  // namespace vantorel
