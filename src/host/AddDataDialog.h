#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <string>
#include <vector>

namespace vantorel::host {

/// Browses folders and geodatabases for data to add. The desktop's own file dialog can neither
/// choose a geodatabase that is a folder nor look into one.
class AddDataDialog : public QDialog {
 public:
  AddDataDialog(const std::string& location, QWidget* parent);

  /// The folder or geodatabase on show.
  const std::string& location() const { return location_; }
  /// What OpenData takes, once the dialog is accepted.
  const std::vector<std::string>& chosenPaths() const { return chosenPaths_; }

 private:
  void LayOut();
  void GoTo(const std::string& location);
  /// Goes into a folder or a geodatabase; chooses anything else.
  void Enter(const std::string& path);
  void AddChosen();
  std::string PathOf(const QString& name) const;

  QLineEdit* path_ = new QLineEdit(this);
  QListWidget* entries_ = new QListWidget(this);
  std::string location_;
  std::vector<std::string> chosenPaths_;
};

}  // namespace vantorel::host
