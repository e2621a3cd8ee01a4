#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/Interfaces.h"
#include "platform/geometry/GeoTransformation.h"

namespace vantorel {

class frmPlotLayout;
struct PlotLayoutParameters;
struct StandTransferParameters;
struct WaypointParameters;

inline constexpr char kExtensionProgId[] = "Vantorel.clsExtension";
inline constexpr char kSelPointToolProgId[] = "Vantorel.clsSelPointTool";

// The values of clsExtension::DirectoryType.
inline constexpr char kShapefileType[] = "Shapefile";
inline constexpr char kFileGeodatabaseType[] = "File Geodatabase";
inline constexpr char kPersonalGeodatabaseType[] = "Personal Geodatabase";

/// What a stored spacing or ratio counts for: its size, and 1 in place of 0.
double PositiveOrOne(double stored);

/// Everything that the tools share between calls. Each property is a plain stored value.
class clsExtension : public IExtension, public IPersistVariant {
 public:
  std::string Name() const override;
  void Startup() override;
  void Shutdown() override;

  std::string ID() const override;
  void Load(VariantStream& stream) override;
  void Save(VariantStream& stream) const override;

  // Kept in the map document, in this order. An index is a position in one of the plot layout
  // dialog's lists, -1 for none.
  std::string StandIDHistory;
  std::string XSpacingHistory;
  std::string YSpacingHistory;
  std::string PlotCountHistory;
  std::int32_t SeparationUnitIndex = 0;
  std::int32_t BufferUnitIndex = 0;
  std::int32_t PlotOptionIndex = 0;
  std::int32_t SpacingRatioOptionIndex = 0;
  double GridOrientation = 0;
  double StandBufferDist = 0;
  std::int32_t SavePointsWhere = 0;
  std::int32_t GetStartFromPointFC = 0;
  std::int32_t ForceAnchorPoint = 0;
  std::int32_t AnchorPointOption = 0;
  std::int32_t UserSpacingOption = 0;  ///< Only holds its place in stored documents.
  double XRatio = 0;
  double YRatio = 0;
  double XSpacing = 0;
  double YSpacing = 0;
  std::string DirectoryPath;  ///< Shared by the plot layout and the waypoint converter.
  std::string DirectoryType;
  std::string ExistingIDHistory;
  std::string OrientationHistory;
  bool OrientationFromField = false;

  // Kept only while the program runs.
  bool ShouldContinue = false;  ///< The dialog shown last ended with a validated OK.
  std::shared_ptr<const StandTransferParameters> frmTransferStandIDReturn;
  std::shared_ptr<const WaypointParameters> frmLayerIDReturn;
  std::shared_ptr<const PlotLayoutParameters> frmPlotLayoutReturn;
  /// The open dialog, which the anchor point tool writes into.
  std::weak_ptr<frmPlotLayout> PlotLayoutForm;
  bool SelToolEnabled = false;
  bool IsFeatureDataset = false;
  std::string FeatDatasetName;
  bool ChoseToSkipGeoTransformation = false;
  bool SelectedGeoTransformation = false;
  GeoTransformationPtr SpecifiedGeoTransform;
};

}  // namespace vantorel
