#include <filesystem>

#include "plotlayout/DialogFixture.h"
#include "support/Region.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

using PlotDialog = PlotDialogFixture;

std::pair<std::string, std::string> Spacings(const Ui& dialog) {
  return {dialog.Text("txtXSpacing"), dialog.Text("txtYSpacing")};
}

std::pair<std::string, std::string> Anchor(const Ui& dialog) {
  return {dialog.Text("txtAnchorX"), dialog.Text("txtAnchorY")};
}

TEST_F(PlotDialog, WithoutStandsItOpensButCannotRun) {
  const Ui dialog = OpenComplete();
  EXPECT_EQ(dialog.Text("lblAll"), "All Stands (n = Unknown)");
  EXPECT_EQ(dialog.Text("lblSelected"), "Unable to get selection...");
  EXPECT_FALSE(dialog.IsEnabled("optAll"));
  EXPECT_FALSE(dialog.IsEnabled("cmdOK"));
}

TEST_F(PlotDialog, PreselectsTheLayersOfTheTableOfContentsAndTheirSelection) {
  const auto north = AddStands("North.shp");
  AddStands("South.shp");
  const auto cruise = AddPoints();
  north->Select({1});
  const Ui plain = Open();
  EXPECT_EQ(plain.Text("lbxPolygons"), "South");
  EXPECT_EQ(plain.Text("cbxExistingPointLayer"), "");

  document.selectedItems = {cruise, north};
  const Ui dialog = Open();
  EXPECT_EQ(dialog.Text("lbxPolygons"), "North");
  EXPECT_EQ(dialog.Text("cbxExistingPointLayer"), "Cruise");
  EXPECT_EQ(dialog.Text("cbxAnchorLayer"), "");
  EXPECT_EQ(dialog.Text("lblAll"), "All Stands (n = 2)");
  EXPECT_EQ(dialog.Text("lblSelected"), "Selected Stands (n = 1)");
  EXPECT_TRUE(dialog.IsChecked("optSel"));

  north->Select({0, 1});
  dialog.Choose("lbxPolygons", "North");
  EXPECT_EQ(dialog.Text("lblSelected"), "Selected Stands (n = 2)");

  dialog.Choose("lbxPolygons", "South");
  EXPECT_EQ(dialog.Text("lblSelected"), "Selected Stands (n = 0)");
  EXPECT_TRUE(dialog.IsChecked("optAll"));
  EXPECT_FALSE(dialog.IsEnabled("optSel"));
}

TEST_F(PlotDialog, ListsUsableFieldsAndPreselectsTheLastRememberedNameOrAlias) {
  AddLayer("Forest.gdb/Stands",
           {"Polygon",
            {"Owner:String", "stand_id:String", "X:Real", "Width:Real", "N:Integer=Plots",
             "Bearing:String", "Planted:DateTime", "SHAPE_area:Real"}});
  document.selectedItems = {AddLayer(
      "Cruise.shp", {"Point", {"ID:String", "Stand_ID:String", "Note:String", "Trees:Integer"}})};
  const Ui dialog = Open();

  EXPECT_THAT(dialog.Entries("lbxStandFields"),
              ElementsAre("Owner", "stand_id", "X", "Width", "N", "Bearing"));
  EXPECT_THAT(dialog.Entries("cbxYSpacing"),
              ElementsAre("<-- Select Field -->", "X", "Width", "N"));
  EXPECT_THAT(dialog.Entries("cbxExistingIDField"),
              ElementsAre("<-- Select Plot ID Field -->", "ID", "Stand_ID", "Note"));
  EXPECT_EQ(dialog.Text("lbxStandFields"), "stand_id");
  EXPECT_EQ(dialog.Text("cbxXSpacing"), "Width");
  EXPECT_EQ(dialog.Text("cbxPlotsField"), "N");
  EXPECT_EQ(dialog.Text("cbxOrientationField"), "<-- Select Field -->");
  EXPECT_EQ(dialog.Text("cbxExistingIDField"), "Stand_ID");
}

