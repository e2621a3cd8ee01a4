/*
 * Drives the plot layout command through its dialog, the map tool that picks an anchor point and
 * the file it writes. A click on the command opens the dialog, the dialog's buttons switch the
 * tool on and off, and mouse events sent to the tool fill the dialog's anchor fields. The tests
 * check that one side follows when the other changes or goes away. Mouse positions are pixels of
 * the display set up in the fixture.
 */
#include <QWidget>
#include <cmath>

#include "plotlayout/frmPlotLayout.h"
#include "support/CommandFixture.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// One square stand of 200 m fills a display of one metre to the pixel.
class PlotLayoutCommand : public CommandFixture {
 protected:
  PlotLayoutCommand() {
    AddLayer("Stands.shp",
             {"Polygon", {"StandID:String"}, {{BoxWkt(500000, 4000000, 500200, 4000200), {"A"}}}});
    // With the centre at (500100, 4000100) and 200 by 200 pixels, pixel (px, py) is the map point
    // (500000 + px, 4000200 - py), as y runs downwards on the screen. Pixel (30, 60) is thus
    // (500030, 4000140).
    document.activeView.display = {{500100, 4000100}, 1, {200, 200}};
  }

  Ui Click() {
    ClickCommand(kPlotLayoutProgId);
    return Ui(*extension.PlotLayoutForm.lock());
  }

  Ui ClickAndSwitchToolOn() {
    Ui dialog = Click();
    dialog.Click("chkApplyAnchor");
    dialog.Click("imgButtonUp");
    return dialog;
  }

  CommandItem& toolItem() { return Item(kSelPointToolProgId); }
  ITool& tool() { return *toolItem().tool(); }
  // On and off each ask for two things, the current tool and the enabled command, so a
  // half-switched state satisfies neither check.
  bool ToolIsOn() {
    return application.currentTool() == &toolItem() && toolItem().command->Enabled();
  }
  bool ToolIsOff() { return !application.currentTool() && !toolItem().command->Enabled(); }

  static std::string Anchor(const Ui& dialog) {
    return dialog.Text("txtAnchorX") + " " + dialog.Text("txtAnchorY");
  }

  User user;
};

TEST_F(PlotLayoutCommand, LeadsFromTheClickThroughAPickedAnchorToTheFileAndTheSavedChoices) {
  const Ui dialog = ClickAndSwitchToolOn();
  EXPECT_EQ(dialog.Title(), " Plot Layout Parameters:");
  EXPECT_TRUE(document.changed);
  dialog.Choose("cbxPlotsOption", "Manually Enter X/Y Point Spacing");
  dialog.Choose("cbxUnits", "Meters");
  dialog.Retype("txtXSpacing", "100");
  EXPECT_FALSE(dialog.IsEnabled("cmdOK"));
  tool().OnMouseDown(kLeftButton, 0, 30, 60);
  tool().OnMouseUp(kLeftButton, 0, 30, 60);
  dialog.Click("cmdOK");

  const std::vector<XY> plots = ReadLayer(folder / "Plots.shp").Positions();
  // With plots every 100 m from the anchor, x can be 500030 or 500130 and y 4000040 or 4000140
  // inside the square, which makes four.
  EXPECT_THAT(plots, SizeIs(4));
  for (const XY plot : plots) {
    // std::remainder goes to the nearest multiple, so a coordinate a hair below one gives a tiny
    // negative number and not almost 100.
    EXPECT_NEAR(std::remainder(plot.x - 500030, 100), 0, 1e-3);
    EXPECT_NEAR(std::remainder(plot.y - 4000140, 100), 0, 1e-3);
  }
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_THAT(Ui::Windows("frmModelessReportDialog"), SizeIs(1));
  EXPECT_THAT(document.focusMap.layers(), SizeIs(2));
  EXPECT_THAT(document.focusMap.graphics, IsEmpty());
  EXPECT_TRUE(ToolIsOff());

  application.SaveDocument(folder / "Forest.vmap");
  // Clears the choices held in memory, so that those shown next can only come from the saved
  // document.
  extension = {};
  application.OpenDocument(folder / "Forest.vmap");
  const Ui next = Click();
  EXPECT_EQ(next.Text("cbxUnits"), "Meters");
  // Only the X spacing was typed; the Y spacing took its value.
  EXPECT_EQ(next.Text("txtYSpacing"), "100");
  EXPECT_TRUE(next.IsVisible("imgButtonUp"));
}

