#pragma once

// The ready-made modal dialogs. Each opens above the window that is active.

#include <memory>
#include <optional>
#include <string>

namespace vantorel {

enum class MsgBoxButtons { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class MsgBoxIcon { kNone, kExclamation };
enum class MsgBoxResult { kOk, kCancel, kYes, kNo };

/// Shows plain text. Without a title the box bears the product's name. Closing it answers Cancel,
/// or No where there is no Cancel, or OK where that is all there is.
MsgBoxResult MsgBox(const std::string& text, const std::string& title = {},
                    MsgBoxButtons buttons = MsgBoxButtons::kOk,
                    MsgBoxIcon icon = MsgBoxIcon::kNone);

struct SaveFileOptions {
  std::string title;
  std::string initialFolder;
  std::string filter;            ///< "Description (*.ext)|*.ext".
  std::string defaultExtension;  ///< Without the point.
};

class Printer;

/// The invisible component by which a window asks for a file or a printer.
class CommonDialog {
 public:
  /// The chosen path; none when the user cancels. It does not ask before overwriting.
  std::optional<std::string> ShowSave(const SaveFileOptions& options) const;
  /// A job for the chosen printer, which may be a PDF file. Null when the user cancels.
  std::unique_ptr<Printer> ShowPrinter() const;
};

struct CatalogSaveOptions {
  std::string title;
  std::string buttonCaption = "Save";
  /// The dialog opens at the nearest folder, geodatabase or feature dataset on this path.
  std::string startingLocation;
  std::string name;
};

/// Where the user wants a new feature class.
struct CatalogChoice {
  /// Of the location: "Folder", "File Geodatabase" or "File Geodatabase Feature Dataset".
  std::string category;
  std::string workspacePath;
  std::string featureDataset;  ///< Empty unless the location is one.
  std::string name;            ///< As typed; never empty, and without a path separator.
};

/// Browses folders, geodatabases and feature datasets, showing their feature classes. A personal
/// geodatabase is not offered, since it can be read only. None when the user cancels.
std::optional<CatalogChoice> ShowCatalogSaveDialog(const CatalogSaveOptions& options);

/// Opens a file with the desktop's own viewer, without a shell and without waiting for it. When
/// the desktop has no viewer for it, nothing happens.
void OpenWithDesktopViewer(const std::string& path);

}  // namespace vantorel
