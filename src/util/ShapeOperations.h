#pragma once

#include <optional>
#include <string>

#include "platform/geometry/Geometry.h"

namespace vantorel {

/// The rectangle as a simplified polygon in its spatial reference: empty when it has no area, none
/// after an error.
std::optional<Polygon> EnvelopeToPolygon(const Envelope& envelope);

struct GeographicBuffer {
  std::optional<Polygon> polygon;  ///< None after a refusal or a logged error.
  std::string errorText;           ///< Set when the shape was refused for not being geographic.
};

/// Everything within `meters` of a shape in a geographic system, measured in the local
/// projection around its centre. A negative distance shrinks a polygon, possibly to an empty one.
GeographicBuffer BufferGeographic(const Geometry& geometry, double meters);

}  // namespace vantorel
