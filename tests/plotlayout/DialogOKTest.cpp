#include <cmath>

#include "platform/os/Text.h"
#include "plotlayout/DialogFixture.h"

namespace vantorel::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class PlotDialogOK : public PlotDialogFixture {
 protected:
  /// Presses OK, which must show `message` and leave dialog, settings and files as they were.
  void ExpectRefusal(const Ui& dialog, const User::TextMatcher& title,
                     const User::TextMatcher& message) {
    const auto files = Snapshot(folder.path());
    const auto settings = StoredSettings();
    user.ExpectMessage(title, message);
    dialog.Click("cmdOK");
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_FALSE(extension.ShouldContinue);
    EXPECT_EQ(StoredSettings(), settings);
    EXPECT_TRUE(Snapshot(folder.path()) == files);
  }

  void ExpectMarked(const Ui& dialog, const std::string& control,
                    const User::TextMatcher& message) {
    SCOPED_TRACE(control);
    ExpectRefusal(dialog, testing::_, message);
    EXPECT_EQ(dialog.BackColor(control), kYellow);
    EXPECT_TRUE(dialog.HasFocus(control));
  }

  /// Lays a plot out over a stand of NAD 1927, from an anchor of NAD 1927, into a point layer of
  /// `output`, and reads the plots back.
  std::vector<XY> ShiftedPlots(const std::string& output) {
    constexpr char kUtm16OnNad27[] = "EPSG:26716";
    // So small that it misses the anchor unless both are shifted alike.
    AddLayer("Stands.shp", {"Polygon",
                            {"Name:String"},
                            {{BoxWkt(500049, 4000049, 500051, 4000051), {"A"}}},
                            kUtm16OnNad27});
    AddLayer("Corner.shp", {"Point", {}, {{PointWkt(500050, 4000050)}}, kUtm16OnNad27});
    AddLayer("Cruise.shp", {"Point", {"Plot:String"}, {}, output});
    extension.PlotOptionIndex = static_cast<int>(SpacingMethod::kSpacing);
    const Ui dialog = Open();
    AddTo(dialog, "Cruise");
    AnchorOn(dialog, "Corner");
    dialog.Click("cmdOK");
    return ReadLayer(folder / "Cruise.shp").Positions();
  }

  std::vector<VariantStream::Variant> StoredSettings() const {
    VariantStream stream;
    extension.Save(stream);
    return stream.values();
  }
};

TEST_F(PlotDialogOK, RefusesEachBadNumberWithItsOwnMessage) {
  AddStands();
  const std::string count =
      "No Number of Plots per Stand Specified!\r\n\r\n"
      "Please specify the number of plot points you wish to generate in each stand...";
  const std::string start =
      "No Starting Number specified!\r\n\r\n"
      "Please specify the number to start naming points with...";
  const std::string spacing =
      "-Axis Spacing Distance Specified!\r\n\r\n"
      "Please specify your desired spacing between points...";
  const std::string ratio = "-Value of User-Defined Ratio!\r\n\r\nPlease specify ";
  const struct {
    int method;
    std::string box, text, message;
  } cases[] = {
      {0, "txtNumPlots", " ", count},
      {0, "txtNumPlots", "-3", count},
      {0, "txtNumPlots", "2147483648", count},
      {0, "txtXRatio", "x", "Invalid Value for X" + ratio + "the X-value for the X/Y ratio..."},
      {0, "txtYRatio", "-2", "Invalid Value for Y" + ratio + "the Y-value for the X/Y ratio..."},
      {0, "txtXRatio", "0",
       "Invalid Value for X" + ratio + "a non-zero X-value for the X/Y ratio..."},
      {2, "txtXSpacing", "0", "No X" + spacing},
      {2, "txtYSpacing", "-1", "No Y" + spacing},
      {2, "txtGridOrientation", "-",
       "No Grid Orientation Specified!\r\n\r\nPlease specify your angle to generate the array "
       "over..."},
      {2, "txtBuffer", "",
       "No Buffer Distance Specified!\r\n\r\nPlease specify your internal buffer distance..."},
      {2, "txtGridStartingNumber", "", start},
      {2, "txtGridStartingNumber", "99999999999", start},
  };
  extension.SpacingRatioOptionIndex = static_cast<int>(SpacingRatioOption::kUser);
  const Ui dialog = OpenComplete();
  for (const auto& [method, box, text, message] : cases) {
    dialog.Choose("cbxPlotsOption", kSpacingMethodTexts[method]);
    dialog.Paste(box, text);
    ExpectMarked(dialog, box, message);
    dialog.Paste(box, "1");
    EXPECT_EQ(dialog.BackColor(box), kWhite) << box;
  }
}

