/*
 * Builds a window that shows a report and lets the user print it, copy it or leave. The
 * constructor lays out the controls and ties each button to its handler. Printing and copying run
 * inside a trap under the window's module name, and then offer the exit button the focus. What
 * that button does is left to the derived window.
 */
#include "framework/ReportWindow.h"

#include <memory>
#include <optional>

#include "framework/PrintRTF.h"
#include "platform/forms/Clipboard.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

constexpr Size kClientSize{8685, 3075};
// Plus the button height of 345 this gives 3075, the client height, so the buttons end at the
// window's lower edge. Change the three together.
constexpr int kButtonTop = 2730;
constexpr int kButtonWidth = 1395;
constexpr int kButtonHeight = 345;

// In twips, the unit of the print margins.
constexpr int kInch = 1440;

/// Another program may hold the clipboard for a moment.
constexpr int kCopyAttempts = 10;
constexpr char kCopyFailed[] =
    "Failed to copy to clipboard!\r\n\r\nThis is usually just be an intermittent and temporary "
    "problem, and it might work if you click the button again.";

/// A print dialog that fails counts as cancelled.
std::unique_ptr<Printer> ChoosePrinter(const CommonDialog& dialog) {
  try {
    return dialog.ShowPrinter();
  } catch (const Error&) {
    return nullptr;
  }
}

}  // namespace

ReportWindow::ReportWindow(std::string_view module, const BottomRow& row)
    : Form(std::string(module), " Report", kClientSize),
      txtBackground(*this, "txtBackground", {30, 15, 8640, 2670}),
      txtReport(*this, "txtReport", {180, 120, 8430, 2475}),
      cmdPrint(*this, "cmdPrint", {row.printLeft, kButtonTop, kButtonWidth, kButtonHeight},
               "&Print"),
      cmdCopy(*this, "cmdCopy", {row.copyLeft, kButtonTop, row.copyWidth, kButtonHeight},
              "&Copy to Clipboard"),
      cmdOK(*this, "cmdOK", {row.okLeft, kButtonTop, kButtonWidth, kButtonHeight}, "&Exit"),
      imgCornerBars(*this, "imgCornerBars", {row.cornerLeft, 2850, 225, 225}, kCornerBarsPicture),
      module_(module) {
  // It only frames the report, so it must take neither the focus nor typing.
  txtBackground.SetEnabled(false);
  txtBackground.SetBackColor(kWhite);
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdCopy.onClick = [this] { cmdCopy_Click(); };
  // Calls a pure virtual method, which is fine from a click but would not be from this
  // constructor, when the derived part does not exist yet. The handlers hold this window's
  // address.
  cmdOK.onClick = [this] { cmdOK_Click(); };
}

void ReportWindow::cmdPrint_Click() {
  const std::unique_ptr<Printer> printer = ChoosePrinter(CommonDialog1);
  // Null stands for a cancelled dialog and for a failed one alike; both leave the focus where it
  // is.
  if (!printer) return;
  Trap(module_, "PrintRTF", [&] { PrintRTF(txtReport, *printer, {kInch, kInch, kInch, kInch}); });
  cmdOK.SetFocus();
}

void ReportWindow::cmdCopy_Click() {
  Trap(module_, "cmdCopy_Click", [&] {
    bool copied = false;
    // Stops at the first success, so the message appears only after all ten attempts have failed.
    for (int attempt = 0; attempt < kCopyAttempts && !copied; ++attempt) {
      copied = CopyReportToClipboard();
    }
    if (!copied) MsgBox(kCopyFailed, "Problem:", MsgBoxButtons::kOk, MsgBoxIcon::kExclamation);
    cmdOK.SetFocus();
  });
}

bool ReportWindow::CopyReportToClipboard() const {
  // The box may hold plain text. The rich format is offered only when the content begins with the
  // RTF signature, while the plain text goes along in either case.
  const std::string& rtf = txtReport.rtf();
  return SetClipboard(txtReport.text(),
                      rtf.starts_with("{\\rtf") ? std::optional(rtf) : std::nullopt);
}

}  // namespace vantorel
