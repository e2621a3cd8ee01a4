/*
 * Turns registry codes and well-known text into shared, immutable descriptions of horizontal
 * coordinate systems, and compares them. Both ways in pass through Describe, which strips heights
 * and attached shifts, builds the geographic base of a projected system, and falls back to the
 * unknown system. The results are cached for the life of the program in maps without a lock.
 * Copies that differ in domain share one definition, and with it the factory code once that has
 * been looked up.
 */
#include "platform/geometry/SpatialReference.h"

#include <proj_experimental.h>

#include <cmath>
#include <map>

#include "platform/geometry/Proj.h"
#include "platform/os/Error.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

using Kind = SpatialReference::Kind;

// Either is a tenth of a millimetre on the ground.
constexpr double kResolutionInMeters = 1e-4;
constexpr double kResolutionInDegrees = 1e-9;
// A false easting with a zone number in front reaches some 65,000 km.
constexpr double kReachInMeters = 1e8;
// Leaves room beyond longitudes that run to 360.
constexpr double kReachInDegrees = 400;

/// Without heights, and without the shift to WGS 1984 that a text may have attached. Null for a
/// system that is neither geographic nor projected.
ProjObject HorizontalPart(ProjObject system) {
  // Each call peels off one layer, so a bound system inside a compound one is reached too. PROJ
  // returns a new object each time, and the outer one is freed when its call ends. In a compound
  // system, part 0 is the horizontal one.
  if (!system) return nullptr;
  switch (proj_get_type(system.get())) {
    case PJ_TYPE_BOUND_CRS:
      return HorizontalPart(ProjObject(proj_get_source_crs(ProjContext(), system.get())));
    case PJ_TYPE_COMPOUND_CRS:
      return HorizontalPart(ProjObject(proj_crs_get_sub_crs(ProjContext(), system.get(), 0)));
    case PJ_TYPE_GEOGRAPHIC_2D_CRS:
      // A rotated pole's coordinates are not longitudes and latitudes.
      return proj_crs_is_derived(ProjContext(), system.get()) ? nullptr : std::move(system);
    case PJ_TYPE_GEOGRAPHIC_3D_CRS:
    case PJ_TYPE_PROJECTED_CRS:
      return ProjObject(proj_crs_demote_to_2D(ProjContext(), nullptr, system.get()));
    default: return nullptr;
  }
}

std::string WktOf(const PJ* system, PJ_WKT_TYPE dialect) {
  const char* const options[] = {"MULTILINE=NO", nullptr};
  // PROJ owns this text, so it is copied into a string before returning. Null means that the
  // dialect cannot express the system.
  const char* text = proj_as_wkt(ProjContext(), system, dialect, options);
  return text ? text : "";
}

/// The first quoted text of the .prj dialect. A few projections cannot be written in it.
std::string PrjName(const PJ* system) {
  // Splitting GEOGCS["GCS_Tokyo",... at the quotes gives GEOGCS[ and then GCS_Tokyo, the piece
  // wanted. Without a second piece, PROJ's own name serves.
  const std::vector<std::string> pieces = Split(WktOf(system, PJ_WKT1_ESRI), '"');
  return pieces.size() > 1 ? pieces[1] : proj_get_name(system);
}

/// True when the registry has a system of that name, or knows it as another name of one.
bool IsRegistryName(const std::string& name) {
  const PJ_TYPE types[] = {PJ_TYPE_GEOGRAPHIC_2D_CRS};
  // Exact matches from any authority count, and one is enough to answer the question.
  const std::unique_ptr<PJ_OBJ_LIST, decltype(&proj_list_destroy)> found(
      proj_create_from_name(ProjContext(), nullptr, name.c_str(), types, 1, 0, 1, nullptr),
      proj_list_destroy);
  return found && proj_list_get_count(found.get()) > 0;
}

