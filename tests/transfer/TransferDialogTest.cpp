/*
 * Works the transfer dialog as a user would and checks what it offers, refuses and hands over. A
 * test adds the layers it needs and passes a script to Work, which shows a fresh dialog; the
 * script announces a message box before the click that brings it up. Results are read from the
 * extension: an accepted OK sets ShouldContinue and leaves the parameters in
 * frmTransferStandIDReturn, which some tests pass on to ImportStandIDValues. The extension is
 * shared by the dialogs of a test, so one that ends without OK must clear what an earlier one
 * left.
 */
#include <filesystem>

#include "support/ToolFixture.h"
#include "support/Ui.h"
#include "transfer/TransferFunctions.h"
#include "transfer/frmTransferStandIDs.h"
#include "util/NameRules.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kSelect[] = "<-- Select Field -->";
// Stands for a point field yet to be made: the parameters then carry no pointIdField, and the run
// adds a field named after the stand ID field.
constexpr char kClone[] = "<-- Clone Polygon Field -->";

class TransferDialog : public ToolFixture {
 protected:
  FeatureLayerPtr AddStands(const std::string& name, const std::vector<std::string>& fields,
                            const std::string& system = kUtm16) {
    return AddLayer(name, {"Polygon", fields, {}, system});
  }
  FeatureLayerPtr AddPlots(const std::string& name, const std::vector<std::string>& fields,
                           const std::string& system = kUtm16) {
    return AddLayer(name, {"Point", fields, {}, system});
  }

  /// Shows a new dialog and works it; it is closed by its close box if `script` leaves it open.
  void Work(User::Script script) {
    // The script has to be registered before ShowModal, which does not return until the dialog is
    // closed.
    user.ExpectWindow("frmTransferStandIDs", std::move(script));
    frmTransferStandIDs dialog;
    dialog.ArcApplication(context);
    dialog.ShowModal();
  }

  void ExpectNoParameters() {
    EXPECT_FALSE(extension.ShouldContinue);
    EXPECT_EQ(extension.frmTransferStandIDReturn, nullptr);
  }

  User user;
};

TEST_F(TransferDialog, OkNeedsAStandIdFieldAndAPointLayer) {
  Work([](const Ui& dialog) {
    EXPECT_THAT(dialog.Entries("cbxStandID"), IsEmpty());
    EXPECT_FALSE(dialog.IsEnabled("cmdOK"));
  });

  // A stand field alone is not enough: without a point layer even the clone entry is missing, and
  // OK stays disabled.
  AddStands("Stands.shp", {"Unit:String(4)", "Age:Integer"});
  Work([](const Ui& dialog) {
    dialog.Choose("cbxStandID", "Unit");
    EXPECT_THAT(dialog.Entries("cbxExistingIDField"), IsEmpty());
    EXPECT_FALSE(dialog.IsEnabled("cmdOK"));
  });

  AddPlots("Plots.shp", {"Plot:Integer"});
  Work([](const Ui& dialog) {
    EXPECT_EQ(dialog.Text("cbxStandID"), kSelect);
    EXPECT_FALSE(dialog.IsEnabled("cmdOK"));
    dialog.Choose("cbxStandID", "Unit");
    EXPECT_EQ(dialog.Text("cbxExistingIDField"), kClone);
    EXPECT_TRUE(dialog.IsEnabled("cmdOK"));
    dialog.Choose("cbxStandID", kSelect);
    EXPECT_THAT(dialog.Entries("lbxFields"), ElementsAre("Age"));
    EXPECT_FALSE(dialog.IsEnabled("cmdOK"));
  });
}