TEST_F(PlotLayoutCommand, OnlyAPressMovesTheMarkerAndOnlyTheLeftButtonDrags) {
  const Ui dialog = ClickAndSwitchToolOn();
  EXPECT_EQ(application.statusBar().message(), "Click on new location to select point...");
  tool().OnMouseDown(kLeftButton, 0, 0, 0);
  // The second press, at pixel (10, 10), replaces the marker of the first. Moves count only while
  // the left button is the sole one held.
  tool().OnMouseDown(kRightButton, 0, 10, 10);
  for (const int buttons : {0, int{kRightButton}, kLeftButton | kRightButton}) {
    tool().OnMouseMove(buttons, 0, 20, 20);
  }
  EXPECT_EQ(Anchor(dialog), "500010.000 4000190.000");
  tool().OnMouseMove(kLeftButton, 0, 30, 30);
  EXPECT_EQ(Anchor(dialog), "500030.000 4000170.000");
  // A release updates the fields even for the right button, while the marker stays at the last
  // press.
  tool().OnMouseUp(kRightButton, 0, 40, 40);
  EXPECT_EQ(Anchor(dialog), "500040.000 4000160.000");

  ASSERT_THAT(document.focusMap.graphics, SizeIs(1));
  const GraphicElement& marker = document.focusMap.graphics.front();
  EXPECT_EQ(AsPoint(marker.geometry).xy(), (XY{500010, 4000190}));
  EXPECT_EQ(marker.symbol->color, (Color{0, 155, 0}));
}

TEST_F(PlotLayoutCommand, DialogAndToolMirrorEachOther) {
  const Ui dialog = ClickAndSwitchToolOn();
  EXPECT_TRUE(ToolIsOn());
  dialog.Click("imgButtonDown");
  EXPECT_TRUE(ToolIsOff());

  dialog.Click("imgButtonUp");
  tool().OnMouseDown(kLeftButton, 0, 0, 0);
  application.SetCurrentTool(nullptr);
  EXPECT_TRUE(ToolIsOff());
  EXPECT_FALSE(dialog.IsVisible("imgButtonDown"));
  // The tool is no longer current, so this release ends in the log and the fields keep the press
  // at pixel (0, 0).
  tool().OnMouseUp(kLeftButton, 0, 50, 50);
  EXPECT_THAT(TakeErrorLog(), HasSubstr("ITool_OnMouseUp"));
  EXPECT_EQ(Anchor(dialog), "500000.000 4000200.000");

  dialog.Click("imgButtonUp");
  dialog.Choose("cbxAnchorOption", "Use First Selected Point in Point Feature Class");
  EXPECT_TRUE(ToolIsOff());
  EXPECT_FALSE(dialog.IsVisible("imgButtonUp") || dialog.IsVisible("imgButtonDown"));
}

TEST_F(PlotLayoutCommand, TheSpaceBarPressesTheToolButtons) {
  const Ui dialog = Click();
  dialog.Click("chkApplyAnchor");
  dialog.Find("imgButtonUp").setFocus(Qt::TabFocusReason);
  dialog.Type("imgButtonUp", " ");
  EXPECT_TRUE(ToolIsOn());
  EXPECT_TRUE(dialog.HasFocus("imgButtonDown"));
  dialog.Type("imgButtonDown", " ");
  EXPECT_TRUE(ToolIsOff());
  EXPECT_TRUE(dialog.HasFocus("imgButtonUp"));
}

TEST_F(PlotLayoutCommand, CancelLeavesTheToolOnWithNobodyListeningUntilTheNextDialog) {
  ClickAndSwitchToolOn().Click("cmdCancel");
  EXPECT_TRUE(ToolIsOn());
  tool().OnMouseDown(kLeftButton, 0, 10, 10);
  EXPECT_THAT(document.focusMap.graphics, IsEmpty());

  const Ui next = Click();
  EXPECT_TRUE(ToolIsOff());
  EXPECT_FALSE(next.IsVisible("imgButtonUp"));
}

TEST_F(PlotLayoutCommand, TheToolWritesIntoTheLaterOfTwoDialogsUntilEitherCloses) {
  const Ui first = ClickAndSwitchToolOn();
  const Ui second = ClickAndSwitchToolOn();
  tool().OnMouseDown(kLeftButton, 0, 10, 10);
  EXPECT_EQ(Anchor(first), " ");

  // Closing the first dialog cuts the tool off from the second as well, which therefore still
  // shows the press at (10, 10).
  first.Close();
  tool().OnMouseDown(kLeftButton, 0, 20, 20);
  EXPECT_EQ(Anchor(second), "500010.000 4000190.000");
}

TEST_F(PlotLayoutCommand, AnOpenDialogOutlivesItsLayersAndItsDocument) {
  const Ui dialog = Click();
  // A weak pointer does not keep the layer alive, so it can show that nothing holds the layer once
  // the dialog has closed.
  const std::weak_ptr<Layer> stands = document.focusMap.layers().front();
  application.NewDocument();
  document.path = folder / "Other.vmap";

  dialog.Type("txtNumPlots", "4");
  dialog.Click("cmdOK");
  EXPECT_THAT(ReadLayer(folder / "Plots.shp").rows, Not(IsEmpty()));
  EXPECT_TRUE(stands.expired());
  EXPECT_FALSE(dialog.IsOpen());
}

}  // namespace
}  // namespace vantorel::test
