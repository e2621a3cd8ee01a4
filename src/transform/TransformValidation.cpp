/*
 * Decides whether a chosen transformation can carry data between the geographic systems of two
 * sides, and in which direction. Each side is first reduced to a name and its coordinate systems,
 * and both are then compared with the two ends of the transformation. The outcome is the default
 * result, a direction, or an error text naming the sides that match neither end.
 */
#include "transform/Sides.h"
#include "transform/TransformFunctions.h"
#include "util/SpatialReferences.h"

namespace vantorel {
namespace {

struct NamedSide {
  std::string name;
  GCSLookup systems;

  // Looks at the geographic system alone, so two sides with different projections over one
  // geographic system count as equal. Callers check `systems.error` first.
  bool LiesIn(const SpatialReferencePtr& geographic) const {
    return CompareSpatialReferences(systems.geographic, geographic).sameSystem;
  }
};

// A layer's own name wins over `name`, which serves only for a side that is not a layer.
NamedSide Examine(const TransformSide& side, int number, const std::string& name) {
  const FeatureLayer* layer = FeatureLayerOf(side);
  const std::string neither = "Object " + std::to_string(number) +
                              " is neither a Layer nor a Spatial Reference!  Bailing out...";
  return {layer ? layer->name() : name,
          ReturnGCSFromSide(side).value_or(GCSLookup{.error = neither})};
}

std::string SystemLines(const GCSLookup& systems) {
  const std::string geographic = "Coordinate System = " + NameOf(systems.geographic) + kCrLf;
  if (!systems.projected) return "    --> " + geographic;
  return "    --> Projected Coordinate System = " + systems.projected->name() + kCrLf +
         "    --> Geographic " + geographic;
}

std::string ProblemText(const GeoTransformation& transformation, const NamedSide& first,
                        const NamedSide& second) {
  std::string text =
      Join({"There appear to be problems with the geographic transformation you selected:",
            "  --> Transformation = '" + transformation.name + "'", "", ""},
           kCrLf);
  int problems = 0;
  const auto noteMisfit = [&](const NamedSide& side, const char* ending) {
    // Fitting either end is enough here. The number grows only on a misfit, so a lone misfit of
    // the second side is still listed as "1]".
    if (side.LiesIn(transformation.from) || side.LiesIn(transformation.to)) return;
    text += "  " + std::to_string(++problems) +
            "] This transformation does not appear to be designed for your layer '" + side.name +
            ending + kCrLf + SystemLines(side.systems);
  };
  noteMisfit(first, "'");
  noteMisfit(second, "' coordinate system!");
  return text;
}

}  // namespace

TransformValidation ValidateTransformForSpRefs(const TransformSide& side1,
                                               const TransformSide& side2,
                                               const GeoTransformationPtr& transformation,
                                               const std::string& name1, const std::string& name2) {
  if (!transformation) return {};
  const NamedSide first = Examine(side1, 1, name1);
  if (first.systems.error) return {.error = first.systems.error};
  const NamedSide second = Examine(side2, 2, name2);
  if (second.systems.error) return {.error = second.systems.error};

  // Tested before the ends, so sides that share a system get the default result even if the
  // transformation fits neither.
  if (first.LiesIn(second.systems.geographic)) return {};
  if (first.LiesIn(transformation->from) && second.LiesIn(transformation->to)) {
    return {.needed = true, .direction = TransformDirection::kForward};
  }
  if (first.LiesIn(transformation->to) && second.LiesIn(transformation->from)) {
    return {.needed = true, .direction = TransformDirection::kReverse};
  }
  // With a transformation from A to B and sides in A and C, only the side in C is listed.
  return {.needed = true, .error = ProblemText(*transformation, first, second)};
}

}  // namespace vantorel
