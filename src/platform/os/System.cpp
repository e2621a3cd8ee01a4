/*
 * Asks the build settings, the proc file system and the user database about the running program
 * and its user.
 */
#include "platform/os/System.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "platform/os/Error.h"

namespace vantorel {

std::string LibraryVersion() { return VANTOREL_VERSION; }

std::string LibraryFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string LoginName() {
  // Goes by the effective user, not the real one.
  if (const passwd* user = getpwuid(geteuid())) return user->pw_name;
  throw Error(ErrorNumber::kObjectMissing, "User " + std::to_string(geteuid()) + " has no name.");
}

}  // namespace vantorel