TEST_F(PlotDialog, ProposesAFreeOutputWhateverLocationIsStored) {
  AddStands();
  AddPoints("Plots.shp");
  AddPoints("Forest.gdb/Plots");
  std::filesystem::create_directory(folder / "gps");
  const struct {
    std::string type, path, proposal;
  } cases[] = {
      {kShapefileType, "", "Plots_2.shp"},
      {kShapefileType, folder / "gps", "gps/Plots.shp"},
      {kFileGeodatabaseType, folder / "Forest.gdb/", "Forest.gdb/Plots_2"},
      {kFileGeodatabaseType, folder / "Gone.gdb", "Plots"},
      {kFileGeodatabaseType, folder / "gps", "Plots_2.shp"},  // As a waypoint file leaves it.
      {kPersonalGeodatabaseType, folder / "Stands.dbf", "Plots_2.shp"},
      {kPersonalGeodatabaseType, folder / "Gone.mdb", "Plots_2.shp"},
      {"Spreadsheet", folder / "gps", "Plots_2.shp"},
  };
  for (const auto& [type, path, proposal] : cases) {
    SCOPED_TRACE(type + " at " + path);
    extension.DirectoryType = type;
    extension.DirectoryPath = path;
    const Ui dialog = OpenComplete();
    EXPECT_EQ(dialog.Text("txtOutput"), folder / proposal);
    EXPECT_TRUE(dialog.IsEnabled("cmdOK"));
  }
}

TEST_F(PlotDialog, AStoredPositionOutsideItsListChoosesNothing) {
  AddStands();
  extension.SeparationUnitIndex = 3;
  extension.PlotOptionIndex = 70000;
  extension.SpacingRatioOptionIndex = -2;
  extension.XSpacing = -2.5;
  const Ui dialog = Open();
  for (const char* list : {"cbxUnits", "cbxPlotsOption", "cbxSpacingRatioOptions"}) {
    EXPECT_EQ(dialog.Text(list), "") << list;
  }
  EXPECT_THAT(Spacings(dialog), Pair("2.5", "1"));

  dialog.Choose("cbxPlotsOption", kSpacingMethodTexts[2]);
  EXPECT_FALSE(dialog.IsEnabled("cmdOK"));
  dialog.Choose("cbxUnits", "Feet");
  EXPECT_TRUE(dialog.IsEnabled("cmdOK"));
  EXPECT_EQ(dialog.Text("lblYUnits"), "Feet");
}

TEST_F(PlotDialog, EachSpacingMethodShowsItsOwnControls) {
  extension.SpacingRatioOptionIndex = static_cast<int>(SpacingRatioOption::kUser);
  const Ui dialog = Open();
  const auto shownFor = [&](int method) {
    dialog.Choose("cbxPlotsOption", kSpacingMethodTexts[method]);
    std::vector<std::string> shown{"txtNumPlots", "cbxPlotsField",          "txtXSpacing",
                                   "cbxYSpacing", "cbxSpacingRatioOptions", "txtXRatio"};
    std::erase_if(shown,
                  [&](auto& name) { return !dialog.IsVisible(name) || !dialog.IsEnabled(name); });
    return shown;
  };
  EXPECT_THAT(shownFor(3), ElementsAre("cbxYSpacing"));
  EXPECT_THAT(shownFor(2), ElementsAre("txtXSpacing", "cbxSpacingRatioOptions"));
  EXPECT_THAT(shownFor(1), ElementsAre("cbxPlotsField", "cbxSpacingRatioOptions", "txtXRatio"));
  EXPECT_THAT(shownFor(0), ElementsAre("txtNumPlots", "cbxSpacingRatioOptions", "txtXRatio"));
}

