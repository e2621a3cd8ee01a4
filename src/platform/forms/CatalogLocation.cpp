/*
 * Maps paths to the places that hold feature classes, and lists what such a place contains. At
 * first judges a path by its name and by what is on disk; if it is no workspace itself, its parent
 * is opened as a geodatabase and searched for a feature dataset. Nearest climbs with At until it
 * finds a place that can be read. Entries reads the disk or the geodatabase anew on each call, so
 * a location holds no more than a kind and names.
 */
#include "platform/forms/CatalogLocation.h"

#include <QDir>
#include <algorithm>

#include "platform/forms/Toolkit.h"
#include "platform/os/Error.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

using Kind = CatalogEntry::Kind;

// A relative path counts from the process's current directory.
QFileInfo Cleaned(const std::string& path) {
  return QFileInfo(QDir::cleanPath(QDir().absoluteFilePath(ToQt(path))));
}

/// None for what is neither a folder nor a geodatabase.
std::optional<WorkspaceKind> WorkspaceKindOf(const QFileInfo& file) {
  // The name alone suggests the kind; the disk has to confirm it. A folder named like a personal
  // geodatabase is an ordinary folder, and a path where nothing exists has no kind.
  const WorkspaceKind named = WorkspaceKindOfPath(file.filePath().toStdString());
  if (named == WorkspaceKind::kPersonalGeodatabase) {
    if (file.isFile()) return named;
    if (file.isDir()) return WorkspaceKind::kShapefileFolder;
  }
  return file.isDir() ? std::optional(named) : std::nullopt;
}

std::optional<CatalogLocation> FeatureDatasetAt(const QFileInfo& file) {
  const auto kind = WorkspaceKindOf(QFileInfo(file.path()));
  // An ordinary folder has no feature datasets, so there is nothing to open.
  if (!kind || kind == WorkspaceKind::kShapefileFolder) return std::nullopt;
  const Workspace geodatabase = Workspace::Open(*kind, file.path().toStdString());
  for (const DatasetName& dataset : geodatabase.Datasets()) {
    if (dataset.type == DatasetType::kFeatureDataset &&
        EqualsNoCase(dataset.name, file.fileName().toStdString())) {
      // Takes the dataset's stored spelling, not the one in the path, since GeodatabaseEntries
      // later compares names exactly.
      return CatalogLocation{*kind, geodatabase.path(), dataset.name};
    }
  }
  return std::nullopt;
}

std::vector<CatalogEntry> FolderEntries(const std::string& path) {
  std::vector<CatalogEntry> entries;
  for (const QFileInfo& file :
       QDir(ToQt(path)).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    const std::string name = file.fileName().toStdString();
    // Tested before the extension, so a folder whose name ends in .shp is listed as a place.
    // Geodatabases are not opened here, and a damaged one therefore does not spoil the listing.
    // Files of other sorts are left out.
    if (const auto kind = WorkspaceKindOf(file)) {
      entries.push_back(
          {kind == WorkspaceKind::kShapefileFolder ? Kind::kFolder : Kind::kGeodatabase, name});
    } else if (EndsWithNoCase(name, ".shp")) {
      entries.push_back({Kind::kFeatureClass, name});
    }
  }
  return entries;
}

std::vector<CatalogEntry> GeodatabaseEntries(const CatalogLocation& location) {
  std::vector<CatalogEntry> entries;
  for (const DatasetName& dataset :
       Workspace::Open(location.kind, location.workspacePath).Datasets()) {
    if (dataset.type == DatasetType::kTable) continue;
    // At the top of a geodatabase location.featureDataset is empty, which lets through what lies
    // in no feature dataset. Inside one, its own members pass.
    if (dataset.featureDataset != location.featureDataset) continue;
    const bool isClass = dataset.type == DatasetType::kFeatureClass;
    entries.push_back({isClass ? Kind::kFeatureClass : Kind::kFeatureDataset, dataset.name});
  }
  return entries;
}

}  // namespace

std::optional<CatalogLocation> CatalogLocation::At(const std::string& path) {
  const QFileInfo file = Cleaned(path);
  const auto kind = WorkspaceKindOf(file);
  // The path itself is no workspace, but it may go one step into a geodatabase.
  if (!kind) return FeatureDatasetAt(file);
  const std::string cleaned = file.filePath().toStdString();
  if (kind == WorkspaceKind::kShapefileFolder) return CatalogLocation{*kind, cleaned};
  return CatalogLocation{*kind, Workspace::Open(*kind, cleaned).path()};
}

CatalogLocation CatalogLocation::Nearest(const std::string& path) {
  // With only /data present, /data/old/roads is tried first, then /data/old, then /data. The root
  // ends the loop without being tried and is the answer when nothing else was found.
  for (QFileInfo file = Cleaned(path); !file.isRoot(); file = QFileInfo(file.path())) {
    try {
      if (const auto location = At(file.filePath().toStdString())) return *location;
    } catch (const Error&) {
      continue;  // The folder around a damaged geodatabase is still a good place to start.
    }
  }
  return {.workspacePath = QDir::rootPath().toStdString()};
}

std::string CatalogLocation::Path() const {
  // At accepts this form again: a feature dataset is written as if it were a folder inside its
  // geodatabase.
  return featureDataset.empty() ? workspacePath : workspacePath + "/" + featureDataset;
}

std::string CatalogLocation::Category() const {
  if (kind == WorkspaceKind::kShapefileFolder) return "Folder";
  const std::string geodatabase =
      kind == WorkspaceKind::kFileGeodatabase ? "File Geodatabase" : "Personal Geodatabase";
  return featureDataset.empty() ? geodatabase : geodatabase + " Feature Dataset";
}

std::vector<CatalogEntry> CatalogLocation::Entries() const {
  std::vector<CatalogEntry> entries = kind == WorkspaceKind::kShapefileFolder
                                          ? FolderEntries(workspacePath)
                                          : GeodatabaseEntries(*this);
  // The order of the enumerators in Kind is the order on the screen, so a folder "Zoo" precedes a
  // feature class "air". Case does not affect the order of names.
  std::ranges::sort(entries, {}, [](const CatalogEntry& entry) {
    return std::pair(entry.kind, FoldCase(entry.name));
  });
  return entries;
}

}  // namespace vantorel
