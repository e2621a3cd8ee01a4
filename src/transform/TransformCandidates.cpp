/*
 * Finds the geographic system of each side, then the predefined transformations between their two
 * codes. The first side without one ends the lookup, so a problem with side 2 is not reported
 * until side 1 is in order.
 */
#include "platform/forms/Dialogs.h"
#include "transform/Module.h"
#include "transform/Sides.h"
#include "transform/TransformFunctions.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

/// The number that the message bears: 1 to 3 for the first side, 4 to 6 for the second.
int ProblemNumber(const TransformSide& side, int sideNumber) {
  // For side 2 this is 3, so a feature layer gives 4, a spatial reference 5 and anything else 6.
  const int before = 3 * (sideNumber - 1);
  if (FeatureLayerOf(side)) return before + 1;
  return before + (std::holds_alternative<SpatialReferencePtr>(side) ? 2 : 3);
}

GCSLookup LookUpOrExplain(const TransformSide& side, int sideNumber, const std::string& name) {
  const std::string neither = "Object " + std::to_string(sideNumber) + " [" + name +
                              "] is neither a Geodataset nor a Spatial Reference!  Bailing out...";
  // The fallback text is for a side of neither kind; a missing or unknown system brings its own
  // error.
  const GCSLookup lookup = ReturnGCSFromSide(side).value_or(GCSLookup{.error = neither});
  if (lookup.error) {
    MsgBox(std::to_string(ProblemNumber(side, sideNumber)) +
           ": Problem in ReturnArrayOfTransformsForSpRefs" + kCrLf + "  --> " + *lookup.error);
  }
  return lookup;
}

}  // namespace

TransformCandidates ReturnArrayOfTransformsForSpRefs(const TransformSide& side1,
                                                     const TransformSide& side2,
                                                     const std::string& name1,
                                                     const std::string& name2) {
  return Trap(kTransformModule, "ReturnArrayOfTransformsForSpRefs", [&]() -> TransformCandidates {
    const GCSLookup first = LookUpOrExplain(side1, 1, name1);
    if (!first.geographic) return {.error = first.error};
    const GCSLookup second = LookUpOrExplain(side2, 2, name2);
    if (!second.geographic) return {.error = second.error};

    const int code1 = first.geographic->factoryCode();
    const int code2 = second.geographic->factoryCode();
    // The flag tells this empty list from that of two systems between which no transformation is
    // known.
    if (code1 == code2) return {.sameSystem = true};
    return {PredefinedTransformations(code1, code2)};
  });
}

}  // namespace vantorel
