/*
 * Keeps the controls of the modeless report window in place as its frame changes size. Form_Load
 * measures margins while the window has its designed size, and Form_Resize subtracts them from the
 * frame's current size. Both work in twips.
 */
#include "framework/frmModelessReportDialog.h"

#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

constexpr char kModule[] = "frmModelessReportDialog";

/// At this size of the frame or below, in twips, the controls no longer follow it. The
/// window's smallest size lies above it, but not every desktop heeds that.
constexpr Size kTooSmall{2000, 2600};

}  // namespace

frmModelessReportDialog::frmModelessReportDialog()
    : ReportWindow(kModule, {.printLeft = 2111,
                             .copyLeft = 3536,
                             .copyWidth = 1620,
                             .okLeft = 5178,
                             .cornerLeft = 8445}) {
  // The margins must be measured before the resize handler is attached, or it would lay out the
  // controls with zeros.
  Form_Load();
  OnResize([this] { Form_Resize(); });
}

void frmModelessReportDialog::Form_Load() {
  Trap(kModule, "Form_Load", [&] {
    // If the window is 6000 high and cmdOK sits at 5400, okTop is 600; a frame 7000 high then puts
    // the button at 6400.
    margins_ = {.backgroundHeight = height() - txtBackground.height(),
                .backgroundWidth = width() - txtBackground.width(),
                .reportHeight = height() - txtReport.height(),
                .reportWidth = width() - txtReport.width(),
                .okTop = height() - cmdOK.top(),
                .copyTop = height() - cmdCopy.top(),
                .printTop = height() - cmdPrint.top(),
                .cornerTop = height() - imgCornerBars.top(),
                .cornerLeft = width() - imgCornerBars.left()};
    // The smallest width leaves room for two corner images to the right of the OK button.
    SetMinimumSize({cmdOK.left() + cmdOK.width() + 2 * imgCornerBars.width(), kTooSmall.height});
    frame_.CenterAt(1.0 / 3);
  });
}

void frmModelessReportDialog::Form_Resize() {
  Trap(kModule, "Form_Resize", [&] {
    // The frame's pixels are converted first, since the margins and kTooSmall are in twips.
    const Size frame{frame_.width() * kTwipsPerPixel, frame_.height() * kTwipsPerPixel};
    // A frame that is too low skips the width as well, whereas one that is merely too narrow still
    // follows in height.
    if (frame.height <= kTooSmall.height) return;
    if (frame.width > kTooSmall.width) {
      txtBackground.SetWidth(frame.width - margins_.backgroundWidth);
      txtReport.SetWidth(frame.width - margins_.reportWidth);
      imgCornerBars.SetLeft(frame.width - margins_.cornerLeft);
    }
    txtBackground.SetHeight(frame.height - margins_.backgroundHeight);
    txtReport.SetHeight(frame.height - margins_.reportHeight);
    cmdOK.SetTop(frame.height - margins_.okTop);
    cmdCopy.SetTop(frame.height - margins_.copyTop);
    cmdPrint.SetTop(frame.height - margins_.printTop);
    imgCornerBars.SetTop(frame.height - margins_.cornerTop);
  });
}

void frmModelessReportDialog::cmdOK_Click() {
  Trap(kModule, "cmdOK_Click", [&] {
    frame_.SetVisible(false);
    Unload();
  });
}

}  // namespace vantorel
