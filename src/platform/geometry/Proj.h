#pragma once

// Private to this room: what its files share of PROJ. For the main thread only.

#include <proj.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/geometry/SpatialReference.h"

namespace vantorel {

struct ProjDeleter {
  void operator()(PJ* object) const { proj_destroy(object); }
};
using ProjObject = std::unique_ptr<PJ, ProjDeleter>;

/// Silent, and never on the network.
PJ_CONTEXT* ProjContext();

/// The registry's entry of an EPSG or ESRI code. Null when there is none.
ProjObject RegistrySystem(int code);
/// The same for a transformation that starts from a geographic system.
ProjObject RegistryTransformation(int code);

/// The same system or operation with the longitude or easting first.
ProjObject WithXFirst(const PJ* object);

/// False for no operation, and for one whose method PROJ lacks or whose grid is not installed.
bool CanRun(const PJ* operation);

bool IsGeographic2D(const PJ* system);

/// The size of the system's unit, in metres or radians.
double UnitSize(const PJ* system);

/// The system's prime meridian, in degrees east of Greenwich.
double PrimeMeridian(const PJ* system);

Spheroid SpheroidOf(const PJ* system);

/// The datum, also of a system that the registry bases on an ensemble of datums.
ProjObject DatumOf(const PJ* system);

/// True when two datums, or two systems, differ in nothing but their own names and axis order.
bool AreEquivalent(const PJ* a, const PJ* b);

/// The code of the registry's system that a geographic or projected system certainly is, or 0.
int IdentifySystem(const PJ* system);

struct SpatialReference::Definition {
  Kind kind = Kind::kUnknown;
  ProjObject system;  ///< Two-dimensional and bound to no datum shift. Null when unknown.
  std::string name = "Unknown";
  std::string wkt;
  SpatialReferencePtr base;  ///< Of a projected system.
  /// Looked up at the first need, because a search of the registry is slow.
  mutable std::optional<int> factoryCode;
};

}  // namespace vantorel
