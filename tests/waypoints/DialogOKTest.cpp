/*
 * Checks what OK does in the waypoint dialog: which input it refuses and with what message, and
 * what it hands over when it accepts. A test queues the windows and messages it expects, clicks,
 * and then looks at the dialog and at `extension`, where ShouldContinue and frmLayerIDReturn carry
 * the result to the caller. Several tests pass that result on to CreateWaypointFile, to show that
 * dialog and writer agree about the same data.
 */
#include <filesystem>

#include "DialogFixture.h"
#include "platform/os/Text.h"
#include "support/Region.h"
#include "support/WorkingFolder.h"
#include "waypoints/ConversionFunctions.h"
#include "waypoints/DuplicateCheck.h"

namespace vantorel::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class DialogOK : public WaypointDialogFixture {
 protected:
  // To be called before the click that opens the window. The script runs later, so it holds its
  // own copy of the text.
  void ExpectProblems(const std::string& text) {
    user.ExpectWindow("frmReportDialog", [=](const Ui& window) {
      EXPECT_EQ(window.Title(), " Problems with Plot ID Values:");
      EXPECT_EQ(window.Text("txtReport"), text);
    });
  }

  // A refusal shows in three places: the dialog stays open, ShouldContinue is false and no
  // parameters are left for the caller.
  void ClickRefusedOK(const Ui& dialog) {
    dialog.Click("cmdOK");
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_FALSE(extension.ShouldContinue);
    EXPECT_EQ(extension.frmLayerIDReturn, nullptr);
  }

  /// Throws when OK is refused.
  WaypointParameters ClickOK(const Ui& dialog) {
    dialog.Click("cmdOK");
    // Throws instead of recording a failure, because the pointer is followed next. The caller gets
    // a copy of the parameters.
    if (dialog.IsOpen() || !extension.ShouldContinue || !extension.frmLayerIDReturn) {
      throw std::runtime_error("OK was refused.");
    }
    return *extension.frmLayerIDReturn;
  }
};

TEST_F(DialogOK, IDsThatWouldBeWrittenAlikeAreListedAndASelectionWithoutThemPasses) {
  // IDs are compared as they would stand in the file, and without regard to case. 'x,1', 'x_1' and
  // the one with a line break all become x_1, so n = 3. Ł and Ж have no byte in Windows-1252 and
  // both become '?', while 'é' has one and stays apart from 'e'. The groups are listed in the
  // order of their first ID.
  const FeatureLayerPtr plots = AddPlots(
      {"A1", "B7", {}, "x,1", "a1", "x_1", "Ł", "x\n1", {}, "Ж", "é", "e"}, "Inventory.gdb/Plots");
  // No two of these share a written ID, so the same layer passes with optSel.
  plots->Select({1, 2, 3});
  InDialog([&](const Ui& dialog) {
    // Needed because the dialog opens with optSel when the layer has a selection.
    dialog.Click("optAll");
    ExpectProblems(
        "Duplicate Plot IDs Found:\n  --> A1:  n = 2\n  --> <Null>:  n = 2\n  --> x_1:  n = 3\n"
        "  --> ?:  n = 2\n");
    ClickRefusedOK(dialog);
    EXPECT_TRUE(dialog.IsChecked("optAll"));
    EXPECT_FALSE(dialog.IsVisible("txtProgress"));

    dialog.Click("optSel");
    const WaypointParameters result = ClickOK(dialog);
    EXPECT_EQ(result.layer, plots);
    EXPECT_FALSE(result.convertAll || result.standIdField || result.elevationField ||
                 result.transform);
  });
}

TEST_F(DialogOK, ALayerWithoutPointsIsRefused) {
  AddPlots({});
  InDialog([&](const Ui& dialog) {
    ExpectProblems("No Features Found...");
    ClickRefusedOK(dialog);
  });
}

