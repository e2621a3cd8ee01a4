#pragma once

// What PROJ itself makes of a position, to check the program's own way through PROJ against.

#include <proj.h>

#include <memory>
#include <string>

#include "platform/geometry/Geometry.h"

namespace vantorel::test {

/// Where PROJ takes a position in degrees with one operation of its registry ("EPSG::1241")
/// between two geographic systems in degrees, latitude first as the registry has them.
inline XY MovedByProj(const std::string& operation, PJ_DIRECTION direction, XY degrees) {
  const std::unique_ptr<PJ, decltype(&proj_destroy)> transformation(
      proj_create(nullptr, ("urn:ogc:def:coordinateOperation:" + operation).c_str()), proj_destroy);
  const PJ_COORD moved =
      proj_trans(transformation.get(), direction, proj_coord(degrees.y, degrees.x, 0, HUGE_VAL));
  return {moved.xy.y, moved.xy.x};
}

}  // namespace vantorel::test