TEST_F(TransferDialog, ProposesTheSelectedLayersAndTheLastRememberedField) {
  // The text after the equals sign is the field's alias. ID matches the remembered names by its
  // name and Unit by its alias StandID, and Unit is proposed. Parent is then found for it through
  // the alias UNIT, whatever the case.
  const auto stands =
      AddStands("Inventory.gdb/Stands", {"ID:Integer", "Unit:Integer=StandID", "Cut:DateTime"});
  const auto plots = AddPlots("Inventory.gdb/Plots", {"Plot:Integer", "Parent:Integer=UNIT"});
  AddStands("Parcels.shp", {"Owner:String(9)"});
  AddPlots("Gates.shp", {"Gate:Integer"});
  // Parcels and Gates are in the map too, so the selection has to decide which layers are
  // proposed.
  document.selectedItems = {plots, stands};

  Work([](const Ui& dialog) {
    EXPECT_EQ(dialog.Text("lbxLayers"), "Stands");
    EXPECT_THAT(dialog.Entries("cbxStandID"), ElementsAre(kSelect, "ID", "Unit", "Cut"));
    EXPECT_EQ(dialog.Text("cbxStandID"), "Unit");
    EXPECT_THAT(dialog.Entries("lbxFields"), ElementsAre("ID", "Cut"));
    EXPECT_EQ(dialog.Text("cbxExistingPointLayer"), "Plots");
    EXPECT_THAT(dialog.Entries("cbxExistingIDField"), ElementsAre(kClone, "Plot", "Parent"));
    EXPECT_EQ(dialog.Text("cbxExistingIDField"), "Parent");
  });

  EXPECT_EQ(extension.StandIDHistory, "StandID,Stand_ID,ID");
}

TEST_F(TransferDialog, ChoosingTheStandIdFindsItsPointFieldByNameOnly) {
  AddStands("Stands.shp", {"Unit:Integer", "Block:Integer"});
  // Parent has Block merely as its alias, so choosing Block by hand falls back to the clone entry,
  // unlike the proposal made on opening. UNIT is found for Unit, as case does not count.
  AddPlots("Inventory.gdb/Plots", {"UNIT:Integer", "Parent:Integer=Block"});

  Work([](const Ui& dialog) {
    dialog.Choose("cbxStandID", "Block");
    EXPECT_EQ(dialog.Text("cbxExistingIDField"), kClone);
    dialog.Choose("cbxStandID", "Unit");
    EXPECT_EQ(dialog.Text("cbxExistingIDField"), "UNIT");
  });
}

TEST_F(TransferDialog, AdditionalFieldsStayChosenWhileTheyAreOffered) {
  AddStands("North.shp", {"ID:Integer", "Age:Integer", "Site:Real", "Cover:String(4)"});
  AddStands("South.shp", {"Owner:String(4)", "SITE:Real"});

  Work([](const Ui& dialog) {
    dialog.Choose("lbxLayers", "North");
    for (const char* field : {"Age", "Site", "Cover"}) dialog.Choose("lbxFields", field);
    // Becoming the stand ID takes Age off the list and unmarks it: once ID is chosen instead, Age
    // is no longer among the chosen fields.
    dialog.Choose("cbxStandID", "Age");
    EXPECT_THAT(dialog.Entries("lbxFields"), ElementsAre("ID", "Site", "Cover"));
    dialog.Choose("cbxStandID", "ID");
    EXPECT_THAT(dialog.ChosenEntries("lbxFields"), ElementsAre("Site", "Cover"));
    // Site stays chosen as SITE, matched without regard to case; Cover has no counterpart in this
    // layer and is dropped.
    dialog.Choose("lbxLayers", "South");
    EXPECT_THAT(dialog.ChosenEntries("lbxFields"), ElementsAre("SITE"));
  });
}

TEST_F(TransferDialog, OkHandsOverTheChoicesAndCancelOrClosingTakesThemBack) {
  const auto stands =
      AddStands("Stands.shp", {"Age:Integer", "ID:String(4)", "Site:Real", "Cut:Date"});
  const auto plots = AddPlots("Plots.shp", {"Plot:Integer"}, "EPSG:4269");
  const auto confirm = [](const Ui& dialog) {
    // Chosen against the layer's order, while the parameters list Age before Cut.
    for (const char* field : {"Cut", "Age"}) dialog.Choose("lbxFields", field);
    dialog.Click("cmdOK");
  };

  Work(confirm);
  ASSERT_TRUE(extension.ShouldContinue);
  const StandTransferParameters choices = *extension.frmTransferStandIDReturn;
  EXPECT_EQ(choices.standLayer, stands);
  EXPECT_EQ(choices.standIdField.name, "ID");
  EXPECT_THAT(FieldNames(choices.additionalFields), ElementsAre("Age", "Cut"));
  EXPECT_EQ(choices.pointLayer, plots);
  EXPECT_FALSE(choices.pointIdField);
  EXPECT_FALSE(choices.transform);

  // An empty script leaves the dialog to its close box, which has to withdraw the parameters that
  // the first dialog confirmed.
  Work({});
  ExpectNoParameters();
  Work([](const Ui& dialog) {
    dialog.Click("cmdCancel");
    EXPECT_FALSE(dialog.IsOpen());
  });
  ExpectNoParameters();
}