TEST_F(DialogOK, TheCheckReportsProgressOnlyWhenTheBarChanges) {
  // German writes 1234 as 1.234, which the count follows, while the ID 1.5 keeps its point.
  const Region german("de_DE");
  const FeatureLayerPtr plots =
      AddLayer("Plots.shp", {"Point", {"No:Real"}, {1234, {PointWkt(1, 2), {"1.5"}}}});
  std::vector<std::string> bars;
  EXPECT_EQ(FindPlotIdProblems({plots, {"No"}}, [&](const auto& bar) { bars.push_back(bar); }),
            "Duplicate Plot IDs Found:\r\n  --> 1.5:  n = 1.234\r\n");

  // The bar has 30 cells, and the 10 that fill at 10%, 20% and so on do so together with a new
  // percentage, which leaves 101 + 20 = 121 reports for 1234 points. At 25% it has 30 * 0.25 = 7.5
  // cells, cut to 7.
  const std::string heading = "Checking for Duplicate Plot ID values:\r\n";
  ASSERT_THAT(bars, SizeIs(121));  // Each percent from 0, and the 20 cells that fill between two.
  EXPECT_EQ(bars.front(), heading + "[..............................]   0%");
  EXPECT_THAT(bars, Contains(heading + "[=======.......................]  25%"));
  EXPECT_EQ(bars.back(), heading + "[==============================] 100%");
}

TEST_F(DialogOK, DataThatCanNoLongerBeReadAreNamedAndTheOptionsStay) {
  AddPlots({"1"});
  InDialog([&](const Ui& dialog) {
    // Removed only now, when the dialog has already listed the layer.
    std::filesystem::remove(folder / "Plots.shp");
    user.ExpectMessage("Invalid Layer:",
                       "There is a problem with the layer 'Plots':\r\n\r\n  --> Unable to open '" +
                           folder / "Plots.shp" +
                           "': It does not exist.\r\n\r\nPlease select a different layer, or add "
                           "it to the map again before running this tool.");
    ClickRefusedOK(dialog);
    EXPECT_TRUE(dialog.IsVisible("optAll"));
    EXPECT_FALSE(dialog.IsVisible("txtProgress"));
  });
}

TEST_F(DialogOK, TheRunTakesThePointsAsAnotherProgramLeftThem) {
  // The plot IDs run from 1 to `count`, without duplicates.
  const auto points = [](int count, const std::string& plotIdField) {
    NewLayer layer{"Point", {plotIdField + ":String", "Crew:String"}, {}, "EPSG:4326"};
    for (int i = 1; i <= count; ++i) {
      layer.rows.push_back({PointWkt(-80, 35 + i / 1000.0), {std::to_string(i), "B"}});
    }
    return layer;
  };
  // Twenty equal IDs would be refused. The 91 distinct ones that replace them pass only if the
  // file is read anew.
  AddPlots(std::vector<Cell>(20, "1"));
  ReplaceShapefile(folder / "Plots.shp", points(91, "PlotID"));
  WaypointParameters parameters;
  InDialog([&](const Ui& dialog) {
    EXPECT_EQ(dialog.Text("optAll"), "Convert All Records (n = 91)");
    parameters = ClickOK(dialog);
  });
  ASSERT_NE(parameters.layer, nullptr);
  EXPECT_THAT(CreateWaypointFile(context, parameters), HasSubstr("All Points Converted [n = 91]"));
  // Each of the 91 lines ends in a line feed, so an empty piece follows the last one.
  EXPECT_THAT(Split(ReadBytes(parameters.outputPath), '\n'), SizeIs(92));

  InDialog([&](const Ui& dialog) {
    // The field vanishes while the dialog is open. Choosing the layer again reads it anew and
    // shows the three rows.
    ReplaceShapefile(folder / "Plots.shp", points(3, "PlotNo"));
    user.ExpectMessage("Invalid Layer:", HasSubstr("  --> It has no field 'PlotID' any more."));
    ClickRefusedOK(dialog);
    dialog.Choose("lbxLayers", "Plots");
    EXPECT_EQ(dialog.Text("optAll"), "Convert All Records (n = 3)");
  });
}

TEST_F(DialogOK, AShapefileOfTheLongestNamesIsListedAndConverted) {
  // 251 characters and '.shp' make 255, the usual limit for one file name.
  for (const size_t length : {241, 251}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'p'), output = folder / (std::to_string(length) + ".way");
    AddPlots({"1", "2"}, name + ".shp");
    WaypointParameters parameters;
    InDialog([&](const Ui& dialog) {
      dialog.Choose("lbxLayers", name);
      dialog.Paste("txtOutput", output);
      parameters = ClickOK(dialog);
    });
    EXPECT_THAT(CreateWaypointFile(context, parameters), HasSubstr("All Points Converted [n = 2]"));
    EXPECT_EQ(ReadBytes(output),
              "1,3500.000000,-8000.000000,0.0,;<ICON = 9>,\r\n"
              "2,3500.000000,-8000.000000,0.0,;<ICON = 9>,\r\n");
  }
}