TEST_F(PlotDialogOK, AsksForTheMissingFieldsInTheOrderOfTheDialog) {
  AddStands();
  extension.PlotOptionIndex = static_cast<int>(SpacingMethod::kCountField);
  extension.OrientationFromField = true;
  extension.ForceAnchorPoint = extension.AnchorPointOption = 1;
  const Ui dialog = Open();
  dialog.Type("txtAnchorX", "1");
  dialog.Type("txtAnchorY", "2");
  ExpectMarked(dialog, "cbxPlotsField", StartsWith("No Plot Count Attribute Field selected!"));

  dialog.Choose("cbxPlotsOption", kSpacingMethodTexts[3]);
  for (const auto& [list, role] : {std::pair{"cbxXSpacing", "No X-Spacing"},
                                   {"cbxYSpacing", "No Y-Spacing"},
                                   {"cbxOrientationField", "No Orientation"}}) {
    ExpectMarked(dialog, list, StartsWith(std::string(role) + " Attribute Field selected!"));
    dialog.Choose(list, "Across");
    EXPECT_EQ(dialog.BackColor(list), kWhite) << list;
  }
  ExpectMarked(dialog, "cbxAnchorLayer", StartsWith("No Anchor Point Feature Class selected!"));
}

TEST_F(PlotDialogOK, RefusesAnOutputThatCannotBeCreated) {
  AddStands();
  WriteBytes(folder / "Broken.gdb", "no geodatabase");
  WriteBytes(folder / "Inventory.mdb", "can be read only");
  const std::string advice =
      "'\r\n\r\nPlease specify a new filename for the Stand Points feature class...";
  const std::string missing = "Specified Directory does not exist!\r\n\r\n--> Directory = '";
  WriteBytes(folder / "Left.shp.xml", "<metadata/>");
  WriteBytes(folder / "Lone.dbf", "");
  const std::string exists = "Specified filename already exists!\r\n\r\n--> Workspace = '" +
                             folder.path() + "'\r\n--> Filename = '";
  const std::string tooLong =
      "Specified filename is too long!\r\n\r\nA shapefile's name may have 240 bytes at most, for "
      "the names of its parts to stay within the 255 bytes of a file's name.\r\n\r\nPlease "
      "specify a new filename for the Stand Points feature class...";
  const std::pair<std::string, User::TextMatcher> cases[] = {
      {"Stands.shp", exists + "Stands.shp" + advice},
      {std::string(241, 'p') + ".shp", tooLong},
      // The first whose metadata's name is too long for the system to look for.
      {std::string(248, 'p') + ".shp", tooLong},
      {std::string(252, 'p'), tooLong},
      {std::string(251, 'p') + ".shp", tooLong},
      {std::string(255, 'p'), tooLong},
      {std::string(256, 'p') + ".shp", tooLong},
      {std::string(300, 'p'), tooLong},
      {"Left.shp", exists + "Left.shp.xml" + advice},
      {"Lone", exists + "Lone.dbf" + advice},
      {"gone/Plots.shp", missing + folder / "gone" + advice},
      {"Stands.dbf/Plots.shp", missing + folder / "Stands.dbf" + advice},
      {"Inventory.mdb/Plots",
       "Unable to write to a Personal Geodatabase!\r\n\r\n--> Workspace = '" +
           folder / "Inventory.mdb" +
           "'\r\n\r\nPlease specify a shapefile, or a feature class in a File Geodatabase, "
           "for the Stand Points..."},
  };
  const Ui dialog = OpenComplete();
  for (const auto& [path, message] : cases) {
    dialog.Paste("txtOutput", folder / path);
    ExpectMarked(dialog, "txtOutput", message);
  }

  dialog.Paste("txtOutput", folder / "Broken.gdb/Plots");
  user.ExpectMessage(AllOf(StartsWith("Failed to check workspace!"), HasSubstr("Broken.gdb")));
  dialog.Click("cmdOK");
  EXPECT_EQ(dialog.BackColor("txtOutput"), kYellow);
  EXPECT_THAT(TakeErrorLog(), HasSubstr("Broken.gdb"));
}

