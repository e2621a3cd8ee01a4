/*
 * Drives the map window with mouse, wheel and named actions, and judges it by pixel colours,
 * selections and the numbers of the view. Tests show layers through the fixture, act, then read
 * colours back, which lets the window settle first. Click and ColorAt take map positions, Wheel
 * and Drag canvas pixels. The datum tests look past the painting and ask one layer cache for
 * marker positions before and after each change, so the cache has to notice it.
 */
#include <QWheelEvent>
#include <filesystem>

#include "host/Theme.h"
#include "host/WindowFixture.h"

namespace vantorel::test {
namespace {

using host::kPaperColor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Two stands side by side, the western one with a clearing.
const NewLayer kStands{"Polygon",
                       {},
                       {{"POLYGON((0 0,0 100,100 100,100 0,0 0),(40 40,60 40,60 60,40 60,40 40))"},
                        {BoxWkt(100, 0, 200, 100)}}};
// The third plot has no geometry. Selections number the rows from 0, so the plot with ID 2 is
// feature 1.
const NewLayer kPlots{
    "Point", {"ID:Integer"}, {{PointWkt(20, 20), {"1"}}, {PointWkt(150, 50), {"2"}}, {"", {"3"}}}};

class MapTest : public WindowFixture {
 protected:
  // Qt counts 120 for one notch of a common wheel; a positive count zooms in.
  void Wheel(QPoint pixel, int notches) {
    QWheelEvent event(pixel, canvas.mapToGlobal(pixel), {}, {0, 120 * notches}, {}, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&canvas, &event);
  }

  void Click(XY position, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(&canvas, Qt::LeftButton, keys, PixelOf(position));
  }