/// The name as the data have it. The .prj dialect puts "GCS_" before the name of a geographic
/// system that its registry does not know by that name, which would turn "My_GCS" into
/// "GCS_My_GCS"; a registry's "GCS_Tokyo" stays as it is.
std::string GivenName(const PJ* system) {
  std::string name = PrjName(system);
  const std::string own = proj_get_name(system);
  // The registry is searched only when the prefix is the sole difference.
  if (proj_get_type(system) != PJ_TYPE_GEOGRAPHIC_2D_CRS || name != "GCS_" + own) return name;
  return IsRegistryName(name) ? name : own;
}

// Calls itself once for the base of a projected system. A projected system whose base is not a
// plain geographic one becomes unknown as a whole, so a known projected system has a geographic
// base, which Projector relies on.
SpatialReferencePtr Describe(ProjObject anySystem) {
  ProjObject system = HorizontalPart(std::move(anySystem));
  if (!system) return SpatialReference::Unknown();
  auto definition = std::make_shared<SpatialReference::Definition>();
  definition->kind = Kind::kGeographic;
  if (proj_get_type(system.get()) == PJ_TYPE_PROJECTED_CRS) {
    definition->kind = Kind::kProjected;
    definition->base = Describe(ProjObject(proj_crs_get_geodetic_crs(ProjContext(), system.get())));
    if (!IsGeographic(definition->base)) return SpatialReference::Unknown();
  }
  definition->name = GivenName(system.get());
  definition->wkt = WktOf(system.get(), PJ_WKT2_2019);
  // Moved last, because the name and the text are read from it above.
  definition->system = std::move(system);
  return std::make_shared<SpatialReference>(std::move(definition));
}

void Require(bool holds, const SpatialReference& system, const std::string& property) {
  if (holds) return;
  throw Error(ErrorNumber::kProjection,
              "The coordinate system '" + system.name() + "' has no " + property + ".");
}

// Reach and resolution are divided by the unit so that they stay the same on the ground. For a
// foot of 0.3048 metres the reach is about 328,083,990 and the resolution about 0.000328. An
// unknown system is treated as if in metres.
XYDomain DefaultDomain(const SpatialReference& system) {
  const auto square = [](double reach, double resolution, double unit) {
    return XYDomain{-reach / unit, -reach / unit, reach / unit, reach / unit, resolution / unit};
  };
  if (system.IsGeographic()) {
    return square(kReachInDegrees, kResolutionInDegrees, system.DegreesPerUnit());
  }
  return square(kReachInMeters, kResolutionInMeters,
                system.IsProjected() ? system.MetersPerUnit() : 1);
}

// The tolerance is relative to `b`, so it suits resolutions and units of any size; a `b` of 0
// demands an exact match.
bool NearlyEqual(double a, double b) { return std::abs(a - b) <= 1e-9 * std::abs(b); }

}  // namespace

SpatialReference::SpatialReference(std::shared_ptr<const Definition> definition,
                                   std::optional<XYDomain> domain)
    : definition_(std::move(definition)), domain_(domain) {}

SpatialReferencePtr SpatialReference::Unknown() {
  static const auto unknown = std::make_shared<SpatialReference>(std::make_shared<Definition>());
  return unknown;
}

SpatialReferencePtr SpatialReference::FromCode(int factoryCode) {
  static std::map<int, SpatialReferencePtr> cache;
  // A code that fails is stored as the unknown system, so asking again throws without another
  // search. References into a std::map survive later insertions.
  SpatialReferencePtr& system = cache[factoryCode];
  if (!system) system = Describe(RegistrySystem(factoryCode));
  if (!IsKnown(system)) {
    throw Error(ErrorNumber::kProjection,
                "No geographic or projected coordinate system has the code " +
                    std::to_string(factoryCode) + ".");
  }
  return system;
}

SpatialReferencePtr SpatialReference::FromWkt(const std::string& wkt) {
  static std::map<std::string, SpatialReferencePtr> cache;
  // The key is the exact text: two spellings of one system give two objects, which have to be
  // compared with SameCoordinateSystem and not by pointer.
  SpatialReferencePtr& system = cache[wkt];
  if (!system) {
    const char* const options[] = {"STRICT=NO", nullptr};
    system = Describe(
        ProjObject(proj_create_from_wkt(ProjContext(), wkt.c_str(), options, nullptr, nullptr)));
  }
  return system;
}

