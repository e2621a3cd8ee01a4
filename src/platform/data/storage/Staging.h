#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vantorel {

/// A hidden folder in which changed files are made ready before they take the place of the real
/// ones. It goes with the object; only a program that is killed leaves one behind.
class Staging {
 public:
  /// In `parent`, so that a rename is all it takes. Errors speak of `subject`, the data's path.
  Staging(const std::filesystem::path& parent, std::string subject);
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  ~Staging();

  std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

  /// Notes the state of a file on which the staged ones are based.
  void Watch(const std::filesystem::path& original);
  /// Watches a file and copies it.
  void Copy(const std::filesystem::path& original, const std::filesystem::path& copy);
  bool IsWatched(const std::filesystem::path& original) const { return states_.contains(original); }

  /// Throws when a watched file has changed.
  void RequireUnchanged() const;
  /// Throws when the disk is so full that a write may have failed unnoticed, as many of GDAL's do.
  void RequireRoom() const;
  /// Puts the staged files on the disk. Throws as the two above do.
  void Seal() const;

  /// Renames a staged file to `target`, whose owner and permissions it takes if that exists.
  void MoveFile(const std::filesystem::path& staged, const std::filesystem::path& target) const;
  /// Lets a staged folder and `target` change places, in one step where the file system can.
  void SwapFolder(const std::filesystem::path& staged, const std::filesystem::path& target) const;

  /// Throws when a file operation has failed.
  void Check(const std::error_code& failure) const;

 private:
  using State = std::pair<std::uintmax_t, std::filesystem::file_time_type>;
  static State StateOf(const std::filesystem::path& file);

  std::string subject_;
  std::filesystem::path folder_;
  std::map<std::filesystem::path, State> states_;
};

}  // namespace vantorel
