/*
 * Works out where a new class of plots goes, either as a proposal from the saved settings or as
 * the user's choice in a catalog dialog. The proposal looks for a free name in the stored
 * workspace and falls back to a shapefile beside the map document. The dialog is shown again until
 * a usable category is picked or the user gives up. Both ways end in the same OutputLocation,
 * whose parts Path() joins into one string.
 */
#include "plotlayout/OutputLocation.h"

#include <string_view>

#include "platform/forms/Dialogs.h"
#include "util/FeatureClassCreation.h"
#include "util/NameRules.h"
#include "util/aml_func_mod.h"

namespace vantorel {
namespace {

constexpr char kDefaultClassName[] = "Plots";
constexpr char kDefaultShapefileName[] = "Plots.shp";

OutputLocation FreeShapefile(const std::string& folder, const std::string& name) {
  const std::string path = MakeUniqueShapeFilename(WithTrailingSeparator(folder) + name);
  // Path and name are taken from the finished path, not from the arguments, so that a name changed
  // to make it free is kept. The other members keep their defaults: a shapefile folder and no
  // feature dataset.
  return {WithoutTrailingSeparator(ReturnDir(path)), ReturnFilename(path)};
}

/// None when the stored path is no such geodatabase. That is no error: the waypoint converter
/// stores its folder in the same setting, and leaves the type as it was.
std::optional<OutputLocation> FreeGeodatabaseClass(WorkspaceKind kind,
                                                   const clsExtension& settings) {
  const std::string path = WithoutTrailingSeparator(settings.DirectoryPath);
  try {
    // Opening the workspace and finding a free name share one handler, so an Error from either
    // gives None.
    const Workspace workspace = Workspace::Open(kind, path);
    return OutputLocation{path, MakeUniqueGDBFeatureClassName(workspace, kDefaultClassName), kind,
                          settings.IsFeatureDataset, settings.FeatDatasetName};
  } catch (const Error&) {
    return std::nullopt;
  }
}

/// A table stands for the workspace that it lies in.
std::optional<WorkspaceKind> KindOfLocation(const std::string& category) {
  if (category == "dBASE Table") return WorkspaceKind::kShapefileFolder;
  if (category == "File Geodatabase Table") return WorkspaceKind::kFileGeodatabase;
  if (category == "Personal Geodatabase Table") return WorkspaceKind::kPersonalGeodatabase;
  return KindOfCategory(category);
}

bool UserWantsAnotherLocation(const std::string& category) {
  return MsgBox("Unexpected Feature Class Type (" + category +
                    ")!\r\n"
                    "This function will only create shapefiles or feature classes in \r\n"
                    "File or Personal GeoDatabases.  Please click 'OK' to select a \r\n"
                    "new Feature Class Name, or 'Cancel' to bail out.",
                "Invalid Feature Class Type:", MsgBoxButtons::kOkCancel) == MsgBoxResult::kOk;
}

std::string GeodatabaseClassName(std::string_view typed) {
  // "Plots.shp" becomes "Plots" here. Otherwise the dot and the ending would reach ReplaceBadChars
  // as part of the class name.
  constexpr std::string_view kShapefileEnding = ".shp";
  if (typed.ends_with(kShapefileEnding)) typed.remove_suffix(kShapefileEnding.size());
  return ReplaceBadChars(typed, {.needLeadingLetter = true});
}

OutputLocation ChosenLocation(const CatalogChoice& choice, WorkspaceKind kind) {
  // A shapefile keeps the name as chosen, while a geodatabase name is cleaned first. The dataset
  // flag is derived from the dataset name, so the two agree.
  const bool inFolder = kind == WorkspaceKind::kShapefileFolder;
  return {choice.workspacePath, inFolder ? choice.name : GeodatabaseClassName(choice.name), kind,
          !choice.featureDataset.empty(), choice.featureDataset};
}

}  // namespace

std::string OutputLocation::Path() const {
  // With workspace C:\Data.gdb, dataset Forest and name Plots this gives C:\Data.gdb\Forest\Plots;
  // without a dataset, C:\Data.gdb\Plots.
  std::string parent = WithTrailingSeparator(strOutputWorkspacePath);
  if (booOutputInFeatureDataset) parent += WithTrailingSeparator(strOutputFeatDatasetName);
  return parent + strOutputName;
}

OutputLocation ProposeOutputLocation(const ToolContext& context) {
  const clsExtension& settings = context.extension;
  const std::string& type = settings.DirectoryType;
  const std::string documentFolder =
      ReturnDir(GetFullFileString(GetMxDocPath(context.application)));

  if (type == kFileGeodatabaseType) {
    if (!ExistFileDir(settings.DirectoryPath)) {
      return FreeShapefile(documentFolder, kDefaultClassName);
    }
    // A path that exists but cannot be opened gives None, and control then drops past the whole
    // chain to the last return.
    if (auto location = FreeGeodatabaseClass(WorkspaceKind::kFileGeodatabase, settings)) {
      return *location;
    }
  } else if ((type == kShapefileType || type.empty()) && IsDirectory(settings.DirectoryPath)) {
    return FreeShapefile(settings.DirectoryPath, kDefaultShapefileName);
  }
  // Also for a personal geodatabase, in which no class can be created.
  return FreeShapefile(documentFolder, kDefaultShapefileName);
}

std::optional<OutputLocation> BrowseForOutputLocation(const std::string& path,
                                                      const OutputLocation& last) {
  // A starting path in a shapefile folder is made unique first; a geodatabase path is passed as it
  // stands. The options are built once, so every new round starts from the same place and name.
  const bool inFolder = last.lngOutputKind == WorkspaceKind::kShapefileFolder;
  const CatalogSaveOptions options{
      .title = "Enter the name of your new Feature Class or Shapefile:",
      .startingLocation = inFolder ? MakeUniqueShapeFilename(path) : path,
      .name = last.strOutputName};
  while (const std::optional<CatalogChoice> choice = ShowCatalogSaveDialog(options)) {
    if (const auto kind = KindOfLocation(choice->category)) return ChosenLocation(*choice, *kind);
    if (!UserWantsAnotherLocation(choice->category)) break;
  }
  return std::nullopt;
}

}  // namespace vantorel
