/*
 * Runs modal dialogs through Toolkit's RunDialog and turns what Qt reports into plain results: an
 * enum for a message, an optional path for a file to save. The message box works from one ordered
 * list of answers, which supplies the buttons, the Enter and Escape choices and the translation of
 * the click. Handing a file to the desktop's viewer is the exception, as it runs no dialog.
 */
#include "platform/forms/Dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "platform/forms/Toolkit.h"
#include "platform/os/System.h"

namespace vantorel {
namespace {

struct Answer {
  QMessageBox::StandardButton button;
  MsgBoxResult result;
};

/// Enter gives the first answer, closing the box the last.
std::vector<Answer> AnswersOf(MsgBoxButtons buttons) {
  constexpr Answer kOk{QMessageBox::Ok, MsgBoxResult::kOk};
  constexpr Answer kCancel{QMessageBox::Cancel, MsgBoxResult::kCancel};
  constexpr Answer kYes{QMessageBox::Yes, MsgBoxResult::kYes};
  constexpr Answer kNo{QMessageBox::No, MsgBoxResult::kNo};
  switch (buttons) {
    case MsgBoxButtons::kOkCancel: return {kOk, kCancel};
    case MsgBoxButtons::kYesNo: return {kYes, kNo};
    case MsgBoxButtons::kYesNoCancel: return {kYes, kNo, kCancel};
    default: return {kOk};
  }
}

}  // namespace

MsgBoxResult MsgBox(const std::string& text, const std::string& title, MsgBoxButtons buttons,
                    MsgBoxIcon icon) {
  QMessageBox box;
  box.setObjectName("MsgBox");
  box.setWindowTitle(ToQt(title.empty() ? kProductName : title));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQt(text));
  if (icon == MsgBoxIcon::kExclamation) box.setIcon(QMessageBox::Warning);

  const std::vector<Answer> answers = AnswersOf(buttons);
  for (const Answer& answer : answers) box.addButton(answer.button);
  box.setDefaultButton(answers.front().button);
  box.setEscapeButton(answers.back().button);

  RunDialog(box);
  const auto given =
      std::ranges::find(answers, box.standardButton(box.clickedButton()), &Answer::button);
  // A box that ended without a clicked button matches no entry and counts as its closing answer:
  // No for kYesNo, Cancel for kYesNoCancel.
  return given == answers.end() ? answers.back().result : given->result;
}

std::optional<std::string> CommonDialog::ShowSave(const SaveFileOptions& options) const {
  QFileDialog dialog;
  dialog.setObjectName("SaveFileDialog");
  // The desktop's own dialog could open behind a topmost form.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setWindowTitle(ToQt(options.title));
  dialog.setDirectory(ToQt(options.initialFolder));
  // Qt reads the pattern from the parentheses, so only the part before the first bar is passed on:
  // "Text (*.txt)|*.txt" becomes "Text (*.txt)". Further filters in the string would be dropped.
  dialog.setNameFilter(ToQt(options.filter).section('|', 0, 0));
  dialog.setDefaultSuffix(ToQt(options.defaultExtension));
  if (!RunDialog(dialog)) return std::nullopt;
  return dialog.selectedFiles().value(0).toStdString();
}

void OpenWithDesktopViewer(const std::string& path) {
  // A relative path would give a URL without a full location, so it is first resolved against the
  // working directory.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(ToQt(path)).absoluteFilePath()));
}

}  // namespace vantorel
