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

using CalledFor = PlaceRanking::CalledFor;
using Uniform = PlaceRanking::Uniform;

/// A rectangle in the data's system, in degrees. None when that cannot be told: it has no place,
/// cannot be made geographic, or reaches around the earth.
std::optional<Envelope> BoundInDegrees(const std::optional<Envelope>& extent,
                                       const SpatialReferencePtr& system,
                                       const SpatialReferencePtr& geographic) {
  if (!extent) return std::nullopt;
  const double unit = geographic->DegreesPerUnit();
  Envelope degrees{extent->xMin * unit, extent->yMin * unit, extent->xMax * unit,
                   extent->yMax * unit};
  if (degrees.Width() > 180) return std::nullopt;
  if (system->IsProjected()) {
    // Between the pieces that were carried, a side can bulge a little.
    const double margin = std::max(0.001, 0.01 * std::max(degrees.Width(), degrees.Height()));
    degrees = {degrees.xMin - margin, degrees.yMin - margin, degrees.xMax + margin,
               degrees.yMax + margin};
  }
  return degrees;
}

std::string Quoted(const GeoTransformationPtr& transformation) {
  return "'" + transformation->name + "'";
}

/// To that many decimals, without trailing zeros.
std::string RoundedText(double number, int decimals) {
  char text[400];  // The largest double has 309 digits.
  std::snprintf(text, sizeof text, "%.*f", decimals, number);
  std::string rounded = text;
  if (rounded.find('.') != std::string::npos) {
    rounded.erase(rounded.find_last_not_of('0') + 1);
    if (rounded.back() == '.') rounded.pop_back();
  }
  return rounded == "-0" ? "0" : rounded;
}

/// "its own place calls for ...", or of a vertex "the vertex's own place calls for ...".
std::string CalledForClause(const Place& place, const Carriage* calledFor) {
  const std::string whose = place.onOutline ? "the vertex's" : "its";
  return calledFor ? "; " + whose + " own place calls for " + Quoted(calledFor->transformation())
                   : "; no transformation here reaches " + whose + " place";
}

std::string MetersText(double meters) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", meters);
  return text;
}

/// Where one answer holds over the whole rectangle, by halves where it does not at once.
std::optional<Uniform> ProvenOver(const PlaceRanking& ranking, const Envelope& degrees,
                                  int splits) {
  if (std::optional<Uniform> whole = ranking.Over(degrees)) return whole;
  if (splits == 0) return std::nullopt;
  const XY middle = degrees.Center();
  std::optional<Uniform> common;
  for (const auto& [west, east] : {std::pair(degrees.xMin, middle.x), {middle.x, degrees.xMax}}) {
    for (const auto& [south, north] :
         {std::pair(degrees.yMin, middle.y), {middle.y, degrees.yMax}}) {
      const std::optional<Uniform> part =
          ProvenOver(ranking, {west, south, east, north}, splits - 1);
      if (!part || (common && *common != *part)) return std::nullopt;
      common = part;
    }
  }
  return common;
}

/// Judges the run's transformation against each place's own.
class Judge {
  /// How many shapes call for each candidate, or for none.
  using Votes = std::map<CalledFor, size_t>;

 public:
  Judge(DataPlaces& data, PlaceRanking& ranking, const SpatialReferencePtr& to)
      : data_(data), ranking_(ranking), degreesPerUnit_(to->DegreesPerUnit()) {}

  /// Where the bound of the data shows, without reading them, what every place calls for. No
  /// other can then be the run's: a recorded one is never the own of any of them.
  std::optional<RunTransform> FromTheBound() const {
    if (!data_.bound()) return std::nullopt;
    const std::optional<Uniform> every = ProvenOver(ranking_, *data_.bound(), kBoundSplits);
    if (!every) return std::nullopt;
    return RunTransform{
        CarriageOf(every->calledFor) ? CarriageOf(every->calledFor)->transformation() : nullptr,
        true, data_.recordedExtent()};
  }

  RunTransform FromThePlaces(const TransformList& recorded,
                             const std::function<TransformList()>& rankingOrder) {
    const std::vector<Place>& places = data_.places();
    std::vector<CalledFor> calls;
    for (const Place& place : places) calls.push_back(ranking_.At(place));
    // How many shapes call for each: a shape by one place, a stand by its centre.
    Votes votes;
    for (size_t i = 0; i < places.size(); ++i) {
      if (!places[i].onOutline) ++votes[calls[i]];
    }

    // What a run recorded decides only for data among which some call for it: never for data
    // elsewhere, which it may reach and yet not be theirs.
    for (const GeoTransformationPtr& transformation : recorded) {
      const auto callsForIt = [&](const auto& vote) {
        return vote.first &&
               ranking_.Candidate(*vote.first).transformation()->code == transformation->code;
      };
      if (std::ranges::none_of(votes, callsForIt)) continue;
      const Carriage carriage(transformation, data_.geographic());
      if (ServesEvery(&carriage, places, calls)) return {transformation, true};
    }

    const Carriage* run = MostCalledFor(votes, rankingOrder);
    for (size_t i = 0; i < places.size(); ++i) {
      if (const std::optional<std::string> misfit = Misfit(run, places[i], calls[i])) {
        throw UnservedData(
            ErrorNumber::kProjection,
            data_.Naming(places[i]) + " cannot be moved with the rest of the data: " + *misfit +
                ".\r\n\r\nFirst check that position: a mistyped coordinate puts a " + data_.noun() +
                " in another place, and setting that place's transformation in "
                "the Map menu would move all the others with it.\r\n\r\n" +
                kAdvice);
      }
    }
    return {run ? run->transformation() : nullptr, true};
  }

