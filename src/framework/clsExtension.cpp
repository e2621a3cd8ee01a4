/*
 * Holds the settings that the tools share and moves the lasting ones in and out of a document's
 * stream. Load and Save walk the same table of member pointers, so their orders cannot drift
 * apart. Startup resets an incomplete output location, and Shutdown lets go of what was kept for
 * the running session.
 */
#include "framework/clsExtension.h"

#include <cmath>
#include <tuple>

#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

constexpr char kModule[] = "clsExtension";

/// Position alone identifies a value in a stored document, so this order must never change.
constexpr std::tuple kStoredSettings{
    &clsExtension::StandIDHistory,
    &clsExtension::XSpacingHistory,
    &clsExtension::YSpacingHistory,
    &clsExtension::PlotCountHistory,
    &clsExtension::SeparationUnitIndex,
    &clsExtension::BufferUnitIndex,
    &clsExtension::PlotOptionIndex,
    &clsExtension::SpacingRatioOptionIndex,
    &clsExtension::GridOrientation,
    &clsExtension::StandBufferDist,
    &clsExtension::SavePointsWhere,
    &clsExtension::GetStartFromPointFC,
    &clsExtension::ForceAnchorPoint,
    &clsExtension::AnchorPointOption,
    &clsExtension::UserSpacingOption,
    &clsExtension::XRatio,
    &clsExtension::YRatio,
    &clsExtension::XSpacing,
    &clsExtension::YSpacing,
    &clsExtension::DirectoryPath,
    &clsExtension::DirectoryType,
    &clsExtension::ExistingIDHistory,
    &clsExtension::OrientationHistory,
    &clsExtension::OrientationFromField,
};

// The comma fold visits the entries strictly from first to last. Entries differ in member type, so
// the visitor has to be generic.
void ForEachStoredSetting(auto visit) {
  std::apply([&](auto... setting) { (visit(setting), ...); }, kStoredSettings);
}

}  // namespace

// Both 0 and -0.0 give 1, and -30 gives 30.
double PositiveOrOne(double stored) { return stored == 0 ? 1 : std::abs(stored); }

std::string clsExtension::Name() const { return "VTRL_Waypoint_Converter"; }

void clsExtension::Startup() {
  // Path and type count only as a pair: if either is empty, both are reset along with the feature
  // dataset fields.
  if (!DirectoryType.empty() && !DirectoryPath.empty()) return;
  DirectoryType = kShapefileType;
  DirectoryPath.clear();
  IsFeatureDataset = false;
  FeatDatasetName.clear();
}

void clsExtension::Shutdown() {
  frmLayerIDReturn.reset();
  SpecifiedGeoTransform.reset();
  frmPlotLayoutReturn.reset();
  frmTransferStandIDReturn.reset();
  // A weak pointer, so this forgets the dialog without closing it.
  PlotLayoutForm.reset();
}

std::string clsExtension::ID() const { return kExtensionProgId; }

void clsExtension::Load(VariantStream& stream) {
  Trap(kModule, "IPersistVariant_Load", [&] {
    ForEachStoredSetting([&](auto setting) { stream.Read(this->*setting); });
    // Runs after the whole stream is read. XRatio and YRatio stay as stored, so a 0 can remain in
    // them.
    XSpacing = PositiveOrOne(XSpacing);
    YSpacing = PositiveOrOne(YSpacing);
  });
}

void clsExtension::Save(VariantStream& stream) const {
  Trap(kModule, "IPersistVariant_Save",
       [&] { ForEachStoredSetting([&](auto setting) { stream.Write(this->*setting); }); });
}

}  // namespace vantorel
