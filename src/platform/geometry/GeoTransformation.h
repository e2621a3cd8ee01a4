#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry/SpatialReference.h"

namespace vantorel {

/// A predefined transformation between the datums of two geographic systems.
struct GeoTransformation {
  std::string name;  ///< The registry's ESRI name where it has one.
  int code = 0;      ///< EPSG or ESRI; the transformation's identity.
  SpatialReferencePtr from;
  SpatialReferencePtr to;
};
using GeoTransformationPtr = std::shared_ptr<const GeoTransformation>;

enum class TransformDirection { kForward = 0, kReverse = 1 };

/// A transformation (never null) and the way in which it is run.
struct DatumShift {
  GeoTransformationPtr transformation;
  TransformDirection direction = TransformDirection::kForward;
};

/// Where PROJ looks for grids and for its registry, in this order: the grid folder that comes with
/// the program, then the user's and the system's folders (or those of PROJ_DATA). The program's
/// grids therefore win, and grids installed on the system still count.
const std::vector<std::string>& ProjSearchPaths();

/// The registry's predefined transformations between the geographic systems of two factory codes,
/// in either direction and in the order of their codes, each code once. A transformation that the
/// registry runs in several steps counts when it has an ESRI name. Those that are deprecated, or
/// need a grid or method that is not installed, are left out.
std::vector<GeoTransformationPtr> PredefinedTransformations(int factoryCode1, int factoryCode2);

/// The registry's transformation of that code, even one whose grid is missing; null when unknown.
GeoTransformationPtr FindPredefinedTransformation(int code);

/// False when the transformation's grid or method is not installed here.
bool CanRunHere(const GeoTransformation& transformation);

/// The files of the grids that the transformation interpolates in, as found here: it carries no
/// position that lies outside all of them. No files for one that uses no grid. None when nothing
/// bounds it so: a grid is missing, or its ends are not angles from Greenwich.
std::optional<std::vector<std::string>> GridFilesOf(const GeoTransformation& transformation);

/// The transformations in use for a map, or for the whole application, in the order of setting.
class TransformationSet {
 public:
  const std::vector<DatumShift>& pairs() const { return pairs_; }
  bool Find(TransformDirection direction, const GeoTransformation& transformation) const;
  /// Adds the pair unless it is there. It replaces any other between the same two systems that
  /// leads the same way.
  void Set(TransformDirection direction, GeoTransformationPtr transformation);
  /// In both directions.
  void Remove(const GeoTransformation& transformation);

 private:
  std::vector<DatumShift> pairs_;
};

/// The application default set. It lasts while the program runs.
TransformationSet& DefaultTransformationSet();

}  // namespace vantorel
