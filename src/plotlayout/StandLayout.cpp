/*
 * Turns one stand feature at a time into an EmptyStand, a RefusedStand with its reason, or a
 * LaidOutStand with its plots. The constructor settles what the stands share: the grid space, the
 * projector into it, the anchor and the buffer. LayOut then reads a stand's own values by field
 * index, prepares its shape and hands a StandGrid with the wanted density to the search. Two kinds
 * of exception keep failures apart: a StandRefusal raised while the grid is laid out becomes that
 * stand's outcome, whereas an Error leaves LayOut and reaches the caller.
 */
#include "plotlayout/StandLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/os/Error.h"
#include "platform/os/Numbers.h"
#include "platform/os/Overloaded.h"
#include "plotlayout/StandPreparation.h"
#include "util/Angles.h"

namespace vantorel {
namespace {

const SpatialReferencePtr& StandSystem(const PlotLayoutParameters& parameters) {
  return parameters.stands.layer->featureClass().spatialReference();
}

// Plots for an existing layer must be in that layer's system. Otherwise they keep the system of
// the stands.
const SpatialReferencePtr& PlotSystem(const PlotLayoutParameters& parameters) {
  const auto* existing = std::get_if<ExistingOutput>(&parameters.output);
  return existing ? existing->layer->featureClass().spatialReference() : StandSystem(parameters);
}

std::optional<DatumShift> StandTransform(const PlotLayoutParameters& parameters) {
  const auto* existing = std::get_if<ExistingOutput>(&parameters.output);
  return existing ? existing->standTransform : std::nullopt;
}

// A plot count with a buffer of 0 passes even in an unknown system, because neither calls for a
// distance to be converted.
void RequireKnownUnit(const PlotLayoutParameters& parameters) {
  const bool usesDistance = parameters.buffer.distance != 0 ||
                            std::holds_alternative<TypedSpacing>(parameters.spacing) ||
                            std::holds_alternative<SpacingFromFields>(parameters.spacing);
  if (!usesDistance || IsKnown(StandSystem(parameters))) return;
  throw Error(
      ErrorNumber::kProjection,
      "The coordinate system of '" + parameters.stands.layer->name() +
          "' is unknown, and so is its unit: no spacing or buffer distance can be measured.");
}

void RequireFinite(const std::string& subject, double number) {
  if (std::isfinite(number)) return;
  throw Error(ErrorNumber::kInvalidArgument,
              subject + " is " + NumberText(number) + ", which is not a finite number.");
}

// The coordinates are checked before they are projected, so that the message names the one the
// user gave. The pole test has to come after, since it measures the position in the grid's own
// system.
XY ProjectedAnchor(const ForcedAnchor& anchor, const GridSpace& space) {
  RequireFinite("The anchor point's X-coordinate", anchor.point.x);
  RequireFinite("The anchor point's Y-coordinate", anchor.point.y);
  const XY position = Projector(anchor.point.spatialReference, space.system(), anchor.transform)
                          .Project(anchor.point.xy());
  if (space.IsEllipsoidal() && space.MetersToPole(position) < 0) {
    throw Error(ErrorNumber::kProjection,
                "The anchor point's latitude " + NumberText(position.y) + " lies beyond a pole.");
  }
  return position;
}

// The subject opens the reason in the report, as in "Plot Count = <Null>". Null is tested first to
// get wording of its own.
double NumberOrRefusal(const std::string& subject, const Value& value) {
  if (IsNull(value)) throw StandRefusal(subject + " = <Null>");
  const std::optional<double> number = ValueNumber(value);
  if (!number) throw StandRefusal(subject + " '" + ValueText(value) + "' is not a number");
  return *number;
}

// A polygon without parts passes, and LayOut then reports it as an EmptyStand.
bool HasFiniteCoordinates(const Polygon& polygon) {
  const auto isFinite = [](const Ring& ring) { return std::ranges::all_of(ring, &XY::IsFinite); };
  return std::ranges::all_of(polygon.parts, [&](const PolygonPart& part) {
    return isFinite(part.outer) && std::ranges::all_of(part.holes, isFinite);
  });
}

// Rounding comes before the tests, so 0.4 is refused as 0, and so is -0.4, which rounds to a zero
// and not to a negative count. A count of 3000000000 does not fit 32 bits and is refused as too
// many positions.
std::int32_t PlotCountOf(const Value& value) {
  const double count = RoundHalfEven(NumberOrRefusal("Plot Count", value));
  if (count == 0) throw StandRefusal("Plot Count = 0");
  if (count < 0) throw StandRefusal("Plot Count '" + ValueText(value) + "' is negative");
  const std::optional<std::int32_t> fitting = TryRoundToLong(count);
  if (!fitting) throw StandRefusal(kTooManyPositions);
  return *fitting;
}

}  // namespace

std::string StandIdText(const Value& id) { return IsNull(id) ? "<Null>" : ValueText(id); }

// The projector takes its target from space_, so space_ must stay declared ahead of projector_ in
// the class: members are initialized in the order of their declaration.
StandLayout::StandLayout(const PlotLayoutParameters& parameters)
    : parameters_(parameters),
      space_(PlotSystem(parameters)),
      projector_(StandSystem(parameters), space_.system(), StandTransform(parameters)) {
  RequireKnownUnit(parameters);
  // Only a typed angle can be checked here. One from a field differs by stand and is read in
  // OrientationOf.
  if (const auto* angle = std::get_if<double>(&parameters.orientation)) {
    RequireFinite("The grid orientation", *angle);
  }
  if (const auto& [distance, units] = parameters.buffer; distance != 0) {
    buffer_ = space_.ToGridUnits(distance, units);
    // Checked after the conversion, which also catches a finite distance that overflows in grid
    // units.
    RequireFinite("The buffer distance", buffer_);
  }
  if (parameters.anchor) anchor_ = ProjectedAnchor(*parameters.anchor, space_);
}

// These are the same indexes by which the other methods look into a stand's values, so a field
// that they start to read must be added here too. An index can occur twice: ID field 0 with field
// 4 for both spacings gives 0, 4, 4.
std::vector<int> StandLayout::FieldsRead() const {
  std::vector<int> fields = {parameters_.stands.idField.index};
  if (const auto* orientation = std::get_if<ChosenField>(&parameters_.orientation)) {
    fields.push_back(orientation->index);
  }
  if (const auto* count = std::get_if<CountFromField>(&parameters_.spacing)) {
    fields.push_back(count->countField.index);
  }
  if (const auto* spacing = std::get_if<SpacingFromFields>(&parameters_.spacing)) {
    fields.insert(fields.end(), {spacing->xField.index, spacing->yField.index});
  }
  return fields;
}

// The orientation and the coordinates are read outside the try block, and their errors pass to the
// caller even for a stand that would turn out empty.
StandOutcome StandLayout::LayOut(const Feature& stand) const {
  const double orientation = ForceAzimuthToCorrectRange(OrientationOf(stand));
  const Polygon shape = AsPolygon(stand.shape);
  if (!HasFiniteCoordinates(shape)) {
    throw Error(ErrorNumber::kGeometry, "The shape of stand '" + IdTextOf(stand) +
                                            "' has a coordinate that is not a finite number.");
  }
  const PreparedStand prepared = ReturnPreparedPolygon(shape, projector_, space_, buffer_);
  // Tested before the density is read, so an empty stand with a null plot count is reported as
  // empty, not as refused.
  if (prepared.polygon.IsEmpty()) return EmptyStand{};

  try {
    // The grid keeps references to the prepared polygon and to space_, so `prepared` must live
    // outside this block's temporaries for as long as the grid is used.
    StandGrid grid(prepared.polygon, space_, orientation, anchor_);
    StandPlots plots = ReturnPointCollectionOfPoints(grid, DensityOf(stand));
    if (prepared.unwrapped) WrapLongitudes(plots.points, space_);
    return LaidOutStand{std::move(plots), orientation};
  } catch (const StandRefusal& refusal) {
    return RefusedStand{refusal.what()};
  }
}

// A null orientation means 0, unlike a null count or spacing, which refuses the stand.
double StandLayout::OrientationOf(const Feature& stand) const {
  const auto* source = std::get_if<ChosenField>(&parameters_.orientation);
  if (!source) return std::get<double>(parameters_.orientation);

  const Value& value = stand.values.at(source->index);
  if (IsNull(value)) return 0;
  if (const std::optional<double> angle = ValueNumber(value)) return *angle;
  throw Error(ErrorNumber::kTypeMismatch, "The orientation '" + ValueText(value) + "' of stand '" +
                                              IdTextOf(stand) + "' is not a number.");
}

std::string StandLayout::IdTextOf(const Feature& stand) const {
  return StandIdText(stand.values.at(parameters_.stands.idField.index));
}

PlotDensity StandLayout::DensityOf(const Feature& stand) const {
  const auto valueOf = [&](const ChosenField& field) { return stand.values.at(field.index); };
  const auto spacingOf = [&](const Value& x, const Value& y) -> PlotDensity {
    // Braces evaluate from left to right, so when both spacings are bad the report names X.
    return Spacing{SpacingOf("X-Spacing", x), SpacingOf("Y-Spacing", y)};
  };
  return std::visit(
      Overloaded{[&](const TypedCount& typed) -> PlotDensity {
                   // The typed count is wrapped as a Value to pass the same checks as one from a
                   // field.
                   return WantedCount{PlotCountOf(std::int64_t{typed.plotCount}), typed.ratio};
                 },
                 [&](const CountFromField& read) -> PlotDensity {
                   return WantedCount{PlotCountOf(valueOf(read.countField)), read.ratio};
                 },
                 [&](const TypedSpacing& typed) { return spacingOf(typed.x, typed.y); },
                 [&](const SpacingFromFields& read) {
                   return spacingOf(valueOf(read.xField), valueOf(read.yField));
                 }},
      parameters_.spacing);
}

// Zero is tested after the conversion, in the unit that the grid will step by.
double StandLayout::SpacingOf(const std::string& axis, const Value& value) const {
  const double spacing = space_.ToGridUnits(NumberOrRefusal(axis, value), parameters_.plotUnits);
  if (spacing == 0) throw StandRefusal(axis + " = 0");
  return spacing;
}

}  // namespace vantorel
