#pragma once

#include <fstream>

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

/// Adds points at the end of a .shp file of points and its .shx file, as GDAL would, but holds no
/// more of them than those added since the last flush. The headers count them once it is closed.
class PointShapesAppend {
 public:
  /// Errors speak of `subject`.
  PointShapesAppend(const std::string& shapesPath, const std::string& indexPath,
                    std::string subject);

  std::int64_t count() const { return count_; }

  /// An empty point is stored as a null shape. Throws when the .shp file would pass 4 GB.
  void Add(const Point& point);
  /// Throws when a write has failed, as the next does.
  void Flush();
  void Close();

 private:
  void Check();

  std::string subject_;
  std::fstream shapes_;
  std::fstream index_;
  std::string header_;  ///< Of the .shp file, with the bounds of its shapes.
  int shapeType_ = 0;
  std::uint64_t shapesSize_ = 0;
  std::int64_t count_ = 0;
  std::string waitingShapes_;
  std::string waitingIndex_;
};

/// Cuts a .shp file off behind the last shape that its .shx file lists.
void DropUnlistedShapes(const std::string& shapesPath, const std::string& indexPath);

}  // namespace vantorel
