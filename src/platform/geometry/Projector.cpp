// Left to itself, PROJ picks a datum shift of its own between two systems. So a position is carried
// in separate steps: off its projection, through the given shift, and onto the other projection.

#include "platform/geometry/Projector.h"

#include <geodesic.h>

#include <algorithm>

#include "platform/geometry/Proj.h"
#include "platform/os/Error.h"
#include "platform/os/Numbers.h"
#include "platform/os/Overloaded.h"

namespace vantorel {
namespace {

// The pointer is borrowed from the system's definition, which goes on owning it, so it must not be
// wrapped in a ProjObject. `system` must not be null.
const PJ* ProjSystem(const SpatialReferencePtr& system) {
  return system->definition().system.get();
}

// The kind is checked first because DegreesPerUnit throws for a system that is not geographic.
double DegreesPerUnitOf(const SpatialReferencePtr& system) {
  return IsGeographic(system) ? system->DegreesPerUnit() : 1;
}

/// How a geographic system writes its angles. Between the steps they are degrees from Greenwich.
class Angles {
 public:
  // One degree per unit and no meridian leave a position unchanged. A Pipeline without a shift
  // relies on this for beforeShift and afterShift.
  Angles() = default;
  explicit Angles(const SpatialReferencePtr& geographic)
      : degreesPerUnit_(geographic->DegreesPerUnit()),
        primeMeridian_(PrimeMeridian(ProjSystem(geographic))) {}

  // The unit is converted before the turn because the meridian is in degrees. With grads (0.9
  // degrees) counted from a meridian at 2.5 degrees east, a longitude of 10 becomes 9 and then
  // 11.5. FromGreenwich undoes the two in the opposite order.
  XY ToGreenwich(XY own) const {
    return {Turned(own.x * degreesPerUnit_, primeMeridian_), own.y * degreesPerUnit_};
  }
  XY FromGreenwich(XY degrees) const {
    return {Turned(degrees.x, -primeMeridian_) / degreesPerUnit_, degrees.y / degreesPerUnit_};
  }
  /// Longitudes that run from 0 to 360 degrees are in use too.
  bool IsOnEarth(XY own) const {
    // Converting units can push a pole a hair past 90. A NaN or an infinity fails the comparisons
    // below, and Carry counts on that to refuse the result of a failed step.
    constexpr double kRounding = 1e-12;
    return std::abs(own.x * degreesPerUnit_) <= 360 + kRounding &&
           std::abs(own.y * degreesPerUnit_) <= 90 + kRounding;
  }

 private:
  // The remainder lies between -180 and 180: 179 turned by 2.5 gives -178.5. Without a turn
  // nothing is wrapped, so 270 stays 270.
  static double Turned(double longitude, double angle) {
    return angle == 0 ? longitude : std::remainder(longitude + angle, 360);
  }

  double degreesPerUnit_ = 1;
  double primeMeridian_ = 0;
};

/// A PROJ operation and the way to run it. Without one, a position stays as it is.
struct Step {
  ProjObject operation;
  PJ_DIRECTION direction = PJ_FWD;

  /// Not finite where the operation fails.
  XY Apply(XY position) const { return Run(position, direction); }
  XY Undo(XY position) const { return Run(position, direction == PJ_FWD ? PJ_INV : PJ_FWD); }

