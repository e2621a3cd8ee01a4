#pragma once

#include <string>

namespace vantorel {

inline constexpr char kProductName[] = "Vantorel Tools";

/// "major.minor.revision".
std::string LibraryVersion();
/// The folder of the running executable, without a trailing separator.
std::string LibraryFolder();
/// The login name of the user who runs the program. Throws when the system does not know it.
std::string LoginName();

}  // namespace vantorel
