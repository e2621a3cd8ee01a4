#pragma once

#include <string>
#include <string_view>

#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/RichTextBox.h"

namespace vantorel {

/// What the modal and the modeless report window share: the report box, copying and printing.
class ReportWindow : public Form {
 public:
  TextBox txtBackground;
  /// Takes the report, as rich text or as plain text.
  RichTextBox txtReport;
  CommandButton cmdPrint;
  CommandButton cmdCopy;
  CommandButton cmdOK;
  Image imgCornerBars;
  CommonDialog CommonDialog1;

 protected:
  /// Where the two designs differ, in twips.
  struct BottomRow {
    int printLeft, copyLeft, copyWidth, okLeft, cornerLeft;
  };

  /// `module` is a constant: the window's name, also in the error log.
  ReportWindow(std::string_view module, const BottomRow& row);

 private:
  virtual void cmdOK_Click() = 0;
  void cmdPrint_Click();
  void cmdCopy_Click();
  /// One attempt.
  bool CopyReportToClipboard() const;

  std::string_view module_;
};

}  // namespace vantorel