TEST_F(DialogOK, OverwritingIsAskedAboutAndEvenYesLeavesTheFileToTheWriter) {
  // Without a coordinate system, so that a later check still refuses after the question is
  // answered with Yes.
  AddPlots({"1"}, "Nowhere.shp", "");
  const std::string old = folder / "Old.way";
  WriteBytes(old, "old");
  const auto expectQuestion = [&](MsgBoxResult answer) {
    user.ExpectMessage(
        "File Already Exists:",
        "The file '" + old + "' already exists.  Do you wish to overwrite the existing file?",
        answer);
  };
  InDialog([&](const Ui& dialog) {
    for (const MsgBoxResult answer : {MsgBoxResult::kNo, MsgBoxResult::kCancel}) {
      dialog.Retype("txtOutput", "x");
      // The question is about Old.way: the extension is replaced before the file is looked for,
      // though the text box keeps Old.txt.
      dialog.Paste("txtOutput", folder / "Old.txt");
      EXPECT_EQ(dialog.BackColor("txtOutput"), kWhite);
      expectQuestion(answer);
      ClickRefusedOK(dialog);
      EXPECT_EQ(dialog.BackColor("txtOutput"), kYellow);
      EXPECT_TRUE(dialog.HasFocus("txtOutput"));
    }
    expectQuestion(MsgBoxResult::kYes);
    user.ExpectMessage("Invalid Spatial Reference:", HasSubstr("'Nowhere'"));
    ClickRefusedOK(dialog);
    EXPECT_EQ(dialog.Text("txtOutput"), folder / "Old.txt");
  });
  EXPECT_EQ(ReadBytes(old), "old");
}

