// A run that fails says why in the log, and harms nothing.

#include <filesystem>

#include "TransferFixture.h"
#include "platform/os/Text.h"
#include "support/ProjReference.h"
#include "transform/TransformFunctions.h"

namespace vantorel::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;

// Holds the two checks of a failed run. The looser one allows for fields that were added before
// the failure; the stricter one demands that the folder is as it was.
class FailedRun : public TransferFixture {
 protected:
  // Starts the run itself, so the layers and the ID field must be set up beforehand.
  void ExpectFailure(const std::string& cause) {
    EXPECT_EQ(Transfer(), "");
    EXPECT_THAT(TakeErrorLog(),
                AllOf(HasSubstr("ImportStandIDValues TransferFunctions"), HasSubstr(cause)));
    EXPECT_FALSE(application.statusBar().progressBar().visible);
  }

  void ExpectFailureThatTouchesNoFile(const std::string& cause) {
    // Taken after the test has written its layers, so only what the run does can make a
    // difference.
    const auto before = Snapshot(folder.path());
    ExpectFailure(cause);
    // Comparing inside EXPECT_TRUE keeps the failure message to the cause, where EXPECT_EQ would
    // print both snapshots.
    EXPECT_TRUE(Snapshot(folder.path()) == before) << cause;
  }
};

TEST_F(FailedRun, IdThatTheChosenFieldCannotTakeLeavesEveryOldId) {
  // Each last ID misses its field for another reason: "12B" is no number, 0.4 and 12.1 have a
  // fraction, 12.25 needs a second decimal where Real(8.1) keeps one, 40000 is above the 32767 of
  // an Int16, and "1234" is one character too long.
  const struct {
    const char* plots;
    const char* field;
    std::string lastId;
  } cases[] = {
      {"A.shp", "ID:Integer", "12B"},
      {"B.shp", "ID:Integer", "0.4"},
      {"C.shp", "ID:Real(8.1)", "12.25"},
      {"Inventory.gdb/D", "ID:Integer", "12B"},
      {"Inventory.gdb/E", "ID:Integer", "12.1"},
      {"Inventory.gdb/F", "ID:Int16", "40000"},
      {"Inventory.gdb/G", "ID:String(3)", "1234"},
  };
  // The counter gives every case its own stands, from Stands1.shp to Stands7.shp.
  for (int row = 0; const auto& [plots, field, lastId] : cases) {
    SCOPED_TRACE(plots);
    // The bad ID comes after 249 good ones, so looking at the first few stands is not enough to
    // find it.
    std::vector<Cells> ids(250, {"1"});
    ids.back() = {lastId};
    GivenStands({"ID:String(9)"}, ids, "Stands" + std::to_string(++row) + ".shp");
    GivenPlots(plots, {field}, {"7"});
    ChooseIdField("ID");

    ExpectFailureThatTouchesNoFile("cannot hold '" + lastId + "'");
  }
}

// ISO-8859-1 has the ö and the ß but no euro sign, so the first ID could be written and the second
// could not. Windows-1252 has all three, which lets the log quote the value.
TEST_F(FailedRun, IdThatTheCodePageOfTheShapefileLacksLeavesEveryOldId) {
  GivenStands({"ID:String(9)"}, {{"Größe"}, {"Größe€"}});
  GivenPlots("Plots.shp", {"ID:String(9)"}, {"7"});
  // The .cpg file beside a shapefile names the code page of its texts.
  WriteBytes(folder / "Plots.cpg", "ISO-8859-1");
  ChooseIdField("ID");

  // The log is written in the ANSI code page.
  ExpectFailureThatTouchesNoFile(
      ToWindows1252("cannot hold 'Größe€': its code page is ISO-8859-1"));
}

