#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "platform/app/Application.h"

namespace vantorel::host {

/// What the user does with documents and data, with the questions that go with it. A failure is
/// shown and leaves the open map as it was.
class FileCommands {
 public:
  FileCommands(Application& application, QWidget& window)
      : application_(application), document_(application.document()), window_(window) {}

  void New();
  void ChooseAndOpen();
  /// Asks nothing.
  void Open(const std::string& path);
  // True when the document has been saved.
  bool Save();
  bool SaveAs();
  /// Offers to save what has changed. False when the user wants to go on with this document.
  bool MayLeaveDocument();

  void ChooseAndAddData();
  /// Each path, as OpenData takes it, is added whole or not at all.
  void AddData(const std::vector<std::string>& paths);

 private:
  std::string DocumentFolder() const;
  bool SaveTo(const std::string& path);

  Application& application_;
  MapDocument& document_;
  QWidget& window_;
  std::string dataLocation_;  ///< Where data were last looked for.
};

}  // namespace vantorel::host
