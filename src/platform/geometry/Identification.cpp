// Finds a system's factory code. PROJ only proposes candidates: it is fairly confident about
// systems that merely share a spheroid, and doubts those that differ in axis order alone.

#include <proj_experimental.h>

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "platform/geometry/Proj.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

bool HasAuthority(const PJ* object, std::string_view authority) {
  const char* name = proj_get_id_auth_name(object, 0);
  return name && name == authority;
}

int StatedCode(const PJ* object) {
  if (!HasAuthority(object, "EPSG") && !HasAuthority(object, "ESRI")) return 0;
  return std::atoi(proj_get_id_code(object, 0));
}

/// Some programs write "D_unknown" into a system that its name and all its numbers identify.
bool IsSameButForUnnamedDatum(const PJ* system, const PJ* entry) {
  if (!IsGeographic2D(system) || !IsGeographic2D(entry)) return false;
  const std::string datum = FoldCase(proj_get_name(DatumOf(system).get()));
  if (datum != "unknown" && datum != "d_unknown") return false;
  const ProjObject spheroid(proj_get_ellipsoid(ProjContext(), system));
  const ProjObject entrySpheroid(proj_get_ellipsoid(ProjContext(), entry));
  return EqualsNoCase(proj_get_name(system), proj_get_name(entry)) &&
         AreEquivalent(spheroid.get(), entrySpheroid.get()) &&
         PrimeMeridian(system) == PrimeMeridian(entry) &&
         std::abs(UnitSize(system) / UnitSize(entry) - 1) < 1e-10;
}

bool IsCertainly(const PJ* system, const PJ* entry) {
  return entry && (AreEquivalent(system, entry) || IsSameButForUnnamedDatum(system, entry));
}

/// A copy that states no code, since PROJ looks no further than a stated one. A geographic system
/// also gets the registry's axis order.
ProjObject SearchPattern(const PJ* system) {
  PJ_CONTEXT* context = ProjContext();
  const char* name = proj_get_name(system);
  if (IsGeographic2D(system)) {
    const ProjObject axes(proj_create_ellipsoidal_2D_cs(context, PJ_ELLPS2D_LATITUDE_LONGITUDE,
                                                        "unit", UnitSize(system)));
    return ProjObject(
        proj_create_geographic_crs_from_datum(context, name, DatumOf(system).get(), axes.get()));
  }
  const ProjObject base(proj_crs_get_geodetic_crs(context, system));
  const ProjObject projection(proj_crs_get_coordoperation(context, system));
  const ProjObject axes(proj_crs_get_coordinate_system(context, system));
  return ProjObject(
      proj_create_projected_crs(context, name, base.get(), projection.get(), axes.get()));
}

/// Of several certain matches, a current one is best, then one of EPSG, then the likest in name.
int SearchRegistry(const PJ* system) {
  int* confidences = nullptr;
  const std::unique_ptr<PJ_OBJ_LIST, decltype(&proj_list_destroy)> candidates(
      proj_identify(ProjContext(), SearchPattern(system).get(), nullptr, nullptr, &confidences),
      proj_list_destroy);
  const std::unique_ptr<int, decltype(&proj_int_list_destroy)> owner(confidences,
                                                                     proj_int_list_destroy);
  int bestCode = 0;
  std::tuple bestRank(false, false, -1);
  for (int i = 0; candidates && i < proj_list_get_count(candidates.get()); ++i) {
    const ProjObject entry(proj_list_get(ProjContext(), candidates.get(), i));
    const int code = StatedCode(entry.get());
    const std::tuple rank(!proj_is_deprecated(entry.get()), HasAuthority(entry.get(), "EPSG"),
                          confidences[i]);
    if (code != 0 && rank > bestRank && IsCertainly(system, entry.get())) {
      bestCode = code;
      bestRank = rank;
    }
  }
  return bestCode;
}

}  // namespace

int IdentifySystem(const PJ* system) {
  const int stated = StatedCode(system);
  if (stated != 0 && IsCertainly(system, RegistrySystem(stated).get())) {
    return stated;
  }
  return SearchRegistry(system);
}

}  // namespace vantorel
