#pragma once

// One whole plot layout request, as the dialog hands it to the generator. A code is the position
// of its text in the dialog's list, and map documents store it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/app/Layers.h"
#include "platform/geometry/GeoTransformation.h"

namespace vantorel {

inline constexpr std::array kUnitTexts = {"Chains", "Feet", "Meters"};

/// An attribute field, and its index in the feature class of its layer.
struct ChosenField {
  int index = 0;
  Field field;
};

struct StandParameters {
  FeatureLayerPtr layer;
  ChosenField idField;
  bool doAll = true;  ///< Otherwise the selected stands, or all when none is selected.
};

enum class SpacingRatioOption { kSquare = 0, kOneToTwo = 1, kOneToTwoAndAHalf = 2, kUser = 3 };
inline constexpr std::array kSpacingRatioTexts = {
    "1:1 (Square pattern)", "1:2 (Rectangular pattern)", "1:2.5 (Rectangular pattern)",
    "User-Defined Ratio"};

/// The spacing within a row, to the spacing between rows. Neither is 0; signs count for nothing.
struct SpacingRatioTriple {
  double x = 1;
  double y = 1;
};
/// The ratios of the options before kUser.
inline constexpr std::array<SpacingRatioTriple, 3> kFixedSpacingRatios = {
    {{1, 1}, {1, 2}, {1, 2.5}}};

enum class SpacingMethod { kCount = 0, kCountField = 1, kSpacing = 2, kSpacingFields = 3 };
inline constexpr std::array kSpacingMethodTexts = {
    "Enter # Plots per Polygon", "Read # Plots from Stand Attribute Field",
    "Manually Enter X/Y Point Spacing", "Read X/Y Point Spacing from Attribute Fields"};

struct TypedCount {
  std::int32_t plotCount = 0;
  SpacingRatioOption ratioOption = SpacingRatioOption::kSquare;
  SpacingRatioTriple ratio;
};

struct CountFromField {
  ChosenField countField;
  SpacingRatioOption ratioOption = SpacingRatioOption::kSquare;
  SpacingRatioTriple ratio;
};

/// In plot units, as typed.
struct TypedSpacing {
  double x = 0;
  double y = 0;
};

/// The fields hold plot units.
struct SpacingFromFields {
  ChosenField xField;
  ChosenField yField;
};

/// The index of its case is the SpacingMethod.
using SpacingParameters = std::variant<TypedCount, CountFromField, TypedSpacing, SpacingFromFields>;

/// Compass degrees of any size: one angle for all stands, or the field that holds each one's.
using OrientationParameters = std::variant<double, ChosenField>;

struct BufferParameters {
  double distance = 0;  ///< Inward, whatever its sign; 0 for no buffer.
  std::string units;    ///< One of kUnitTexts. May be empty when the distance is 0.
};

enum class OutputOption { kNew = 0, kExisting = 1 };
inline constexpr std::array kOutputOptionTexts = {"Create New Feature Class or Shapefile",
                                                  "Add to Existing Feature Class or Shapefile"};

/// The class takes the spatial reference of the stands.
struct NewOutput {
  std::string workspacePath;  ///< As ConvertFClassPathToWSData gives it, like the next two.
  std::string className;
  Workspace workspace;
};

struct ExistingOutput {
  FeatureLayerPtr layer;
  ChosenField plotIdField;
  bool startAfterHighest = false;            ///< In place of `firstPlotNumber`.
  std::optional<DatumShift> standTransform;  ///< From the stands' datum to the layer's.
};

/// The index of its case is the OutputOption.
using OutputParameters = std::variant<NewOutput, ExistingOutput>;

enum class AnchorSelectionOption { kClickOnScreen = 0, kFirstPointOfLayer = 1 };
inline constexpr std::array kAnchorOptionTexts = {
    "Select Point by Clicking on Screen", "Use First Selected Point in Point Feature Class"};

/// The point through which the grid of every stand passes.
struct ForcedAnchor {
  FeatureLayerPtr layer;  ///< That the point came from; null for a point clicked on the screen.
  Point point;            ///< With its spatial reference: the layer's, or the map's.
  std::optional<DatumShift> transform;  ///< From the point's datum to the output's.

  AnchorSelectionOption option() const {
    return layer ? AnchorSelectionOption::kFirstPointOfLayer
                 : AnchorSelectionOption::kClickOnScreen;
  }
};

/// None lets each stand's grid pass through its own centroid.
using AnchorParameters = std::optional<ForcedAnchor>;

struct PlotLayoutParameters {
  StandParameters stands;
  std::string plotUnits;  ///< One of kUnitTexts. May be empty when the spacing is searched.
  SpacingParameters spacing;
  OrientationParameters orientation;
  BufferParameters buffer;
  std::int32_t firstPlotNumber = 1;
  OutputParameters output;
  AnchorParameters anchor;
};

}  // namespace vantorel
