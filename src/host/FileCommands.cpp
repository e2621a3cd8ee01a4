/*
 * Carries out the document and data commands, asking the user where work could be lost. New and
 * ChooseAndOpen first go through MayLeaveDocument, which may lead into Save and SaveAs; Open skips
 * that question. Work that can fail runs inside Attempt, whose result tells the caller whether to
 * go on. The forms that belong to the old document are unloaded once another has taken its place.
 */
#include "host/FileCommands.h"

#include <QFileDialog>
#include <filesystem>

#include "host/AddDataDialog.h"
#include "host/DataSources.h"
#include "host/Messages.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"

namespace vantorel::host {
namespace {

const std::string kDocumentPattern = std::string("*") + kDocumentExtension;
// Built from the constant above, so the two must stay in this order.
const std::string kDocumentFilter = "Map documents (" + kDocumentPattern + ")";

bool MayWrite(const std::string& path) {
  return !QFileInfo::exists(Qs(path)) ||
         MsgBox("'" + path + "' already exists. Replace it?", "File Exists:", MsgBoxButtons::kYesNo,
                MsgBoxIcon::kExclamation) == MsgBoxResult::kYes;
}

}  // namespace

// A tool's dialog works on the layers of the document that it was opened for, and goes with it.
// A report holds all that it shows, and stays until the user closes it.

void FileCommands::New() {
  if (!MayLeaveDocument()) return;
  application_.NewDocument();
  UnloadDocumentForms();
}

void FileCommands::Open(const std::string& path) {
  // After a failed open the old document is still in use, and its forms stay.
  if (Attempt([&] { application_.OpenDocument(path); })) UnloadDocumentForms();
}

void FileCommands::ChooseAndOpen() {
  if (!MayLeaveDocument()) return;
  const QString path =
      QFileDialog::getOpenFileName(&window_, "Open Map", Qs(DocumentFolder()), Qs(kDocumentFilter));
  if (!path.isEmpty()) Open(path.toStdString());
}

bool FileCommands::Save() { return document_.hasFile ? SaveTo(document_.path) : SaveAs(); }

bool FileCommands::SaveAs() {
  // The `+ 1` skips the first character of the extension.
  const auto path = CommonDialog().ShowSave({.title = "Save Map As",
                                             .initialFolder = DocumentFolder(),
                                             .filter = kDocumentFilter + "|" + kDocumentPattern,
                                             .defaultExtension = kDocumentExtension + 1});
  if (!path) return false;
  // The extension is added before MayWrite asks, so that the question is about the file that will
  // really be written.
  const std::string file = IsDocumentPath(*path) ? *path : *path + kDocumentExtension;
  return MayWrite(file) && SaveTo(file);
}

bool FileCommands::SaveTo(const std::string& path) {
  return Attempt([&] { application_.SaveDocument(path); });
}

bool FileCommands::MayLeaveDocument() {
  if (!document_.changed) return true;
  const MsgBoxResult answer = MsgBox("Save the changes to '" + document_.Name() + "'?", {},
                                     MsgBoxButtons::kYesNoCancel, MsgBoxIcon::kExclamation);
  // A cancelled or failed save counts as staying, so the changes are not lost. Any answer but yes
  // or no keeps the document too.
  return answer == MsgBoxResult::kNo || (answer == MsgBoxResult::kYes && Save());
}

void FileCommands::ChooseAndAddData() {
  AddDataDialog dialog(dataLocation_.empty() ? DocumentFolder() : dataLocation_, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  dataLocation_ = dialog.location();
  AddData(dialog.chosenPaths());
}

void FileCommands::AddData(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    // One Attempt for each path, so that a failure does not stop the paths after it. OpenData
    // returns only when it has opened all the classes, so an error there comes before the first
    // AddLayer.
    Attempt([&] {
      for (const FeatureClassPtr& featureClass : OpenData(path)) {
        document_.focusMap.AddLayer(std::make_shared<FeatureLayer>(featureClass));
      }
      document_.UpdateContents();
    });
  }
}

std::string FileCommands::DocumentFolder() const {
  return std::filesystem::path(document_.path).parent_path();
}

}  // namespace vantorel::host
