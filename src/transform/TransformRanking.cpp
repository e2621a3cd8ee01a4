#include <algorithm>
#include <functional>

#include "transform/Module.h"
#include "transform/PlaceRanking.h"
#include "transform/Sides.h"
#include "transform/TransformFunctions.h"
#include "util/ErrorHandling.h"
#include "util/QuickSort.h"

namespace vantorel {
namespace {

constexpr char kNoName[] = "No name specified";

/// In the units of the shape's geographic system, which the envelope carries. None for a shape
/// that has no place on the earth.
std::optional<Envelope> GeographicExtent(Geometry shape) {
  if (EnvelopeOf(shape).IsEmpty()) return std::nullopt;
  ProjectGeometryToGeographicCoordinates(shape);
  const SpatialReferencePtr system = SpatialReferenceOf(shape);
  if (!IsGeographic(system)) return std::nullopt;
  Envelope own = EnvelopeOf(shape);
  own.spatialReference = system;
  return own;
}

std::optional<Envelope> GeographicExtent(const FeatureClass& dataset) {
  const SpatialReferencePtr& system = dataset.spatialReference();
  const SpatialReferencePtr geographic =
      system->IsProjected() ? system->GeographicSystem() : system;
  const std::optional<Envelope> extent = RecordedExtentIn(dataset, geographic);
  if (!extent) return std::nullopt;
  // Corners on both sides of the 180th meridian would put the data on the far side of the earth.
  if (extent->Width() * geographic->DegreesPerUnit() <= 180) return extent;
  const XY center = dataset.Extent().Center();
  return GeographicExtent(Point{center.x, center.y, system});
}

XY InDegrees(XY own, const SpatialReferencePtr& geographic) {
  const double unit = geographic->DegreesPerUnit();
  return {own.x * unit, own.y * unit};
}

/// The extent of the dataset, or else the location, in the units of its geographic system.
std::optional<Envelope> GeographicExtent(const FeatureClass* dataset,
                                         const std::optional<Point>& location) {
  return dataset ? GeographicExtent(*dataset) : GeographicExtent(location.value_or(Point{}));
}

/// In degrees. None for data without shapes, and for data that have no place on the earth.
std::optional<XY> DataLocation(const FeatureClass* dataset, const std::optional<Point>& location) {
  const std::optional<Envelope> own = GeographicExtent(dataset, location);
  return own ? std::optional(InDegrees(own->Center(), own->spatialReference)) : std::nullopt;
}

/// The data that the ranking locates, unless it is given their location.
const FeatureClass* LocatedDataset(const TransformSide& side,
                                   const std::optional<Point>& location) {
  const FeatureLayer* layer = location ? nullptr : FeatureLayerOf(side);
  return layer ? &layer->featureClass() : nullptr;
}

/// Where the data lie: at `location`, or else over the extent and every shape of `dataset`. None
/// when they lie nowhere.
std::optional<DataPlace> PlaceOfData(const FeatureClass* dataset,
                                     const std::optional<Point>& location) {
  const std::optional<Envelope> own = GeographicExtent(dataset, location);
  if (!own) return std::nullopt;
  DataPlace place{own->spatialReference,
                  {own->Center(),
                   {own->xMin, own->yMin},
                   {own->xMin, own->yMax},
                   {own->xMax, own->yMin},
                   {own->xMax, own->yMax}}};
  if (dataset) {
    const std::vector<Place> shapes = PlacesOf(*dataset, place.geographic);
    for (const Place& shape : shapes) place.positions.push_back(shape.geographic);
    place.shapes = shapes.size();
  }
  return place;
}

RankedTransforms Rank(TransformList candidates, const std::optional<DataPlace>& place,
                      const FeatureClass* dataset, const std::optional<Point>& location) {
  if (!place) return {.list = candidates, .arbitrary = candidates.size() > 1};
  std::vector<std::pair<int, Reach>> reaches;
  for (const GeoTransformationPtr& candidate : candidates) {
    reaches.emplace_back(candidate->code, ReachOf(candidate, *place));
  }
  const auto reachOf = [&](const GeoTransformationPtr& candidate) {
    return std::ranges::find(reaches, candidate->code,
                             [](const auto& entry) { return entry.first; })
        ->second;
  };
  std::erase_if(candidates, [&](const GeoTransformationPtr& candidate) {
    return !reachOf(candidate).Serves();
  });
  if (candidates.size() < 2) return {candidates};

  const XY degrees = InDegrees(place->positions.front(), place->geographic);
  const TransformColl catalogue = ReturnTransformColl();
  const TransformColl2 codesByName = ReturnTransformColl2();
  TransformList ranked =
      SortTransformsByDatasetCentroid(candidates, dataset, catalogue, codesByName, location);
  // By score alone a fine transformation for Cuba beats every coarser one for Maine or Oregon.
  std::ranges::stable_partition(ranked, [&](const GeoTransformationPtr& candidate) {
    const TransformCatalogRow* row = FindRow(*candidate, catalogue, codesByName);
    return row && AreaHolds(*row, degrees);
  });
  // One that carries every position comes first, then those that carry more of the shapes.
  std::ranges::stable_sort(ranked, std::greater{}, reachOf);
  return {ranked};
}

}  // namespace

Reach ReachOf(const GeoTransformationPtr& transformation, const DataPlace& place) {
  const int code = place.geographic->factoryCode();
  const bool forward = code == transformation->from->factoryCode();
  if (!forward && code != transformation->to->factoryCode()) return {true, place.Shares()};
  const Carriage carriage(transformation, place.geographic);
  const double unit = place.geographic->DegreesPerUnit();
  std::vector<bool> carried;
  for (const XY position : place.positions) {
    carried.push_back(carriage.Carries(
        {.geographic = position, .degrees = {position.x * unit, position.y * unit}}));
  }
  const auto counted = carried.end() - static_cast<std::ptrdiff_t>(place.Shares());
  return {std::ranges::all_of(carried, std::identity{}),
          static_cast<size_t>(std::count(counted, carried.end(), true))};
}

TransformList SortTransformsByDatasetCentroid(const TransformList& candidates,
                                              const FeatureClass* dataset,
                                              const TransformColl& catalogue,
                                              const TransformColl2& codesByName,
                                              const std::optional<Point>& location) {
  return Trap(kTransformModule, "SortTransformsByDatasetCentroid", [&] {
    TransformList sorted = candidates;
    if (sorted.size() < 2) return sorted;
    const std::optional<XY> degrees = DataLocation(dataset, location);
    if (!degrees) return sorted;

    std::vector<double> scores;
    for (const GeoTransformationPtr& candidate : candidates) {
      scores.push_back(TransformScore(FindRow(*candidate, catalogue, codesByName), *degrees));
    }
    DoubleAscendingWithObjects(scores, sorted, 0, static_cast<int>(sorted.size()) - 1);
    return sorted;
  });
}

RankedTransforms ReviewAndSortTransforms_ReturnList(const TransformSide& side1,
                                                    const TransformSide& side2,
                                                    const std::optional<Point>& location,
                                                    const TransformList* candidates) {
  return Trap(kTransformModule, "ReviewAndSortTransforms_ReturnList", [&]() -> RankedTransforms {
    std::optional<TransformList> found;
    if (!candidates) {
      TransformCandidates lookup = ReturnArrayOfTransformsForSpRefs(side1, side2, kNoName, kNoName);
      if (lookup.error) throw Error(ErrorNumber::kProjection, *lookup.error);
      candidates = &found.emplace(std::move(lookup.list));
    }
    if (candidates->empty()) {
      return {.message = "<-- No Known Transformations for these two GCSs -->"};
    }
    const FeatureClass* dataset = LocatedDataset(side1, location);
    return Rank(*candidates, PlaceOfData(dataset, location), dataset, location);
  });
}

}  // namespace vantorel
