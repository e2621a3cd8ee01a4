/*
 * Gives tests a scratch folder, whole-file reading and writing, and two ways to provoke write
 * failures: removed permissions and a cap on file size. `TempFolder` undoes the first when it
 * cleans up, and `FullDisk` lifts the second in its destructor.
 */
#include "support/TempFolder.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;

// The folder itself comes before its contents, so added permissions already allow it to be listed.
// Links are skipped, since `fs::permissions` would follow them and change their targets.
void ChangePermissions(const fs::path& path, fs::perms permissions, fs::perm_options change) {
  fs::permissions(path, permissions, change);
  if (!fs::is_directory(path)) return;
  for (const auto& entry : fs::directory_iterator(path)) {
    if (!entry.is_symlink()) ChangePermissions(entry, permissions, change);
  }
}

// Lowers the soft limit alone; lowering the hard one could not be undone without privileges.
void LimitFileSize(rlim_t bytes) {
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

TempFolder::TempFolder() : path_(fs::canonical(fs::temp_directory_path()) / "J.O'Né plots-XXXXXX") {
  // `mkdtemp` replaces the six X's within `path_` itself, which then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Unable to create " + path_);
}

TempFolder::~TempFolder() {
  // A write-protected folder would otherwise refuse the removal of its entries.
  ChangePermissions(path_, fs::perms::owner_all, fs::perm_options::add);
  fs::remove_all(path_);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Unable to read " + path);
  return (std::ostringstream() << file.rdbuf()).str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // The flush brings a failed write to light before the stream is tested.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("Unable to write " + path);
  }
}

std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder);
    // Folders are listed with empty text, so one that appears or vanishes shows too.
    files[name] = entry.is_regular_file() ? ReadBytes(entry.path()) : "";
  }
  return files;
}

void WriteProtect(const std::string& path) {
  ChangePermissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

FullDisk::FullDisk(size_t bytes) {
  // By default this signal ends the process; ignored, it lets the oversized write fail with an
  // error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  LimitFileSize(bytes);
}

// The limit holds for the whole process, so the end of one `FullDisk` also lifts that of another
// still alive.
FullDisk::~FullDisk() { LimitFileSize(RLIM_INFINITY); }

}  // namespace vantorel::test
