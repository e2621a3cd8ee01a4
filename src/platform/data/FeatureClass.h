#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Cursors.h"
#include "platform/data/Field.h"
#include "platform/data/Workspace.h"

namespace vantorel {

/// A shapefile, or a feature class of a geodatabase. Every failure is a kDataAccess error that
/// names its path, and every change either happens whole or leaves the data as they were.
class FeatureClass : public std::enable_shared_from_this<FeatureClass> {
 public:
  virtual ~FeatureClass() = default;

  const Workspace& workspace() const { return workspace_; }
  /// Without folder, feature dataset or extension.
  const std::string& browseName() const { return name_; }
  /// What OpenFeatureClass takes: "folder/name.shp" or "name.gdb/Class".
  virtual std::string Path() const = 0;

  static constexpr int kIdField = 0;
  static constexpr int kShapeField = 1;
  static constexpr int kFirstAttribute = 2;

  /// The identifier field, the shape field, then the attributes. A field's index is its place
  /// here, and never changes; a reference into the list holds until the class is changed or
  /// reloaded.
  const Fields& fields() const { return description_.fields; }
  /// Without regard to case.
  std::optional<int> FindField(std::string_view name) const;
  /// The same, but throws when there is none.
  int FieldIndex(std::string_view name) const;

  const GeometryDefinition& geometryDefinition() const { return fields()[kShapeField].geometry; }
  GeometryType shapeType() const { return geometryDefinition().type; }
  /// Never null: data that name no system have the unknown one.
  const SpatialReferencePtr& spatialReference() const {
    return geometryDefinition().spatialReference;
  }

  std::int64_t FeatureCount() const { return description_.featureCount; }
  /// Empty for a class without shapes.
  const Envelope& Extent() const { return description_.extent; }
  /// Grows with every change of the features, so that a map knows when to read them again.
  int revision() const { return revision_; }

  virtual std::unique_ptr<SearchCursor> Search(const Query& query = {}) const = 0;

  /// Reads the fields, the count and the extent again as they are stored now, which another
  /// program may have changed. Throws when the data can no longer be read, and the class then
  /// stays as it was.
  virtual void Reload() = 0;

  /// False for write-protected data and for a personal geodatabase.
  virtual bool CanEdit() const = 0;
  /// Appends attribute fields, null in every feature, in one pass over the class. A name that is
  /// taken or that the format cannot store is refused. A shapefile lowers a length above 254.
  virtual void AddFields(const Fields& fields) = 0;
  /// The same for one. Returns its index.
  int AddField(const Field& field);
  /// For a class of points. `fields` are the indexes of the attributes that will be written.
  virtual std::unique_ptr<InsertCursor> Insert(const std::vector<int>& fields) = 0;
  virtual std::unique_ptr<UpdateCursor> Update(const std::vector<int>& fields) = 0;

  /// The stored metadata document, byte for byte; empty when there is none.
  virtual std::string ReadMetadata() const = 0;
  virtual bool CanEditMetadata() const { return CanEdit(); }
  /// `xml` is UTF-8.
  virtual void WriteMetadata(const std::string& xml) = 0;

 protected:
  struct Description {
    Fields fields;
    std::int64_t featureCount = 0;
    Envelope extent;
  };

  FeatureClass(Workspace workspace, std::string name)
      : workspace_(std::move(workspace)), name_(std::move(name)) {}

  void SetDescription(Description description);

 private:
  Workspace workspace_;
  std::string name_;
  Description description_;
  int revision_ = 0;
};

}  // namespace vantorel
