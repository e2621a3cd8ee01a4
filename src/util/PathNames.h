#pragma once

// Taking paths apart, and asking what they lead to. An extension is what follows the last period
// of the file name; a period in a folder's name starts none.

#include <string>
#include <string_view>

#include "platform/os/Files.h"

namespace vantorel {

/// With its period; empty when there is none. A view into `path`.
std::string_view ExtensionOf(std::string_view path, char separator = kPathSeparator);
/// Without the extension and its period, and trimmed of blanks. A name of nothing but periods and
/// blanks is logged as an error and gives the empty text.
std::string ClipExtension(std::string_view name, char separator = kPathSeparator);
/// With `extension` (no period) in place of its own: "my.plots" becomes "my.shp".
std::string SetExtension(std::string_view name, std::string_view extension,
                         char separator = kPathSeparator);

/// Up to and including the last separator; empty when there is none.
std::string ReturnDir(std::string_view path, char separator = kPathSeparator);
/// What follows the last separator; the whole path when there is none.
std::string ReturnFilename(std::string_view path, char separator = kPathSeparator);

/// The folder, with or without a closing separator. A path that has no separator is split at its
/// last slash, and one that has neither counts as a folder as a whole.
std::string ReturnDir2(std::string_view path, bool addSeparator, char separator = kPathSeparator);
/// What follows the last separator or, failing that, the last slash; else the whole path.
std::string ReturnFilename2(std::string_view path, char separator = kPathSeparator);

/// The folder with a closing separator, which is added when it lacks one.
std::string WithTrailingSeparator(std::string_view folder, char separator = kPathSeparator);
/// The folder without closing separators. The root folder keeps its own.
std::string WithoutTrailingSeparator(std::string_view folder);

// False, and no log, when the path cannot be examined.
bool ExistFileDir(const std::string& path);
bool IsDirectory(const std::string& path);

/// The long form of a path, which is the path itself: these file systems have no short names.
std::string GetFullFileString(const std::string& path);

}  // namespace vantorel
