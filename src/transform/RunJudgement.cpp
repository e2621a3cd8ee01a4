#include "transform/RunJudgement.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/os/Numbers.h"
#include "util/Geodesy.h"

namespace vantorel {
namespace {

/// How far the run's transformation may put a place from where the place's own puts it. No
/// transformation is no such one.
constexpr double kToleranceMeters = 0.5;
/// How often the bound of the data is halved, each way, to show that one answer holds over it.
constexpr int kBoundSplits = 3;

constexpr char kAdvice[] =
    "Please run the data of each place apart, or set a transformation for them in the Map menu.";

using Own = PlaceRanking::Own;

/// The extent of the dataset in degrees, around every one of its shapes. None when that cannot be
/// told: it cannot be made geographic, or reaches around the earth.
std::optional<Envelope> BoundInDegrees(const FeatureClass& dataset,
                                       const SpatialReferencePtr& geographic) {
  Envelope extent = dataset.Extent();
  if (extent.IsEmpty()) return std::nullopt;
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
  Envelope degrees{extent.xMin * unit, extent.yMin * unit, extent.xMax * unit, extent.yMax * unit};
  if (degrees.IsEmpty() || degrees.Width() > 180) return std::nullopt;
  if (dataset.spatialReference()->IsProjected()) {
    // Between the pieces, too, a side can bulge a little.
    const double margin = std::max(0.001, 0.01 * std::max(degrees.Width(), degrees.Height()));
    degrees = {degrees.xMin - margin, degrees.yMin - margin, degrees.xMax + margin,
               degrees.yMax + margin};
  }
  return degrees;
}

std::string Quoted(const GeoTransformationPtr& transformation) {
  return "'" + transformation->name + "'";
}

std::string PositionText(const Place& place) {
  return "(" + InvariantNumberText(place.own.x) + ", " + InvariantNumberText(place.own.y) + ")";
}

std::string OwnClause(const Carriage* own) {
  return own ? "; its own place calls for " + Quoted(own->transformation())
             : "; no transformation here reaches its place";
}

std::string MetersText(double meters) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", meters);
  return text;
}

/// Where one answer holds over the whole rectangle, by halves where it does not at once.
std::optional<Own> ProvenOver(const PlaceRanking& ranking, const Envelope& degrees, int splits) {
  if (std::optional<Own> whole = ranking.Over(degrees)) return whole;
  if (splits == 0) return std::nullopt;
  const XY middle = degrees.Center();
  std::optional<Own> common;
  for (const auto& [west, east] : {std::pair(degrees.xMin, middle.x), {middle.x, degrees.xMax}}) {
    for (const auto& [south, north] :
         {std::pair(degrees.yMin, middle.y), {middle.y, degrees.yMax}}) {
      const std::optional<Own> part = ProvenOver(ranking, {west, south, east, north}, splits - 1);
      if (!part || (common && *common != *part)) return std::nullopt;
      common = part;
    }
  }
  return common;
}

/// Judges the run's transformation against each place's own.
class Judge {
 public:
  Judge(DataPlaces& data, PlaceRanking& ranking, const SpatialReferencePtr& to)
      : data_(data), ranking_(ranking), degreesPerUnit_(to->DegreesPerUnit()) {}

  /// Where the bound of the data shows, without reading them, what every place calls for. No
  /// other can then be the run's: a recorded one is never the own of any of them.
  std::optional<RunTransform> FromTheBound() const {
    if (!data_.bound()) return std::nullopt;
    const std::optional<Own> every = ProvenOver(ranking_, *data_.bound(), kBoundSplits);
    if (!every) return std::nullopt;
    return RunTransform{*every ? ranking_.Candidate(**every).transformation() : nullptr, true};
  }

