#pragma once

#include "platform/geometry/Projector.h"
#include "plotlayout/GridSpace.h"

namespace vantorel {

struct PreparedStand {
  Polygon polygon;  ///< Simple, in the system of the plots. May be empty.
  /// The stand lies across the 180th meridian, and its longitudes were made to run on east of it.
  bool unwrapped = false;
};

/// A stand's shape made ready for its grid: simplified, carried into `space` by `projector`, and
/// shrunk by `buffer` grid units.
PreparedStand ReturnPreparedPolygon(Polygon shape, const Projector& projector,
                                    const GridSpace& space, double buffer);

/// Gives the plots of an unwrapped stand their usual longitudes back.
void WrapLongitudes(std::vector<XY>& plots, const GridSpace& space);

}  // namespace vantorel
