/*
 * Looks up a feature class path and notes in one WorkspaceData how far it got. Each step, from
 * finding the folder to opening the workspace to looking for the class, runs only when the one
 * before it succeeded. A lookup that stops early still counts as succeeded; only an exception does
 * not.
 */
#include "util/WorkspacePaths.h"

#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"
#include "util/PathNames.h"

namespace vantorel {
namespace {

bool HoldsClass(const Workspace& workspace, const std::string& name) {
  if (name.empty()) return false;
  return workspace.Contains(DatasetType::kFeatureClass,
                            workspace.IsFileSystem() ? SetExtension(name, "shp") : name);
}

void OpenWorkspace(WorkspaceData& data) {
  const WorkspaceKind kind = WorkspaceKindOfPath(data.workspacePath);
  // A path taken for a shapefile folder must really be a directory; a plain file there is no
  // workspace.
  data.knownType = kind != WorkspaceKind::kShapefileFolder || IsDirectory(data.workspacePath);
  if (!data.knownType) return;
  data.workspace = Workspace::Open(kind, data.workspacePath);
  data.workspacePath = data.workspace->path();
  data.classExists = HoldsClass(*data.workspace, data.className);
}

}  // namespace

WorkspaceData ConvertFClassPathToWSData(const std::string& path) {
  WorkspaceData data;
  try {
    data.workspacePath = WithoutTrailingSeparator(ReturnDir(path));
    data.workspaceExists = ExistFileDir(data.workspacePath);
    if (data.workspaceExists) {
      data.className = ReturnFilename(path);
      OpenWorkspace(data);
    }
    data.succeeded = true;
  } catch (...) {
    data.errorText =
        HandleError(true, {"ConvertFClassPathToWSData", kGeneralOperationsModule}).description();
  }
  return data;
}

}  // namespace vantorel
