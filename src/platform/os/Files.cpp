#include "platform/os/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "platform/os/Error.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

Error FileError(const std::string& action, const std::string& path, const QString& reason) {
  return {ErrorNumber::kFileAccess,
          "Unable to " + action + " '" + path + "': " + reason.toStdString()};
}

Error FileError(const std::string& action, const std::string& path, int reason) {
  return FileError(action, path, std::strerror(reason));
}

/// Qt loses the system's reason for some failures, and then says no more than "Unknown error".
QString ReasonOf(const QFileDevice& file) {
  const int reason = errno;
  const bool unknown = file.errorString() == QFile().errorString();
  return unknown && reason != 0 ? QString(std::strerror(reason)) : file.errorString();
}

void WriteAll(int descriptor, const std::string& path, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Nothing written without a reason is all that a full disk can say.
    if (written <= 0) throw FileError("write", path, written < 0 ? errno : ENOSPC);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

/// Writes to the file's descriptor itself: when a write stops half way, as on a disk that fills
/// up, Qt gives no reason but "Unknown error", and the system's is lost.
void Write(QFileDevice& file, QIODevice::OpenMode mode, const std::string& path,
           std::string_view bytes) {
  if (!file.open(mode)) throw FileError("write", path, file.errorString());
  WriteAll(file.handle(), path, bytes);
}

void TakeOverAccess(const std::string& original, int successor) {
  struct stat status;
  if (stat(original.c_str(), &status) != 0) return;
  if (fchown(successor, status.st_uid, status.st_gid) != 0) {
    std::ignore = fchown(successor, static_cast<uid_t>(-1), status.st_gid);
  }
  fchmod(successor, status.st_mode & 07777);
  for (const char* accessList : {"system.posix_acl_access", "system.posix_acl_default"}) {
    char entries[4096];
    const ssize_t size = getxattr(original.c_str(), accessList, entries, sizeof entries);
    if (size > 0) fsetxattr(successor, accessList, entries, size, 0);
  }
}

/// The file that a link leads to, through every link on the way; otherwise the path itself.
fs::path LinkTarget(const std::string& path) {
  constexpr int kMostLinks = 40;  // As many as the system follows.
  fs::path target = path;
  std::error_code failure;
  for (int links = 0; links < kMostLinks && fs::is_symlink(target, failure); ++links) {
    const fs::path next = fs::read_symlink(target, failure);
    if (failure) break;
    target = target.parent_path() / next;
  }
  return target;
}

bool HasRoomBeside(const fs::path& file) {
  return file.filename().string().size() + kReplacementNameGrowth <= kLongestFileName;
}

/// "." and random letters and digits, which make up the growth of a replacement's name.
std::string RandomEnding() {
  constexpr std::string_view kCharacters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string ending = ".";
  while (ending.size() < kReplacementNameGrowth) {
    ending += kCharacters[QRandomGenerator::global()->bounded(qsizetype(kCharacters.size()))];
  }
  return ending;
}

/// The beginning of a name that leaves room for the ending, cut between two characters.
std::string ShortenedName(const std::string& name) {
  size_t length = std::min(name.size(), kLongestFileName - kReplacementNameGrowth);
  while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
  return name.substr(0, length);
}

/// The new content of a file whose name leaves no room for a longer one beside it. It waits in
/// the same folder under the name's beginning and a random ending, and is removed unless it takes
/// the file's place.
class ShortNamedReplacement {
 public:
  /// Only the owner may read a file's replacement until it has taken over the file's access.
  ShortNamedReplacement(const fs::path& target, const std::string& path, bool replaces)
      : target_(target), path_(path) {
    const std::string beginning = ShortenedName(target.filename().string());
    constexpr int kMostTries = 100;
    for (int tries = 0; descriptor_ < 0 && tries < kMostTries; ++tries) {
      name_ = target.parent_path() / (beginning + RandomEnding());
      descriptor_ =
          open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? 0600 : 0666);
      if (descriptor_ < 0 && errno != EEXIST) break;
    }
    if (descriptor_ < 0) throw FileError("write", path_, errno);
  }
  ShortNamedReplacement(const ShortNamedReplacement&) = delete;
  ShortNamedReplacement& operator=(const ShortNamedReplacement&) = delete;

  ~ShortNamedReplacement() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!placed_) unlink(name_.c_str());
  }

  int descriptor() const { return descriptor_; }

  void TakePlace() {
    if (fsync(descriptor_) != 0) throw FileError("write", path_, errno);
    const int closed = close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) throw FileError("write", path_, errno);
    if (rename(name_.c_str(), target_.c_str()) != 0) throw FileError("write", path_, errno);
    placed_ = true;
  }

 private:
  fs::path target_;
  std::string path_;  ///< As the caller named it.
  fs::path name_;
  int descriptor_ = -1;
  bool placed_ = false;
};

void ReplaceUnderShortName(const fs::path& target, const std::string& path, bool replaces,
                           std::string_view bytes) {
  ShortNamedReplacement replacement(target, path, replaces);
  WriteAll(replacement.descriptor(), path, bytes);
  TakeOverAccess(target, replacement.descriptor());
  replacement.TakePlace();
}

}  // namespace

std::string ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  if (file.error() != QFile::NoError) throw FileError("read", path, file.errorString());
  return bytes.toStdString();
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
  std::error_code unknown;
  const std::filesystem::file_status old = std::filesystem::status(path, unknown);
  if (exists(old) && !is_regular_file(old)) throw FileError("write", path, "It is not a file");
  if (exists(old) && !IsWritable(path)) throw FileError("write", path, "It is write-protected");

  // QSaveFile fails to replace a file whose name leaves no room for that of its new content.
  const fs::path target = LinkTarget(path);
  if (!HasRoomBeside(target)) return ReplaceUnderShortName(target, path, exists(old), bytes);

  QSaveFile file(QString::fromStdString(path));
  Write(file, QIODevice::WriteOnly, path, bytes);
  TakeOverAccess(path, file.handle());
  // QSaveFile syncs too, but goes on to replace the old file when that fails.
  if (fsync(file.handle()) != 0) throw FileError("write", path, errno);
  errno = 0;
  if (!file.commit()) throw FileError("write", path, ReasonOf(file));
}

void AppendToFile(const std::string& path, std::string_view bytes) {
  QFile file(QString::fromStdString(path));
  Write(file, QIODevice::Append, path, bytes);
}

bool IsWritable(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 &&
         (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(path.c_str(), W_OK) == 0;
}

void TakeOverAccess(const std::string& original, const std::string& successor) {
  const int descriptor = open(successor.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0) return;
  TakeOverAccess(original, descriptor);
  close(descriptor);
}

void SyncToDisk(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // EINVAL: some network file systems cannot sync a folder, and have no need to.
  const bool synced = descriptor >= 0 && (fsync(descriptor) == 0 || errno == EINVAL);
  const int reason = errno;
  if (descriptor >= 0) close(descriptor);
  if (!synced) throw FileError("write", path, reason);
}

}  // namespace vantorel
