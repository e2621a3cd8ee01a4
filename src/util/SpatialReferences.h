#pragma once

#include "platform/geometry/SpatialReference.h"

namespace vantorel {

struct SpatialReferenceComparison {
  bool equal = false;          ///< Both flags below hold, or both references are null.
  bool sameSystem = false;     ///< False when either is null.
  bool samePrecision = false;  ///< False unless the system is the same.
};
SpatialReferenceComparison CompareSpatialReferences(const SpatialReferencePtr& a,
                                                    const SpatialReferencePtr& b);

/// Longitude and latitude on WGS 1984, with the default domain.
SpatialReferencePtr CreateSpatialReferenceWGS84();

/// False for null.
bool SpatialReferenceHasDomain(const SpatialReferencePtr& system);

}  // namespace vantorel
