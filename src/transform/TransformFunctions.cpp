/*
 * Picks one datum transformation for all the data of a conversion and remembers it for later runs.
 * The layer and the point overloads share one template, which gathers the predefined, hand-set and
 * recorded transformations, lets JudgeRun decide among them, records the answer where the places
 * chose it, and settles its direction last. Recording comes after judging, so a refusal leaves the
 * sets as they were. The recorded transformations live in two sets, the map's and the
 * application's, which are written together; the application's is consulted for a choice only
 * while the map holds none.
 */
#include "transform/TransformFunctions.h"

#include <algorithm>
#include <set>

#include "platform/os/Numbers.h"
#include "transform/Module.h"
#include "transform/RunJudgement.h"
#include "transform/Sides.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

constexpr char kSucceeded[] = "Succeeded";
constexpr char kName1[] = "Layer_1";
constexpr char kName2[] = "Layer_2";

std::string IdentityOf(const GeoTransformation& transformation) {
  // Code 0 identifies nothing, so two transformations with that code and different names stay
  // distinct.
  return transformation.code != 0 ? std::to_string(transformation.code) : transformation.name;
}

std::string StatusOf(const GeoTransformChoice& choice) {
  return choice.transformation->name +
         " [Direction = " + std::to_string(static_cast<int>(choice.direction)) + "]";
}

/// Those of the set that join the two datums, either way, and can run here, each once.
TransformList Joining(const TransformationSet& set, const SpatialReference& from,
                      const SpatialReference& to) {
  // As a set the two codes have no order: {4267, 4269} matches a transformation from 4267 to 4269
  // and one from 4269 to 4267.
  const std::set<int> ends{from.factoryCode(), to.factoryCode()};
  TransformList joining;
  // The order of the set is kept, because JudgeRun takes the first that serves. Recording stores
  // both directions, so one transformation can turn up twice among the pairs.
  for (const auto& [transformation, direction] : set.pairs()) {
    const bool listed = std::ranges::count(joining, transformation->code, &GeoTransformation::code);
    if (!listed && CanRunHere(*transformation) &&
        std::set{transformation->from->factoryCode(), transformation->to->factoryCode()} == ends) {
      joining.push_back(transformation);
    }
  }
  return joining;
}

/// What runs recorded: for the map, or for the application while the map holds none at all.
const TransformationSet& RecordedFor(const Map& map) {
  // A single transformation set by hand is enough to shut out the application's set, even while
  // the map has no recorded one.
  const bool holdsNone =
      map.transformations.pairs().empty() && map.recordedTransformations.pairs().empty();
  return holdsNone ? DefaultTransformationSet() : map.recordedTransformations;
}

/// `locate` gives the places of the data in their geographic system.
template <class Locate>
GeoTransformChoice Choose(const ToolContext& context, const TransformSide& converted,
                          const SpatialReferencePtr& target, const std::optional<Point>& location,
                          const Locate& locate) {
  // Cleared ahead of the early returns, so that it is also reset when no transformation is needed.
  context.extension.ChoseToSkipGeoTransformation = false;
  // The callers pass a feature layer or a spatial reference, so the lookup always has a value; its
  // geographic system can still be null.
  const SpatialReferencePtr from = ReturnGCSFromSide(converted).value().geographic;
  const SpatialReferencePtr to = ReturnGCSFromSpRef(target).geographic;
  if (!from || !to || from->factoryCode() == to->factoryCode()) return {};

  Map& map = context.document.focusMap;
  const TransformList candidates =
      PredefinedTransformations(from->factoryCode(), to->factoryCode());
  const TransformList byHand = Joining(map.transformations, *from, *to);
  const TransformList recorded = Joining(RecordedFor(map), *from, *to);
  // Leaving before `locate` spares reading the outlines of a polygon layer when there is nothing
  // to choose from.
  if (candidates.empty() && byHand.empty() && recorded.empty()) return {};

  DataPlaces data = locate(from);
  // The ranking is handed over as a call because it reads every shape of a layer, and only a tie
  // between the votes asks for it.
  const RunTransform run = JudgeRun(data, candidates, byHand, recorded, to, [&] {
    return ReviewAndSortTransforms_ReturnList(converted, to, location, &candidates).list;
  });
  // No transformation can also be an answer judged by the recorded extent, so the extent goes
  // along for the run to check its shapes against.
  if (!run.transformation) return {.judgedExtent = run.judgedWithin};
  // One set by hand, or taken when no shape has a place, comes with the flag false and is not
  // recorded.
  if (run.forThePlaces) AddTransformToDocIfItDoesNotExist(run.transformation, map);
  // The chosen one may start at either system; this tells which way it has to be applied.
  const TransformValidation validation =
      ValidateTransformForSpRefs(from, to, run.transformation, kName1, kName2);
  return {run.transformation, validation.needed, validation.direction, run.judgedWithin};
}

// `Data` is a feature layer or a point, and its type selects the overload of ChooseGeoTransform.
template <class Data>
GeoTransformRuling Rule(const ToolContext& context, const Data& converted,
                        const SpatialReferencePtr& target) {
  try {
    return {ChooseGeoTransform(context, converted, target)};
  } catch (const UnservedData& unserved) {
    // Only data that cannot be served become a refusal; other errors, such as the reader's, go on
    // to the caller.
    return {.refusal = unserved.description()};
  }
}

