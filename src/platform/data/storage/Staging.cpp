/*
 * Prepares changed files in a temporary folder beside the data and then renames them over the real
 * ones. A caller watches or copies the originals, writes its new files here, calls Seal, and only
 * then MoveFile or SwapFolder. The states that Watch notes tie these steps together, for Seal
 * compares them last, just before the renames.
 */
#include "platform/data/storage/Staging.h"

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/data/storage/DataError.h"
#include "platform/os/Files.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

Staging::Staging(const fs::path& parent, std::string subject) : subject_(std::move(subject)) {
  if (!IsWritable(parent)) {
    throw DataError("write", subject_, "The folder '" + parent.string() + "' is write-protected.");
  }
  std::string folder = parent / ".vantorel-edit-XXXXXX";
  if (!mkdtemp(folder.data())) Check(LastError());
  folder_ = folder;
}

Staging::~Staging() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

// A missing file yields fixed values instead of an error, so one that appears or vanishes after
// Watch counts as changed too.
Staging::State Staging::StateOf(const fs::path& file) {
  std::error_code missing;
  return {fs::file_size(file, missing), fs::last_write_time(file, missing)};
}

void Staging::Watch(const fs::path& original) { states_[original] = StateOf(original); }

void Staging::Copy(const fs::path& original, const fs::path& copy) {
  // Noted before the copy is made, so that a change in the middle of copying is still noticed.
  Watch(original);
  std::error_code failure;
  fs::copy_file(original, copy, failure);
  if (failure) RequireRoom();  // A full disk is reported as an input/output error.
  Check(failure);
}

void Staging::RequireUnchanged() const {
  for (const auto& [file, state] : states_) {
    if (StateOf(file) != state) throw DataError("write", subject_, "It was changed meanwhile.");
  }
}

void Staging::RequireRoom() const {
  // Only a write shows a quota: the figure for the free space leaves it out.
  constexpr size_t kSpareBytes = 64 * 1024;
  const fs::path probe = folder_ / "room";
  std::ofstream file(probe, std::ios::binary);
  file << std::string(kSpareBytes, '\0');
  file.close();
  // Tested after close(), which writes out what the stream still holds back.
  if (!file) Check(LastError());
  fs::remove(probe);
}

void Staging::Seal() const {
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    // A file of several names is a link to one that has been on the disk all along.
    if (entry.is_directory() || entry.hard_link_count() == 1) SyncToDisk(entry.path());
  }
  RequireRoom();
  RequireUnchanged();
}

void Staging::MoveFile(const fs::path& staged, const fs::path& target) const {
  // Follows a symbolic link, so that the rename replaces the file behind it and not the link. The
  // target need not exist.
  const fs::path real = fs::weakly_canonical(target);
  TakeOverAccess(real, staged);
  if (std::rename(staged.c_str(), real.c_str()) != 0) Check(LastError());
}

void Staging::SwapFolder(const fs::path& staged, const fs::path& target) const {
  TakeOverAccess(target, staged);
  if (renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return;
  // These two errors mean that the exchange is not supported here, so plain renames follow.
  if (errno != EINVAL && errno != ENOSYS) Check(LastError());

  // The old folder waits in plain sight, under a name that nobody takes for a leftover.
  const fs::path previous = fs::path(target).replace_extension(".previous") += target.extension();
  // "roads.gdb" waits as "roads.previous.gdb".
  if (fs::exists(previous)) {
    throw DataError("write", subject_, "'" + previous.string() + "' is in the way.");
  }
  if (std::rename(target.c_str(), previous.c_str()) != 0) Check(LastError());
  if (std::rename(staged.c_str(), target.c_str()) != 0) {
    // Kept before the rename back, which may overwrite errno.
    const std::error_code failure = LastError();
    std::rename(previous.c_str(), target.c_str());
    Check(failure);
  }
  // The new folder is in place by now, so a failure here does not undo the edit.
  std::rename(previous.c_str(), staged.c_str());
}

void Staging::Check(const std::error_code& failure) const {
  if (failure) throw DataError("write", subject_, failure.message() + ".");
}

}  // namespace vantorel
