#pragma once

#include "framework/ReportWindow.h"

namespace vantorel {

/// The report window that stays open beside the map. Create it with std::make_shared, fill
/// txtReport, give its frame a caption and make that visible; the frame then keeps it alive.
class frmModelessReportDialog final : public ReportWindow {
 public:
  frmModelessReportDialog();

  ModelessFrame& Frame() { return frame_; }

 private:
  /// The window's outer height or width less each of these, as designed; in twips.
  struct ReportMargins {
    int backgroundHeight, backgroundWidth, reportHeight, reportWidth;
    int okTop, copyTop, printTop, cornerTop, cornerLeft;
  };

  void Form_Load();
  void Form_Resize();
  void cmdOK_Click() override;

  ModelessFrame frame_{*this, ModelessFrame::Scope::kOwn};
  ReportMargins margins_{};
};

}  // namespace vantorel
