#pragma once

// New, empty feature classes: fixed leading fields, then the caller's. Each creator returns null
// after a message to the user or a logged error.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/FeatureClass.h"

namespace vantorel {

// Of the Double fields that the tools give a shapefile.
inline constexpr int kShapefileDoublePrecision = 12;
inline constexpr int kShapefileDoubleScale = 6;

using OutputWorkspaceKind = WorkspaceKind;

/// What a new class is to hold.
struct FeatureClassContent {
  GeometryType geometryType = GeometryType::kPoint;
  /// A class in a feature dataset takes that of the dataset instead.
  SpatialReferencePtr spatialReference;
  Fields fields;
  bool addUniqueId = false;  ///< Gives a shapefile a "Unique_ID" field.
  // A geodatabase sizes its spatial index from these two, when it is given both.
  Envelope extent;
  std::int64_t expectedCount = 0;  ///< 0 or less for no count.

  /// The cell size of that index: room for 200 features, but no more than the extent's sides.
  double GridSize() const;
};

struct FeatureClassRequest {
  /// With either of these two empty, the user chooses in the save dialog.
  std::string workspacePath;
  std::string name;
  OutputWorkspaceKind kind = OutputWorkspaceKind::kShapefileFolder;
  std::string featureDataset;  ///< Empty for the top of the workspace.
  std::string dialogTitle;
  FeatureClassContent content;
};

struct CreatedFeatureClass {
  FeatureClassPtr featureClass;  ///< Null when none was created.
  /// The request's; a shapefile's folder has gained a closing separator.
  std::string workspacePath;
  /// The request's; a shapefile's has gained ".shp". Empty when the user declined to overwrite: a
  /// name from the save dialog is not handed back.
  std::string name;
};

/// The kind of workspace at a location of the catalog dialog, by its category; none for a table
/// and for what cannot hold feature classes.
std::optional<WorkspaceKind> KindOfCategory(const std::string& category);

/// Creates the class where the request says, or where the user chooses. It asks before it replaces
/// a class, and a No leads to the save dialog. Cancelling that gives no class and no message.
CreatedFeatureClass CreateGeneralFeatureClass(const FeatureClassRequest& request);

/// True when a feature class or a table has that name. False, and no log, after an error.
bool CheckIfFeatureClassExists(const Workspace& workspace, const std::string& name);

enum class FeatureType {
  kSimple = 1,
  kSimpleJunction = 7,
  kSimpleEdge = 8,
  kComplexJunction = 9,
  kComplexEdge = 10,
  kAnnotation = 11,
};

struct GeodatabaseOptions {
  FeatureType featureType = FeatureType::kSimple;
  /// None: the feature type's own, which may also force the geometry type. Annotation has none of
  /// its own, and then no class is created.
  std::optional<std::string> classIdentifier;
  std::string configurationKeyword;
};

/// Leads with "Shape" and "Object_ID", which is numbered when the caller has a field of that name
/// in any case. A spatial reference without a domain is given the default one. Null for an empty
/// name.
FeatureClassPtr CreateGDBFeatureClass(const Workspace& workspace, const std::string& name,
                                      const FeatureClassContent& content,
                                      const GeodatabaseOptions& options = {});
/// Leads with "Shape" and "Object_ID". Null for an empty name.
FeatureClassPtr CreateDatasetFeatureClass(const FeatureDataset& dataset, const std::string& name,
                                          const FeatureClassContent& content,
                                          const GeodatabaseOptions& options = {});
/// `folder` may be the path of a shapefile in that folder, and `name` may carry ".shp".
FeatureClassPtr CreateShapefileFeatureClass(const std::string& folder, const std::string& name,
                                            const FeatureClassContent& content);

}  // namespace vantorel
