/*
 * Checks how the waypoint dialog fills itself when it opens and when another layer is picked: the
 * lists of fields, the preselected entries, the enabled controls and the proposed output path.
 * What it knows from before comes from `extension` and `document`, which the tests set ahead of
 * InDialog, and the script then plays the user.
 */
#include <filesystem>

#include "DialogFixture.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DialogSetUp = WaypointDialogFixture;

TEST_F(DialogSetUp, WithoutPointLayersThereIsNothingToConfirm) {
  AddLayer("Stands.shp", {"Polygon", {"PlotID:String"}});
  // As if left over from an earlier run. The dialog has to clear both, or its caller would take
  // them for a confirmed choice.
  extension.ShouldContinue = true;
  extension.frmLayerIDReturn = std::make_shared<WaypointParameters>();
  InDialog([&](const Ui& dialog) {
    EXPECT_THAT(dialog.Entries("lbxLayers"), IsEmpty());
    EXPECT_TRUE(dialog.IsChecked("optAll"));
    EXPECT_FALSE(dialog.IsEnabled("cmdOK"));
    EXPECT_EQ(dialog.Text("txtOutput"), folder / "Waypoints.way");
  });
  EXPECT_EQ(extension.DirectoryPath, folder / "");
  EXPECT_FALSE(extension.ShouldContinue);
  EXPECT_EQ(extension.frmLayerIDReturn, nullptr);
}

TEST_F(DialogSetUp, TheListsFollowTheLayerAndPreselectTheLastLikelyFields) {
  // The date field is in no list, the stand list also leaves out Shape_Area, and the elevation
  // list leaves out text fields as well, so ElevNote is missing there. Of PLOTID_2 and PlotID the
  // later one is preselected, and so is Elevation_m after DEM10.
  const FeatureLayerPtr cruise =
      AddLayer("Inventory.gdb/Cruise",
               {"Point",
                {"PLOTID_2:Integer", "PlotID:String", "Shape_Area:Real", "standid:String",
                 "Visited:Date", "DEM10:Real", "Elevation_m:Int16", "ElevNote:String"},
                {3, {PointWkt(1, 2)}}});
  // Ids in the geodatabase count from 1, so both exist among the three rows.
  cruise->Select({1, 3});
  AddLayer("Trees.shp", {"Point", {"Tag:String"}, {{PointWkt(1, 2)}}});
  document.selectedItems = {cruise};

  InDialog([&](const Ui& dialog) {
    const auto chosen = [&] {
      return std::vector{dialog.Text("lbxFields"), dialog.Text("lbxStandFields"),
                         dialog.Text("lbxElevation"), dialog.Text("optAll"), dialog.Text("optSel")};
    };
    EXPECT_THAT(dialog.Entries("lbxFields"),
                ElementsAre("PLOTID_2", "PlotID", "Shape_Area", "standid", "DEM10", "Elevation_m",
                            "ElevNote"));
    EXPECT_THAT(dialog.Entries("lbxStandFields"),
                ElementsAre("<-- No Stand ID Field -->", "PLOTID_2", "PlotID", "standid", "DEM10",
                            "Elevation_m", "ElevNote"));
    EXPECT_THAT(dialog.Entries("lbxElevation"),
                ElementsAre("<-- No Elevation Field -->", "PLOTID_2", "DEM10", "Elevation_m"));
    EXPECT_THAT(chosen(),
                ElementsAre("PlotID", "standid", "Elevation_m", "Convert All Records (n = 3)",
                            "Convert Only Selected Records (n = 2)"));
    EXPECT_TRUE(dialog.IsChecked("optSel"));
    EXPECT_TRUE(dialog.IsEnabled("cmdOK"));

    // Tag is not taken for a plot ID field, so nothing is preselected and OK waits for a choice.
    // The layer has no selection either, which rules out optSel.
    dialog.Choose("lbxLayers", "Trees");
    EXPECT_THAT(chosen(), ElementsAre("", "<-- No Stand ID Field -->", "<-- No Elevation Field -->",
                                      "Convert All Records (n = 1)",
                                      "Convert Only Selected Records (n = 0)"));
    EXPECT_TRUE(dialog.IsChecked("optAll"));
    EXPECT_FALSE(dialog.IsEnabled("optSel"));
    EXPECT_FALSE(dialog.IsEnabled("cmdOK"));
    dialog.Choose("lbxFields", "Tag");
    EXPECT_TRUE(dialog.IsEnabled("cmdOK"));
  });
}

