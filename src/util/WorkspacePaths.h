#pragma once

#include <optional>
#include <string>

#include "platform/data/Workspace.h"

namespace vantorel {

/// What the path of a feature class, existing or to come, leads to.
struct WorkspaceData {
  /// False when the workspace is there but cannot be read; `errorText` then says why.
  bool succeeded = false;
  std::optional<Workspace> workspace;  ///< Present when it exists, is of a known type and opens.
  bool workspaceExists = false;
  std::string workspacePath;  ///< Without a closing separator; absolute once it is opened.
  std::string className;      ///< As typed; empty when the workspace does not exist.
  bool classExists = false;
  bool knownType = true;  ///< False for a file that is no geodatabase.
  std::string errorText;
};

/// Splits "workspace/class" and opens the workspace. A relative path starts at the working folder,
/// and a bare name has no workspace. A shapefile exists when the one that would be created under
/// that name stands in that very folder, in any case.
WorkspaceData ConvertFClassPathToWSData(const std::string& path);

}  // namespace vantorel