  RunTransform FromThePlaces(const TransformList& recorded,
                             const std::function<TransformList()>& rankingOrder) {
    const std::vector<Place>& places = data_.places();
    std::vector<Own> owns;
    for (const Place& place : places) owns.push_back(ranking_.At(place));

    // What a run recorded decides only for data among which some call for it: never for data
    // elsewhere, which it may reach and yet not be theirs.
    for (const GeoTransformationPtr& transformation : recorded) {
      const auto callsForIt = [&](const Own& own) {
        return own && ranking_.Candidate(*own).transformation()->code == transformation->code;
      };
      if (std::ranges::none_of(owns, callsForIt)) continue;
      const Carriage carriage(transformation, data_.geographic());
      if (ServesEvery(&carriage, places, owns)) return {transformation, true};
    }

    const Carriage* run = MostCalledFor(owns, rankingOrder);
    for (size_t i = 0; i < places.size(); ++i) {
      if (const std::optional<std::string> misfit = Misfit(run, places[i], owns[i])) {
        throw UnservedData(ErrorNumber::kProjection, data_.Naming(places[i]) +
                                                         " cannot be moved with the rest of the "
                                                         "data: " +
                                                         *misfit + ".\r\n\r\n" + kAdvice);
      }
    }
    return {run ? run->transformation() : nullptr, true};
  }

 private:
  bool ServesEvery(const Carriage* run, const std::vector<Place>& places,
                   const std::vector<Own>& owns) const {
    for (size_t i = 0; i < places.size(); ++i) {
      if (Misfit(run, places[i], owns[i])) return false;
    }
    return true;
  }

  const Carriage* CarriageOf(const Own& own) const {
    return own ? &ranking_.Candidate(*own) : nullptr;
  }

  /// The one that the most places call for; of those called for as often, the first in the
  /// ranking of the data, and none last.
  const Carriage* MostCalledFor(const std::vector<Own>& owns,
                                const std::function<TransformList()>& rankingOrder) const {
    std::map<Own, size_t> votes;
    for (const Own& own : owns) ++votes[own];
    size_t most = 0;
    for (const auto& [own, count] : votes) most = std::max(most, count);
    std::vector<Own> tied;
    for (const auto& [own, count] : votes) {
      if (count == most) tied.push_back(own);
    }
    if (tied.size() == 1) return CarriageOf(tied.front());
    for (const GeoTransformationPtr& ranked : rankingOrder()) {
      for (const Own& own : tied) {
        if (own && ranking_.Candidate(*own).transformation()->code == ranked->code) {
          return CarriageOf(own);
        }
      }
    }
    return CarriageOf(tied.front());
  }

  /// In degrees: moved by the carriage, or left where it lies by none. None where it is not
  /// carried.
  std::optional<XY> MovedBy(const Carriage* carriage, const Place& place) const {
    if (!carriage) return place.degrees;
    const std::optional<XY> moved = carriage->Moved(place);
    if (!moved) return std::nullopt;
    return XY{moved->x * degreesPerUnit_, moved->y * degreesPerUnit_};
  }

  /// Why the run's transformation cannot serve the place as its own does; none where it can.
  std::optional<std::string> Misfit(const Carriage* run, const Place& place, const Own& own) const {
    const Carriage* ownCarriage = CarriageOf(own);
    if (run == ownCarriage ||
        (run && ownCarriage &&
         run->transformation()->code == ownCarriage->transformation()->code)) {
      return std::nullopt;
    }
    const std::string runText =
        run ? "the run would take the geographic transformation " + Quoted(run->transformation()) +
                  " for them, which "
            : "the run would take no geographic transformation for them, which ";
    const std::optional<XY> moved = MovedBy(run, place);
    if (!moved) {
      return runText + "cannot carry its position " + PositionText(place) + OwnClause(ownCarriage);
    }
    const XY ownMoved = MovedBy(ownCarriage, place).value_or(place.degrees);
    const double apart = DistanceHaversineNumbers(*moved, ownMoved, kEarthRadiusMeters).distance;
    // A place whose own transformation moves it is never left unshifted, however little it moves.
    if (run && apart <= kToleranceMeters) return std::nullopt;
    const std::string from =
        ownCarriage
            ? "where " + Quoted(ownCarriage->transformation()) +
                  ", the transformation of its own place, puts it"
            : "where it lies without a datum shift, as no transformation here reaches its place";
    return runText + (run ? "puts" : "leaves") + " its position " + PositionText(place) + " " +
           MetersText(apart) + " m from " + from;
  }

