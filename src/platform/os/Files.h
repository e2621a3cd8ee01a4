#pragma once

// Whole files. Every failure is a kFileAccess error that names the path.

#include <cstddef>
#include <string>
#include <string_view>

namespace vantorel {

inline constexpr char kPathSeparator = '/';
/// The most bytes that one name in a folder may have.
inline constexpr size_t kLongestFileName = 255;
/// ReplaceFile writes the new content beside the path first, under a name this much longer. Where
/// that would be too long, the name is cut short before it grows.
inline constexpr size_t kReplacementNameGrowth = 7;

std::string ReadFile(const std::string& path);

/// Creates or replaces a file in one step: whatever happens, even a power cut, the path holds the
/// old content or the new. A replaced file keeps its access, and a link to it stays a link. A
/// folder or a write-protected file is refused.
void ReplaceFile(const std::string& path, std::string_view bytes);

/// Creates the file when there is none.
void AppendToFile(const std::string& path, std::string_view bytes);

/// True when a file or folder exists and may be changed. A write-protected one may not, even by
/// the administrator.
bool IsWritable(const std::string& path);

/// Gives a file or folder the owner, group and permissions of `original`, if that exists and as far
/// as the user may, so that colleagues who share the data keep their access. Never fails.
void TakeOverAccess(const std::string& original, const std::string& successor);

/// Waits until a file's content, or a folder's list of entries, is on the disk.
void SyncToDisk(const std::string& path);

}  // namespace vantorel