TEST_F(DialogSetUp, APickedLayerProposesAFreeNameOfItsOwnInThePresentFolder) {
  AddPlots({"1"}, "North Block 2.b.shp");
  AddPlots({"1"});
  const TempFolder other;
  // Both names are taken, so the proposals move on to _2.
  WriteBytes(folder / "Waypoints.way", "");
  WriteBytes(other / "North_Block_2_b_Waypoints.way", "");
  InDialog([&](const Ui& dialog) {
    EXPECT_EQ(dialog.Text("txtOutput"), folder / "Waypoints_2.way");
    dialog.Paste("txtOutput", other / "Mine.way");
    // The folder of the typed path is kept and its file name replaced. Blanks and the dot in the
    // layer's name become underscores.
    dialog.Choose("lbxLayers", "North Block 2.b");
    EXPECT_EQ(dialog.Text("txtOutput"), other / "North_Block_2_b_Waypoints_2.way");
    // An empty box gives no folder to keep, so the proposal returns to the first one.
    dialog.Paste("txtOutput", "");
    dialog.Choose("lbxLayers", "Plots");
    EXPECT_EQ(dialog.Text("txtOutput"), folder / "Plots_Waypoints.way");
  });
}

TEST_F(DialogSetUp, TheProposalIsInTheLastFolderButNeverInsideAGeodatabase) {
  // Blanks around the stored path are dropped and a missing slash is added. A geodatabase is left
  // for the folder that holds it, also when its extension is in capitals or a slash follows.
  const std::pair<const char*, const char*> cases[] = {{" /maps/2026 ", "/maps/2026/"},
                                                       {"/", "/"},
                                                       {"/maps/Inventory.gdb", "/maps/"},
                                                       {"/maps/Inventory.GDB/", "/maps/"},
                                                       {"/maps/Old.mdb", "/maps/"}};
  for (const auto& [stored, proposed] : cases) {
    extension.DirectoryPath = stored;
    InDialog([&](const Ui& dialog) {
      EXPECT_EQ(dialog.Text("txtOutput"), std::string(proposed) + "Waypoints.way");
      dialog.Click("cmdCancel");
      EXPECT_FALSE(dialog.IsOpen());
    });
    // Cancelling leaves the stored text as it was, blanks included.
    EXPECT_EQ(extension.DirectoryPath, stored);
  }
}

TEST_F(DialogSetUp, BrowsingStartsAtTheOutputAndChangesNothingWhenCancelled) {
  std::filesystem::create_directory(folder / "Field");
  InDialog([&](const Ui& dialog) {
    dialog.Paste("txtOutput", folder / "Field/Mine.way");
    user.ExpectSaveFile(std::nullopt);
    dialog.Click("cmdGetWorkspace");
    EXPECT_EQ(dialog.Text("txtOutput"), folder / "Field/Mine.way");
    EXPECT_EQ(extension.DirectoryPath, folder / "");

    user.ExpectSaveFile("Monday");
    dialog.Click("cmdGetWorkspace");
    EXPECT_EQ(dialog.Text("txtOutput"), folder / "Field/Monday.way");
    EXPECT_EQ(extension.DirectoryPath, folder / "Field/");

    // Field/Gone does not exist, so the name lands in the fixture's folder, though Field/ was
    // remembered last.
    dialog.Paste("txtOutput", folder / "Field/Gone/Mine.way");
    user.ExpectSaveFile("Tuesday");
    dialog.Click("cmdGetWorkspace");
    EXPECT_EQ(dialog.Text("txtOutput"), folder / "Tuesday.way");
  });
}

TEST_F(DialogSetUp, EnlargedTheUpperListsGrowAndTheRestKeepsToTheBottom) {
  InDialog([&](const Ui& dialog) {
    // The window is sized in pixels and the bounds count 15 units to a pixel, so 100 pixels more
    // in height are 1500 units and 200 in width are 3000. Each sum below is the original value
    // plus the growth.
    dialog.Resize(350 + 200, 427 + 100);
    EXPECT_EQ(dialog.BoundsOf("lbxLayers").height, 3180 + 1500);
    EXPECT_EQ(dialog.BoundsOf("lbxFields").height, 840 + 1500);
    EXPECT_EQ(dialog.BoundsOf("lbxElevation").top, 3615 + 1500);
    EXPECT_EQ(dialog.BoundsOf("txtOutput").width, 4425 + 3000);
    EXPECT_EQ(dialog.BoundsOf("cmdOK").top, 6060 + 1500);
  });
}

}  // namespace
}  // namespace vantorel::test
