#pragma once

#include <optional>
#include <string>

#include "framework/ToolContext.h"
#include "platform/data/Workspace.h"

namespace vantorel {

/// Where a new feature class of plots is to be created.
struct OutputLocation {
  std::string strOutputWorkspacePath;
  std::string strOutputName;
  WorkspaceKind lngOutputKind = WorkspaceKind::kShapefileFolder;
  bool booOutputInFeatureDataset = false;
  std::string strOutputFeatDatasetName;

  std::string Path() const;
};

/// A free name in the workspace that took the last new output. When that is gone or cannot be
/// opened, a shapefile beside the map document.
OutputLocation ProposeOutputLocation(const ToolContext& context);

/// Asks the user, starting at `path` with the name of `last`. None when the user cancels.
std::optional<OutputLocation> BrowseForOutputLocation(const std::string& path,
                                                      const OutputLocation& last);

}  // namespace vantorel