TEST_F(PlotDialogOK, ANewShapefileMayHaveANameOf240Bytes) {
  AddStands();
  const std::string name(240, 'p');
  const Ui dialog = OpenComplete();
  dialog.Paste("txtOutput", folder / (name + ".shp"));
  dialog.Click("cmdOK");
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_THAT(ReadLayer(folder / (name + ".shp")).Column("PlotID"), Not(IsEmpty()));
}

TEST_F(PlotDialogOK, AppendsToAShapefileOnlyWhileItsWaitingIndexCanBeNamed) {
  AddStands();
  for (const size_t length : {241, 251}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'p');
    AddPoints(name + ".shp");
    const Ui dialog = OpenComplete();
    AddTo(dialog, name);
    ExpectMarked(dialog, "cbxExistingPointLayer",
                 "Specified filename is too long!\r\n\r\nA shapefile's name may have 240 bytes at "
                 "most, for the names of its parts to stay within the 255 bytes of a file's "
                 "name.\r\n\r\nPlease select a point feature class with a shorter name to add "
                 "points to...");
  }

  const std::string longest(240, 'p');
  AddPoints(longest + ".shp");
  const Ui dialog = OpenComplete();
  AddTo(dialog, longest);
  dialog.Click("cmdOK");
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_GT(ReadLayer(folder / (longest + ".shp")).rows.size(), 2u);
}

TEST_F(PlotDialogOK, RefusesDataThatLieInNoKnownSystem) {
  AddStands("Sketch.shp", "");
  AddStands();
  AddPoints("Loose.shp", "");
  AddPoints();
  const auto expectInvalid = [&](const Ui& dialog, const std::string& subject,
                                 const std::string& advice) {
    ExpectRefusal(dialog,
                  "Invalid Spatial Reference:", AllOf(HasSubstr(subject), HasSubstr(advice)));
  };

  const Ui existing = OpenComplete();
  AddTo(existing, "Loose");
  expectInvalid(existing, "'Loose':", "different point ID layer");
  existing.Choose("lbxPolygons", "Sketch");
  expectInvalid(existing, "'Sketch':", "different stand layer");

  const Ui anchored = OpenComplete();
  anchored.Choose("lbxPolygons", "Sketch");
  AnchorOn(anchored, "Loose");
  ExpectMarked(anchored, "txtAnchorY", StartsWith("Unknown Coordinate System for Anchor Point!"));
  EXPECT_EQ(anchored.BackColor("txtAnchorX"), kYellow);
  anchored.Choose("cbxAnchorLayer", "Cruise");
  expectInvalid(anchored, "'Plots.shp' (your new points feature class):", "copied from");
}

TEST_F(PlotDialogOK, RunsWhatWasTypedAndProposesItAgain) {
  AddStands()->Select({1});
  extension.XRatio = 5;
  const Ui dialog = Open();
  dialog.Choose("cbxPlotsOption", kSpacingMethodTexts[2]);
  dialog.Choose("cbxUnits", "Meters");
  dialog.Choose("cbxSpacingRatioOptions", kSpacingRatioTexts[1]);
  dialog.Retype("txtXSpacing", "30");
  dialog.Retype("txtGridOrientation", "360");
  dialog.Retype("txtBuffer", "50");
  dialog.Choose("cbxBufferUnits", "Feet");
  dialog.Retype("txtGridStartingNumber", "101");
  AnchorAt(dialog, "500210", "4000050");
  dialog.Click("cmdOK");

  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_TRUE(extension.ShouldContinue);
  EXPECT_EQ(extension.XRatio, 1);
  // The buffer of 15.24 m takes the column at 500210.
  const StoredLayer plots = ReadLayer(folder / "Plots.shp");
  EXPECT_THAT(plots.Column("PlotID"), testing::UnorderedElementsAre("101", "102"));
  for (const XY plot : plots.Positions()) {
    EXPECT_NEAR(std::abs(plot.x - 500255), 15, 1e-3);
    EXPECT_NEAR(plot.y, 4000050, 1e-3);
  }

  const Ui next = Open();
  const std::pair<std::string, std::string> proposals[] = {
      {"cbxPlotsOption", kSpacingMethodTexts[2]},
      {"cbxSpacingRatioOptions", kSpacingRatioTexts[1]},
      {"cbxUnits", "Meters"},
      {"txtXSpacing", "30"},
      {"txtYSpacing", "60"},
      {"txtGridOrientation", "360"},
      {"txtBuffer", "50"},
      {"cbxBufferUnits", "Feet"},
      {"txtGridStartingNumber", "1"},
      {"txtOutput", folder / "Plots_2.shp"},
      {"txtAnchorX", ""},
  };
  for (const auto& [control, text] : proposals) EXPECT_EQ(next.Text(control), text) << control;
  EXPECT_TRUE(next.IsChecked("chkApplyAnchor"));
}