Kind SpatialReference::kind() const { return definition_->kind; }

const std::string& SpatialReference::name() const { return definition_->name; }

const std::string& SpatialReference::wkt() const { return definition_->wkt; }

int SpatialReference::factoryCode() const {
  if (kind() == Kind::kUnknown) return 0;
  std::optional<int>& code = definition_->factoryCode;
  // A result of 0 is kept as well, so a system without a code is searched for once.
  if (!code) code = IdentifySystem(definition_->system.get());
  return *code;
}

// shared_from_this needs an object that a shared_ptr owns, so a SpatialReference must not live on
// the stack. A geographic system keeps its domain here.
SpatialReferencePtr SpatialReference::GeographicSystem() const {
  return IsGeographic() ? shared_from_this() : definition_->base;
}

Spheroid SpatialReference::spheroid() const {
  Require(kind() != Kind::kUnknown, *this, "spheroid");
  return SpheroidOf(definition_->system.get());
}

double SpatialReference::MetersPerUnit() const {
  Require(IsProjected(), *this, "linear unit");
  return UnitSize(definition_->system.get());
}

double SpatialReference::DegreesPerUnit() const {
  Require(IsGeographic(), *this, "angular unit");
  const double degrees = proj_todeg(UnitSize(definition_->system.get()));
  // Texts write the degree as a rounded number of radians, such as 0.0174532925199433. Snapping to
  // 1 keeps multiplying and dividing by the unit from disturbing the coordinates.
  return NearlyEqual(degrees, 1) ? 1 : degrees;
}

// The cheap tests come first and the registry search last. Two unknown systems are settled by
// their equal texts, as neither has a PROJ object to compare.
bool SpatialReference::IsSameSystem(const SpatialReference& other) const {
  if (kind() != other.kind()) return false;
  if (wkt() == other.wkt()) return true;
  return AreEquivalent(definition_->system.get(), other.definition_->system.get()) ||
         (factoryCode() != 0 && factoryCode() == other.factoryCode());
}

const std::optional<XYDomain>& SpatialReference::domain() const { return domain_; }

SpatialReferencePtr SpatialReference::WithDomain(const XYDomain& domain) const {
  return std::make_shared<SpatialReference>(definition_, domain);
}

SpatialReferencePtr SpatialReference::WithDefaultDomain() const {
  return WithDomain(DefaultDomain(*this));
}

bool SpatialReference::HasSamePrecision(const SpatialReference& other) const {
  // Resolutions are compared as numbers in each system's own unit, so the defaults for metres and
  // for feet, 0.0001 and about 0.000328, do not match.
  return NearlyEqual(domain_.value_or(DefaultDomain(*this)).resolution,
                     other.domain_.value_or(DefaultDomain(other)).resolution);
}

std::string NameOf(const SpatialReferencePtr& system) {
  return (system ? system : SpatialReference::Unknown())->name();
}

bool IsKnown(const SpatialReferencePtr& system) {
  return system && system->kind() != Kind::kUnknown;
}

bool IsGeographic(const SpatialReferencePtr& system) { return system && system->IsGeographic(); }

bool SameCoordinateSystem(const SpatialReferencePtr& a, const SpatialReferencePtr& b) {
  // Two systems that are null or unknown are the same; one of them and a known system are not.
  if (!IsKnown(a) || !IsKnown(b)) return IsKnown(a) == IsKnown(b);
  if (a->wkt() == b->wkt()) return true;
  // Two codes settle the matter alone: different codes mean different systems, even where
  // IsSameSystem would find them equivalent. The test of the texts above spares equal systems the
  // slow search for a code.
  if (a->factoryCode() != 0 && b->factoryCode() != 0) return a->factoryCode() == b->factoryCode();
  return a->IsSameSystem(*b);
}

}  // namespace vantorel
