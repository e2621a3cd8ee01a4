#include "platform/os/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "platform/os/Error.h"

namespace vantorel {
namespace {

Error FileError(const std::string& action, const std::string& path, const QString& reason) {
  return {ErrorNumber::kFileAccess,
          "Unable to " + action + " '" + path + "': " + reason.toStdString()};
}

/// Writes to the file's descriptor itself: when a write stops half way, as on a disk that fills
/// up, Qt gives no reason but "Unknown error", and the system's is lost.
void Write(QFileDevice& file, QIODevice::OpenMode mode, const std::string& path,
           std::string_view bytes) {
  if (!file.open(mode)) throw FileError("write", path, file.errorString());
  while (!bytes.empty()) {
    const ssize_t written = write(file.handle(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Nothing written without a reason is all that a full disk can say.
    if (written <= 0) throw FileError("write", path, std::strerror(written < 0 ? errno : ENOSPC));
    bytes.remove_prefix(static_cast<size_t>(written));
  }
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

  QSaveFile file(QString::fromStdString(path));
  Write(file, QIODevice::WriteOnly, path, bytes);
  TakeOverAccess(path, file.handle());
  // QSaveFile syncs too, but goes on to replace the old file when that fails.
  if (fsync(file.handle()) != 0) throw FileError("write", path, std::strerror(errno));
  if (!file.commit()) throw FileError("write", path, file.errorString());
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
  if (!synced) throw FileError("write", path, std::strerror(reason));
}

}  // namespace vantorel