/// In full, so that a position just beyond the extent can be told from its edge.
std::string CoordinatesText(XY position) {
  return "(" + InvariantNumberText(position.x) + ", " + InvariantNumberText(position.y) + ")";
}

}  // namespace

GeoTransformChoice ChooseGeoTransform(const ToolContext& context, const FeatureLayer& converted,
                                      const SpatialReferencePtr& target) {
  // Without a location, a tie is ranked by the layer's own data.
  return Choose(context, &converted, target, std::nullopt, [&](SpatialReferencePtr geographic) {
    return DataPlaces(converted, std::move(geographic));
  });
}

GeoTransformChoice ChooseGeoTransform(const ToolContext& context, const Point& converted,
                                      const SpatialReferencePtr& target) {
  // A spatial reference has no position, so the point itself goes along as the location to rank
  // by.
  return Choose(
      context, converted.spatialReference, target, converted,
      [&](SpatialReferencePtr geographic) { return DataPlaces(converted, std::move(geographic)); });
}

GeoTransformRuling RuleOnGeoTransform(const ToolContext& context, const FeatureLayer& converted,
                                      const SpatialReferencePtr& target) {
  return Rule(context, converted, target);
}

GeoTransformRuling RuleOnGeoTransform(const ToolContext& context, const Point& converted,
                                      const SpatialReferencePtr& target) {
  return Rule(context, converted, target);
}

std::optional<std::string> BeyondJudgedExtent(const std::optional<Envelope>& judgedExtent,
                                              XY position) {
  if (!judgedExtent || judgedExtent->Holds(position)) return std::nullopt;
  // The text can speak of a plot, since DataPlaces keeps a recorded extent only for layers that
  // are not polygons.
  return "lies outside the extent that its layer's file records, from " +
         CoordinatesText({judgedExtent->xMin, judgedExtent->yMin}) + " to " +
         CoordinatesText({judgedExtent->xMax, judgedExtent->yMax}) +
         ", by which the datum transformation was chosen. The file's extent is out of date: "
         "please have it recomputed, check the plot's position, and run the tool again.";
}

TransformsInMemory ReturnTransformsInMemory(const Map& focusMap) {
  return Trap(kTransformModule, "ReturnTransformsInMemory", [&] {
    TransformsInMemory distinct;
    std::set<std::string> seen;
    // The hand-set ones come first, so a transformation found in both sets keeps its earlier
    // place, and ReturnTransformFromMemory tries it before the recorded ones.
    for (const TransformationSet* set : {&focusMap.transformations, &RecordedFor(focusMap)}) {
      for (const auto& [transformation, direction] : set->pairs()) {
        // Both directions of a transformation share one identity, so the second is dropped.
        if (seen.insert(IdentityOf(*transformation)).second) distinct.push_back(transformation);
      }
    }
    return distinct;
  });
}

RememberedTransform ReturnTransformFromMemory(const TransformSide& side1,
                                              const TransformSide& side2, const Map& focusMap,
                                              const std::string& name1, const std::string& name2) {
  try {
    // Each misfit overwrites this, so the caller gets the reason of the last one tried, or this
    // text when none could be tried.
    std::string error = "No Transform in memory";
    for (const GeoTransformationPtr& transformation : ReturnTransformsInMemory(focusMap)) {
      // One that was set where its grid is installed counts as absent here, as among candidates.
      if (!CanRunHere(*transformation)) continue;
      const TransformValidation validation =
          ValidateTransformForSpRefs(side1, side2, transformation, name1, name2);
      if (validation.error) {
        error = *validation.error;
        continue;
      }
      // This depends on the two sides and not on the transformation, so the first one tried
      // settles it.
      if (!validation.needed) return {.status = "No Transform Necessary"};
      const GeoTransformChoice found{transformation, true, validation.direction};
      return {StatusOf(found), found};
    }
    // The status reads the same as after a success; the error and the null transformation show
    // that nothing fitted.
    return {.status = kSucceeded, .error = error};
  } catch (const std::exception&) {
    // Neither a choice nor an error text comes with this status.
    return {.status = "Failed"};
  }
}

std::string AddTransformToDocIfItDoesNotExist(const GeoTransformationPtr& transformation,
                                              Map& focusMap) {
  Trap(kTransformModule, "AddTransformToDocIfItDoesNotExist", [&] {
    // The map's set serves later runs on this map, the application's set those on a map that holds
    // no transformation yet.
    for (TransformationSet* set :
         {&DefaultTransformationSet(), &focusMap.recordedTransformations}) {
      for (const auto direction : {TransformDirection::kForward, TransformDirection::kReverse}) {
        // Each direction is checked by itself, so a set that holds one gains just the other, and
        // recording again changes nothing.
        if (!set->Find(direction, *transformation)) set->Set(direction, transformation);
      }
    }
  });
  return kSucceeded;
}

}  // namespace vantorel