  XY Run(XY position, PJ_DIRECTION way) const {
    // A failed position passes through as it is, so that the failure still shows after the later
    // steps.
    if (!operation || !position.IsFinite()) return position;
    const PJ_COORD result =
        proj_trans(operation.get(), way, proj_coord(position.x, position.y, 0, HUGE_VAL));
    return {result.xy.x, result.xy.y};
  }
};

[[noreturn]] void Fail(const std::string& description) {
  throw Error(ErrorNumber::kProjection, description);
}

/// Forward is from a system's base to the system.
Step ProjectionStep(const SpatialReferencePtr& system, PJ_DIRECTION direction) {
  if (!system->IsProjected()) return {};
  // Both ends have the same datum, which leaves PROJ a bare projection and no shift to choose.
  const ProjObject projection(proj_create_crs_to_crs_from_pj(
      ProjContext(), ProjSystem(system->GeographicSystem()), ProjSystem(system), nullptr, nullptr));
  Step step{WithXFirst(projection.get()), direction};
  if (!CanRun(step.operation.get())) {
    Fail("The projection of '" + system->name() + "' is not supported.");
  }
  return step;
}

// A reverse shift runs the same registry entry with PJ_INV. Grid and method are tested here, while
// the Projector is being built, and not at the first position.
Step ShiftStep(const DatumShift& shift) {
  const ProjObject entry = RegistryTransformation(shift.transformation->code);
  if (!CanRun(entry.get())) {
    Fail("The geographic transformation '" + shift.transformation->name +
         "' cannot run here: its grid or its method is not installed.");
  }
  return {WithXFirst(entry.get()),
          shift.direction == TransformDirection::kForward ? PJ_FWD : PJ_INV};
}

// Systems with different projections or angular units can still share a datum, so the datums
// decide when the geographic systems are not the same.
bool ShareDatum(const SpatialReferencePtr& a, const SpatialReferencePtr& b) {
  return SameCoordinateSystem(a->GeographicSystem(), b->GeographicSystem()) ||
         AreEquivalent(DatumOf(ProjSystem(a)).get(), DatumOf(ProjSystem(b)).get());
}

template <class Move>
Polygon MovePolygon(Polygon polygon, const Move& move, SpatialReferencePtr system) {
  for (PolygonPart& part : polygon.parts) {
    std::ranges::transform(part.outer, part.outer.begin(), move);
    for (Ring& hole : part.holes) std::ranges::transform(hole, hole.begin(), move);
  }
  polygon.spatialReference = std::move(system);
  return polygon;
}

/// The rectangle around the moved outline, whose sides may have become curves.
template <class Move>
Envelope MoveEnvelope(const Envelope& box, const Move& move) {
  // Sixteen pieces make seventeen positions per side: every 2 units for a box from 0 to 32.
  // std::lerp returns its ends exactly, so the corners are among them.
  constexpr int kPiecesPerSide = 16;
  Envelope moved;
  for (int i = 0; !box.IsEmpty() && i <= kPiecesPerSide; ++i) {
    const double x = std::lerp(box.xMin, box.xMax, static_cast<double>(i) / kPiecesPerSide);
    const double y = std::lerp(box.yMin, box.yMax, static_cast<double>(i) / kPiecesPerSide);
    for (const XY position : {XY{x, box.yMin}, XY{x, box.yMax}, XY{box.xMin, y}, XY{box.xMax, y}}) {
      moved.Include(move(position));
    }
  }
  return moved;
}

template <class Move>
Geometry MoveShape(Geometry geometry, const Move& move, const SpatialReferencePtr& system) {
  const auto movePath = [&](Path& path) { std::ranges::transform(path, path.begin(), move); };
  const Overloaded moveVertices{
      [&](Point& point) {
        // An empty point must not reach `move`, which may throw for a position that has no place.
        if (point.IsEmpty()) return;
        const XY moved = move(point.xy());
        point.x = moved.x;
        point.y = moved.y;
      },
      [&](Multipoint& multipoint) { movePath(multipoint.points); },
      [&](Polyline& polyline) { std::ranges::for_each(polyline.paths, movePath); },
      [&](Polygon& polygon) { polygon = MovePolygon(std::move(polygon), move, nullptr); },
      [&](Envelope& envelope) { envelope = MoveEnvelope(envelope, move); }};
  // On a tie, overload resolution prefers the plain lambdas to the generic one. The generic one
  // sets the reference last, replacing the null that MovePolygon has just put into a polygon.
  std::visit(Overloaded{[](std::monostate) {}, [](Multipatch) {},
                        [&](auto& shape) {
                          moveVertices(shape);
                          shape.spatialReference = system;
                        }},
             geometry);
  return geometry;
}

const geod_geodesic& Wgs1984() {
  static const geod_geodesic spheroid = [] {
    geod_geodesic made;
    geod_init(&made, 6378137, 1 / 298.257223563);
    return made;
  }();
  return spheroid;
}

}  // namespace

// A position passes through the members in the order unproject, source, beforeShift, shift,
// afterShift, target, project. Each pair of Angles meets in degrees from Greenwich, so the two
// systems and the transformation may all differ in unit and meridian. The constructor fills the
// first three members by position, so their order matters.
struct Projector::Pipeline {
  SpatialReferencePtr from;
  SpatialReferencePtr to;
  bool staysPut = false;