// "2B" does not fit the integer field, but by then Age has been added to the plots. The second run
// puts the IDs into a text field and must fill that same Age. The third plot gets no value, as it
// lies in no stand.
TEST_F(FailedRun, FieldsAddedBeforeTheFailureStayEmptyAndServeTheNextRun) {
  GivenStands({"ID:String(4)", "Age:Integer"}, {{"1", "40"}, {"2B", "50"}});
  GivenPlots(kGeodatabase, {"Number:Integer", "Name:String(4)"}, {"7"});
  ChooseIdField("Number");

  // Only the looser check fits, since the added field does change the geodatabase.
  ExpectFailure("'2B'");
  EXPECT_THAT(Plots().Column("Number"), Each("7"));
  EXPECT_THAT(Plots().Column("Age"), Each(kNull));

  ChooseIdField("Name");
  Transfer();
  EXPECT_THAT(Plots().Column("Age"), testing::ElementsAre("40", "50", kNull));
}

// No ID field is chosen, so the run has to add the stands' "ID", and to a geodatabase that is the
// same name as "id".
TEST_F(FailedRun, GeodatabaseRefusesACloneWhoseNameIsTaken) {
  GivenStands({"ID:Integer", "Age:Integer"}, {{"1", "40"}});
  GivenPlots(kGeodatabase, {"id:Integer"}, {"7"});

  ExpectFailureThatTouchesNoFile("It has a field 'ID' already");
}

TEST_F(FailedRun, WriteProtectedLayerIsRefused) {
  GivenStands({"ID:Integer"}, {{"1"}}, "Stands.shp");
  GivenPlots(kShapefile);
  // A shapefile keeps its attributes in the .dbf, so protecting that one file is enough. The
  // geodatabase below is protected as a whole.
  WriteProtect(folder / "Plots.dbf");
  ExpectFailureThatTouchesNoFile("write-protected");

  GivenPlots(kGeodatabase);
  ChooseIdField("Plot");
  WriteProtect(folder / "Inventory.gdb");
  ExpectFailureThatTouchesNoFile("write-protected");
}

// Provokes two failures in turn, a transformation that does not lead from the plots to the stands
// and a stand file that breaks off. In both the plots must not have gained a field.
TEST_F(FailedRun, NoFieldIsAddedUntilTheStandsAreReadAndCanBeReached) {
  GivenStands({"ID:Integer"}, {{"1"}, {"2"}}, "Stands.shp");
  request.pointLayer = AddLayer("Degrees.shp", {"Point", {}, {{PointWkt(-87, 33)}}, "EPSG:4326"});
  const GeoTransformationPtr nad27ToWgs84 = FindPredefinedTransformation(1173);
  request.transform = DatumShift{nad27ToWgs84};
  ExpectFailureThatTouchesNoFile(nad27ToWgs84->name);

  // Without the unsuitable transformation, the cut file is the only cause left for the second
  // failure.
  request.transform.reset();
  // The header of a .shp takes 100 bytes, so it survives and the damage lies in the records.
  std::filesystem::resize_file(folder / "Stands.shp", 250);
  ExpectFailureThatTouchesNoFile("Stands.shp");
}

// In the first case neither plot can be placed and the message names the first one, whose OBJECTID
// is 1. In the second case only the second plot fails, at latitude 95, and its FID is 1 too,
// because FIDs count from 0 and OBJECTIDs from 1.
TEST_F(FailedRun, APlotThatCannotBeCarriedToTheStandsNamesItselfAndChangesNothing) {
  UseStands(AddLayer("Stands.shp", {"Polygon",
                                    {"ID:String(9)"},
                                    {{BoxWkt(-63.6, 44.6, -63.5, 44.7), {"Halifax"}}},
                                    "EPSG:4267"}));
  // This one leads from NAD 1927 to NAD 1983. The plots go the other way, hence the reverse
  // direction in the case below.
  const GeoTransformationPtr puertoRico = FindPredefinedTransformation(108003);
  const struct {
    const char* plots;
    std::optional<DatumShift> transform;
    XY unplaced;
    std::string failure;
  } cases[] = {
      // The grid ends far south of Halifax, and none of the plots can be placed.
      {"Inventory.gdb/Plots",
       DatumShift{puertoRico, TransformDirection::kReverse},
       {-63.57, 44.65},
       "The plot whose OBJECTID is 1 cannot be placed in a stand: its position (-63.55, 44.62) "
       "cannot be projected from 'GCS_North_American_1983' to 'GCS_North_American_1927' through "
       "the geographic transformation 'NAD_1927_To_NAD_1983_PR_VI'."},
      // Only the second has no place on the earth.
      {"Plots.shp",
       std::nullopt,
       {-63.5, 95},
       "The plot whose FID is 1 cannot be placed in a stand: its position (-63.5, 95) cannot be "
       "projected from 'GCS_North_American_1983' to 'GCS_North_American_1927'."},
  };
  for (const auto& [plots, transform, unplaced, failure] : cases) {
    SCOPED_TRACE(plots);
    request.pointLayer = AddLayer(
        plots, {"Point",
                {"ID:String(9)"},
                {{PointWkt(-63.55, 44.62), {"old"}}, {PointWkt(unplaced.x, unplaced.y), {"old"}}},
                "EPSG:4269"});
    ChooseIdField("ID");
    request.transform = transform;

    ExpectFailureThatTouchesNoFile(failure);
    // The plot at Halifax that could be placed must keep its old ID as well.
    EXPECT_THAT(Plots().Column("ID"), Each("old"));
  }
}

