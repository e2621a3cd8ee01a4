#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/app/MapDocument.h"

namespace vantorel {

/// The name of the graphic that marks the anchor point.
inline constexpr char kAnchorMarkerName[] = "Delete_Me_Vantorel";

enum class GraphicsTarget { kFocusMap, kPageLayout };

/// Draws the shape on top of the other graphics, a multipoint as a group of markers. For a shape
/// that cannot be drawn the user is told so.
void Graphic_MakeFromGeometry(MapDocument& document, const Geometry& geometry,
                              const std::string& name,
                              const std::optional<Symbol>& symbol = std::nullopt,
                              GraphicsTarget target = GraphicsTarget::kFocusMap);

/// Deletes every graphic of that name, in any case, and redraws where they were.
void DeleteGraphicsByName(MapDocument& document, std::string_view name,
                          GraphicsTarget target = GraphicsTarget::kFocusMap);

}  // namespace vantorel