  Step unproject;
  Angles source;
  Angles beforeShift;
  Step shift;
  Angles afterShift;
  Angles target;
  Step project;

  // The direction decides which end of the transformation is the start. One defined from A to B
  // and run in reverse must find B's datum in `from` and A's in `to`. The Angles come from the
  // transformation's own systems, because its operation expects their units.
  void Use(const DatumShift& datumShift) {
    const GeoTransformation& transformation = *datumShift.transformation;
    const bool forward = datumShift.direction == TransformDirection::kForward;
    const SpatialReferencePtr& start = forward ? transformation.from : transformation.to;
    const SpatialReferencePtr& end = forward ? transformation.to : transformation.from;
    if (!ShareDatum(from, start) || !ShareDatum(to, end)) {
      Fail("The geographic transformation '" + transformation.name + "', run " +
           (forward ? "forward" : "in reverse") + ", does not lead from '" + from->name() +
           "' to '" + to->name() + "'.");
    }
    beforeShift = Angles(start);
    shift = ShiftStep(datumShift);
    afterShift = Angles(end);
  }

  /// PROJ lets a northing with a digit too many run on around the earth, to a plausible place.
  bool RanPastPole(XY position, XY angles) const {
    // The position is projected back and its northing compared, in the system's own unit. A
    // northing of 45,000,000 that returns as 5,000,000 is off by 40,000,000. The negated
    // comparison also refuses a NaN, and a geographic source, which has nothing to undo, passes
    // with a difference of 0.
    constexpr double kBeyondAnyRounding = 1000;
    return !(std::abs(unproject.Undo(angles).y - position.y) < kBeyondAnyRounding);
  }

  std::optional<XY> Carry(XY position) const {
    XY angles = unproject.Apply(position);
    if (!source.IsOnEarth(angles) || RanPastPole(position, angles)) return std::nullopt;
    // Without a shift, these two lines still convert unit and meridian. A longitude of 11.5
    // degrees from Greenwich, bound for grads from a meridian at 2.5 degrees east, becomes 9
    // degrees and then 10 grads.
    angles = shift.Apply(beforeShift.FromGreenwich(source.ToGreenwich(angles)));
    angles = target.FromGreenwich(afterShift.ToGreenwich(angles));
    // This also catches a failed shift, whose result is not finite.
    if (!target.IsOnEarth(angles)) return std::nullopt;
    const XY result = project.Apply(angles);
    return result.IsFinite() ? std::optional(result) : std::nullopt;
  }

