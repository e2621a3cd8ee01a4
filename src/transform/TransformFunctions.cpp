#include "transform/TransformFunctions.h"

#include <set>

#include "transform/Module.h"
#include "transform/Sides.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

constexpr char kSucceeded[] = "Succeeded";
constexpr char kName1[] = "Layer_1";
constexpr char kName2[] = "Layer_2";

std::string IdentityOf(const GeoTransformation& transformation) {
  return transformation.code != 0 ? std::to_string(transformation.code) : transformation.name;
}

std::string StatusOf(const GeoTransformChoice& choice) {
  return choice.transformation->name +
         " [Direction = " + std::to_string(static_cast<int>(choice.direction)) + "]";
}

/// The candidates, and those transformations in memory that join the same two datums too.
TransformList Joining(const TransformsInMemory& memory, TransformList candidates,
                      const SpatialReference& from, const SpatialReference& to) {
  const std::set<int> ends{from.factoryCode(), to.factoryCode()};
  for (const GeoTransformationPtr& transformation : memory) {
    if (std::set{transformation->from->factoryCode(), transformation->to->factoryCode()} == ends) {
      candidates.push_back(transformation);
    }
  }
  return candidates;
}

GeoTransformChoice Choose(const ToolContext& context, const TransformSide& converted,
                          const SpatialReferencePtr& target, const std::optional<Point>& location) {
  context.extension.ChoseToSkipGeoTransformation = false;
  const SpatialReferencePtr from = ReturnGCSFromSide(converted).value().geographic;
  const SpatialReferencePtr to = ReturnGCSFromSpRef(target).geographic;
  if (!from || !to || from->factoryCode() == to->factoryCode()) return {};

  Map& map = context.document.focusMap;
  const TransformsInMemory memory = ReturnTransformsInMemory(map);
  Judgement judgement{PredefinedTransformations(from->factoryCode(), to->factoryCode())};
  // Located once, for the memory and the ranking, and only where there is something to judge.
  if (!memory.empty() || !judgement.candidates.empty()) {
    judgement.data =
        LocatedData::Of(converted, location, Joining(memory, judgement.candidates, *from, *to));
  }
  const RememberedTransform remembered = ReturnTransformFromMemory(
      from, to, map, kName1, kName2, judgement.data ? &*judgement.data : nullptr);
  if (remembered.choice.transformation) return remembered.choice;

  const RankedTransforms ranked =
      ReviewAndSortTransforms_ReturnList(converted, to, location, &judgement);
  if (ranked.list.empty()) return {};
  const GeoTransformationPtr& best = ranked.list.front();
  // What is recorded is reused unseen, so an empty layer must not decide for the data after it.
  if (!ranked.arbitrary) AddTransformToDocIfItDoesNotExist(best, map);
  const TransformValidation validation = ValidateTransformForSpRefs(from, to, best, kName1, kName2);
  return {best, validation.needed, validation.direction};
}

}  // namespace

GeoTransformChoice ChooseGeoTransform(const ToolContext& context, const FeatureLayer& converted,
                                      const SpatialReferencePtr& target) {
  return Choose(context, &converted, target, std::nullopt);
}

GeoTransformChoice ChooseGeoTransform(const ToolContext& context, const Point& converted,
                                      const SpatialReferencePtr& target) {
  return Choose(context, converted.spatialReference, target, converted);
}

TransformsInMemory ReturnTransformsInMemory(const Map& focusMap) {
  return Trap(kTransformModule, "ReturnTransformsInMemory", [&] {
    const TransformationSet& set = focusMap.transformations.pairs().empty()
                                       ? DefaultTransformationSet()
                                       : focusMap.transformations;
    TransformsInMemory distinct;
    std::set<std::string> seen;
    for (const auto& [transformation, direction] : set.pairs()) {
      if (seen.insert(IdentityOf(*transformation)).second) distinct.push_back(transformation);
    }
    return distinct;
  });
}

RememberedTransform ReturnTransformFromMemory(const TransformSide& side1,
                                              const TransformSide& side2, const Map& focusMap,
                                              const std::string& name1, const std::string& name2,
                                              const LocatedData* data) {
  try {
    std::string error = "No Transform in memory";
    GeoTransformChoice best;
    Reach bestReach;
    for (const GeoTransformationPtr& transformation : ReturnTransformsInMemory(focusMap)) {
      // One that was set where its grid is installed counts as absent here, as among candidates.
      if (!CanRunHere(*transformation)) continue;
      const Reach reach = data ? data->ReachOf(transformation) : Reach{true};
      if ((data && !reach.Serves()) || reach <= bestReach) continue;
      const TransformValidation validation =
          ValidateTransformForSpRefs(side1, side2, transformation, name1, name2);
      if (validation.error) {
        error = *validation.error;
        continue;
      }
      if (!validation.needed) return {.status = "No Transform Necessary"};
      best = {transformation, true, validation.direction};
      bestReach = reach;
      if (reach.all) break;
    }
    // One that misses some of the data stands where nothing serves more of them, and the plots
    // that it misses fail the run by name; but not against a grid that serves more of them.
    if (best.transformation && (bestReach.all || !data || data->Furthest() <= bestReach)) {
      return {StatusOf(best), best};
    }
    if (best.transformation) error = "A predefined transformation carries more of the data.";
    return {.status = kSucceeded, .error = error};
  } catch (const std::exception&) {
    return {.status = "Failed"};
  }
}

std::string AddTransformToDocIfItDoesNotExist(const GeoTransformationPtr& transformation,
                                              Map& focusMap) {
  Trap(kTransformModule, "AddTransformToDocIfItDoesNotExist", [&] {
    for (TransformationSet* set : {&DefaultTransformationSet(), &focusMap.transformations}) {
      for (const auto direction : {TransformDirection::kForward, TransformDirection::kReverse}) {
        if (!set->Find(direction, *transformation)) set->Set(direction, transformation);
      }
    }
  });
  return kSucceeded;
}

}  // namespace vantorel
