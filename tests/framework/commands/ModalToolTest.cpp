/*
 * Runs RunModalTool with the smallest dialog that will do and checks both ways out of it. The
 * dialog hands its result over through the extension: a flag that says whether to go on, and the
 * parameters. The engine passed in returns an empty string, so what the tests see comes from
 * RunModalTool's own handling.
 */
#include "framework/commands/ModalTool.h"

#include <gmock/gmock.h>

#include "platform/forms/Controls.h"
#include "plotlayout/PlotLayoutParameters.h"
#include "support/ToolFixture.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

/// The least that a modal tool's dialog is.
class BareDialog : public Form {
 public:
  BareDialog() : Form("BareDialog", "", {1500, 750}) {}

  void ArcApplication(const ToolContext& context) {
    // Cleared on opening, so that a dialog closed in another way than by OK leaves the flag false.
    context.extension.ShouldContinue = false;
    // The context is captured by copy because the click comes after this method has returned.
    cmdOK_.onClick = [this, context] {
      context.extension.ShouldContinue = true;
      context.extension.frmPlotLayoutReturn =
          std::make_shared<PlotLayoutParameters>(PlotLayoutParameters{.output = ExistingOutput{}});
      Unload();
    };
  }

 private:
  CommandButton cmdOK_{*this, "cmdOK", {0, 0, 1500, 750}, "OK"};
};

class ModalToolTest : public ToolFixture {
 protected:
  /// Clicks the command of a tool whose engine has nothing to report.
  void Click() {
    RunModalTool<BareDialog>(
        context, &clsExtension::frmPlotLayoutReturn,
        +[](const ToolContext&, const PlotLayoutParameters&) { return std::string(); });
  }

  User user;
};

TEST_F(ModalToolTest, DialogThatIsClosedEndsTheClick) {
  user.ExpectWindow("BareDialog");

  Click();

  EXPECT_FALSE(document.changed);
}

TEST_F(ModalToolTest, EmptyReportShowsAsAFailureAndNoParametersAreLeftBehind) {
  user.ExpectWindow("BareDialog", [](const Ui& dialog) { dialog.Click("cmdOK"); });
  user.ExpectWindow("frmReportDialog", [](const Ui& report) {
    EXPECT_EQ(report.Text("txtReport"), "Function Failed...");
  });

  Click();

  EXPECT_EQ(extension.frmPlotLayoutReturn, nullptr);
  EXPECT_TRUE(document.changed);
}

}  // namespace
}  // namespace vantorel::test
