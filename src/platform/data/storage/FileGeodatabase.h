/*
 * Declares a feature class that keeps no members of its own: the base class holds workspace and
 * name, Open supplies the GDAL layer on demand, and Refine corrects the description read from it.
 */
#pragma once

#include "platform/data/storage/StoredClass.h"

namespace vantorel {

/// A feature class of a file geodatabase. Every change is a GeodatabaseEdit.
class GeodatabaseClass final : public StoredClass {
 public:
  GeodatabaseClass(const Workspace& workspace, const std::string& name)
      : StoredClass(workspace, name) {}

  // Joins the geodatabase's folder and the class's name; WriteMetadata also passes it on as the
  // subject of errors.
  std::string Path() const override { return workspace().path() + "/" + browseName(); }
  bool CanEdit() const override;
  void AddFields(const Fields& fields) override;
  std::unique_ptr<InsertCursor> Insert(const std::vector<int>& fields) override;
  std::unique_ptr<UpdateCursor> Update(const std::vector<int>& fields) override;

  std::string ReadMetadata() const override;
  void WriteMetadata(const std::string& xml) override;

 private:
  OpenLayer Open() const override;
  void Refine(Description& description) const override;
};

}  // namespace vantorel