 private:
  bool ServesEvery(const Carriage* run, const std::vector<Place>& places,
                   const std::vector<CalledFor>& calls) const {
    for (size_t i = 0; i < places.size(); ++i) {
      if (Misfit(run, places[i], calls[i])) return false;
    }
    return true;
  }

  const Carriage* CarriageOf(const CalledFor& calledFor) const {
    return calledFor ? &ranking_.Candidate(*calledFor) : nullptr;
  }

  /// The one that the most shapes call for; of those called for as often, the first in the
  /// ranking of the data, and none last.
  const Carriage* MostCalledFor(const Votes& votes,
                                const std::function<TransformList()>& rankingOrder) const {
    size_t most = 0;
    for (const auto& [calledFor, count] : votes) most = std::max(most, count);
    std::vector<CalledFor> tied;
    for (const auto& [calledFor, count] : votes) {
      if (count == most) tied.push_back(calledFor);
    }
    if (tied.empty()) return nullptr;
    if (tied.size() == 1) return CarriageOf(tied.front());
    for (const GeoTransformationPtr& ranked : rankingOrder()) {
      for (const CalledFor& calledFor : tied) {
        if (calledFor && ranking_.Candidate(*calledFor).transformation()->code == ranked->code) {
          return CarriageOf(calledFor);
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
  std::optional<std::string> Misfit(const Carriage* run, const Place& place,
                                    const CalledFor& calledFor) const {
    const Carriage* own = CarriageOf(calledFor);
    if (run == own || (run && own && run->transformation()->code == own->transformation()->code)) {
      return std::nullopt;
    }
    const std::string runText =
        run ? "the run would take the geographic transformation " + Quoted(run->transformation()) +
                  " for them, which "
            : "the run would take no geographic transformation for them, which ";
    const std::string whose = place.onOutline ? "the vertex's" : "its";
    const std::optional<XY> moved = MovedBy(run, place);
    if (!moved) {
      return runText + "cannot carry " + data_.Position(place) + CalledForClause(place, own);
    }
    const std::optional<XY> ownMoved = MovedBy(own, place);
    if (!ownMoved) {
      // Its grid has a gap there after all: nothing tells where the place belongs.
      return runText + "cannot be judged at " + data_.Position(place) + ": " +
             Quoted(own->transformation()) + ", the transformation of " + whose +
             " own place, cannot carry it after all";
    }
    const double apart = DistanceHaversineNumbers(*moved, *ownMoved, kEarthRadiusMeters).distance;
    // A place whose own transformation moves it is never left unshifted, however little it moves.
    if (run && apart <= kToleranceMeters) return std::nullopt;
    const std::string from =
        own ? "where " + Quoted(own->transformation()) + ", the transformation of " + whose +
                  " own place, puts it"
            : "where it lies without a datum shift, as no transformation here reaches " + whose +
                  " place";
    return runText + (run ? "puts " : "leaves ") + data_.Position(place) + " " + MetersText(apart) +
           " m from " + from;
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
      decimals_(dataset_->spatialReference()->IsProjected() ? 2 : 6) {
  const SpatialReferencePtr& system = dataset_->spatialReference();
  if (dataset_->shapeType() == GeometryType::kPolygon) {
    // Plots lie all over a stand, so its bound is that of its shape, whatever the file records.
    bound_ = BoundInDegrees(ExtentIn(ExtentOfShapes(*dataset_), system, geographic_), system,
                            geographic_);
    return;
  }
  bound_ = BoundInDegrees(RecordedExtentIn(*dataset_, geographic_), system, geographic_);
  if (!bound_) return;
  recordedExtent_ = dataset_->Extent();
  // Where the bound settles the choice no shape is read, but a layer that can no longer be read
  // still fails it, with the reader's reason.
  dataset_->Search({.fields = std::vector<int>{}, .withShape = false})->Next();
}

DataPlaces::DataPlaces(const Point& point, SpatialReferencePtr geographic)
    : geographic_(std::move(geographic)),
      noun_("point"),
      decimals_(point.spatialReference->IsProjected() ? 2 : 6),
      places_(std::in_place) {
  const std::optional<Place> place = Locator(point.spatialReference, geographic_).At(point.xy());
  if (!place) return;
  places_->push_back(*place);
  bound_ = Envelope{place->degrees.x, place->degrees.y, place->degrees.x, place->degrees.y};
}

const std::vector<Place>& DataPlaces::places() {
  if (!places_) {
    // Plots lie all over a stand, so it is judged by its whole outline.
    const bool stands = dataset_->shapeType() == GeometryType::kPolygon;
    places_ = PlacesOf(*dataset_, geographic_, stands ? Outlines::kIncluded : Outlines::kLeftOut);
  }
  return *places_;
}

std::string DataPlaces::Naming(const Place& place) const {
  if (!dataset_) return "The anchor point";
  return "The " + noun_ + " whose " + dataset_->fields()[FeatureClass::kIdField].name + " is " +
         std::to_string(place.id);
}

std::string DataPlaces::Position(const Place& place) const {
  const std::string text = "(" + RoundedText(place.stored.x, decimals_) + ", " +
                           RoundedText(place.stored.y, decimals_) + ")";
  return place.onOutline ? "the vertex " + text + " of its outline" : "its position " + text;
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
    const CalledFor calledFor = ranking.At(*beyond);
    throw UnservedData(
        ErrorNumber::kProjection,
        data.Naming(*beyond) + " lies beyond the geographic transformation " +
            Quoted(transformation) + " that is set in the Map menu: it cannot carry " +
            data.Position(*beyond) +
            CalledForClause(*beyond, calledFor ? &ranking.Candidate(*calledFor) : nullptr) +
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
