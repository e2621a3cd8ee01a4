// PROJ's interface tells neither a transformation's ESRI name nor all those between two systems (it
// weeds them out by its own taste), so these two things are read from its registry file.

#include "platform/geometry/GeoTransformation.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/geometry/Proj.h"
#include "platform/os/Error.h"

namespace vantorel {
namespace {

// A code that both authorities list comes first with its ESRI name. The registry keeps a
// transformation that runs in several steps, such as one from a datum on another prime meridian, as
// a concatenated operation: those that have an ESRI name are predefined as one transformation, and
// the many others are chains that the registry merely records.
constexpr char kSelectTransformations[] = R"(
    SELECT code, source_crs_code, target_crs_code, coalesce(esri_name, name)
    FROM (SELECT operation.*,
                 (SELECT alt_name FROM alias_name AS alias
                  WHERE alias.source = 'ESRI' AND alias.table_name = operation.table_name
                    AND alias.auth_name = operation.auth_name AND alias.code = operation.code)
                     AS esri_name
          FROM coordinate_operation_view AS operation)
    WHERE auth_name IN ('EPSG', 'ESRI') AND source_crs_auth_name IN ('EPSG', 'ESRI')
      AND target_crs_auth_name IN ('EPSG', 'ESRI')
      AND (table_name <> 'concatenated_operation' OR esri_name IS NOT NULL) AND )";
// Puts rows with the same code next to each other, the ESRI one first because the comparison
// yields 1 for it. ReadTransformations needs this order to drop duplicates.
constexpr char kInOrder[] = " ORDER BY code, auth_name = 'ESRI' DESC";

// Completes the trailing AND of the query. Deprecated transformations are not excluded here, so a
// known code still finds them.
constexpr char kWithCode[] = "code = ?1";
// Matches either way round: a transformation stored from 1 to 2 also serves from 2 to 1, run in
// reverse.
constexpr char kDirectBetween[] = R"(
    NOT deprecated
    AND (source_crs_code = ?1 AND target_crs_code = ?2 OR
         source_crs_code = ?2 AND target_crs_code = ?1))";

[[noreturn]] void FailToReadRegistry() {
  // The path may be null, and a std::string must not be built from null, hence the fallback name
  // in the message.
  const char* path = proj_context_get_database_path(ProjContext());
  throw Error(ErrorNumber::kProjection, "The registry of coordinate systems '" +
                                            std::string(path ? path : "proj.db") +
                                            "' cannot be read.");
}

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Database OpenRegistry() {
  const char* path = proj_context_get_database_path(ProjContext());
  if (!path) FailToReadRegistry();
  sqlite3* handle = nullptr;
  const int status = sqlite3_open_v2(path, &handle, SQLITE_OPEN_READONLY, nullptr);
  // SQLite usually gives a handle even when opening fails, and it must be closed as well. Taking
  // ownership before the status is checked covers both cases.
  Database registry(handle, sqlite3_close);
  if (status != SQLITE_OK) FailToReadRegistry();
  return registry;
}

Statement Prepare(const std::string& query, const std::vector<int>& arguments) {
  // Opened on the first query and kept for the life of the program. If opening throws, the
  // variable stays uninitialised and the next query tries again.
  static const Database registry = OpenRegistry();
  sqlite3_stmt* handle = nullptr;
  sqlite3_prepare_v2(registry.get(), query.c_str(), -1, &handle, nullptr);
  // A query that does not compile leaves the handle null, so this stands in for a check of the
  // returned status.
  if (!handle) FailToReadRegistry();
  int place = 0;
  // SQLite numbers parameters from 1, hence the increment before use. The arguments must be in the
  // order of ?1 and ?2; a parameter used twice is bound once.
  for (const int argument : arguments) sqlite3_bind_int(handle, ++place, argument);
  return {handle, sqlite3_finalize};
}

/// Null for the code of any other kind of system, such as one of heights.
SpatialReferencePtr GeographicSystemOf(int code) {
  return IsGeographic2D(RegistrySystem(code).get()) ? SpatialReference::FromCode(code) : nullptr;
}

