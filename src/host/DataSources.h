#pragma once

#include <string>
#include <vector>

#include "platform/data/Workspace.h"

namespace vantorel::host {

/// The class that a path names, or every class of the folder or geodatabase that it names. Throws
/// an error that names the path when there is none, or when one of them cannot be opened.
std::vector<FeatureClassPtr> OpenData(const std::string& path);

/// Something that can be added to a map, or gone into.
struct DataEntry {
  enum class Kind { kFolder, kGeodatabase, kFeatureClass };

  Kind kind = Kind::kFolder;
  std::string name;  ///< Below the place that was listed; a shapefile's has its extension.
};

/// True for a folder or a geodatabase.
bool HoldsData(const std::string& path);

/// The entries of a folder or a geodatabase, by kind and then by name.
std::vector<DataEntry> ListData(const std::string& path);

}  // namespace vantorel::host
