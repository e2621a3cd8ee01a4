#pragma once

#include "framework/AnchorObjectList.h"
#include "framework/ReportWindow.h"

namespace vantorel {

/// Stands for the report of a run that failed.
inline constexpr char kFunctionFailed[] = "Function Failed...";

/// The modal report window, above all others. Fill txtReport, then call ShowModal.
class frmReportDialog final : public ReportWindow {
 public:
  frmReportDialog();

 private:
  void Form_Load();
  void cmdOK_Click() override;

  AnchorObjectList anchors_;
};

}  // namespace vantorel
