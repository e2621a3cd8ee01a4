#pragma once

#include <string>
#include <vector>

#include "platform/forms/CatalogLocation.h"

namespace vantorel::host {

/// The class that a path names, or every class of the folder or geodatabase that it names. Throws
/// an error that names the path when there is none, or when one of them cannot be opened.
std::vector<FeatureClassPtr> OpenData(const std::string& path);

/// True for a folder or a geodatabase.
bool HoldsData(const std::string& path);

/// The entries of a folder, by kind and then by name, or all the classes of a geodatabase.
std::vector<CatalogEntry> ListData(const std::string& path);

}  // namespace vantorel::host