  DataPlaces& data_;
  PlaceRanking& ranking_;
  double degreesPerUnit_;
};

}  // namespace

DataPlaces::DataPlaces(const FeatureLayer& layer, SpatialReferencePtr geographic)
    : dataset_(&layer.featureClass()),
      geographic_(std::move(geographic)),
      noun_(dataset_->shapeType() == GeometryType::kPolygon ? "stand" : "plot"),
      bound_(BoundInDegrees(*dataset_, geographic_)) {
  if (dataset_->Extent().IsEmpty()) {
    places_.emplace();
  } else {
    // Where the bound settles the choice no shape is read, but a layer that can no longer be read
    // still fails it, with the reader's reason.
    dataset_->Search({.fields = std::vector<int>{}, .withShape = false})->Next();
  }
}

DataPlaces::DataPlaces(const Point& point, SpatialReferencePtr geographic)
    : geographic_(std::move(geographic)), places_(std::in_place) {
  const std::optional<Place> place = Locator(point.spatialReference, geographic_).At(point.xy());
  if (!place) return;
  places_->push_back(*place);
  bound_ = Envelope{place->degrees.x, place->degrees.y, place->degrees.x, place->degrees.y};
}

const std::vector<Place>& DataPlaces::places() {
  if (!places_) places_ = PlacesOf(*dataset_, geographic_);
  return *places_;
}

std::string DataPlaces::Naming(const Place& place) const {
  if (!dataset_) return "The anchor point";
  return "The " + noun_ + " whose " + dataset_->fields()[FeatureClass::kIdField].name + " is " +
         std::to_string(place.id);
}

RunTransform JudgeRun(DataPlaces& data, const TransformList& candidates,
                      const TransformList& byHand, const TransformList& recorded,
                      const SpatialReferencePtr& to,
                      const std::function<TransformList()>& rankingOrder) {
  PlaceRanking ranking(candidates, data.geographic());
  for (const GeoTransformationPtr& transformation : byHand) {
    const Carriage carriage(transformation, data.geographic());
    const Cover cover = data.bound() ? carriage.Over(*data.bound()) : Cover::kPart;
    if (cover == Cover::kNone) continue;
    if (cover == Cover::kAll || data.places().empty()) return {transformation};
    const std::vector<Place>& places = data.places();
    const auto carries = [&](const Place& place) { return carriage.Carries(place); };
    const auto beyond = std::ranges::find_if_not(places, carries);
    if (beyond == places.end()) return {transformation};
    // One that carries none of the data was set for other data.
    if (std::ranges::none_of(places, carries)) continue;
    const PlaceRanking::Own own = ranking.At(*beyond);
    throw UnservedData(
        ErrorNumber::kProjection,
        data.Naming(*beyond) + " lies beyond the geographic transformation " +
            Quoted(transformation) + " that is set in the Map menu: it cannot carry its position " +
            PositionText(*beyond) + OwnClause(own ? &ranking.Candidate(*own) : nullptr) +
            ".\r\n\r\nPlease correct the position, or change the transformation "
            "in the Map menu.");
  }

  Judge judge(data, ranking, to);
  if (std::optional<RunTransform> settled = judge.FromTheBound()) return *settled;
  if (data.places().empty()) {
    // Nothing to judge, and nothing for later data to go by.
    if (!recorded.empty()) return {recorded.front()};
    return {candidates.empty() ? nullptr : candidates.front()};
  }
  return judge.FromThePlaces(recorded, rankingOrder);
}

}  // namespace vantorel
