/*
 * Shows text and errors to the user, and stops what an action throws at the point that ran it.
 */
#include "host/Messages.h"

#include <QTextDocument>

#include "platform/forms/Dialogs.h"
#include "platform/os/Error.h"

namespace vantorel::host {

QString PlainToolTip(const std::string& text) {
  // Qt guesses whether a tooltip is rich text, so it is given escaped text.
  return Qt::convertFromPlainText(Qs(text), Qt::WhiteSpacePre);
}

void ShowProblem(const std::string& text) {
  MsgBox(text, {}, MsgBoxButtons::kOk, MsgBoxIcon::kExclamation);
}

bool Attempt(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (...) {
    ShowProblem(CurrentError().description());
    return false;
  }
}

}  // namespace vantorel::host
