/*
 * Settles where a new feature class is to stand, clears the name there and passes the content to
 * one of three creators. A request with both a path and a name becomes a Destination directly;
 * otherwise the save dialog supplies one. MakeRoom then asks before it deletes a class of that
 * name, and a refusal leads back to the dialog. What the helpers throw on the way ends at the trap
 * in CreateGeneralFeatureClass.
 */
#include "util/FeatureClassCreation.h"

#include <map>

#include "platform/forms/Dialogs.h"
#include "platform/os/Text.h"
#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"
#include "util/PathNames.h"

namespace vantorel {
namespace {

/// Where a new class is to stand.
struct Destination {
  Workspace workspace;
  std::string featureDataset;
  std::string name;
};

/// Throws when the workspace or its feature dataset is not there.
Destination OpenDestination(WorkspaceKind kind, const std::string& workspacePath,
                            const std::string& featureDataset, const std::string& name) {
  // A shapefile request arrives with the closing separator that was added for the caller's sake,
  // so it is taken off again here.
  const Workspace workspace = Workspace::Open(kind, WithoutTrailingSeparator(workspacePath));
  if (!featureDataset.empty() &&
      !workspace.Contains(DatasetType::kFeatureDataset, featureDataset)) {
    throw Error(ErrorNumber::kDataAccess,
                "There is no feature dataset '" + featureDataset + "' in '" + workspacePath + "'.");
  }
  return {workspace, featureDataset, name};
}

std::optional<Destination> AskForDestination(const std::string& title) {
  const auto choice = ShowCatalogSaveDialog({.title = title, .buttonCaption = "Enter"});
  if (!choice) return std::nullopt;
  const std::optional<WorkspaceKind> kind = KindOfCategory(choice->category);
  // The message ends the whole request: the empty result stops the caller's loop, and the dialog
  // is not shown a second time.
  if (!kind) {
    MsgBox("Unexpected Feature Class Type (" + choice->category +
           ")!  Need to write new code for this...");
    return std::nullopt;
  }
  return OpenDestination(*kind, choice->workspacePath, choice->featureDataset, choice->name);
}

/// Completes a shapefile's folder and name in `result` on the way.
std::optional<Destination> RequestedDestination(const FeatureClassRequest& request,
                                                CreatedFeatureClass& result) {
  // The changes go into `result` and the destination is opened from there, so the caller gets back
  // the same folder and name that are used.
  if (request.kind == WorkspaceKind::kShapefileFolder) {
    result.name = SetExtension(result.name, "shp");
    result.workspacePath = WithTrailingSeparator(result.workspacePath);
  } else if (request.kind != WorkspaceKind::kFileGeodatabase &&
             request.kind != WorkspaceKind::kPersonalGeodatabase) {
    MsgBox(
        "PROBLEM:  This function can only create shapefiles, file geodatabase feature classes, or "
        "\r\npersonal geodatabase feature classes.  Bailing out...",
        "Invalid Output Type:");
    return std::nullopt;
  }
  return OpenDestination(request.kind, result.workspacePath, request.featureDataset, result.name);
}

/// The user is asked about the very class that would be deleted. It may be spelled in another case
/// than the new one, and stand in another feature dataset.
std::string NameOfClassInTheWay(const Workspace& workspace, const std::string& name) {
  const std::optional<DatasetName> found = workspace.Find(DatasetType::kFeatureClass, name);
  if (!found) return name;
  if (!found->featureDataset.empty()) return found->featureDataset + ":" + found->name;
  // A name that differs in more than case is taken for a shapefile found without its extension:
  // when "roads.shp" is wanted and "Roads" is found, the user reads "Roads.shp".
  return EqualsNoCase(found->name, name) ? found->name : found->name + ".shp";
}

/// False when the user wants to keep a class that has the name.
bool MakeRoom(const Workspace& workspace, const std::string& name) {
  // Looks again after each deletion, so the answer is true only once the check reports nothing
  // more under the name.
  while (CheckIfFeatureClassExists(workspace, name)) {
    const MsgBoxResult answer =
        MsgBox("The Feature Class '" + NameOfClassInTheWay(workspace, name) +
                   "' already exists!  Do you wish to overwrite it?",
               "Feature Class Already Exists:", MsgBoxButtons::kYesNo);
    if (answer != MsgBoxResult::kYes) return false;
    workspace.DeleteFeatureClass(name);
  }
  return true;
}

FeatureClassPtr CreateAt(const Destination& destination, const FeatureClassContent& content) {
  const auto& [workspace, featureDataset, name] = destination;
  // The dataset has to be tested first, or a class meant for one would be created at the top of
  // its geodatabase.
  if (!featureDataset.empty()) {
    return CreateDatasetFeatureClass({workspace, featureDataset}, name, content);
  }
  if (workspace.IsFileSystem()) return CreateShapefileFeatureClass(workspace.path(), name, content);
  return CreateGDBFeatureClass(workspace, name, content);
}

}  // namespace

std::optional<WorkspaceKind> KindOfCategory(const std::string& category) {
  // Built once, on the first call. The look-up is exact, case included, and a dataset or raster
  // catalog counts as the geodatabase around it.
  static const std::map<std::string, WorkspaceKind> kKinds = {
      {"Shapefile", WorkspaceKind::kShapefileFolder},
      {"Folder", WorkspaceKind::kShapefileFolder},
      {"File Geodatabase", WorkspaceKind::kFileGeodatabase},
      {"File Geodatabase Feature Class", WorkspaceKind::kFileGeodatabase},
      {"File Geodatabase Feature Dataset", WorkspaceKind::kFileGeodatabase},
      {"File Geodatabase Raster Catalog", WorkspaceKind::kFileGeodatabase},
      {"Personal Geodatabase", WorkspaceKind::kPersonalGeodatabase},
      {"Personal Geodatabase Feature Class", WorkspaceKind::kPersonalGeodatabase},
      {"Personal Geodatabase Feature Dataset", WorkspaceKind::kPersonalGeodatabase},
      {"Personal Geodatabase Raster Catalog", WorkspaceKind::kPersonalGeodatabase},
  };
  const auto found = kKinds.find(category);
  return found == kKinds.end() ? std::nullopt : std::optional(found->second);
}

CreatedFeatureClass CreateGeneralFeatureClass(const FeatureClassRequest& request) {
  // Stands outside the trap, so that path and name still reach the caller when an error leaves the
  // class null.
  CreatedFeatureClass result{.workspacePath = request.workspacePath, .name = request.name};
  Trap(kGeneralOperationsModule, "CreateGeneralFeatureClass", [&] {
    const bool complete = !request.workspacePath.empty() && !request.name.empty();
    std::optional<Destination> destination =
        complete ? RequestedDestination(request, result) : AskForDestination(request.dialogTitle);
    // Each refusal asks for a new place, which has to pass MakeRoom as well. A cancelled dialog
    // empties `destination` and so ends the loop. Kind and feature dataset then come from the
    // user's choice, no longer from the request.
    while (destination && !MakeRoom(destination->workspace, destination->name)) {
      result.name.clear();
      destination = AskForDestination(request.dialogTitle);
    }
    if (destination) result.featureClass = CreateAt(*destination, request.content);
  });
  return result;
}

bool CheckIfFeatureClassExists(const Workspace& workspace, const std::string& name) {
  try {
    // A table counts too, because tables and feature classes of a geodatabase share one set of
    // names.
    return workspace.Contains(DatasetType::kFeatureClass, name) ||
           workspace.Contains(DatasetType::kTable, name);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vantorel