TEST_F(TransferDialog, TheRunTakesBothLayersAsAnotherProgramLeftThem) {
  AddStands("Stands.shp", {"ID:String(4)"});
  AddPlots("Plots.shp", {"Plot:Integer"});
  // The files change after the layers were added to the map, so Site is offered only if the dialog
  // reads the stands afresh. The new plot at (50, 50) lies in the new stand A1.
  ReplaceShapefile(
      folder / "Stands.shp",
      {"Polygon", {"ID:String(4)", "Site:Real"}, {{BoxWkt(0, 0, 100, 100), {"A1", "3.5"}}}});
  ReplaceShapefile(folder / "Plots.shp", {"Point", {"Plot:Integer"}, {{PointWkt(50, 50), {"7"}}}});
  Work([](const Ui& dialog) {
    EXPECT_THAT(dialog.Entries("lbxFields"), ElementsAre("Site"));
    dialog.Choose("lbxFields", "Site");
    dialog.Click("cmdOK");
  });
  ASSERT_TRUE(extension.ShouldContinue);
  EXPECT_THAT(ImportStandIDValues(context, *extension.frmTransferStandIDReturn),
              HasSubstr("Import Complete"));
  const StoredLayer plots = ReadLayer(folder / "Plots.shp");
  EXPECT_THAT(plots.Column("ID"), ElementsAre("A1"));
  EXPECT_THAT(plots.Column("Site"), ElementsAre(testing::Optional(testing::StartsWith("3.5"))));

  Work([&](const Ui& dialog) {
    // The file goes while the dialog is open, so the layer has to be checked on OK and not just on
    // opening.
    std::filesystem::remove(folder / "Stands.shp");
    user.ExpectMessage("Invalid Layer:", HasSubstr("There is a problem with the layer 'Stands':"));
    dialog.Click("cmdOK");
    EXPECT_TRUE(dialog.IsOpen());
  });
  ExpectNoParameters();
}

TEST_F(TransferDialog, ALayerWhoseMetadataCannotBeNamedIsRefusedBeforeAnythingChanges) {
  AddLayer("Stands.shp", {"Polygon", {"ID:String(4)"}, {{BoxWkt(0, 0, 100, 100), {"A1"}}}});
  // Each letter is one byte, so the length is the name's size in bytes. The second plot, at x =
  // 150, lies beyond the stand's edge at 100 and ends without an ID.
  const auto addPlots = [&](size_t length) {
    const std::string name(length, 'p');
    AddLayer(name + ".shp",
             {"Point", {"Plot:Integer"}, {{PointWkt(50, 50), {"7"}}, {PointWkt(150, 50), {"8"}}}});
    return name;
  };

  // The metadata file adds .shp.xml, eight bytes: 248 + 8 = 256 exceeds the limit of 255. At 251
  // the .shp itself still fits, with 251 + 4 = 255, so the layer can exist and the dialog has to
  // refuse it.
  for (const size_t length : {248, 251}) {
    SCOPED_TRACE(length);
    const std::string name = addPlots(length);
    const auto files = Snapshot(folder.path());
    Work([&](const Ui& dialog) {
      dialog.Choose("cbxExistingPointLayer", name);
      user.ExpectMessage(
          "Specified filename is too long!\r\n\r\nA shapefile's name may have 247 bytes at most, "
          "for the names of its parts to stay within the 255 bytes of a file's name.\r\n\r\n"
          "Please select a Plot Point layer with a shorter name!");
      dialog.Click("cmdOK");
      EXPECT_TRUE(dialog.IsOpen());
      EXPECT_EQ(dialog.BackColor("cbxExistingPointLayer"), kYellow);
    });
    ExpectNoParameters();
    EXPECT_TRUE(Snapshot(folder.path()) == files);
  }

  // 247 + 8 = 255 just fits. The step description read back shows that the metadata were written
  // as well.
  for (const size_t length : {241, 247}) {
    SCOPED_TRACE(length);
    const std::string name = addPlots(length), path = folder / (name + ".shp");
    Work([&](const Ui& dialog) {
      dialog.Choose("cbxExistingPointLayer", name);
      dialog.Click("cmdOK");
    });
    ASSERT_TRUE(extension.ShouldContinue);
    EXPECT_THAT(ImportStandIDValues(context, *extension.frmTransferStandIDReturn),
                HasSubstr("Import Complete"));
    EXPECT_THAT(ReadLayer(path).Column("ID"), ElementsAre("A1", std::nullopt));
    EXPECT_THAT(MetadataTexts(path, "//prcStep/stepDesc"), ElementsAre(HasSubstr(name)));
  }
}

