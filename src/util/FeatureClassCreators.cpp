// The three creators, one for each place where a class can stand.

#include <algorithm>
#include <cmath>

#include "platform/forms/Dialogs.h"
#include "util/ErrorHandling.h"
#include "util/FeatureClassCreation.h"
#include "util/ModuleNames.h"
#include "util/NameRules.h"
#include "util/PathNames.h"
#include "util/SpatialReferences.h"

namespace vantorel {
namespace {

constexpr char kObjectIdName[] = "Object_ID";
constexpr std::string_view kShapefileExtension = ".shp";

struct FeatureKind {
  std::string classIdentifier;
  GeometryType geometryType;
};

/// None for a kind of feature that cannot be created.
std::optional<FeatureKind> SettleFeatureKind(const GeodatabaseOptions& options, GeometryType type) {
  // A class identifier from the caller settles the matter: the feature type is not looked at, and
  // the geometry type stays as asked.
  if (options.classIdentifier) return {{*options.classIdentifier, type}};
  // Simple junctions become points and both kinds of edge become polylines, whatever geometry was
  // asked for. A simple feature changes only kLine, and a complex junction keeps the caller's
  // type.
  switch (options.featureType) {
    case FeatureType::kSimple:
      return {{"esriGeoDatabase.Feature",
               type == GeometryType::kLine ? GeometryType::kPolyline : type}};
    case FeatureType::kSimpleJunction:
      return {{"esriGeoDatabase.SimpleJunctionFeature", GeometryType::kPoint}};
    case FeatureType::kSimpleEdge:
      return {{"esriGeoDatabase.SimpleEdgeFeature", GeometryType::kPolyline}};
    case FeatureType::kComplexJunction: return {{"esriGeoDatabase.ComplexJunctionFeature", type}};
    case FeatureType::kComplexEdge:
      return {{"esriGeoDatabase.ComplexEdgeFeature", GeometryType::kPolyline}};
    case FeatureType::kAnnotation: return std::nullopt;
  }
  // Reached only by a number cast to FeatureType that is none of its enumerators, since each case
  // above returns.
  return {{"", type}};
}

Field ShapeField(const GeometryDefinition& geometry, const std::string& alias = {}) {
  return {.name = "Shape", .alias = alias, .type = FieldType::kGeometry, .geometry = geometry};
}

Fields Concatenated(Fields leading, const Fields& following) {
  // `leading` is the function's own copy, so the caller's list is left alone. The order here is
  // the order handed over for the new class.
  leading.insert(leading.end(), following.begin(), following.end());
  return leading;
}

/// What a class at the top of a geodatabase and one in a feature dataset differ in.
struct GeodatabaseLayout {
  // Empty for a class at the top of the geodatabase.
  std::string featureDataset;
  GeometryDefinition geometry;
  std::string objectIdName;
};

FeatureClassPtr CreateInGeodatabase(const Workspace& workspace, const std::string& name,
                                    const Fields& fields, const GeodatabaseOptions& options,
                                    GeodatabaseLayout layout) {
  const std::optional<FeatureKind> kind = SettleFeatureKind(options, layout.geometry.type);
  // Gives null without a message or a log entry, unlike an error, which the creators' traps would
  // record.
  if (name.empty() || !kind) return nullptr;
  // Has to come before the shape field is built, because that field takes a copy of the
  // definition. A simple edge requested with points thus gets a polyline field.
  layout.geometry.type = kind->geometryType;
  const Field objectId{
      .name = layout.objectIdName, .alias = "object identifier", .type = FieldType::kOID};
  return workspace.CreateFeatureClass(
      {.name = name,
       .fields = Concatenated({ShapeField(layout.geometry, "geometry"), objectId}, fields),
       .featureDataset = layout.featureDataset,
       .classIdentifier = kind->classIdentifier,
       .configurationKeyword = options.configurationKeyword});
}

SpatialReferencePtr WithSomeDomain(const SpatialReferencePtr& system) {
  // A null reference passes through as it is, and so does one that has a domain already.
  return !system || SpatialReferenceHasDomain(system) ? system : system->WithDefaultDomain();
}

Fields ShapefileFields(const FeatureClassContent& content) {
  Fields leading = {ShapeField({content.geometryType, content.spatialReference})};
  if (content.addUniqueId) {
    const auto limit = static_cast<size_t>(FieldNameLimit::kDbase);
    // Only the caller's fields can clash with this name. The length limit is that of the dBASE
    // table in which a shapefile keeps its attributes.
    leading.push_back(
        {.name = NumberedWithinLimit("Unique_ID", limit, 2, FieldNames(content.fields)),
         .type = FieldType::kInteger,
         .precision = 8});
  }
  return Concatenated(std::move(leading), content.fields);
}

}  // namespace

double FeatureClassContent::GridSize() const {
  constexpr double kDefaultSize = 100;
  constexpr double kFeaturesPerCell = 200;
  // Has to come first: a count of 0 would give 0 cells and a division by zero below.
  if (expectedCount <= 0 || extent.IsEmpty()) return kDefaultSize;
  const double cells = static_cast<double>(expectedCount) / kFeaturesPerCell;
  // The side of a square cell. 800 features need 4 cells; on 900 by 400 that is the root of 360000
  // / 4, so 300. On a strip of 1600 by 50 the root is about 141, and the shorter side cuts it to
  // 50.
  const double size = std::sqrt(extent.Width() * extent.Height() / cells);
  return std::min({size, extent.Width(), extent.Height()});
}

FeatureClassPtr CreateGDBFeatureClass(const Workspace& workspace, const std::string& name,
                                      const FeatureClassContent& content,
                                      const GeodatabaseOptions& options) {
  return Trap(kGeneralOperationsModule, "CreateGDBFeatureClass", [&] {
    // "Object_ID" has nine characters, which leaves two for a number.
    constexpr size_t kLongestObjectIdName = 11;
    const GeometryDefinition geometry{.type = content.geometryType,
                                      .spatialReference = WithSomeDomain(content.spatialReference),
                                      .gridSize = content.GridSize()};
    const std::string objectIdName =
        NumberedWithinLimit(kObjectIdName, kLongestObjectIdName, 2, FieldNames(content.fields));
    return CreateInGeodatabase(workspace, name, content.fields, options,
                               {.geometry = geometry, .objectIdName = objectIdName});
  });
}

FeatureClassPtr CreateDatasetFeatureClass(const FeatureDataset& dataset, const std::string& name,
                                          const FeatureClassContent& content,
                                          const GeodatabaseOptions& options) {
  return Trap(kGeneralOperationsModule, "CreateDatasetFeatureClass", [&] {
    // No spatial reference is set, as the dataset supplies it. The grid size is fixed here, so the
    // content's extent and expected count play no part.
    const GeometryDefinition geometry{
        .type = content.geometryType, .gridSize = 10, .averagePointCount = 2};
    return CreateInGeodatabase(dataset.workspace, name, content.fields, options,
                               {dataset.name, geometry, kObjectIdName});
  });
}

FeatureClassPtr CreateShapefileFeatureClass(const std::string& folder, const std::string& name,
                                            const FeatureClassContent& content) {
  // The return type is spelled out because the two returns, a null pointer constant and a class
  // pointer, would not deduce to one type.
  return Trap(kGeneralOperationsModule, "CreateShapefileFeatureClass", [&]() -> FeatureClassPtr {
    // A folder may itself have a name ending in ".shp", and is then used as it stands. The ending
    // is compared with its case.
    const bool namesShapefile = folder.ends_with(kShapefileExtension) && !IsDirectory(folder);
    const std::string path = namesShapefile ? ReturnDir(folder) : folder;
    // Tested before the workspace is opened, so that a wrong folder brings the user a message and
    // not just a log entry.
    if (!ExistFileDir(path)) {
      MsgBox("Unable to create Feature Class:\r\n" + path + " is not a valid workspace...",
             "Failed to Create Feature Class:");
      return nullptr;
    }
    return Workspace::Open(WorkspaceKind::kShapefileFolder, path)
        .CreateFeatureClass({.name = name, .fields = ShapefileFields(content)});
  });
}

}  // namespace vantorel