TEST_F(FailedRun, AStrayPlotFailsTheRunByNameAndLeavesTheOthersTheirGrid) {
  // Stands smaller than NADCON's shift near Raleigh, and a plot in the middle of each.
  constexpr int kSide = 6;
  // In degrees, which is about 11 m from south to north.
  constexpr double kWidth = 0.0001;
  NewLayer stands{"Polygon", {"ID:String(9)"}, {}, "EPSG:4267"};
  NewLayer plots{"Point", {"ID:String(9)"}, {}, "EPSG:4269"};
  Cells own;
  // Lays out six rows of six stands: i = 8 is column 2 of row 1, with its corner at (-78.6398,
  // 35.7801).
  for (int i = 0; i < kSide * kSide; ++i) {
    const double west = -78.64 + i % kSide * kWidth, south = 35.78 + i / kSide * kWidth;
    own.push_back("S" + std::to_string(i));
    stands.rows.push_back({BoxWkt(west, south, west + kWidth, south + kWidth), {*own.back()}});
    // The center is found in the stands' NAD 1927 and moved to the plots' NAD 1983 by PROJ itself,
    // independently of the code under test. Only a run that applies the grid brings the plot back
    // into its own stand.
    const XY center = MovedByProj("EPSG::1241", PJ_FWD, {west + kWidth / 2, south + kWidth / 2});
    plots.rows.push_back({PointWkt(center.x, center.y), {"old"}});
  }
  UseStands(AddLayer("Stands.shp", stands));
  // Each call writes a new layer, such as Plots1.shp, from a fresh copy of the 36 plots, so an
  // earlier stray does not linger. The first letter tells a shapefile from a layer of the
  // geodatabase.
  auto givenPlots = [&, layer = 0](const char* name, std::optional<XY> stray) mutable {
    NewLayer content = plots;
    if (stray) content.rows.push_back({PointWkt(stray->x, stray->y), {"old"}});
    request.pointLayer =
        AddLayer(name + std::to_string(++layer) + (*name == 'P' ? ".shp" : ""), content);
    ChooseIdField("ID");
  };
  // When the choice throws, request.transform keeps what it had.
  const auto choose = [&] {
    request.transform = ChooseGeoTransform(context, *request.pointLayer,
                                           request.standLayer->featureClass().spatialReference())
                            .shift();
  };
  const XY strays[] = {{-55, 47}, {2.35, 48.85}, {0, 0}};

  for (const char* name : {"Plots", "Inventory.gdb/Plots"}) {
    // Zero stands for no transformation set by hand.
    for (const int byHand : {0, 1241}) {
      SCOPED_TRACE(std::string(name) + (byHand ? " with NADCON set by hand" : ""));
      UseOnlyTransformation(byHand);
      givenPlots(name, std::nullopt);
      choose();
      // Shows first that the plots succeed without a stray, so the failures below are due to the
      // stray alone.
      EXPECT_NE(Transfer(), "");
      EXPECT_EQ(Plots().Column("ID"), own);

      for (const XY stray : strays) {
        UseOnlyTransformation(byHand);
        givenPlots(name, stray);
        const auto before = Snapshot(folder.path());
        // The stray is the last of 37 rows: FID 36 counted from 0, OBJECTID 37 counted from 1.
        const std::string id = *name == 'P' ? "FID is 36" : "OBJECTID is 37";
        // With a grid set by hand the stray lies outside it. Without one, the complaint is that no
        // single choice serves the stray and the rest.
        EXPECT_THAT(choose, testing::ThrowsMessage<UnservedData>(HasSubstr(
                                "The plot whose " + id +
                                (byHand ? " lies beyond" : " cannot be moved with the rest"))));
        EXPECT_TRUE(Snapshot(folder.path()) == before);
        // A failed choice must not leave a transformation of its own in the map.
        EXPECT_EQ(Codes(ReturnTransformsInMemory(document.focusMap)),
                  byHand ? std::vector{byHand} : std::vector<int>{});
      }

      // Far away but within the same grid, it lies in no stand.
      UseOnlyTransformation(byHand);
      givenPlots(name, XY{-122.68, 45.52});
      choose();
      EXPECT_NE(Transfer(), "");
      Cells expected = own;
      expected.push_back(kNull);
      EXPECT_EQ(Plots().Column("ID"), expected);
    }
  }
}