  // Refers to the live display, so a value needed after a zoom or pan has to be copied first.
  const DisplayTransformation& display = document.activeView.display;
};

TEST_F(MapTest, DrawsVisibleLayersWithTheirHolesAndGraphicsOnTop) {
  // The plots go in before the stands and still have to be drawn above them, since points lie
  // above polygons in either order.
  Show("Plots.shp", kPlots);
  Show("Stands.shp", kStands);
  const QColor stand = ColorAt({80, 80});
  EXPECT_NE(stand, kPaperColor);
  EXPECT_EQ(ColorAt({50, 50}), kPaperColor);
  EXPECT_NE(ColorAt({20, 20}), stand);

  // Cleared after the layers went in, so that only the check box can set it again. Item 0 is the
  // topmost layer, the plots, and hiding it uncovers the stand at (20, 20).
  document.changed = false;
  contents.item(0)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(ColorAt({20, 20}), stand);
  EXPECT_TRUE(document.changed);

  document.focusMap.graphics.push_back(
      {.geometry = Point{80, 80}, .symbol = Symbol{{0, 155, 0}, 12}});
  document.activeView.PartialRefresh(kDrawGraphics);
  EXPECT_EQ(ColorAt({80, 80}), QColor(0, 155, 0));
}

TEST_F(MapTest, ShowsPointsThatAToolAppendsWithoutBeingTold) {
  Show("Stands.shp", kStands);
  const FeatureLayerPtr plots = Show("Plots.shp", kPlots);

  // The new point lies in the clearing, where paper would show without it. No refresh is asked
  // for: ColorAt merely lets events run, so the view has to find the row by itself.
  const auto cursor = plots->featureClass().Insert({});
  cursor->InsertFeature({50, 50, plots->featureClass().spatialReference()}, {});
  cursor->Close();

  EXPECT_EQ(ColorAt({50, 50}), ColorAt({20, 20}));
}

TEST_F(MapTest, PansZoomsAboutTheMouseAndFindsTheFullExtentAgain) {
  Show("Stands.shp", kStands);
  const QPoint corner = PixelOf({100, 100});
  const double fullScale = display.unitsPerPixel;

  // Three notches have to more than halve the units per pixel, a factor above 1.26 for each on
  // average, while the map point under the mouse stays within two pixels.
  Wheel(corner, 3);
  EXPECT_LT(display.unitsPerPixel, fullScale / 2);
  EXPECT_LE((PixelOf({100, 100}) - corner).manhattanLength(), 2);

  const QPoint before = PixelOf({90, 90});
  // No tool was chosen, and a left drag then pans. Pixel rows grow downward, so 30 right and 20 up
  // is (30, -20).
  Drag({100, 100}, {130, 80});
  EXPECT_EQ(PixelOf({90, 90}), before + QPoint(30, -20));

  Trigger("fullExtent");
  EXPECT_EQ(PixelOf({100, 100}), corner);
}

TEST_F(MapTest, AnEdgeStaysInPlaceAtTheDeepestZoom) {
  // The slanting edge is the line y = x through the middle of the view. At 0.001 units per pixel
  // the sides are 900 million pixels long, yet the probes lie just 0.005 / 0.001 = 5 pixels above
  // and below that edge.
  Show("County.shp", {"Polygon", {}, {{"POLYGON((0 0,0 900000,900000 900000,0 0))"}}});
  document.activeView.display.center = {450000, 450000};
  document.activeView.display.unitsPerPixel = 0.001;
  document.activeView.Refresh();

  EXPECT_NE(ColorAt({450000, 450000.005}), kPaperColor);
  EXPECT_EQ(ColorAt({450000, 449999.995}), kPaperColor);
}

TEST_F(MapTest, AClickSelectsTheTopmostFeatureAndABoxAllThatItTouches) {
  const FeatureLayerPtr stands = Show("Stands.shp", kStands);
  const FeatureLayerPtr plots = Show("Plots.shp", kPlots);
  const QColor unselected = ColorAt({80, 80});
  Trigger("select");

  // The second plot lies on the second stand, and the click takes the plot alone: stand 1 is
  // missing from the selection checked below. Shift then adds stand 0 and keeps the plot.
  Click({150, 50});
  Click({80, 80}, Qt::ShiftModifier);
  EXPECT_THAT(plots->selection(), ElementsAre(1));
  EXPECT_THAT(stands->selection(), ElementsAre(0));
  EXPECT_NE(ColorAt({80, 80}), unselected);

  // A box replaces the earlier selection even if it touches nothing.
  Drag(PixelOf({45, 45}), PixelOf({55, 55}));
  EXPECT_THAT(stands->selection(), IsEmpty()) << "the box lies in the clearing";

  // Dragged from right to left, so the corners come unsorted. The box from 10 to 110 by 10 to 30
  // cuts both stands and holds the plot at (20, 20), but not the one at (150, 50).
  Drag(PixelOf({110, 10}), PixelOf({10, 30}));
  EXPECT_THAT(stands->selection(), ElementsAre(0, 1));
  EXPECT_THAT(plots->selection(), ElementsAre(0));

  // Clearing has to reach hidden layers too, or features would stay selected out of sight.
  plots->visible = false;
  Trigger("clearSelection");
  EXPECT_THAT(plots->selection(), IsEmpty());
  EXPECT_EQ(ColorAt({80, 80}), unselected);
}

TEST_F(MapTest, ALayerThatFailsWhileBeingReadIsReportedOnce) {
  Show("Stands.shp", kStands);
  AddLayer("Plots.shp", kPlots);
  // A shapefile has a header of 100 bytes and a point record takes 28, so 120 bytes cut the first
  // record short. AddLayer instead of Show leaves the file undrawn until then.
  std::filesystem::resize_file(folder / "Plots.shp", 120);

  user.ExpectMessage(HasSubstr("Plots.shp"));
  document.UpdateContents();
  Settle();
  Trigger("fullExtent");

  EXPECT_NE(ColorAt({80, 80}), kPaperColor);
}

TEST_F(MapTest, TheCurrentToolGetsTheMouseAndTheToolbarFollowsIt) {
  Show("Stands.shp", kStands);
  RecordingTool& tool = RecorderOf(*bar.items[1]);
  const QAction& button = Find<QAction>("Test.Second");
  const XY center = display.center;

  application.SetCurrentTool(bar.items[1].get());
  EXPECT_TRUE(button.isChecked());
  EXPECT_FALSE(Find<QAction>("pan").isChecked());
  // A release without its press must not reach the tool, so the list below has no event for it.
  QTest::mouseRelease(&canvas, Qt::RightButton, {}, {1, 1});
  Drag({10, 20}, {30, 40}, Qt::ShiftModifier);
  Trigger("pan");

  // The numbers are button, shift state, x and y. The move has shift 0 because Drag gives its keys
  // to the press and the release only.
  EXPECT_THAT(tool.events, ElementsAre("create", "click", "down 1 1 10 20", "move 1 0 30 40",
                                       "up 1 1 30 40", "deactivate"));
  EXPECT_EQ(display.center, center);
  EXPECT_FALSE(button.isChecked());

  tool.enabled = false;
  Settle();
  EXPECT_FALSE(button.isEnabled());
}

TEST_F(MapTest, TheStatusBarShowsProgressAndThenItsMessageAgain) {
  const auto& message = Find<QLabel>("statusMessage");
  const auto& progress = Find<QProgressBar>("statusProgress");
  StatusBar& status = application.statusBar();
  status.SetMessage("<b>Ready");

  // 50,000 of 200,000 steps make 25%. The earlier message is covered, not lost, and returns when
  // the bar is hidden.
  status.ShowProgressBar("Working", 200'000);
  for (int step = 0; step < 50'000; ++step) status.StepProgressBar();
  Settle();
  EXPECT_EQ(message.text(), "Working");
  EXPECT_TRUE(progress.isVisible());
  EXPECT_EQ(progress.text(), "25%");

  status.HideProgressBar();
  Settle();
  EXPECT_EQ(message.text(), "<b>Ready");
  EXPECT_FALSE(progress.isVisible());
}

TEST_F(MapTest, ATransformationSetByHandMovesTheLayerUntilItIsRemoved) {
  Show("Receiver.shp", {"Point", {}, {{PointWkt(-80, 36)}}, "EPSG:4326"});
  const FeatureLayerPtr old = Show("Survey.shp", {"Point", {}, {{PointWkt(-80, 36)}}, "EPSG:4267"});
  host::LayerCache layers(document.focusMap);
  // Entry 0 is the topmost layer, here the survey, which was added last. The map keeps the system
  // of the receiver layer.
  const auto drawnAt = [&] { return layers.VisibleLayers().at(0).shapes.markers.at(0).position; };
  EXPECT_NEAR(drawnAt().x, -80, 1e-9);

  user.ExpectWindow("transformationsDialog", [](const Ui& dialog) {
    dialog.Choose("candidates", "NAD_1927_To_WGS_1984_4 (1173)");
    dialog.Click("set");
    EXPECT_THAT(dialog.Entries("inUse"), ElementsAre("NAD_1927_To_WGS_1984_4 (1173)"));
  });
  Trigger("transformations");
  // The eastward part at longitude -80 is 0.985 * -8 + 0.174 * 160 = 19.9 m. A degree of longitude
  // at latitude 36 measures 90164 m, so the point moves by about 0.00022 degrees.
  EXPECT_EQ(document.focusMap.transformations.pairs().size(), 2u);
  // The shift (-8, 160, 176) m has 19.9 m to the east here.
  EXPECT_NEAR(drawnAt().x, -80 + 19.9 / 90164, 1e-6);

  user.ExpectWindow("transformationsDialog", [](const Ui& dialog) { dialog.Click("remove"); });
  Trigger("transformations");
  EXPECT_NEAR(drawnAt().x, -80, 1e-9);
}

TEST_F(MapTest, ARecordedTransformationMovesTheLayerWhereTheUserSetNoneBetweenItsDatums) {
  Show("Receiver.shp", {"Point", {}, {{PointWkt(-80, 36)}}, "EPSG:4326"});
  Show("Survey.shp", {"Point", {}, {{PointWkt(-80, 36)}}, "EPSG:4267"});
  host::LayerCache layers(document.focusMap);
  const auto drawnAt = [&] { return layers.VisibleLayers().at(0).shapes.markers.at(0).position; };
  const auto setOf = [](const std::vector<int>& codes) {
    TransformationSet set;
    for (const int code : codes) {
      set.Set(TransformDirection::kForward, FindPredefinedTransformation(code));
    }
    return set;
  };
  EXPECT_NEAR(drawnAt().x, -80, 1e-9);

  // A user's transformation wins over a recorded one only if it joins the same datums. 1241 leads
  // to NAD 1983, so the recorded 1181 still applies and gives 0.985 * -22 + 0.174 * 160 = 6.1 m.
  struct Case {
    const char* what;
    std::vector<int> byUser, recorded;
    double eastMeters;  ///< Of the shift at the point, NAD 1927 to WGS 1984.
  };
  // NAD_1927_To_WGS_1984_12 (1181) shifts by (-22, 160, 190) m, _4 (1173) by (-8, 160, 176) m.
  const Case cases[] = {
      {"recorded only", {}, {1181}, 6.1},
      {"the user's joins other datums", {1241}, {1181}, 6.1},
      {"the user's comes first", {1241, 1173}, {1181}, 19.9},
      {"none", {}, {}, 0},
  };
  Map& map = document.focusMap;
  for (const Case& c : cases) {
    map.transformations = setOf(c.byUser);
    map.recordedTransformations = setOf(c.recorded);
    EXPECT_NEAR(drawnAt().x, -80 + c.eastMeters / 90164, 1e-6) << c.what;
  }
}

TEST_F(MapTest, TheTransformationsDialogMarksOneThatCannotRunHere) {
  TransformationSet& inUse = document.focusMap.transformations;
  inUse.Set(TransformDirection::kForward, FindPredefinedTransformation(1313));
  // Set in reverse, it is still listed under its usual name and without a mark.
  inUse.Set(TransformDirection::kReverse, FindPredefinedTransformation(1241));
  user.ExpectWindow("transformationsDialog", [](const Ui& dialog) {
    EXPECT_THAT(dialog.Entries("inUse"),
                ElementsAre("NAD_1927_To_NAD_1983_NTv2_Canada (1313): cannot run here",
                            "NAD_1927_To_NAD_1983_NADCON (1241)"));
  });
  Trigger("transformations");
}

TEST_F(MapTest, LayersAreProjectedLeftOutOrDrawnAsTheyAre) {
  Show("Stands.shp", kStands);
  // Latitude 95 does not exist, so that point is left out. Longitude -87 is the central meridian
  // of the map's UTM zone 16, where x is 500000. The sketch has no system and keeps its numbers.
  Show("Degrees.shp", {"Point", {}, {{PointWkt(-87, 95)}, {PointWkt(-87, 0)}}, "EPSG:4269"});
  Show("Sketch.shp", {"Point", {}, {{PointWkt(7, 8)}}, ""});

  host::LayerCache layers(document.focusMap);
  const std::vector<host::DrawnLayer> drawn = layers.VisibleLayers();

  EXPECT_EQ(drawn.at(0).shapes.markers.at(0).position, (XY{7, 8}));
  ASSERT_EQ(drawn.at(1).shapes.markers.size(), 1u);
  EXPECT_NEAR(drawn[1].shapes.markers[0].position.x, 500000, 1e-3);
}

}  // namespace
}  // namespace vantorel::test