TEST_F(PlotDialogOK, AppendsByTheChosenFieldsAndRemembersTheirNames) {
  AddStands();
  AddPoints();
  const Ui dialog = Open();
  dialog.Choose("cbxPlotsOption", kSpacingMethodTexts[3]);
  dialog.Choose("cbxUnits", "Meters");
  dialog.Choose("cbxXSpacing", "Across");
  dialog.Choose("cbxYSpacing", "Along");
  dialog.Click("lblOrientField");
  dialog.Choose("cbxOrientationField", "Turn");
  AddTo(dialog, "Cruise");
  dialog.Retype("txtGridStartingNumber", "3000000000");  // Unused, so never refused.
  dialog.Click("chkGridStartAtHighest");
  dialog.Click("cmdOK");

  // Around each centre: 3 by 1 plots in the first stand, 3 by 3 in the second.
  const StoredLayer plots = ReadLayer(folder / "Cruise.shp");
  ASSERT_EQ(plots.rows.size(), 2u + 3 + 9);
  EXPECT_EQ(plots.Column("Plot").back(), "24");
  EXPECT_EQ(extension.DirectoryPath, "");
  EXPECT_EQ(extension.StandIDHistory, "StandID,Stand_ID,ID,Name");
  EXPECT_THAT(extension.XSpacingHistory, EndsWith(",Across"));
  EXPECT_THAT(extension.YSpacingHistory, EndsWith(",Along"));
  EXPECT_THAT(extension.OrientationHistory, EndsWith(",Turn"));
  EXPECT_THAT(extension.ExistingIDHistory, EndsWith(",Plot"));

  const Ui next = Open();
  EXPECT_TRUE(next.IsVisible("cbxOrientationField"));
  EXPECT_EQ(next.Text("cbxOrientationField"), "Turn");
  EXPECT_TRUE(next.IsChecked("chkGridStartAtHighest"));
}

TEST_F(PlotDialogOK, TheRunTakesTheLayersAsAnotherProgramLeftThem) {
  AddStands();
  AddPoints();
  const auto box = [](double west) { return BoxWkt(west, 4000000, west + 100, 4000100); };
  ReplaceShapefile(folder / "Stands.shp",
                   {"Polygon",
                    {"Name:String", "Owner:String"},
                    {{box(500000), {"A"}}, {box(500200), {"B"}}, {box(500400), {"C"}}}});
  const Ui dialog = OpenComplete();
  EXPECT_EQ(dialog.Text("lblAll"), "All Stands (n = 3)");

  ReplaceShapefile(folder / "Cruise.shp",
                   {"Point",
                    {"Plot:String", "Crew:String"},
                    {{PointWkt(499910.5, 4000020), {"7"}}, {PointWkt(499930, 4000040), {"30"}}}});
  AddTo(dialog, "Cruise");
  dialog.Click("chkGridStartAtHighest");
  dialog.Click("cmdOK");
  // Numbered on from the highest that the other program left, and in the stand that it added.
  const StoredLayer plots = ReadLayer(folder / "Cruise.shp");
  const std::vector<Cell> numbers = plots.Column("Plot");
  ASSERT_GT(numbers.size(), 2u);
  EXPECT_EQ(numbers[2], "31");
  EXPECT_EQ(numbers.back(), std::to_string(30 + numbers.size() - 2));
  EXPECT_GT(plots.Positions().back().x, 500400);
}

