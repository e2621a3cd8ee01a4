#pragma once

// Private to this room: shapes to and from GEOS. For the main thread only.

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <memory>

#include "platform/geometry/Geometry.h"

namespace vantorel {

GEOSContextHandle_t GeosContext();

struct GeosDeleter {
  void operator()(GEOSGeometry* shape) const { GEOSGeom_destroy_r(GeosContext(), shape); }
  void operator()(GEOSSTRtree* tree) const { GEOSSTRtree_destroy_r(GeosContext(), tree); }
  void operator()(GEOSMakeValidParams* options) const {
    GEOSMakeValidParams_destroy_r(GeosContext(), options);
  }
};
using GeosShape = std::unique_ptr<GEOSGeometry, GeosDeleter>;

/// Takes over what a GEOS call returned. Throws kGeometry, with the reason, when the call failed.
GeosShape Owned(GEOSGeometry* result);

/// Rings are closed, and paths too short to be a line or a ring are left out. Throws kGeometry for
/// a coordinate that is not finite.
GeosShape ToGeos(const Geometry& geometry);
GeosShape ToGeos(const Polygon& polygon);

/// The polygons in a shape, outer rings clockwise and holes counter-clockwise.
Polygon PolygonFromGeos(const GEOSGeometry* shape, SpatialReferencePtr system);

/// Positive for a ring that runs counter-clockwise.
double SignedArea(const Ring& ring);

}  // namespace vantorel
