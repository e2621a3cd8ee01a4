#pragma once

#include "platform/data/storage/ShapefileParts.h"
#include "platform/data/storage/StoredClass.h"

namespace vantorel {

class Shapefile final : public StoredClass {
 public:
  Shapefile(const Workspace& workspace, const std::string& name)
      : StoredClass(workspace, name), parts_(workspace.path(), name) {}

  const ShapefileParts& parts() const { return parts_; }

  std::string Path() const override { return parts_[".shp"]; }
  bool CanEdit() const override;
  void AddFields(const Fields& fields) override;
  std::unique_ptr<InsertCursor> Insert(const std::vector<int>& fields) override;
  std::unique_ptr<UpdateCursor> Update(const std::vector<int>& fields) override;

  std::string ReadMetadata() const override;
  bool CanEditMetadata() const override;
  void WriteMetadata(const std::string& xml) override;

 private:
  OpenLayer Open() const override;
  void Refine(Description& description) const override;

  ShapefileParts parts_;
};

/// The shapes of a .shp file. Throws when the file is shorter than its header says.
OpenLayer OpenShapes(const std::string& path, Access access = Access::kRead);

/// Cuts a .shp file off behind the last shape that its .shx file lists.
void DropUnlistedShapes(const std::string& shapesPath, const std::string& indexPath);

}  // namespace vantorel