TEST_F(PlotDialog, AFixedRatioCouplesTheTypedSpacings) {
  extension.PlotOptionIndex = static_cast<int>(SpacingMethod::kSpacing);
  const Ui dialog = Open();
  dialog.Retype("txtXSpacing", "10");
  dialog.Choose("cbxSpacingRatioOptions", kSpacingRatioTexts[1]);
  EXPECT_THAT(Spacings(dialog), Pair("10", "20"));
  dialog.Retype("txtYSpacing", "7.0");
  EXPECT_THAT(Spacings(dialog), Pair("3.5", "7.0"));

  dialog.Paste("txtXSpacing", "");
  dialog.Choose("cbxSpacingRatioOptions", kSpacingRatioTexts[2]);
  EXPECT_THAT(Spacings(dialog), Pair("2.8", "7.0"));

  dialog.Paste("txtXSpacing", "1e308");
  EXPECT_THAT(TakeErrorLog(), HasSubstr("txtXSpacing_Change"));
  {
    const Region german("de_DE");
    dialog.Retype("txtYSpacing", "1,5");
    EXPECT_THAT(Spacings(dialog), Pair("0,6", "1,5"));
  }

  dialog.Choose("cbxSpacingRatioOptions", kSpacingRatioTexts[3]);
  dialog.Retype("txtXSpacing", "9");
  EXPECT_THAT(Spacings(dialog), Pair("9", "1,5"));

  dialog.Paste("txtXSpacing", "");
  dialog.Paste("txtYSpacing", "");
  dialog.Choose("cbxSpacingRatioOptions", kSpacingRatioTexts[1]);
  EXPECT_THAT(Spacings(dialog), Pair("1", "2"));
}

TEST_F(PlotDialog, EachBoxTakesOnlyItsKindOfNumber) {
  extension.SpacingRatioOptionIndex = static_cast<int>(SpacingRatioOption::kUser);
  extension.ForceAnchorPoint = 1;
  const Ui dialog = Open();
  const auto expectTyped = [&](std::initializer_list<const char*> boxes, const char* result) {
    for (const char* box : boxes) {
      dialog.Retype(box, "-1x.5");
      EXPECT_EQ(dialog.Text(box), result) << box;
    }
  };
  expectTyped({"txtAnchorX", "txtAnchorY", "txtGridOrientation"}, "-1.5");
  expectTyped({"txtGridStartingNumber"}, "-15");
  expectTyped({"txtNumPlots"}, "15");
  expectTyped({"txtBuffer", "txtXRatio", "txtYRatio"}, "1.5");
  dialog.Choose("cbxPlotsOption", kSpacingMethodTexts[2]);
  expectTyped({"txtXSpacing", "txtYSpacing"}, "1.5");
}

TEST_F(PlotDialog, OKIsEnabledOnlyWhileEverySectionIsFilledIn) {
  AddStands();
  AddPoints();
  extension.SpacingRatioOptionIndex = static_cast<int>(SpacingRatioOption::kUser);
  const Ui dialog = OpenComplete();
  const auto expectNeeded = [&](std::initializer_list<const char*> boxes) {
    for (const char* box : boxes) {
      const std::string text = dialog.Text(box);
      dialog.Paste(box, "");
      EXPECT_FALSE(dialog.IsEnabled("cmdOK")) << box;
      dialog.Paste(box, text);
      EXPECT_TRUE(dialog.IsEnabled("cmdOK")) << box;
    }
  };
  AnchorAt(dialog, "1", "2");
  expectNeeded({"txtNumPlots", "txtXRatio", "txtYRatio", "txtGridOrientation", "txtOutput",
                "txtAnchorX", "txtAnchorY"});
  dialog.Choose("cbxPlotsOption", kSpacingMethodTexts[2]);
  AddTo(dialog, "Cruise");
  expectNeeded({"txtXSpacing", "txtYSpacing", "txtGridStartingNumber"});

  dialog.Paste("txtGridStartingNumber", "");
  dialog.Click("chkGridStartAtHighest");
  EXPECT_FALSE(dialog.IsEnabled("txtGridStartingNumber"));
  EXPECT_TRUE(dialog.IsEnabled("cmdOK"));

  dialog.Paste("txtGridOrientation", "");
  dialog.Click("optOrientFieldOff");
  EXPECT_FALSE(dialog.IsEnabled("cmdOK"));
  dialog.Choose("cbxOrientationField", "Turn");
  EXPECT_TRUE(dialog.IsEnabled("cmdOK"));

  dialog.Choose("cbxExistingIDField", "<-- Select Plot ID Field -->");
  EXPECT_FALSE(dialog.IsEnabled("cmdOK"));
}