TEST_F(PlotDialogOK, AnAnchorLayerThatIsNoLongerUsedIsNotReadAgain) {
  AddStands();
  AddLayer("Corner.shp", {"Point", {}, {{PointWkt(500050, 4000050)}}, kUtm16});
  const Ui dialog = OpenComplete();
  AnchorOn(dialog, "Corner");
  dialog.Click("chkApplyAnchor");
  std::filesystem::remove(folder / "Corner.shp");
  dialog.Click("cmdOK");
  EXPECT_THAT(ReadLayer(folder / "Plots.shp").rows, Not(IsEmpty()));
}

TEST_F(PlotDialogOK, RemembersAGeodatabaseAUserRatioAndTheCountField) {
  AddStands("Forest.gdb/Stands");
  const Ui dialog = Open();
  dialog.Choose("cbxPlotsOption", kSpacingMethodTexts[1]);
  dialog.Choose("cbxPlotsField", "Quota");
  dialog.Choose("cbxSpacingRatioOptions", kSpacingRatioTexts[3]);
  dialog.Retype("txtXRatio", "3");
  dialog.Retype("txtYRatio", "1.5");
  dialog.Paste("txtOutput", folder / "Forest.gdb/Plots");
  dialog.Click("cmdOK");
  EXPECT_THAT(ReadLayer(folder / "Forest.gdb/Plots").rows, Not(IsEmpty()));

  const Ui next = Open();
  EXPECT_EQ(next.Text("txtOutput"), folder / "Forest.gdb/Plots_2");
  EXPECT_EQ(next.Text("cbxPlotsField"), "Quota");
  EXPECT_EQ(next.Text("txtXRatio"), "3");
  EXPECT_EQ(next.Text("txtYRatio"), "1.5");
}

// Both rank the grid of the contiguous states first for this place, as
// NAD_1927_To_WGS_1984_79_CONUS and as NAD_1927_To_NAD_1983_NADCON. By cct: inv utm zone=16
// ellps=clrk66, hgridshift grids=us_noaa_conus.tif, utm zone=16 on the output's spheroid.
auto OnePlotShiftedByTheGrid() {
  using testing::DoubleNear;
  return testing::ElementsAre(
      testing::FieldsAre(DoubleNear(500049.759, 0.01), DoubleNear(4000257.307, 0.01)));
}

TEST_F(PlotDialogOK, RefusesStandsThatOneTransformationCannotServe) {
  constexpr char kUtm16OnNad27[] = "EPSG:26716";
  // Two stands in Tennessee, and one far north in Canada, whose own grid is Canada's.
  AddLayer("Stands.shp", {"Polygon",
                          {"Name:String"},
                          {{BoxWkt(500000, 4000000, 500100, 4000100), {"A"}},
                           {BoxWkt(500200, 4000000, 500300, 4000100), {"B"}},
                           {BoxWkt(500000, 9000000, 500100, 9000100), {"North"}}},
                          kUtm16OnNad27});
  AddLayer("Cruise.shp", {"Point", {"Plot:String"}, {}, "EPSG:26916"});
  extension.PlotOptionIndex = static_cast<int>(SpacingMethod::kSpacing);
  const Ui dialog = Open();
  AddTo(dialog, "Cruise");

  ExpectRefusal(dialog, "Geographic Transformation:",
                StartsWith("The stand whose FID is 2 cannot be moved with the rest of the data: "
                           "the run would take the geographic transformation "
                           "'NAD_1927_To_NAD_1983_NADCON' for them, which cannot carry its "
                           "position (500050, 9000050); its own place calls for 'NAD27 to NAD83 "
                           "(3)'."));
  EXPECT_TRUE(ReadLayer(folder / "Cruise.shp").rows.empty());
}

