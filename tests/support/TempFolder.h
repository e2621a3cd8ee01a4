#pragma once

#include <map>
#include <string>

namespace vantorel::test {

/// A fresh folder, removed with its contents. Its name has a blank, an apostrophe, an accent and a
/// period in it, so that every test runs on an awkward path.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

/// Every file below a folder with its bytes, to show that nothing has changed.
std::map<std::string, std::string> Snapshot(const std::string& folder);

/// Takes all write permissions from a file, or from a folder and everything in it.
void WriteProtect(const std::string& path);

/// While it lives no file can grow beyond `bytes`, as on a disk that is about to be full.
class FullDisk {
 public:
  explicit FullDisk(size_t bytes);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();
};

}  // namespace vantorel::test
