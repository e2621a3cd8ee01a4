/*
 * Proposes, browses for and checks the path of the waypoint file. The folder last used lives in
 * the extension's DirectoryPath, which ProposeWaypointFolder fills when it is blank and
 * BrowseForWaypointFile updates after a choice. ConfirmWaypointPath tests the name, then the
 * folder, then whether a file is there, and gives a full path only when nothing stands against it.
 */
#include "waypoints/OutputPath.h"

#include <filesystem>

#include "platform/data/Workspace.h"
#include "platform/os/Text.h"
#include "util/PathNames.h"
#include "util/aml_func_mod.h"

namespace vantorel {
namespace {

constexpr char kWaypointExtension[] = "way";

std::string DocumentFolder(const ToolContext& context) {
  return ReturnDir2(GetMxDocPath(context.application), true);
}

std::nullopt_t Refuse(const std::string& message) {
  MsgBox(message);
  return std::nullopt;
}

std::nullopt_t RefuseAsNoFile(const std::string& path) {
  return Refuse("'" + path + "' is not the name of a file!  Please specify a waypoint file.");
}

/// False for an empty text, for one that ends in a separator, "." or "..", and for a name that is
/// only an extension, which would become a hidden ".way".
bool HasFileName(const std::string& path) {
  const std::string name = ReturnFilename(path);
  const std::string_view stem =
      std::string_view(name).substr(0, name.size() - ExtensionOf(name).size());
  // For ".way" at most a dot is left, and the name is refused; "a.way" leaves the "a".
  return stem.find_first_not_of(". ") != std::string::npos;
}

bool UserWantsToOverwrite(const std::string& path) {
  // Cancel counts as no.
  return MsgBox(
             "The file '" + path + "' already exists.  Do you wish to overwrite the existing file?",
             "File Already Exists:", MsgBoxButtons::kYesNoCancel) == MsgBoxResult::kYes;
}

}  // namespace

std::string ProposeWaypointFolder(const ToolContext& context) {
  // A reference, so that the default set below is kept in the extension.
  std::string& remembered = context.extension.DirectoryPath;
  if (Trim(remembered).empty()) remembered = DocumentFolder(context);

  // The plot layout keeps its workspace in the same setting.
  const std::string last = WithoutTrailingSeparator(Trim(remembered));
  // A workspace that is no folder, such as a geodatabase, gives the folder that holds it.
  const bool isFolder = WorkspaceKindOfPath(last) == WorkspaceKind::kShapefileFolder;
  return isFolder ? WithTrailingSeparator(last) : ReturnDir(last);
}

std::optional<std::string> BrowseForWaypointFile(const ToolContext& context,
                                                 const CommonDialog& dialog,
                                                 const std::string& path) {
  const std::string folder = ReturnDir(path);
  // A typed folder that does not exist gives way to the map document's.
  const std::optional<std::string> chosen =
      dialog.ShowSave({.title = "Save Waypoint File as:",
                       .initialFolder = IsDirectory(folder) ? folder : DocumentFolder(context),
                       .filter = "Trimble Waypoint Files (*.way)|*.way",
                       .defaultExtension = kWaypointExtension});
  if (chosen) context.extension.DirectoryPath = ReturnDir2(*chosen, true);
  return chosen;
}

std::optional<std::string> ConfirmWaypointPath(const std::string& typed) {
  if (!HasFileName(typed)) return RefuseAsNoFile(typed);
  // Set before the tests that follow, so that they and the question about overwriting concern the
  // file that would be written.
  const std::string named = SetExtension(typed, kWaypointExtension);
  const std::string path = std::filesystem::absolute(named);
  // A directory may itself be named like a waypoint file, which the test of the name cannot see.
  if (IsDirectory(path)) return RefuseAsNoFile(path);

  // A name without a folder lies in the working folder, like every other relative path.
  if (const std::string folder = ReturnDir2(path, true); !IsDirectory(folder)) {
    return Refuse("The specified folder '" + folder +
                  "' does not exist!  Please specify a valid workspace.");
  }
  if (ExistFileDir(path) && !UserWantsToOverwrite(path)) return std::nullopt;
  return path;
}

}  // namespace vantorel
