#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Workspace.h"
#include "platform/data/storage/StoredClass.h"

namespace vantorel {

/// How one kind of workspace is stored. Names arrive checked, and spelled as they are stored.
class Format {
 public:
  virtual ~Format() = default;

  virtual std::vector<DatasetName> List(const std::string& path) const = 0;
  /// The caller has it read its description.
  virtual std::shared_ptr<StoredClass> Open(const Workspace& workspace,
                                            const std::string& name) const = 0;
  virtual void Create(const Workspace& workspace,
                      const FeatureClassDefinition& definition) const = 0;
  virtual void Delete(const Workspace& workspace, const std::string& name) const = 0;
};

const Format& ShapefileFormat();
const Format& FileGeodatabaseFormat();
const Format& PersonalGeodatabaseFormat();

}  // namespace vantorel