TEST_F(PlotDialogOK, JudgesAStandByEveryVertexOfItsOutline) {
  constexpr int kNadcon = 1241, kCanada = 1312;
  // In UTM zone 10 on NAD 1927, at 122.35 to 122.30 degrees west: from 49.95 to 50.03 degrees
  // north, and from 49.97 to 50.05. NADCON's grid ends at 50 degrees north, and Canada's grid,
  // which reaches further south, puts places there about 2 m from NADCON.
  const std::string southOf50 = BoxWkt(546600.126, 5533000, 550100, 5541900);
  const std::string northOf50 = BoxWkt(546600, 5535300, 550100, 5544200);
  const std::string nadcon = "'NAD_1927_To_NAD_1983_NADCON'";
  const std::string canada = "'NAD27 to NAD83 (3)'";
  const std::string ranked = "The stand whose FID is 0 cannot be moved with the rest of the data: ";
  const struct {
    const char* stand;
    std::string shape, system, output;
    int byHand;
    std::string refusal;  ///< Empty where the plots are laid out.
  } cases[] = {
      {"Across 50 N from the south", southOf50, "EPSG:26710", "EPSG:26910", 0,
       ranked + "the run would take the geographic transformation " + nadcon +
           " for them, which cannot carry the vertex (546600.13, 5541900) of its outline; the "
           "vertex's own place calls for " +
           canada + "."},
      {"Across 50 N from the north", northOf50, "EPSG:26710", "EPSG:26910", 0,
       ranked + "the run would take the geographic transformation " + canada +
           " for them, which puts the vertex (546600, 5535300) of its outline 1.81 m from where " +
           nadcon + ", the transformation of the vertex's own place, puts it."},
      // NADCON's grid ends at 20 degrees north too, and no other reaches south of it.
      {"Across 20 N", BoxWkt(-100.0212345678, 19.9812345678, -100.01, 20.05), "EPSG:4267",
       "EPSG:4269", 0,
       ranked + "the run would take the geographic transformation " + nadcon +
           " for them, which cannot carry the vertex (-100.021235, 19.981235) of its outline; no "
           "transformation here reaches the vertex's place."},
      // One set by hand serves every vertex that its grid reaches, and no vertex beyond it.
      {"Across 50 N with NADCON set", southOf50, "EPSG:26710", "EPSG:26910", kNadcon,
       "The stand whose FID is 0 lies beyond the geographic transformation " + nadcon +
           " that is set in the Map menu: it cannot carry the vertex (546600.13, 5541900) of its "
           "outline; the vertex's own place calls for " +
           canada + "."},
      {"Across 50 N with Canada's grid set", northOf50, "EPSG:26710", "EPSG:26910", kCanada, ""},
  };
  extension.PlotOptionIndex = static_cast<int>(SpacingMethod::kSpacing);
  for (int row = 0; const auto& [stand, shape, system, output, byHand, refusal] : cases) {
    for (const std::string cruise : {"Cruise.shp", "Inventory.gdb/Cruise"}) {
      SCOPED_TRACE(std::string(stand) + " into " + cruise);
      UseOnlyTransformation(byHand);
      const std::string name = std::to_string(++row);
      AddLayer("Stands" + name + ".shp", {"Polygon", {"Name:String"}, {{shape, {"A"}}}, system});
      const std::string path = ReplaceAll(cruise, "Cruise", "Cruise" + name);
      AddLayer(path, {"Point", {"Plot:String"}, {}, output});
      const Ui dialog = Open();
      dialog.Choose("lbxPolygons", "Stands" + name);
      AddTo(dialog, "Cruise" + name);

      if (refusal.empty()) {
        dialog.Click("cmdOK");
        EXPECT_FALSE(dialog.IsOpen());
        EXPECT_THAT(ReadLayer(folder / path).rows, testing::SizeIs(testing::Gt(100)));
      } else {
        ExpectRefusal(dialog, "Geographic Transformation:", StartsWith(refusal));
        dialog.Close();
      }
      EXPECT_THAT(document.focusMap.recordedTransformations.pairs(), IsEmpty());
      EXPECT_THAT(DefaultTransformationSet().pairs(), IsEmpty());
    }
  }
}

TEST_F(PlotDialogOK, ShiftsStandsAndAnchorOntoTheDatumOfTheOutput) {
  EXPECT_THAT(ShiftedPlots("EPSG:32616"), OnePlotShiftedByTheGrid());
}

TEST_F(PlotDialogOK, ShiftsStandsByTheGridIntoALayerOfNad1983) {
  EXPECT_THAT(ShiftedPlots("EPSG:26916"), OnePlotShiftedByTheGrid());
}

}  // namespace
}  // namespace vantorel::test
