/*
 * Shows a report modally, after DoEvents has let pending window events run.
 */
#include "framework/commands/ModalTool.h"

#include "framework/frmReportDialog.h"

namespace vantorel {

void ShowEngineReport(const std::string& report) {
  DoEvents();
  frmReportDialog window;
  window.txtReport.SetRtf(report.empty() ? kFunctionFailed : report);
  window.ShowModal();
}

}  // namespace vantorel
