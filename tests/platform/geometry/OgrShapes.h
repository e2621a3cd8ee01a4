#pragma once

// Polygons from well-known text, and as GDAL shapes for an independent look at them.

#include <ogr_geometry.h>

#include <string>

#include "platform/geometry/Geometry.h"

namespace vantorel::test {

/// Of a POLYGON or MULTIPOLYGON, with its rings just as they are written.
inline Polygon PolygonOf(const std::string& wkt) {
  OGRGeometry* parsed = nullptr;
  OGRGeometryFactory::createFromWkt(wkt.c_str(), nullptr, &parsed);
  const OGRGeometryUniquePtr parts(OGRGeometryFactory::forceToMultiPolygon(parsed));
  Polygon polygon;
  for (const OGRPolygon* source : *parts->toMultiPolygon()) {
    PolygonPart& part = polygon.parts.emplace_back();
    for (const OGRLinearRing* ring : *source) {
      Ring& target = part.outer.empty() ? part.outer : part.holes.emplace_back();
      for (const OGRPoint& vertex : *ring) target.push_back({vertex.getX(), vertex.getY()});
    }
  }
  return polygon;
}

inline OGRMultiPolygon ToOgr(const Polygon& polygon) {
  OGRMultiPolygon parts;
  for (const PolygonPart& part : polygon.parts) {
    OGRPolygon target;
    const auto add = [&](const Ring& source) {
      OGRLinearRing ring;
      for (const XY vertex : source) ring.addPoint(vertex.x, vertex.y);
      target.addRing(&ring);
    };
    add(part.outer);
    for (const Ring& hole : part.holes) add(hole);
    parts.addGeometry(&target);
  }
  return parts;
}

}  // namespace vantorel::test
