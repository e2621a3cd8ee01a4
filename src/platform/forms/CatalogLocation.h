#pragma once

// The places in which the user browses for data.

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Workspace.h"

namespace vantorel {

struct CatalogEntry {
  enum class Kind { kFolder, kGeodatabase, kFeatureDataset, kFeatureClass };

  Kind kind;
  std::string name;  ///< A shapefile's has its extension.
};

/// A folder, a geodatabase or a feature dataset: somewhere to keep feature classes.
struct CatalogLocation {
  WorkspaceKind kind = WorkspaceKind::kShapefileFolder;
  std::string workspacePath;
  std::string featureDataset;

  /// None when the path is no such place. Throws for a geodatabase that cannot be read.
  static std::optional<CatalogLocation> At(const std::string& path);
  /// The last readable place on the path.
  static CatalogLocation Nearest(const std::string& path);

  std::string Path() const;
  std::string Category() const;
  /// Places before feature classes, each by name.
  std::vector<CatalogEntry> Entries() const;
};

}  // namespace vantorel