// The choice itself must fail here, so no run is started. Taking no transformation would suit the
// 2000 plots around but misplace the block of 50, and the message names the first plot of that
// block.
TEST_F(FailedRun, ABlockOfPlotsAmongOthersIsNeverLeftWithoutItsGrid) {
  // Where no grid reaches, and a block of plots near Raleigh or Seattle among them.
  const struct {
    const char* plots;
    const char* stands;
    XY many, few;
    std::string failure;
  } cases[] = {
      {"Plots.shp",
       "EPSG:4267",
       {-99.13, 19.43},
       {-78.64, 35.78},
       "The plot whose FID is 1051 cannot be moved with the rest of the data: the run would take "
       "no geographic transformation for them, which leaves its position (-78.6399, 35.78) 29.94 m "
       "from where 'NAD_1927_To_NAD_1983_NADCON', the transformation of its own place, puts it."},
      {"Inventory.gdb/Plots",
       "EPSG:4152",
       {-149.9, 61.22},
       {-122.33, 47.6},
       "The plot whose OBJECTID is 1052 cannot be moved with the rest of the data: the run would "
       "take no geographic transformation for them, which leaves its position (-122.3299, 47.6) "
       "0.24 m from where 'NAD_1983_To_HARN_WA_OR', the transformation of its own place, puts it."},
  };
  for (int layer = 0; const auto& [plots, stands, many, few, failure] : cases) {
    SCOPED_TRACE(plots);
    ++layer;
    // The stand encloses the block, so a wrong shift would matter to the plots in it.
    UseStands(AddLayer("Stands" + std::to_string(layer) + ".shp",
                       {"Polygon",
                        {"ID:String(9)"},
                        {{BoxWkt(few.x - 0.01, few.y - 0.01, few.x + 0.01, few.y + 0.01), {"S"}}},
                        stands}));
    NewLayer content{"Point", {"ID:String(9)"}, {}, "EPSG:4269"};
    // The block sits at rows 1051 to 1100, far from both ends, where a look at the first and last
    // plots would miss it. Row 1051 has the remainder 1, which gives the -78.6399 of the first
    // message. Its OBJECTID is 1052.
    for (int i = 0; i < 2050; ++i) {
      const XY at = 1051 <= i && i <= 1100 ? few : many;
      content.rows.push_back({PointWkt(at.x + i % 10 * 1e-4, at.y), {"old"}});
    }
    request.pointLayer = AddLayer(plots, content);
    const auto before = Snapshot(folder.path());

    EXPECT_THAT(
        [&] {
          // Skips the five characters of "EPSG:", so "EPSG:4267" gives 4267.
          ChooseGeoTransform(context, *request.pointLayer,
                             SpatialReference::FromCode(std::stoi(stands + 5)));
        },
        testing::ThrowsMessage<UnservedData>(testing::StartsWith(failure)));
    EXPECT_TRUE(Snapshot(folder.path()) == before);
    EXPECT_THAT(Plots().Column("ID"), Each("old"));
  }
}

}  // namespace
}  // namespace vantorel::test
