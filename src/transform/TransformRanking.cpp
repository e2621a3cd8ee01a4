#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "platform/data/GridFile.h"
#include "platform/geometry/Projector.h"
#include "transform/Module.h"
#include "transform/Sides.h"
#include "transform/TransformFunctions.h"
#include "util/ErrorHandling.h"
#include "util/Geodesy.h"
#include "util/QuickSort.h"
#include "util/ShapeOperations.h"

namespace vantorel {
namespace {

constexpr double kEarthRadiusMeters = 6371000.79000915;
constexpr double kScoreOutsideCatalogue = 10000;
constexpr double kAssumedAccuracy = 10;
constexpr char kNoName[] = "No name specified";
/// Enough to find most of the data in a grid, and few enough to read in a moment.
constexpr std::int64_t kShapesLocated = 40;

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
  Envelope extent = dataset.Extent();
  if (extent.IsEmpty()) return std::nullopt;
  extent.spatialReference = dataset.spatialReference();
  const Point center{extent.Center().x, extent.Center().y, extent.spatialReference};

  // The extent of a single plot, or of one row of plots, has no area to make a polygon of.
  const Polygon outline = EnvelopeToPolygon(extent).value_or(Polygon{});
  if (outline.IsEmpty()) return GeographicExtent(center);
  // Corners on both sides of the 180th meridian would put the data on the far side of the earth.
  const std::optional<Envelope> own = GeographicExtent(outline);
  const bool aroundTheEarth = own && own->Width() * own->spatialReference->DegreesPerUnit() > 180;
  return aroundTheEarth ? GeographicExtent(center) : own;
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

const TransformCatalogRow* FindRow(const GeoTransformation& candidate,
                                   const TransformColl& catalogue,
                                   const TransformColl2& codesByName) {
  const int* code = candidate.code != 0 ? &candidate.code : codesByName.Find(candidate.name);
  return code ? catalogue.Find(std::to_string(*code)) : nullptr;
}

/// Not by ParseNumber: the catalogue's decimal point does not follow the user's region.
double AccuracyOf(const TransformCatalogRow& row) {
  double accuracy = kAssumedAccuracy;
  std::from_chars(row.Accuracy.data(), row.Accuracy.data() + row.Accuracy.size(), accuracy);
  return accuracy;
}

double TransformScore(const TransformCatalogRow* row, XY degrees) {
  if (!row) return kScoreOutsideCatalogue;
  const XY center{row->CenterLong, row->CenterLat};
  return DistanceHaversineNumbers(degrees, center, kEarthRadiusMeters).distance / 1000 *
         AccuracyOf(*row);
}

bool AreaHolds(const TransformCatalogRow& row, XY degrees) {
  // Measured eastward from the west limit, longitudes know no seam at the 180th meridian.
  const double width = row.LongEnd - row.LongStart + (row.LongStart > row.LongEnd ? 360 : 0);
  const double offset = degrees.x - row.LongStart;
  const double eastward = offset - 360 * std::floor(offset / 360);
  return eastward <= width && row.LatStart <= degrees.y && degrees.y <= row.LatEnd;
}

/// Where the transformation can carry anything at all, in degrees: the rectangles of its grids.
/// None when nothing bounds it so. Grids stay put while the program runs, so each is read once.
const std::optional<std::vector<Envelope>>& CoverageOf(const GeoTransformation& transformation) {
  static std::map<int, std::optional<std::vector<Envelope>>> known;
  const auto [entry, isNew] = known.try_emplace(transformation.code);
  if (!isNew) return entry->second;
  const std::optional<std::vector<std::string>> files = GridFilesOf(transformation);
  if (!files) return entry->second;
  std::vector<Envelope> rectangles;
  for (const std::string& file : *files) {
    std::optional<Envelope> extent = GridExtentOf(file);
    if (!extent) return entry->second;
    // A shift run in reverse looks its grid up at positions a few metres from the data's.
    constexpr double kMargin = 0.01;
    rectangles.push_back({extent->xMin - kMargin, extent->yMin - kMargin, extent->xMax + kMargin,
                          extent->yMax + kMargin});
  }
  entry->second = std::move(rectangles);
  return entry->second;
}

/// The extent of the dataset in degrees, around every one of its shapes. None when that cannot be
/// told: it cannot be made geographic, or reaches around the earth.
std::optional<Envelope> BoundInDegrees(const FeatureClass& dataset,
                                       const SpatialReferencePtr& geographic) {
  Envelope extent = dataset.Extent();
  if (dataset.spatialReference()->IsProjected()) {
    // The sides of a projected rectangle can bulge beyond its corners, so they are carried piece
    // by piece.
    try {
      extent = std::get<Envelope>(
          Projector(dataset.spatialReference(), geographic).Project(Geometry(extent)));
    } catch (const Error&) {
      return std::nullopt;
    }
  }
  const double unit = geographic->DegreesPerUnit();
  const Envelope degrees{extent.xMin * unit, extent.yMin * unit, extent.xMax * unit,
                         extent.yMax * unit};
  if (degrees.IsEmpty() || degrees.Width() > 180) return std::nullopt;
  return degrees;
}

/// True when none of the transformations can carry anything within the extent of the dataset, so
/// that none of its shapes need be looked at.
bool BeyondEveryGrid(const FeatureClass& dataset, const DataPlace& place,
                     const TransformList& transformations) {
  const std::optional<Envelope> own = BoundInDegrees(dataset, place.geographic);
  if (!own) return false;
  // A grid can run on past the 180th meridian, as Alaska's does.
  const auto meets = [&](const Envelope& grid) {
    return std::ranges::any_of(std::array{-360, 0, 360}, [&](double turn) {
      return grid.Meets({own->xMin + turn, own->yMin, own->xMax + turn, own->yMax});
    });
  };
  return std::ranges::all_of(transformations, [&](const GeoTransformationPtr& transformation) {
    const std::optional<std::vector<Envelope>>& coverage = CoverageOf(*transformation);
    return coverage && std::ranges::none_of(*coverage, meets);
  });
}

/// The data that the ranking locates, unless it is given their location.
const FeatureClass* LocatedDataset(const TransformSide& side,
                                   const std::optional<Point>& location) {
  const FeatureLayer* layer = location ? nullptr : FeatureLayerOf(side);
  return layer ? &layer->featureClass() : nullptr;
}

/// In the units of the dataset's geographic system: the centre of the envelope of each shape, or of
/// `spread` of them when given. Shapes that have no place on the earth are left out.
std::vector<XY> PositionsOfShapes(const FeatureClass& dataset,
                                  const SpatialReferencePtr& geographic,
                                  std::optional<std::int64_t> spread) {
  const SpatialReferencePtr& system = dataset.spatialReference();
  std::optional<Projector> toGeographic;
  if (system->IsProjected()) toGeographic.emplace(system, geographic);

  std::vector<XY> positions;
  const auto cursor = dataset.Search({.fields = std::vector<int>{}, .spread = spread});
  while (const Feature* feature = cursor->Next()) {
    const Envelope box = EnvelopeOf(feature->shape);
    if (box.IsEmpty()) continue;
    const std::optional<XY> position =
        toGeographic ? toGeographic->TryProject(box.Center()) : box.Center();
    if (position) positions.push_back(*position);
  }
  return positions;
}

/// Where the data lie: at `location`, or else over the extent and the shapes of `dataset`, all of
/// them or a sample. None when they lie nowhere.
std::optional<DataPlace> PlaceOfData(const FeatureClass* dataset,
                                     const std::optional<Point>& location, bool everyShape) {
  const std::optional<Envelope> own = GeographicExtent(dataset, location);
  if (!own) return std::nullopt;
  DataPlace place{own->spatialReference,
                  {own->Center(),
                   {own->xMin, own->yMin},
                   {own->xMin, own->yMax},
                   {own->xMax, own->yMin},
                   {own->xMax, own->yMax}}};
  if (dataset) {
    const std::vector<XY> shapes = PositionsOfShapes(
        *dataset, place.geographic, everyShape ? std::nullopt : std::optional(kShapesLocated));
    place.positions.insert(place.positions.end(), shapes.begin(), shapes.end());
    place.shapes = shapes.size();
  }
  return place;
}

RankedTransforms Rank(TransformList candidates, const std::optional<LocatedData>& data,
                      const FeatureClass* dataset, const std::optional<Point>& location) {
  if (!data) return {.list = candidates, .arbitrary = candidates.size() > 1};
  std::erase_if(candidates, [&](const GeoTransformationPtr& candidate) {
    return !data->ReachOf(candidate).Serves();
  });
  if (candidates.size() < 2) return {candidates};

  const XY degrees = InDegrees(data->place().positions.front(), data->place().geographic);
  const TransformColl catalogue = ReturnTransformColl();
  const TransformColl2 codesByName = ReturnTransformColl2();
  TransformList ranked =
      SortTransformsByDatasetCentroid(candidates, dataset, catalogue, codesByName, location);
  // By score alone a fine transformation for Cuba beats every coarser one for Maine or Oregon.
  std::ranges::stable_partition(ranked, [&](const GeoTransformationPtr& candidate) {
    const TransformCatalogRow* row = FindRow(*candidate, catalogue, codesByName);
    return row && AreaHolds(*row, degrees);
  });
  // A grid that misses a few stray plots still serves the others, but one that serves every plot
  // comes first.
  std::ranges::stable_sort(ranked, std::greater{}, [&](const GeoTransformationPtr& candidate) {
    return data->ReachOf(candidate);
  });
  return {ranked};
}

}  // namespace

std::optional<LocatedData> LocatedData::Of(const TransformSide& side1,
                                           const std::optional<Point>& location,
                                           const TransformList& transformations) {
  const FeatureClass* dataset = LocatedDataset(side1, location);
  std::optional<DataPlace> sample = PlaceOfData(dataset, location, false);
  if (!sample) return std::nullopt;
  LocatedData data(std::move(*sample), transformations);
  if (!dataset) return data;
  // Shapes that the sample passes by can lie where a grid reaches, and a stray shape among empty
  // rows where none does. The first transformation that serves a sampled shape settles it, so a
  // remembered one that is then reused spares most candidates their projectors.
  const bool noneServes = std::ranges::none_of(
      transformations,
      [&](const GeoTransformationPtr& each) { return data.ReachOf(each).Serves(); });
  if ((data.place_.shapes == 0 || (!transformations.empty() && noneServes)) &&
      !BeyondEveryGrid(*dataset, data.place_, transformations)) {
    std::optional<DataPlace> every = PlaceOfData(dataset, location, true);
    if (!every) return std::nullopt;
    data.place_ = std::move(*every);
    data.reaches_.clear();
  }
  return data;
}

Reach LocatedData::ReachOf(const GeoTransformationPtr& transformation) const {
  // The map's and the registry's objects for one transformation are not the same.
  const auto known = std::ranges::find(reaches_, transformation->code,
                                       [](const auto& entry) { return entry.first; });
  if (known != reaches_.end()) return known->second;
  const Reach reach = vantorel::ReachOf(transformation, place_);
  reaches_.emplace_back(transformation->code, reach);
  return reach;
}

Reach LocatedData::Furthest() const {
  Reach furthest;
  for (const GeoTransformationPtr& transformation : transformations_) {
    furthest = std::max(furthest, ReachOf(transformation));
  }
  return furthest;
}

Reach ReachOf(const GeoTransformationPtr& transformation, const DataPlace& place) {
  const int code = place.geographic->factoryCode();
  const bool forward = code == transformation->from->factoryCode();
  if (!forward && code != transformation->to->factoryCode()) return {true, place.Shares()};
  std::vector<bool> carried;
  try {
    const Projector shift(place.geographic, forward ? transformation->to : transformation->from,
                          DatumShift{transformation, forward ? TransformDirection::kForward
                                                             : TransformDirection::kReverse});
    for (const XY position : place.positions) carried.push_back(!!shift.TryProject(position));
  } catch (const Error&) {
    return {};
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
                                                    const Judgement* judgement) {
  return Trap(kTransformModule, "ReviewAndSortTransforms_ReturnList", [&]() -> RankedTransforms {
    std::optional<Judgement> own;
    if (!judgement) {
      TransformCandidates candidates =
          ReturnArrayOfTransformsForSpRefs(side1, side2, kNoName, kNoName);
      if (candidates.error) throw Error(ErrorNumber::kProjection, *candidates.error);
      std::optional<LocatedData> data = candidates.list.empty()
                                            ? std::nullopt
                                            : LocatedData::Of(side1, location, candidates.list);
      judgement = &own.emplace(std::move(candidates.list), std::move(data));
    }
    if (judgement->candidates.empty()) {
      return {.message = "<-- No Known Transformations for these two GCSs -->"};
    }
    return Rank(judgement->candidates, judgement->data, LocatedDataset(side1, location), location);
  });
}

}  // namespace vantorel