  std::optional<XY> Keep(XY position) const {
    const bool hasPlace = IsGeographic(from) ? source.IsOnEarth(position) : position.IsFinite();
    return hasPlace ? std::optional(position) : std::nullopt;
  }
};

Projector::Projector(SpatialReferencePtr from, SpatialReferencePtr to,
                     const std::optional<DatumShift>& shift)
    : pipeline_(std::make_unique<Pipeline>(from, to, SameCoordinateSystem(from, to))) {
  // Set before the early return, because Keep needs it to check the range of a geographic
  // position.
  if (IsKnown(from)) pipeline_->source = Angles(from->GeographicSystem());
  // Must come before the check for unknown systems: two unknown ones count as the same and may
  // stay put.
  if (pipeline_->staysPut) return;
  if (!IsKnown(from) || !IsKnown(to)) {
    Fail("Coordinates cannot be projected from '" + NameOf(from) + "' to '" + NameOf(to) +
         "': both coordinate systems must be known.");
  }
  pipeline_->unproject = ProjectionStep(from, PJ_INV);
  if (shift) pipeline_->Use(*shift);
  pipeline_->target = Angles(to->GeographicSystem());
  pipeline_->project = ProjectionStep(to, PJ_FWD);
}

// Defaulted here because the unique_ptr needs the complete Pipeline to destroy it.
Projector::Projector(Projector&&) noexcept = default;
Projector::~Projector() = default;

std::optional<XY> Projector::TryProject(XY position) const {
  return pipeline_->staysPut ? pipeline_->Keep(position) : pipeline_->Carry(position);
}

XY Projector::Project(XY position) const {
  if (const std::optional<XY> projected = TryProject(position)) return *projected;
  Fail("The position (" + InvariantNumberText(position.x) + ", " + InvariantNumberText(position.y) +
       ") cannot be projected from '" + NameOf(pipeline_->from) + "' to '" + NameOf(pipeline_->to) +
       "'.");
}

// MoveShape keeps the variant's alternative, so std::get finds a Point again.
Point Projector::Project(Point point) const {
  return std::get<Point>(Project(Geometry(std::move(point))));
}

Polygon Projector::Project(Polygon polygon) const {
  return std::get<Polygon>(Project(Geometry(std::move(polygon))));
}

Geometry Projector::Project(Geometry geometry) const {
  return MoveShape(
      std::move(geometry), [this](XY position) { return Project(position); }, pipeline_->to);
}

// The azimuth runs clockwise from north, so its sine gives x and its cosine y: 1000 metres at 90
// degrees is (1000, 0). GeographicLib takes latitude before longitude, hence y before x.
XY LocalProjection::ToMeters(XY degrees) const {
  double distance = 0;
  double azimuth = 0;
  geod_inverse(&Wgs1984(), center_.y, center_.x, degrees.y, degrees.x, &distance, &azimuth,
               nullptr);
  return {distance * std::sin(proj_torad(azimuth)), distance * std::cos(proj_torad(azimuth))};
}

// The swapped arguments of atan2 give an azimuth from north: (1000, 0) yields 90 degrees. With
// unrolled longitudes, a move east from 179.9 may end at 180.1 instead of -179.9, which keeps a
// ring across the 180th meridian in one piece.
XY LocalProjection::ToDegrees(XY meters) const {
  XY degrees;
  geod_gendirect(&Wgs1984(), center_.y, center_.x, proj_todeg(std::atan2(meters.x, meters.y)),
                 GEOD_LONG_UNROLL, std::hypot(meters.x, meters.y), &degrees.y, &degrees.x, nullptr,
                 nullptr, nullptr, nullptr, nullptr, nullptr);
  return degrees;
}

Geometry LocalProjection::ToMeters(Geometry geometry) const {
  // Read before the geometry is moved away. A shape without a geographic system is taken to be in
  // degrees.
  const double unit = DegreesPerUnitOf(SpatialReferenceOf(geometry));
  const auto project = [&](XY own) { return ToMeters(XY{own.x * unit, own.y * unit}); };
  return MoveShape(std::move(geometry), project, nullptr);
}

Polygon LocalProjection::ToDegrees(Polygon polygon, SpatialReferencePtr geographicSystem) const {
  const double unit = DegreesPerUnitOf(geographicSystem);
  const auto unproject = [&](XY meters) {
    const XY degrees = ToDegrees(meters);
    return XY{degrees.x / unit, degrees.y / unit};
  };
  return MovePolygon(std::move(polygon), unproject, std::move(geographicSystem));
}

}  // namespace vantorel