TEST_F(DialogOK, PlotsThatOneTransformationCannotServeAreNamedAndNoFileIsWritten) {
  // Near Mexico City and near Raleigh, whose own transformations are some 12 metres apart there.
  NewLayer plots{"Point", {"PlotID:String"}, {}, "EPSG:4267"};
  // FIDs count from 0, so plot 20 is the first one near Raleigh, at -78.64 + 20 * 0.0001 =
  // -78.638.
  for (int i = 0; i < 25; ++i) {
    const XY at = i < 20 ? XY{-99.13, 19.43} : XY{-78.64, 35.78};
    plots.rows.push_back({PointWkt(at.x + i * 1e-4, at.y), {std::to_string(i)}});
  }
  AddLayer("Plots.shp", plots);
  const std::string output = folder / "Plots.way";
  InDialog([&](const Ui& dialog) {
    dialog.Retype("txtOutput", "x");
    dialog.Paste("txtOutput", output);
    user.ExpectMessage(
        "Geographic Transformation:",
        AllOf(StartsWith("The plot whose FID is 20 cannot be moved with the rest of the data: the "
                         "run would take the geographic transformation 'NAD_1927_To_WGS_1984_18' "
                         "for them, which puts its position (-78.638, 35.78) 12.41 m from where "
                         "'NAD_1927_To_WGS_1984_5', the transformation of its own place, puts it."),
              HasSubstr("run the data of each place apart")));
    ClickRefusedOK(dialog);
  });
  EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(DialogOK, APlotBeyondAStaleHeaderBoxPassesOKButGetsNoWaypoint) {
  NewLayer plots{"Point", {"PlotID:String"}, {}, "EPSG:4267"};
  for (int i = 0; i < 20; ++i) {
    plots.rows.push_back(
        {PointWkt(-122.33 + i % 5 * 1e-3, 47.6 + i / 5 * 1e-3), {"S" + std::to_string(i)}});
  }
  // Ten degrees north of the others. While the box in the file's header includes it, OK already
  // refuses.
  plots.rows.push_back({PointWkt(-122.33, 57.6), {"Mistyped"}});
  AddLayer("Plots.shp", plots);
  const std::string output = folder / "Plots.way";
  WriteBytes(output, "old");
  const auto overwriteOld = [&](const Ui& dialog) {
    dialog.Retype("txtOutput", "x");
    dialog.Paste("txtOutput", output);
    user.ExpectMessage("File Already Exists:", HasSubstr(output), MsgBoxResult::kYes);
  };
  InDialog([&](const Ui& dialog) {
    overwriteOld(dialog);
    user.ExpectMessage("Geographic Transformation:",
                       StartsWith("The plot whose FID is 20 cannot be moved with the rest"));
    ClickRefusedOK(dialog);
  });

  // As a program leaves it that appended the mistyped plot and did not update the box.
  RecordBox(folder / "Plots.shp", -122.33, 47.6, -122.32, 47.61);
  // OK goes by the recorded box, which now holds the twenty plots but not the mistyped one, so it
  // accepts. The writer meets the points themselves and has to find the stray.
  WaypointParameters parameters;
  InDialog([&](const Ui& dialog) {
    overwriteOld(dialog);
    parameters = ClickOK(dialog);
  });
  EXPECT_EQ(CreateWaypointFile(context, parameters), "Function Failed...");
  EXPECT_THAT(TakeErrorLog(),
              AllOf(HasSubstr("CreateWaypointFile"),
                    HasSubstr("The plot 'Mistyped' has no waypoint. Its position (-122.33, 57.6) "
                              "lies outside the extent that its layer's file records, from "
                              "(-122.33, 47.6) to (-122.32, 47.61), by which the datum "
                              "transformation was chosen.")));
  EXPECT_EQ(ReadBytes(output), "old");
}

TEST_F(DialogOK, AnOutputThatIsNoFileInAnExistingFolderIsRefused) {
  AddPlots({"1"});
  // A folder with the name that the typed 'Season' gets once the extension is added.
  std::filesystem::create_directory(folder / "Season.way");
  const WorkingFolder here(folder.path());
  const std::string noFile = "is not the name of a file!";
  // '.shp' and '.way' are extensions without a name, and 'Plots.shp/Out' has a file where a folder
  // should be. The relative 'Gone/Out.shp' is completed from the working folder before it is
  // reported.
  const std::pair<std::string, std::string> cases[] = {
      {"", noFile},
      {"  ", noFile},
      {folder / "", noFile},
      {folder / "..", noFile},
      {folder / "Season", "Season.way' " + noFile},
      {folder / ".shp", noFile},
      {".way", noFile},
      {folder / "Plots.shp/Out", "does not exist!"},
      {folder / "Gone/Out.way", "The specified folder '" + folder / "Gone/" +
                                    "' does not exist!  Please specify a valid workspace."},
      {"Gone/Out.shp", "The specified folder '" + folder / "Gone/" + "' does not exist!"}};
  // A refusal may neither create nor change a file, nor replace the remembered folder.
  const auto before = Snapshot(folder.path());
  extension.DirectoryPath = "/last";
  InDialog([&](const Ui& dialog) {
    for (const auto& [typed, message] : cases) {
      SCOPED_TRACE(typed);
      dialog.Paste("txtOutput", typed);
      user.ExpectMessage(HasSubstr(message));
      ClickRefusedOK(dialog);
      EXPECT_EQ(dialog.BackColor("txtOutput"), kYellow);
    }
  });
  EXPECT_EQ(extension.DirectoryPath, "/last");
  EXPECT_EQ(Snapshot(folder.path()), before);
}

TEST_F(DialogOK, TheOutputGetsItsExtensionAndItsFolderIsRemembered) {
  AddPlots({"1"});
  std::filesystem::create_directory(folder / "v1.2");
  const WorkingFolder here(folder.path());
  // The folder has a dot in its name, so an extension must be sought only in the last part:
  // cutting 'v1.2/Out' at its last dot would give 'v1.way'. A typed '.shp' is replaced, not
  // followed by '.way'.
  const std::pair<std::string, std::string> cases[] = {{folder / "v1.2/Out", "v1.2/"},
                                                       {folder / "v1.2/Out.shp", "v1.2/"},
                                                       {"v1.2/Out", "v1.2/"},
                                                       {"Out.shp", ""}};
  for (const auto& [typed, meant] : cases) {
    SCOPED_TRACE(typed);
    extension.DirectoryPath = "/last";
    InDialog([&](const Ui& dialog) {
      dialog.Paste("txtOutput", typed);
      EXPECT_EQ(ClickOK(dialog).outputPath, folder / (meant + "Out.way"));
    });
    EXPECT_EQ(extension.DirectoryPath, folder / meant);
  }
}

}  // namespace
}  // namespace vantorel::test
