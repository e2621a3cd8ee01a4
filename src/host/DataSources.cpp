#include "host/DataSources.h"

#include <QDir>
#include <algorithm>

#include "host/Messages.h"
#include "platform/os/Error.h"
#include "platform/os/Text.h"

namespace vantorel::host {
namespace {

using Kind = DataEntry::Kind;

bool IsGeodatabase(const std::string& path) {
  return WorkspaceKindOfPath(path) != WorkspaceKind::kShapefileFolder;
}

std::vector<DataEntry> ListGeodatabase(const std::string& path) {
  std::vector<DataEntry> entries;
  for (const DatasetName& dataset : Workspace::Open(WorkspaceKindOfPath(path), path).Datasets()) {
    if (dataset.type == DatasetType::kFeatureClass) {
      entries.push_back({Kind::kFeatureClass, dataset.name});
    }
  }
  return entries;
}

std::vector<DataEntry> ListFolder(const std::string& path) {
  std::vector<DataEntry> entries;
  const QDir folder(Qs(path));
  for (const QFileInfo& file : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    const std::string name = file.fileName().toStdString();
    if (IsGeodatabase(name)) {
      entries.push_back({Kind::kGeodatabase, name});
    } else if (file.isDir()) {
      entries.push_back({Kind::kFolder, name});
    } else if (EndsWithNoCase(name, ".shp")) {
      entries.push_back({Kind::kFeatureClass, name});
    }
  }
  return entries;
}

}  // namespace

bool HoldsData(const std::string& path) {
  return IsGeodatabase(path) || QFileInfo(Qs(path)).isDir();
}

std::vector<DataEntry> ListData(const std::string& path) {
  std::vector<DataEntry> entries = IsGeodatabase(path) ? ListGeodatabase(path) : ListFolder(path);
  std::ranges::sort(entries, {}, [](const DataEntry& entry) {
    return std::pair(entry.kind, FoldCase(entry.name));
  });
  return entries;
}

std::vector<FeatureClassPtr> OpenData(const std::string& path) {
  if (path.size() > 1 && path.ends_with('/')) return OpenData(path.substr(0, path.size() - 1));
  if (!HoldsData(path)) return {OpenFeatureClass(path)};

  std::vector<FeatureClassPtr> classes;
  for (const DataEntry& entry : ListData(path)) {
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
