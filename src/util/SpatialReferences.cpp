/*
 * Compares, creates and inspects spatial references, accepting null where one is passed in. The
 * comparison and the creation run inside Trap, so a comparison that fails comes back with every
 * flag false.
 */
#include "util/SpatialReferences.h"

#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"

namespace vantorel {

SpatialReferenceComparison CompareSpatialReferences(const SpatialReferencePtr& a,
                                                    const SpatialReferencePtr& b) {
  return Trap(kGeneralOperationsModule, "CompareSpatialReferences",
              [&]() -> SpatialReferenceComparison {
                // Two nulls are equal though sameSystem stays false, so a caller must not infer
                // one flag from the other.
                if (!a || !b) return {.equal = !a && !b};
                if (!a->IsSameSystem(*b)) return {};
                const bool samePrecision = a->HasSamePrecision(*b);
                return {.equal = samePrecision, .sameSystem = true, .samePrecision = samePrecision};
              });
}

SpatialReferencePtr CreateSpatialReferenceWGS84() {
  return Trap(kGeneralOperationsModule, "CreateSpatialReferenceWGS84",
              [] { return SpatialReference::FromCode(kWgs84Code)->WithDefaultDomain(); });
}

bool SpatialReferenceHasDomain(const SpatialReferencePtr& system) {
  return system && system->domain().has_value();
}

}  // namespace vantorel
