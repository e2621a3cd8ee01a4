/*
 * Sets up the modal report window and leaves resizing to an AnchorObjectList. Form_Load places the
 * window, gives the controls their anchors and then attaches the list to the form.
 */
#include "framework/frmReportDialog.h"

#include "framework/DialogSupport.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

constexpr char kModule[] = "frmReportDialog";

}  // namespace

frmReportDialog::frmReportDialog()
    : ReportWindow(kModule, {.printLeft = 2085,
                             .copyLeft = 3514,
                             .copyWidth = 1665,
                             .okLeft = 5194,
                             .cornerLeft = 8460}) {
  Form_Load();
}

void frmReportDialog::Form_Load() {
  Trap(kModule, "Form_Load", [&] {
    using enum AnchorType;
    PlaceModalWindow(*this, cmdOK);
    anchors_.Item(txtBackground).SetAnchors(kStretch, kStretch);
    anchors_.Item(txtReport).SetAnchors(kStretch, kStretch);
    // The three buttons share one pair of anchors, so they follow a resize by the same rule.
    anchors_.SetAnchors({&cmdOK, &cmdCopy, &cmdPrint}, kProportional, kFarEdge);
    anchors_.Item(imgCornerBars).SetAnchors(kFarEdge, kFarEdge);
    // Comes last, so the list is complete when it meets the form.
    anchors_.SetForm(*this);
  });
}

void frmReportDialog::cmdOK_Click() {
  Trap(kModule, "cmdOK_Click", [&] { Unload(); });
}

}  // namespace vantorel
