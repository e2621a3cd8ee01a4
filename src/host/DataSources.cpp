/*
 * Tells a geodatabase, a folder and a single feature class apart by their path, and lists or opens
 * what is there. OpenData builds on the other two: HoldsData decides whether the path is a
 * container, and ListData names the classes to open in it.
 */
#include "host/DataSources.h"

#include <QFileInfo>

#include "host/Messages.h"
#include "platform/os/Error.h"

namespace vantorel::host {
namespace {

using Kind = CatalogEntry::Kind;

bool IsGeodatabase(const std::string& path) {
  return WorkspaceKindOfPath(path) != WorkspaceKind::kShapefileFolder;
}

std::vector<CatalogEntry> ListGeodatabase(const std::string& path) {
  std::vector<CatalogEntry> entries;
  for (const DatasetName& dataset : Workspace::Open(WorkspaceKindOfPath(path), path).Datasets()) {
    if (dataset.type == DatasetType::kFeatureClass) {
      entries.push_back({Kind::kFeatureClass, dataset.name});
    }
  }
  return entries;
}

}  // namespace

bool HoldsData(const std::string& path) {
  return IsGeodatabase(path) || QFileInfo(Qs(path)).isDir();
}

std::vector<CatalogEntry> ListData(const std::string& path) {
  return IsGeodatabase(path) ? ListGeodatabase(path)
                             : CatalogLocation{.workspacePath = path}.Entries();
}

std::vector<FeatureClassPtr> OpenData(const std::string& path) {
  // "/data//" becomes "/data/" and then "/data", so that the joined paths below have one slash.
  // The root "/" stays as it is.
  if (path.size() > 1 && path.ends_with('/')) return OpenData(path.substr(0, path.size() - 1));
  if (!HoldsData(path)) return {OpenFeatureClass(path)};

  std::vector<FeatureClassPtr> classes;
  for (const CatalogEntry& entry : ListData(path)) {
    // A folder's listing may hold other kinds of entry, which are passed over.
    if (entry.kind == Kind::kFeatureClass) {
      classes.push_back(OpenFeatureClass(path + "/" + entry.name));
    }
  }
  if (classes.empty()) {
    throw Error(ErrorNumber::kDataAccess, "There is no feature class in '" + path + "'.");
  }
  return classes;
}

}  // namespace vantorel::host