TEST_F(TransferDialog, FieldsOfDifferentTypesMustBeConfirmed) {
  AddStands("Stands.shp", {"ID:String(4)"});
  AddPlots("Plots.shp", {"Unit:Integer"});

  Work([&](const Ui& dialog) {
    dialog.Choose("cbxExistingIDField", "Unit");
    // Cancel answers the question without closing the dialog: no parameters are handed over, and
    // the next OK asks again.
    user.ExpectMessage(
        "Confirm Attribute Field Choices:",
        testing::AllOf(HasSubstr("  --> Stand Polygon ID Field 'ID':  Type = String"),
                       HasSubstr("  --> Plot Point Stand ID Field 'Unit':  Type = Integer")),
        MsgBoxResult::kCancel);
    dialog.Click("cmdOK");
    ExpectNoParameters();

    user.ExpectMessage(HasSubstr("Potential Problem:"), MsgBoxResult::kOk);
    dialog.Click("cmdOK");
  });

  ASSERT_TRUE(extension.ShouldContinue);
  EXPECT_EQ(extension.frmTransferStandIDReturn->pointIdField.value().name, "Unit");
}

TEST_F(TransferDialog, LayerWithoutACoordinateSystemIsRefusedStandsFirst) {
  AddStands("Stands.shp", {"ID:Integer"});
  AddStands("Sketch.shp", {"ID:Integer"}, "");
  AddPlots("Plots.shp", {"ID:Integer"}, "");

  Work([&](const Ui& dialog) {
    // With Sketch both layers lack a system and the stands are named; once Stands is chosen, the
    // refusal names the plots.
    for (const auto& [stands, refused] : {std::pair{"Sketch", "'Sketch'"}, {"Stands", "'Plots'"}}) {
      dialog.Choose("lbxLayers", stands);
      user.ExpectMessage("Invalid Spatial Reference:", HasSubstr(refused));
      dialog.Click("cmdOK");
      EXPECT_TRUE(dialog.IsOpen());
    }
  });

  ExpectNoParameters();
}

TEST_F(TransferDialog, ListsGrowWithTheWindowAndTheLowerBandFollowsItsEdge) {
  Work([](const Ui& dialog) {
    // The window is sized in pixels and the controls are measured in units of which 15 make a
    // pixel, so 200 pixels more give 200 * 15 = 3000. The list takes all of that height and pushes
    // the controls below it down by as much. Its width grows in proportion, 700 / 350 = 2, give or
    // take 60 units or 4 pixels, while OK keeps its left edge.
    dialog.Resize(350 + 350, 354 + 200);

    EXPECT_EQ(dialog.BoundsOf("lbxFields").height, 2085 + 3000);
    EXPECT_NEAR(dialog.BoundsOf("lbxFields").width, 2 * 2535, 60);
    EXPECT_EQ(dialog.BoundsOf("cbxExistingIDField").top, 4530 + 3000);
    EXPECT_EQ(dialog.BoundsOf("cmdOK").left, 3930);
    EXPECT_EQ(dialog.BoundsOf("cmdOK").top, 4965 + 3000);
  });
}

}  // namespace
}  // namespace vantorel::test
