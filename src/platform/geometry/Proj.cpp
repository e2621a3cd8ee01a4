/*
 * Wraps PROJ for the rest of the geometry code: it looks up registry entries by code and reads
 * single properties out of systems. The list of search folders is built once, and the one context
 * is set up from it on first use. Lookups and property reads then go through that context, so they
 * see the same registry and grids. What PROJ creates is handed to a ProjObject at once.
 */
#include "platform/geometry/Proj.h"

#include <proj_experimental.h>

#include <filesystem>
#include <sstream>

#include "platform/geometry/GeoTransformation.h"
#include "platform/os/System.h"

namespace vantorel {
namespace {

/// The program's own grids lie beside it; the tests and the benchmark are a folder further down.
std::optional<std::string> OwnGridFolder() {
  const std::filesystem::path program = LibraryFolder();
  for (const std::filesystem::path& folder : {program / "grids", program.parent_path() / "grids"}) {
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    std::error_code unreadable;
    if (std::filesystem::is_directory(folder, unreadable)) return folder.lexically_normal();
  }
  return std::nullopt;
}

/// Those in which PROJ looks by default: the user's own folder, then PROJ_DATA or the system's.
std::vector<std::string> DefaultSearchPaths() {
  std::vector<std::string> paths;
  // Must not go through ProjContext(), which needs this list for its own setup and would be
  // entered again while still initialising.
  std::istringstream list(proj_info().searchpath);
  for (std::string path; std::getline(list, path, ':');) {
    // An empty piece names no folder: "/a::/b" gives just "/a" and "/b".
    if (!path.empty()) paths.push_back(path);
  }
  return paths;
}

// Null when the authority has no such code in that category; callers rely on this to try the next
// authority.
ProjObject RegistryEntry(const char* authority, int code, PJ_CATEGORY category) {
  // Installed grids go by PROJ's file names, not by the authority's.
  constexpr bool kUseProjGridNames = true;
  return ProjObject(proj_create_from_database(ProjContext(), authority,
                                              std::to_string(code).c_str(), category,
                                              kUseProjGridNames, nullptr));
}

}  // namespace

const std::vector<std::string>& ProjSearchPaths() {
  // Found once, so a change to the environment or the folders while the program runs goes
  // unnoticed.
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> found = DefaultSearchPaths();
    if (const auto own = OwnGridFolder()) found.insert(found.begin(), *own);
    return found;
  }();
  return paths;
}

PJ_CONTEXT* ProjContext() {
  // Never destroyed: static objects hold systems until the very end of the program.
  static PJ_CONTEXT* const context = [] {
    PJ_CONTEXT* created = proj_context_create();
    // A failed lookup is an ordinary outcome here, as when a code is tried with EPSG before ESRI,
    // and PROJ would otherwise print it to stderr.
    proj_log_func(created, nullptr, [](void*, int, const char*) {});
    // Keeps PROJ from fetching grids, so that only those in local folders count as available.
    proj_context_set_enable_network(created, false);
    std::vector<const char*> paths;
    for (const std::string& path : ProjSearchPaths()) paths.push_back(path.c_str());
    proj_context_set_search_paths(created, static_cast<int>(paths.size()), paths.data());
    return created;
  }();
  return context;
}

ProjObject RegistrySystem(int code) {
  ProjObject entry = RegistryEntry("EPSG", code, PJ_CATEGORY_CRS);
  // A variable inside a conditional expression is not moved of its own accord, so without
  // std::move this would ask for a copy.
  return entry ? std::move(entry) : RegistryEntry("ESRI", code, PJ_CATEGORY_CRS);
}

ProjObject RegistryTransformation(int code) {
  // A few codes are in both lists: ESRI's entry takes angles, but EPSG's takes geocentric metres.
  for (const char* authority : {"EPSG", "ESRI"}) {
    ProjObject entry = RegistryEntry(authority, code, PJ_CATEGORY_COORDINATE_OPERATION);
    if (!entry) continue;
    const ProjObject source(proj_get_source_crs(ProjContext(), entry.get()));
    // An EPSG entry with another kind of source does not end the search; the loop goes on to ESRI.
    // Null is returned when neither fits.
    if (IsGeographic2D(source.get())) return entry;
  }
  return nullptr;
}

ProjObject WithXFirst(const PJ* object) {
  return ProjObject(object ? proj_normalize_for_visualization(ProjContext(), object) : nullptr);
}

// Asks whether the grids and the method of the operation are available, without running it.
bool CanRun(const PJ* operation) {
  return operation && proj_coordoperation_is_instantiable(ProjContext(), operation);
}

bool IsGeographic2D(const PJ* system) { return proj_get_type(system) == PJ_TYPE_GEOGRAPHIC_2D_CRS; }

// Read from the first axis alone, in SI units: radians per unit for a geographic system, metres
// per unit for a projected one. Degrees give about 0.0174533, kilometres 1000.
double UnitSize(const PJ* system) {
  const ProjObject axes(proj_crs_get_coordinate_system(ProjContext(), system));
  double size = 0;
  proj_cs_get_axis_info(ProjContext(), axes.get(), 0, nullptr, nullptr, nullptr, &size, nullptr,
                        nullptr, nullptr);
  return size;
}

double PrimeMeridian(const PJ* system) {
  const ProjObject meridian(proj_get_prime_meridian(ProjContext(), system));
  double longitude = 0;
  double radiansPerUnit = 0;
  proj_prime_meridian_get_parameters(ProjContext(), meridian.get(), &longitude, &radiansPerUnit,
                                     nullptr);
  // Degrees make meridians comparable whatever their unit. Paris, at 2.5969213 grads, comes to
  // 2.5969213 * 0.9 = 2.33722917.
  return proj_todeg(longitude * radiansPerUnit);
}

Spheroid SpheroidOf(const PJ* system) {
  const ProjObject ellipsoid(proj_get_ellipsoid(ProjContext(), system));
  Spheroid spheroid;
  proj_ellipsoid_get_parameters(ProjContext(), ellipsoid.get(), &spheroid.semiMajorAxis,
                                &spheroid.semiMinorAxis, nullptr, nullptr);
  return spheroid;
}

// A system may refer to a datum ensemble instead of a single datum; the forced call yields a datum
// in both cases.
ProjObject DatumOf(const PJ* system) {
  return ProjObject(proj_crs_get_datum_forced(ProjContext(), system));
}

bool AreEquivalent(const PJ* a, const PJ* b) {
  const auto equivalent = [](const PJ* one, const PJ* other) {
    return proj_is_equivalent_to_with_ctx(ProjContext(), one, other,
                                          PJ_COMP_EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS) != 0;
  };
  // This comparison overlooks axis order for geographic systems only. Projected systems that
  // differ in axis order need the second one, where both are put into X-first order.
  if (equivalent(a, b)) return true;
  // Spheroids are compared through this function too, and they have no axes to reorder.
  return proj_is_crs(a) && equivalent(WithXFirst(a).get(), WithXFirst(b).get());
}

}  // namespace vantorel
