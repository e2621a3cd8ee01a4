/*
 * Finds files in a folder tree by a part of their names. NestedFolders first gathers the folders
 * level by level, the list is sorted, and each folder is then read a second time for its files.
 * Both passes read through VisibleNames, so hidden folders are not entered either.
 */
#include "util/FileSearch.h"

#include <filesystem>
#include <set>

#include "platform/os/Text.h"
#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"
#include "util/PathNames.h"
#include "util/QuickSort.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

/// None for a folder that may not be read.
std::vector<std::string> VisibleNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry :
       fs::directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
    std::string name = entry.path().filename();
    if (!name.starts_with('.')) names.push_back(std::move(name));
  }
  return names;
}

/// The root and every folder below it, each with a closing separator.
std::vector<std::string> NestedFolders(const std::string& root) {
  // Canonical paths make a link back to a parent folder count as seen, without which the walk
  // would not end.
  std::set<fs::path> seen = {fs::canonical(root)};
  std::vector<std::string> folders = {WithTrailingSeparator(root)};
  // Goes by index because the loop appends to the list it walks, which would invalidate iterators.
  for (size_t next = 0; next < folders.size(); ++next) {
    for (const std::string& name : VisibleNames(folders[next])) {
      const std::string path = folders[next] + name;
      if (IsFolder(path) && seen.insert(fs::canonical(path)).second) {
        folders.push_back(WithTrailingSeparator(path));
      }
    }
  }
  return folders;
}

}  // namespace

std::vector<std::string> ReturnFilesFromNestedFolders2(const std::string& folder,
                                                       std::string_view searchText) {
  return Trap(kGeneralOperationsModule, "ReturnFilesFromNestedFolders2", [&] {
    std::vector<std::string> folders = NestedFolders(folder);
    StringsAscending(folders, 0, static_cast<int>(folders.size()) - 1);
    std::vector<std::string> files;
    for (const std::string& parent : folders) {
      for (const std::string& name : VisibleNames(parent)) {
        const std::string path = parent + name;
        // Only the entry's own name is matched, so "road" does not bring in everything below a
        // folder "roads".
        if (ContainsNoCase(name, searchText) && PathExists(path) && !IsFolder(path)) {
          files.push_back(path);
        }
      }
    }
    return files;
  });
}

bool IsFolder(const std::string& path) { return IsDirectory(path); }

bool PathExists(const std::string& path) { return ExistFileDir(path); }

}  // namespace vantorel
