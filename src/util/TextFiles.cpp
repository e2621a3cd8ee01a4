/*
 * Writes text files after asking the user where a file would be replaced, and opens documents.
 * Both writers go through MayWrite and then Write; they differ in that one reports errors through
 * Trap and the other swallows them. MayWrite itself removes nothing: the old file stays until
 * ReplaceFile runs.
 */
#include "util/TextFiles.h"

#include "platform/forms/Dialogs.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"
#include "util/PathNames.h"

namespace vantorel {
namespace {

bool CanBeReplaced(const std::string& path) {
  // The added period names the folder itself: "." when the path has no folder, so that the current
  // one is checked.
  return !IsDirectory(path) && IsWritable(path) && IsWritable(ReturnDir(path) + ".");
}

/// False when a file is in the way and the user keeps it, or it cannot be removed.
bool MayWrite(const std::string& path, bool overwrite) {
  // With overwrite set, neither the question nor the check for write access takes place; a problem
  // then shows up only in Write.
  if (overwrite || !ExistFileDir(path)) return true;
  const MsgBoxResult answer =
      MsgBox("File Already Exists!\r\n\r\n  --> " + path +
                 "\r\n\r\nClick 'OK' to overwrite the file, or 'CANCEL' to quit...",
             "File Exists:", MsgBoxButtons::kOkCancel);
  if (answer != MsgBoxResult::kOk) return false;
  if (CanBeReplaced(path)) return true;
  MsgBox("Unable to delete " + path +
             "\r\n\r\nIt may be open in another application.  Please delete this file manually or "
             "save the text to a new filename.",
         "Unable to Delete File:");
  return false;
}

void Write(const std::string& path, std::string_view text) {
  ReplaceFile(path, ToWindows1252(text) + kCrLf);
}

}  // namespace

bool WriteTextFile(const std::string& path, std::string_view text, bool overwrite) {
  return Trap(kGeneralOperationsModule, "WriteTextFile", [&] {
    if (!MayWrite(path, overwrite)) return false;
    Write(path, text);
    return true;
  });
}

bool WriteTextFileResumeOnError(const std::string& path, std::string_view text, bool overwrite) {
  if (!MayWrite(path, overwrite)) return false;
  try {
    Write(path, text);
  } catch (const Error&) {
    // The caller has chosen not to hear of it.
  }
  // True means that the write was attempted, not that it succeeded; false comes only from
  // MayWrite.
  return true;
}

void OpenDoc(const std::string& fileName, const std::string& folder) {
  Trap(kGeneralOperationsModule, "OpenDoc", [&] {
    const std::string path = WithTrailingSeparator(folder) + fileName;
    if (ExistFileDir(path)) {
      OpenWithDesktopViewer(path);
    } else {
      MsgBox("Unable to find the following file:\r\n\r\n" + path + "\r\n\r\nBailing out...",
             "Missing File:");
    }
  });
}

}  // namespace vantorel