std::vector<GeoTransformationPtr> ReadTransformations(const char* condition,
                                                      const std::vector<int>& arguments) {
  // The statement is finalized on every way out, also when a row throws.
  const Statement rows =
      Prepare(std::string(kSelectTransformations) + condition + kInOrder, arguments);
  std::vector<GeoTransformationPtr> transformations;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
    GeoTransformation row{.name = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 3)),
                          .code = sqlite3_column_int(rows.get(), 0),
                          .from = GeographicSystemOf(sqlite3_column_int(rows.get(), 1)),
                          .to = GeographicSystemOf(sqlite3_column_int(rows.get(), 2))};
    // Looking at the last entry is enough because rows come sorted by code. A row dropped for an
    // end that is not geographic is not in the list, so the other authority's row with the same
    // code can still be taken.
    const bool listed = !transformations.empty() && transformations.back()->code == row.code;
    if (row.from && row.to && !listed) {
      transformations.push_back(std::make_shared<GeoTransformation>(row));
    }
  }
  // The loop also ends on an error. Without this check, a list cut short would pass for a complete
  // one.
  if (status != SQLITE_DONE) FailToReadRegistry();
  return transformations;
}

/// The factory codes of the systems where a shift starts and ends.
std::pair<int, int> Route(const DatumShift& shift) {
  const int from = shift.transformation->from->factoryCode();
  const int to = shift.transformation->to->factoryCode();
  return shift.direction == TransformDirection::kForward ? std::pair(from, to)
                                                         : std::pair(to, from);
}

}  // namespace

std::vector<GeoTransformationPtr> PredefinedTransformations(int factoryCode1, int factoryCode2) {
  // The order of the two codes does not matter, so a result may run from the second system to the
  // first. Callers have to compare its ends to learn the direction.
  auto transformations = ReadTransformations(kDirectBetween, {factoryCode1, factoryCode2});
  std::erase_if(transformations, [](const GeoTransformationPtr& transformation) {
    return !CanRunHere(*transformation);
  });
  return transformations;
}

bool CanRunHere(const GeoTransformation& transformation) {
  return CanRun(RegistryTransformation(transformation.code).get());
}

// An empty list means that no grid is needed; nullopt means that the transformation cannot be run
// here or cannot be described by its files alone.
std::optional<std::vector<std::string>> GridFilesOf(const GeoTransformation& transformation) {
  const ProjObject operation = RegistryTransformation(transformation.code);
  if (!CanRun(operation.get())) return std::nullopt;
  for (const auto* end : {&transformation.from, &transformation.to}) {
    const PJ* system = (*end)->definition().system.get();
    // Both ends must be known and count longitude from Greenwich.
    if (!system || PrimeMeridian(system) != 0) return std::nullopt;
  }
  const int count = proj_coordoperation_get_grid_used_count(ProjContext(), operation.get());
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i) {
    const char* file = nullptr;
    int available = 0;
    // The null arguments are details that are not wanted. One grid that is missing or has no file
    // name makes the whole answer nullopt, not a shorter list.
    if (!proj_coordoperation_get_grid_used(ProjContext(), operation.get(), i, nullptr, &file,
                                           nullptr, nullptr, nullptr, nullptr, &available) ||
        !available || !file || !*file) {
      return std::nullopt;
    }
    files.emplace_back(file);
  }
  return files;
}

// Null when the code is unknown or an end is not a geographic system. Unlike
// PredefinedTransformations, it does not ask whether the transformation can run here.
GeoTransformationPtr FindPredefinedTransformation(int code) {
  const auto found = ReadTransformations(kWithCode, {code});
  return found.empty() ? nullptr : found.front();
}

bool TransformationSet::Find(TransformDirection direction,
                             const GeoTransformation& transformation) const {
  return std::ranges::any_of(pairs_, [&](const DatumShift& pair) {
    return pair.direction == direction && pair.transformation->code == transformation.code;
  });
}

void TransformationSet::Set(TransformDirection direction, GeoTransformationPtr transformation) {
  // The transformation must not be null. One already set in this direction keeps its place in the
  // list.
  if (Find(direction, *transformation)) return;
  const DatumShift added{std::move(transformation), direction};
  // Keeps at most one shift for each route. Adding A to B forward removes a different
  // transformation from B to A that was set in reverse, but leaves the shifts from B to A alone.
  std::erase_if(pairs_, [&](const DatumShift& pair) { return Route(pair) == Route(added); });
  pairs_.push_back(added);
}

void TransformationSet::Remove(const GeoTransformation& transformation) {
  // Goes by code alone, so the transformation is removed in both directions.
  std::erase_if(pairs_, [&](const DatumShift& pair) {
    return pair.transformation->code == transformation.code;
  });
}

TransformationSet& DefaultTransformationSet() {
  // One set for the whole program, made on first use. It is returned by reference, so a change
  // made by one caller is seen by all.
  static TransformationSet set;
  return set;
}

}  // namespace vantorel