TEST_F(PlotDialog, BrowsingFitsTheNameToItsWorkspace) {
  AddPoints("Forest.gdb/North/Old");
  const Ui dialog = Open();
  const struct {
    std::string typed, shown;
  } cases[] = {
      {"my plots", "my plots"},
      {"Forest.gdb/my plots.shp", "Forest.gdb/my_plots"},
      {"Forest.gdb/North/2024.SHP", "Forest.gdb/North/z2024_SHP"},
  };
  for (const auto& [typed, shown] : cases) {
    user.ExpectCatalogSave(folder / typed);
    dialog.Click("cmdGetWorkspace");
    EXPECT_EQ(dialog.Text("txtOutput"), folder / shown);
  }

  user.ExpectCatalogSave(
      std::nullopt, [](const Ui& browser) { EXPECT_EQ(browser.Text("txtName"), "z2024_SHP"); });
  dialog.Click("cmdGetWorkspace");
  EXPECT_EQ(dialog.Text("txtOutput"), folder / "Forest.gdb/North/z2024_SHP");
}

TEST_F(PlotDialog, AnAnchorLayerGivesItsFirstPointOrSaysThatItHasNone) {
  AddStands();
  AddPoints();
  AddPoints("Picked.shp")->Select({1});
  AddLayer("Degrees.shp", {"Point", {}, {{PointWkt(-87, 45.25)}}, "EPSG:4326"});
  AddLayer("Shapeless.shp", {"Point", {}, {{""}}});
  AddLayer("Empty.shp", {"Point"});
  const Ui dialog = OpenComplete();

  AnchorOn(dialog, "Picked");
  EXPECT_EQ(dialog.Text("lblAnchorLayerOption"), "Use first selected point in");
  EXPECT_THAT(Anchor(dialog), Pair("499930.000", "4000040.000"));
  dialog.Choose("cbxAnchorLayer", "Degrees");
  EXPECT_THAT(Anchor(dialog), Pair("-87.00000000", "45.25000000"));

  for (const char* layer : {"Shapeless", "Empty"}) {
    dialog.Choose("cbxAnchorLayer", "Cruise");
    EXPECT_EQ(dialog.Text("lblAnchorLayerOption"), "Use first point in");
    EXPECT_THAT(Anchor(dialog), Pair("499910.500", "4000020.000"));
    EXPECT_TRUE(dialog.IsEnabled("cmdOK"));
    dialog.Choose("cbxAnchorLayer", layer);
    EXPECT_THAT(Anchor(dialog), Pair("<-- Empty Point -->", "<-- Empty Point -->")) << layer;
    EXPECT_FALSE(dialog.IsEnabled("cmdOK")) << layer;
  }
}

TEST_F(PlotDialog, AnAnchorIsNeverReadInTheSystemOfItsOtherSource) {
  AddStands();
  AddPoints();
  AddLayer("Degrees.shp", {"Point", {}, {{PointWkt(-87, 45.25)}}, "EPSG:4326"});
  const Ui dialog = OpenComplete();

  AnchorOn(dialog, "Degrees");
  dialog.Choose("cbxAnchorOption", kAnchorOptionTexts[0]);
  EXPECT_THAT(Anchor(dialog), Pair("", ""));

  dialog.Type("txtAnchorX", "500010");
  dialog.Type("txtAnchorY", "4000010");
  dialog.Choose("cbxAnchorOption", kAnchorOptionTexts[1]);
  user.ExpectMessage(HasSubstr("No Anchor Point Feature Class selected!"));
  dialog.Click("cmdOK");

  dialog.Choose("cbxAnchorLayer", "Cruise");
  dialog.Choose("cbxAnchorOption", kAnchorOptionTexts[0]);
  EXPECT_THAT(Anchor(dialog), Pair("499910.500", "4000020.000"));
}

}  // namespace
}  // namespace vantorel::test
