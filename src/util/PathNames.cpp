/*
 * Splits paths by searching for the last separator and cutting the text there; only the two
 * existence queries look at the disk. NameStart finds the cut that the folder, file name and
 * extension functions share, so ReturnDir and ReturnFilename join up to the path again. The
 * variants ending in 2 first choose the separator through SeparatorOrSlash. SetExtension builds on
 * ClipExtension, whose errors end in Trap.
 */
#include "util/PathNames.h"

#include <filesystem>

#include "platform/os/Text.h"
#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"

namespace vantorel {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

/// Where the file name begins.
size_t NameStart(std::string_view path, char separator) {
  const size_t last = path.rfind(separator);
  // A path that ends in its separator gives its own length here, which substr still accepts, so
  // its file name is empty.
  return last == kNowhere ? 0 : last + 1;
}

char SeparatorOrSlash(std::string_view path, char separator) {
  return path.find(separator) == kNowhere ? '/' : separator;
}

}  // namespace

std::string_view ExtensionOf(std::string_view path, char separator) {
  // The folder goes first, so that with a slash as separator "a.b/c" has no extension, not ".b/c".
  const std::string_view name = path.substr(NameStart(path, separator));
  const size_t period = name.rfind('.');
  return period == kNowhere ? "" : name.substr(period);
}

std::string ClipExtension(std::string_view name, char separator) {
  return Trap(kAmlFuncModule, "ClipExtension", [&] {
    if (name.find_first_not_of(". ") == kNowhere) {
      throw Error(ErrorNumber::kOutOfRange, "'" + std::string(name) + "' is not a file name.");
    }
    return Trim(name.substr(0, name.size() - ExtensionOf(name, separator).size()));
  });
}

std::string SetExtension(std::string_view name, std::string_view extension, char separator) {
  return ClipExtension(name, separator) + "." + std::string(extension);
}

std::string ReturnDir(std::string_view path, char separator) {
  return std::string(path.substr(0, NameStart(path, separator)));
}

std::string ReturnFilename(std::string_view path, char separator) {
  return std::string(path.substr(NameStart(path, separator)));
}

std::string ReturnDir2(std::string_view path, bool addSeparator, char separator) {
  std::string folder = ReturnDir(path, SeparatorOrSlash(path, separator));
  if (folder.empty()) folder = path;
  if (addSeparator) return WithTrailingSeparator(folder, separator);
  if (folder.ends_with(separator)) folder.pop_back();
  return folder;
}

std::string ReturnFilename2(std::string_view path, char separator) {
  return ReturnFilename(path, SeparatorOrSlash(path, separator));
}

std::string WithTrailingSeparator(std::string_view folder, char separator) {
  return folder.ends_with(separator) ? std::string(folder) : std::string(folder) + separator;
}

// Repeated closing separators all go, and stopping at one character is what spares the root.
std::string WithoutTrailingSeparator(std::string_view folder) {
  while (folder.size() > 1 && folder.ends_with(kPathSeparator)) folder.remove_suffix(1);
  return std::string(folder);
}

bool ExistFileDir(const std::string& path) {
  // Passing an error code selects the overload that does not throw when the query fails.
  std::error_code unknown;
  return std::filesystem::exists(path, unknown);
}

bool IsDirectory(const std::string& path) {
  std::error_code unknown;
  return std::filesystem::is_directory(path, unknown);
}

std::string GetFullFileString(const std::string& path) { return path; }

}  // namespace vantorel
