/*
 * Checks the application and its document without a window: the change of tools, loading by class
 * name, the order of layers, the conversion between map and device, and typed reading from a
 * stream. The tools record the calls they get, so their order can be compared. Failing calls are
 * checked for their message and for what they leave behind.
 */
#include "support/Expectations.h"
#include "support/MapFixture.h"
#include "support/RecordingTool.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

TEST(Application, AToolGivesWayToTheNextUnlessItRefuses) {
  Application application(RecordingToolBar());
  application.LoadToolBar("Test.Bar");
  CommandItem* first = application.document().commandBars.Find("Test.First");
  CommandItem* second = application.document().commandBars.Find("Test.Second");

  application.SetCurrentTool(first);
  // Setting the current tool again does nothing, so the first tool has a single "click".
  application.SetCurrentTool(first);
  application.SetCurrentTool(second);
  // The refusal is the answer to the deactivation, so that event is recorded although the second
  // tool stays. The first is not clicked again.
  RecorderOf(*second).givesWay = false;
  application.SetCurrentTool(first);

  EXPECT_EQ(application.currentTool(), second);
  EXPECT_THAT(RecorderOf(*first).events, ElementsAre("create", "click", "deactivate"));
  EXPECT_THAT(RecorderOf(*second).events, ElementsAre("create", "click", "deactivate"));
}

TEST(Application, AnUnregisteredClassIsNamedAndLeavesNothingLoaded) {
  Application application;
  EXPECT_THAT([&] { application.LoadExtension("No.Such"); }, FailsWith("No.Such"));
  EXPECT_EQ(application.FindExtension("No.Such"), nullptr);
}

using MapTest = MapFixture;

TEST_F(MapTest, PointsLieAboveLinesAbovePolygonsInTheFirstKnownSystem) {
  Map& map = document.focusMap;
  // The sketch comes first but has no system, so the map takes that of the stands, and the roads
  // do not change it later. Among layers of one kind the newest lies on top.
  AddLayer("Sketch.shp", {"Point", {}, {}, ""});
  AddLayer("Stands.shp", {"Polygon"});
  AddLayer("Roads.shp", {"LineString", {}, {}, "EPSG:4326"});
  AddLayer("Plots.shp", {"Point"});
  AddLayer("Burns.shp", {"Polygon"});

  std::vector<std::string> names;
  for (const LayerPtr& layer : map.layers()) names.push_back(layer->name());
  EXPECT_THAT(names, ElementsAre("Plots", "Sketch", "Roads", "Burns", "Stands"));
  EXPECT_EQ(map.spatialReference->factoryCode(), 26916);

  for (const LayerPtr& layer : map.AllLayers()) map.RemoveLayer(*layer);
  EXPECT_EQ(map.spatialReference, nullptr);
}

TEST(ActiveView, DeviceRowsRunSouthFromTheTopLeftCorner) {
  const Map map;
  ActiveView view(map);
  // Centre, units per pixel and size in pixels. Half the width is 100 pixels or 200 units, so the
  // left edge is at 800; half the height is 100 units, so the top is at 5100. Then (1200, 4900)
  // lies (1200 - 800) / 2 = 200 pixels right and (5100 - 4900) / 2 = 100 down.
  view.display = {{1000, 5000}, 2, {200, 100}};
  EXPECT_EQ(view.ToMapPoint(0, 0).xy(), (XY{800, 5100}));
  EXPECT_EQ(view.display.ToDevice({1200, 4900}), (XY{200, 100}));
}

TEST(VariantStream, ConvertsWhatItCanAndOtherwiseLeavesTheTarget) {
  VariantStream stream({std::string("12"), 2.5, 7, 1, std::string("north"), 3e10});
  std::int32_t whole = 0;
  std::string text;
  bool flag = false;

  stream.Read(whole);
  EXPECT_EQ(whole, 12);
  stream.Read(whole);
  stream.Read(text);
  stream.Read(flag);
  // A failed read still uses up its value: the next one meets 3e10, which is too large for 32
  // bits, and the one after that finds the end. The targets keep what they last got, here 2 from
  // 2.5 and "7".
  EXPECT_THAT([&] { stream.Read(whole); }, FailsWith("north"));
  EXPECT_THAT([&] { stream.Read(whole); }, FailsWith("Overflow"));
  EXPECT_THAT([&] { stream.Read(text); }, FailsWith("end after 6 values"));

  EXPECT_EQ(whole, 2);
  EXPECT_EQ(text, "7");
  EXPECT_TRUE(flag);
}

}  // namespace
}  // namespace vantorel::test
