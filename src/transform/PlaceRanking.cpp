#include "transform/PlaceRanking.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <variant>

#include "platform/data/GridFile.h"
#include "util/Geodesy.h"
#include "util/QuickSort.h"

namespace vantorel {
namespace {

constexpr double kScoreOutsideCatalogue = 10000;
constexpr double kAssumedAccuracy = 10;
/// A shift run in reverse looks its grid up at positions a few metres from the place, so within
/// this many degrees of a grid's edge only the shift itself can tell whether it carries a place.
constexpr double kEdgeBand = 0.01;
/// Of the cells whose answers are kept, in degrees: large ones for data spread out, small ones for
/// data along the edge of a grid or an area.
constexpr double kCellSizes[] = {0.1, 0.01};

/// The part of `degrees`, a longitude, east of `west`, from 0 to 360.
double EastOf(double degrees, double west) {
  const double offset = degrees - west;
  return offset - 360 * std::floor(offset / 360);
}

Envelope Grown(const Envelope& box, double by) {
  return {box.xMin - by, box.yMin - by, box.xMax + by, box.yMax + by};
}

/// The rectangle's copies a turn to the west and to the east too: grids and data can run on past
/// the 180th meridian, as Alaska's grid does.
std::array<Envelope, 3> Turns(const Envelope& box) {
  return {Envelope{box.xMin - 360, box.yMin, box.xMax - 360, box.yMax}, box,
          Envelope{box.xMin + 360, box.yMin, box.xMax + 360, box.yMax}};
}

bool Inside(const Envelope& inner, const Envelope& outer) {
  return std::ranges::any_of(Turns(inner), [&](const Envelope& turned) {
    return outer.xMin <= turned.xMin && turned.xMax <= outer.xMax && outer.yMin <= turned.yMin &&
           turned.yMax <= outer.yMax;
  });
}

bool Meets(const Envelope& box, const Envelope& other) {
  return std::ranges::any_of(Turns(box),
                             [&](const Envelope& turned) { return turned.Meets(other); });
}

/// Grids stay put while the program runs, so each transformation's are read once.
const std::optional<std::vector<std::vector<GridExtent>>>& GridsOf(
    const GeoTransformation& transformation) {
  static std::map<int, std::optional<std::vector<std::vector<GridExtent>>>> known;
  const auto [entry, isNew] = known.try_emplace(transformation.code);
  if (!isNew) return entry->second;
  const std::optional<std::vector<std::string>> files = GridFilesOf(transformation);
  if (!files) return entry->second;
  std::vector<std::vector<GridExtent>> grids;
  for (const std::string& file : *files) {
    std::optional<std::vector<GridExtent>> subgrids = GridExtentsOf(file);
    if (!subgrids) return entry->second;
    grids.push_back(std::move(*subgrids));
  }
  entry->second = std::move(grids);
  return entry->second;
}

/// No point of a rectangle in degrees lies farther from its centre than this many kilometres: the
/// way along the centre's parallel and then along a meridian is no shorter than the great circle.
double RadiusOf(const Envelope& degrees, XY center) {
  constexpr double kRadians = std::numbers::pi / 180;
  const double along = degrees.Width() / 2 * kRadians * std::cos(center.y * kRadians);
  return (along + degrees.Height() / 2 * kRadians) * kEarthRadiusMeters / 1000 + 1e-9;
}

/// Each vertex of a polygon's rings once, a ring's closing position, which repeats its first, left
/// out. None for another shape.
std::vector<XY> VerticesOf(const Geometry& shape) {
  std::vector<XY> vertices;
  const auto* polygon = std::get_if<Polygon>(&shape);
  if (!polygon) return vertices;
  const auto add = [&](const Ring& ring) {
    const bool closed = ring.size() > 1 && ring.front() == ring.back();
    vertices.insert(vertices.end(), ring.begin(), closed ? ring.end() - 1 : ring.end());
  };
  for (const PolygonPart& part : polygon->parts) {
    add(part.outer);
    std::ranges::for_each(part.holes, add);
  }
  return vertices;
}

/// How far the row's area reaches east of its west limit, in degrees.
double SpanOf(const TransformCatalogRow& row) {
  return row.LongEnd - row.LongStart + (row.LongStart > row.LongEnd ? 360 : 0);
}

}  // namespace

Locator::Locator(const SpatialReferencePtr& system, SpatialReferencePtr geographic)
    : geographic_(std::move(geographic)) {
  if (system->IsProjected()) toGeographic_ = std::make_unique<Projector>(system, geographic_);
}

Locator::~Locator() = default;

std::optional<Place> Locator::At(XY stored, FeatureId id) const {
  const std::optional<XY> angles = toGeographic_ ? toGeographic_->TryProject(stored) : stored;
  if (!angles) return std::nullopt;
  const double unit = geographic_->DegreesPerUnit();
  const XY degrees{angles->x * unit, angles->y * unit};
  if (!degrees.IsFinite() || std::abs(degrees.x) > 360 || std::abs(degrees.y) > 90) return {};
  return Place{id, stored, *angles, degrees};
}

std::vector<Place> PlacesOf(const FeatureClass& dataset, const SpatialReferencePtr& geographic,
                            Outlines outlines) {
  const Locator locator(dataset.spatialReference(), geographic);
  std::vector<Place> places;
  const auto cursor = dataset.Search({.fields = std::vector<int>{}});
  while (const Feature* feature = cursor->Next()) {
    const Envelope box = EnvelopeOf(feature->shape);
    if (box.IsEmpty()) continue;
    if (const std::optional<Place> place = locator.At(box.Center(), feature->id)) {
      places.push_back(*place);
    }
    if (outlines == Outlines::kLeftOut) continue;
    for (const XY vertex : VerticesOf(feature->shape)) {
      if (std::optional<Place> place = locator.At(vertex, feature->id)) {
        place->onOutline = true;
        places.push_back(*place);
      }
    }
  }
  return places;
}

std::optional<Envelope> ExtentIn(const Envelope& extent, const SpatialReferencePtr& system,
                                 const SpatialReferencePtr& geographic) {
  if (extent.IsEmpty()) return std::nullopt;
  Envelope carried{extent.xMin, extent.yMin, extent.xMax, extent.yMax};
  if (system->IsProjected()) {
    try {
      carried = std::get<Envelope>(Projector(system, geographic).Project(Geometry(carried)));
    } catch (const Error&) {
      return std::nullopt;
    }
  }
  if (carried.IsEmpty()) return std::nullopt;
  carried.spatialReference = geographic;
  return carried;
}

std::optional<Envelope> RecordedExtentIn(const FeatureClass& dataset,
                                         const SpatialReferencePtr& geographic) {
  const Envelope& recorded = dataset.Extent();
  const bool allNull =
      recorded.xMin == 0 && recorded.yMin == 0 && recorded.xMax == 0 && recorded.yMax == 0;
  if (allNull) return std::nullopt;
  return ExtentIn(recorded, dataset.spatialReference(), geographic);
}

Envelope ExtentOfShapes(const FeatureClass& dataset) {
  Envelope extent;
  const auto cursor = dataset.Search({.fields = std::vector<int>{}});
  while (const Feature* feature = cursor->Next()) extent.Include(EnvelopeOf(feature->shape));
  return extent;
}

bool AreaHolds(const TransformCatalogRow& row, XY degrees) {
  return EastOf(degrees.x, row.LongStart) <= SpanOf(row) && row.LatStart <= degrees.y &&
         degrees.y <= row.LatEnd;
}

Cover AreaCover(const TransformCatalogRow& row, const Envelope& degrees) {
  if (degrees.yMax < row.LatStart || row.LatEnd < degrees.yMin) return Cover::kNone;
  const double west = EastOf(degrees.xMin, row.LongStart);
  const double east = west + degrees.Width();
  if (west > SpanOf(row) && east < 360) return Cover::kNone;
  const bool latitudes = row.LatStart <= degrees.yMin && degrees.yMax <= row.LatEnd;
  return latitudes && east <= SpanOf(row) ? Cover::kAll : Cover::kPart;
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

Carriage::Carriage(GeoTransformationPtr transformation, SpatialReferencePtr geographic)
    : transformation_(std::move(transformation)),
      from_(std::move(geographic)),
      runs_(CanRunHere(*transformation_)),
      grids_(runs_ ? &GridsOf(*transformation_) : nullptr) {}

Carriage::Carriage(Carriage&&) noexcept = default;
Carriage::~Carriage() = default;

const Projector& Carriage::Shift() const {
  if (!shift_) {
    const bool forward = from_->factoryCode() == transformation_->from->factoryCode();
    shift_ = std::make_unique<Projector>(
        from_, forward ? transformation_->to : transformation_->from,
        DatumShift{transformation_,
                   forward ? TransformDirection::kForward : TransformDirection::kReverse});
  }
  return *shift_;
}

Cover Carriage::Over(const Envelope& degrees) const {
  if (!runs_) return Cover::kNone;
  if (!*grids_) return Cover::kPart;
  const std::vector<std::vector<GridExtent>>& files = **grids_;
  // A transformation that steps through several grids needs each of them, and one that takes one
  // of several needs one: so among the nodes of all of them it surely carries, and beyond the cells
  // of all it surely does not.
  const bool within = std::ranges::all_of(files, [&](const std::vector<GridExtent>& subgrids) {
    return std::ranges::any_of(subgrids, [&](const GridExtent& subgrid) {
      return Inside(degrees, Grown(subgrid.nodes, -kEdgeBand));
    });
  });
  if (within) return Cover::kAll;
  const bool meets = std::ranges::any_of(files, [&](const std::vector<GridExtent>& subgrids) {
    return std::ranges::any_of(subgrids, [&](const GridExtent& subgrid) {
      return Meets(degrees, Grown(subgrid.cells, kEdgeBand));
    });
  });
  return meets ? Cover::kPart : Cover::kNone;
}

bool Carriage::Carries(const Place& place) const {
  switch (Over({place.degrees.x, place.degrees.y, place.degrees.x, place.degrees.y})) {
    case Cover::kNone: return false;
    case Cover::kAll: return true;
    case Cover::kPart: break;
  }
  try {
    return Shift().TryProject(place.geographic).has_value();
  } catch (const Error&) {
    return false;
  }
}

std::optional<XY> Carriage::Moved(const Place& place) const {
  if (!runs_) return std::nullopt;
  try {
    return Shift().TryProject(place.geographic);
  } catch (const Error&) {
    return std::nullopt;
  }
}

size_t PlaceRanking::CellHash::operator()(const Cell& cell) const {
  return std::hash<std::int64_t>()(cell.column * 2'000'003 + cell.row * 7 + cell.level);
}

PlaceRanking::PlaceRanking(const TransformList& candidates, const SpatialReferencePtr& geographic)
    : geographic_(geographic),
      catalogue_(ReturnTransformColl()),
      codesByName_(ReturnTransformColl2()) {
  for (const GeoTransformationPtr& candidate : candidates) {
    const TransformCatalogRow* row = FindRow(*candidate, catalogue_, codesByName_);
    candidates_.push_back({Carriage(candidate, geographic), row, row ? AccuracyOf(*row) : 0});
  }
}

PlaceRanking::CalledFor PlaceRanking::Exact(const Place& place) const {
  // As the ranking orders the candidates for a single place: those that carry it, by score, and
  // those whose area holds it first.
  std::vector<size_t> carriers;
  for (size_t i = 0; i < candidates_.size(); ++i) {
    if (candidates_[i].carriage.Carries(place)) carriers.push_back(i);
  }
  if (carriers.size() < 2) return carriers.empty() ? CalledFor() : CalledFor(carriers.front());
  std::vector<double> scores;
  for (const size_t i : carriers)
    scores.push_back(TransformScore(candidates_[i].row, place.degrees));
  DoubleAscendingWithObjects(scores, carriers, 0, static_cast<int>(carriers.size()) - 1);
  std::ranges::stable_partition(carriers, [&](size_t i) {
    return candidates_[i].row && AreaHolds(*candidates_[i].row, place.degrees);
  });
  return carriers.front();
}

std::optional<PlaceRanking::Uniform> PlaceRanking::Over(const Envelope& degrees) const {
  std::vector<Cover> carried, held;
  bool anyCarries = false;
  for (const Entry& candidate : candidates_) {
    carried.push_back(candidate.carriage.Over(degrees));
    held.push_back(candidate.row ? AreaCover(*candidate.row, degrees) : Cover::kNone);
    anyCarries = anyCarries || carried.back() != Cover::kNone;
  }
  if (!anyCarries) return Uniform{};

  // The answer at the centre holds everywhere when it carries everywhere, its area holds all or
  // none of the rectangle, and no other candidate can come before it anywhere: none can join a
  // better class of area, and the scores of those of its class stay apart.
  const XY center = degrees.Center();
  const CalledFor winner = Exact({.geographic = {center.x / geographic_->DegreesPerUnit(),
                                                 center.y / geographic_->DegreesPerUnit()},
                                  .degrees = center});
  if (!winner || carried[*winner] != Cover::kAll || held[*winner] == Cover::kPart) return {};
  const double radius = RadiusOf(degrees, center);
  const Entry& best = candidates_[*winner];
  const double bestScore = TransformScore(best.row, center) + radius * std::abs(best.accuracy);
  for (size_t i = 0; i < candidates_.size(); ++i) {
    if (i == *winner || carried[i] == Cover::kNone) continue;
    if (held[*winner] == Cover::kAll && held[i] == Cover::kNone) continue;
    if (held[*winner] == Cover::kNone && held[i] != Cover::kNone) return {};
    const Entry& other = candidates_[i];
    const double otherScore = TransformScore(other.row, center) - radius * std::abs(other.accuracy);
    if (!(otherScore > bestScore + 1e-9 * (1 + std::abs(bestScore)))) return {};
  }
  return Uniform{winner};
}

PlaceRanking::CalledFor PlaceRanking::At(const Place& place) {
  for (int level = 0; const double size : kCellSizes) {
    const Cell cell{level++, static_cast<std::int64_t>(std::floor(place.degrees.x / size)),
                    static_cast<std::int64_t>(std::floor(place.degrees.y / size))};
    auto [known, isNew] = cells_.try_emplace(cell);
    if (isNew) {
      const double west = cell.column * size, south = cell.row * size;
      known->second = Over({west, south, west + size, south + size});
    }
    if (known->second) return known->second->calledFor;
  }
  return Exact(place);
}

}  // namespace vantorel
