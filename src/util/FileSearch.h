#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

/// The paths of the files in and below a folder whose names contain `searchText` in any case,
/// folder by folder in the order of the folders' paths. Hidden entries are passed over, and a
/// folder that links lead to more than once is searched once.
std::vector<std::string> ReturnFilesFromNestedFolders2(const std::string& folder,
                                                       std::string_view searchText);

// False, and no log, when the path cannot be examined.
bool IsFolder(const std::string& path);
bool PathExists(const std::string& path);

}  // namespace vantorel
