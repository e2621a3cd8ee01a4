#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vantorel {

class SpatialReference;
/// Null stands for no spatial reference at all.
using SpatialReferencePtr = std::shared_ptr<const SpatialReference>;

/// The factory code of longitude and latitude on WGS 1984.
inline constexpr int kWgs84Code = 4326;

/// Axes in metres.
struct Spheroid {
  double semiMajorAxis = 0;
  double semiMinorAxis = 0;
};

/// The range and the fineness of the coordinates that a geodatabase stores.
struct XYDomain {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  double resolution = 0;
};

/// A horizontal coordinate system. X is always the longitude or the easting. Immutable, but
/// like all of this room for the main thread only.
class SpatialReference : public std::enable_shared_from_this<SpatialReference> {
 public:
  enum class Kind { kUnknown, kGeographic, kProjected };

  /// A system that says nothing about where its coordinates lie. Its name is "Unknown".
  static SpatialReferencePtr Unknown();
  /// The registry's system of an EPSG or ESRI code. Throws kProjection when there is none.
  static SpatialReferencePtr FromCode(int factoryCode);
  /// From any dialect of well-known text; of a compound system, the horizontal part. A text that
  /// is neither a geographic nor a projected system gives the unknown one.
  static SpatialReferencePtr FromWkt(const std::string& wkt);

  Kind kind() const;
  bool IsGeographic() const { return kind() == Kind::kGeographic; }
  bool IsProjected() const { return kind() == Kind::kProjected; }

  /// As a .prj file spells it: "GCS_WGS_1984", "NAD_1983_UTM_Zone_16N".
  const std::string& name() const;
  /// The code of the registry's system that this one certainly is; 0 when there is none.
  int factoryCode() const;
  /// A text from which FromWkt makes the same system again. Empty for the unknown system.
  const std::string& wkt() const;

  /// The system itself when geographic, its base when projected, null when unknown.
  SpatialReferencePtr GeographicSystem() const;
  /// Throws kProjection for the unknown system.
  Spheroid spheroid() const;
  /// The linear unit. Throws kProjection unless the system is projected.
  double MetersPerUnit() const;
  /// The angular unit: exactly 1 for degrees. Throws kProjection unless the system is geographic.
  double DegreesPerUnit() const;

  /// True when equal coordinates mean the same place in both, whatever their names and domains.
  bool IsSameSystem(const SpatialReference& other) const;

  /// None until one is given.
  const std::optional<XYDomain>& domain() const;
  SpatialReferencePtr WithDomain(const XYDomain& domain) const;
  /// With a domain that holds the whole earth, to a tenth of a millimetre.
  SpatialReferencePtr WithDefaultDomain() const;
  /// True when both have the same resolution; without a domain that is the default one.
  bool HasSamePrecision(const SpatialReference& other) const;

  struct Definition;  ///< Private to this room.
  explicit SpatialReference(std::shared_ptr<const Definition> definition,
                            std::optional<XYDomain> domain = std::nullopt);
  const Definition& definition() const { return *definition_; }

 private:
  std::shared_ptr<const Definition> definition_;
  std::optional<XYDomain> domain_;
};

/// The system's name; "Unknown" for none.
std::string NameOf(const SpatialReferencePtr& system);
/// True for a geographic or a projected system.
bool IsKnown(const SpatialReferencePtr& system);
bool IsGeographic(const SpatialReferencePtr& system);

/// True when coordinates of the two mean the same: by factory code when both have one, otherwise
/// by comparing the systems themselves. None counts as the unknown system.
bool SameCoordinateSystem(const SpatialReferencePtr& a, const SpatialReferencePtr& b);

}  // namespace vantorel
