/*
 * Exercises the map window's file commands: start-up arguments, adding and removing layers, new,
 * open, save and quit. The tests announce a window or message before they trigger the action that
 * brings it up, then compare the contents list, the document or the window title. The list puts
 * point layers above polygon layers and, within one kind, later layers above earlier ones. Whether
 * a changed document may be left depends on the answer to the question about saving.
 */
#include <QDialog>
#include <filesystem>

#include "host/WindowFixture.h"
#include "support/Expectations.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const NewLayer kStands{"Polygon", {}, {{BoxWkt(0, 0, 9, 9)}}};
const NewLayer kPlots{"Point", {}, {{PointWkt(1, 1)}}};

class FilesTest : public WindowFixture {
 protected:
  std::vector<std::string> Listed() { return Ui(window).Entries("contents"); }

  void WriteInventory() {
    WriteLayer(folder / "Inventory.gdb/Stands", kStands);
    WriteLayer(folder / "Inventory.gdb/Cruise/Plots", kPlots);
    WriteLayer(folder / "Burns.shp", kStands);
  }
};

TEST(Arguments, TellADocumentFromDataAndOptions) {
  // The document's ending is matched whatever its case, and after "--" even "--help" counts as
  // data.
  const host::Arguments arguments = host::ParseArguments({"a.shp", "Forest.VMAP", "--", "--help"});
  EXPECT_EQ(arguments.document, "Forest.VMAP");
  EXPECT_THAT(arguments.data, ElementsAre("a.shp", "--help"));
  EXPECT_FALSE(arguments.help);

  EXPECT_THAT([] { host::ParseArguments({"--zoom"}); }, FailsWith("--zoom"));
  EXPECT_THAT([] { host::ParseArguments({"a.vmap", "b.vmap"}); }, FailsWith("b.vmap"));
}

TEST_F(FilesTest, ArgumentsAddClassesGeodatabasesAndFoldersAndNameWhatFails) {
  WriteInventory();
  WriteBytes(folder / "Junk.vmap", "{");

  user.ExpectMessage(HasSubstr("Junk.vmap"));
  user.ExpectMessage(HasSubstr("Missing.shp"));
  // A failure is reported and the rest still loads. The geodatabase gives Stands and Plots, the
  // folder gives only Burns and not the geodatabase inside it, and the last entry gives Plots
  // again.
  window.Load({.document = folder / "Junk.vmap",
               .data = {folder / "Inventory.gdb/", folder / "Missing.shp", folder.path(),
                        folder / "Inventory.gdb/Plots"}});

  EXPECT_THAT(Listed(), ElementsAre("Plots", "Plots", "Burns", "Stands"));
}

TEST_F(FilesTest, AddDataTakesAWholeGeodatabaseOrOneOfItsClasses) {
  WriteInventory();
  const auto add = [](const Ui& dialog, const std::string& entry) {
    dialog.Choose("entries", entry);
    dialog.Click("add");
  };

  user.ExpectWindow("addDataDialog", [&](const Ui& dialog) {
    EXPECT_THAT(dialog.Entries("entries"), ElementsAre("Inventory.gdb", "Burns.shp"));
    add(dialog, "Inventory.gdb");
  });
  Trigger("addData");
  user.ExpectWindow("addDataDialog", [&](const Ui& dialog) {
    // The "\r" enters the geodatabase, so that the entries are now its classes.
    dialog.Retype("path", "Inventory.gdb\r");
    add(dialog, "Stands");
  });
  Trigger("addData");

  EXPECT_THAT(Listed(), ElementsAre("Plots", "Stands", "Stands"));
  EXPECT_EQ(window.windowTitle(), "Forest* - Vantorel Tools");
}

TEST_F(FilesTest, SelectedLayersReachTheDocumentAndAreReleasedWhenRemoved) {
  const std::weak_ptr<FeatureLayer> stands = Show("Stands.shp", kStands);
  Show("Plots.shp", kPlots);
  // The rows are selected from the bottom up, yet the document gets them in list order, with Plots
  // first. The selection also has to survive the arrival of Burns.
  contents.item(1)->setSelected(true);
  contents.item(0)->setSelected(true);
  Show("Burns.shp", kStands);
  ASSERT_EQ(document.selectedItems.size(), 2u);
  EXPECT_EQ(document.selectedItems[0]->name(), "Plots");

  Trigger("removeLayer");

  EXPECT_THAT(Listed(), ElementsAre("Burns"));
  EXPECT_THAT(document.selectedItems, IsEmpty());
  EXPECT_TRUE(stands.expired());
}

TEST_F(FilesTest, ALayerWhoseDataHaveGoneIsMarked) {
  Show("Stands.shp", kStands);
  application.SaveDocument(folder / "Forest.vmap");
  // The document was just saved, so no question comes up, and the layer is dropped before its file
  // is taken away.
  Trigger("new");
  std::filesystem::remove(folder / "Stands.shp");

  user.ExpectWindow("QFileDialog", [&](const Ui& dialog) {
    dialog.Paste("fileNameEdit", folder / "Forest.vmap");
    static_cast<QDialog&>(dialog.window()).accept();
  });
  Trigger("open");

  ASSERT_THAT(Listed(), ElementsAre("Stands"));
  EXPECT_THAT(contents.item(0)->toolTip().toStdString(), HasSubstr("cannot"));
  EXPECT_EQ(window.windowTitle(), "Forest - Vantorel Tools");
}

TEST_F(FilesTest, ChangesAreLostOnlyWhenTheUserSaysSo) {
  Show("Stands.shp", kStands);
  for (const char* leaving : {"new", "open", "quit"}) {
    user.ExpectMessage(HasSubstr("Save the changes to 'Forest'?"), MsgBoxResult::kCancel);
    Trigger(leaving);
  }
  // Yes leads to the choice of a file. Dismissing that choice, like the failed save further down,
  // calls off the command and keeps the document.
  user.ExpectMessage(HasSubstr("Save the changes"), MsgBoxResult::kYes);
  user.ExpectSaveFile(std::nullopt);
  Trigger("quit");

  application.SaveDocument(folder / "Forest.vmap");
  WriteProtect(folder / "Forest.vmap");
  // Saving cleared the flag, so it is set by hand to bring the question up again.
  document.changed = true;
  user.ExpectMessage(HasSubstr("Save the changes"), MsgBoxResult::kYes);
  user.ExpectMessage(HasSubstr("write-protected"));
  Trigger("new");
  EXPECT_TRUE(window.isVisible());
  EXPECT_THAT(Listed(), ElementsAre("Stands"));

  user.ExpectMessage(HasSubstr("Save the changes"), MsgBoxResult::kNo);
  Trigger("new");
  EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(FilesTest, AnUnsavedDocumentAsksBeforeItReplacesAFileOfItsName) {
  WriteBytes(document.path, "someone else's");

  user.ExpectSaveFile(folder / "Forest");
  user.ExpectMessage(HasSubstr("already exists"), MsgBoxResult::kNo);
  Trigger("save");
  EXPECT_EQ(ReadBytes(document.path), "someone else's");

  user.ExpectSaveFile(folder / "Forest");
  user.ExpectMessage(HasSubstr("already exists"), MsgBoxResult::kYes);
  Trigger("save");
  // By now the document has a file of its own, so the save after this change asks nothing.
  Show("Stands.shp", kStands);
  Trigger("save");
  EXPECT_THAT(ReadBytes(folder / "Forest.vmap"), HasSubstr("Stands.shp"));
}

TEST_F(FilesTest, ADialogBesideTheMapGoesWithItsDocumentAndAModalOneKeepsTheWindow) {
  struct Beside : Form {
    Beside() : Form("beside", "Beside", {1500, 1500}) {}
    ModelessFrame frame{*this};
  };
  // The shared pointer made here is a temporary, yet the form is still open afterwards: showing
  // the frame is what keeps it alive.
  std::make_shared<Beside>()->frame.SetVisible(true);

  user.ExpectWindow("transformationsDialog", [&](const Ui&) { EXPECT_FALSE(window.close()); });
  Trigger("transformations");
  EXPECT_EQ(Ui::Windows("beside").size(), 1u);

  Trigger("new");
  EXPECT_THAT(Ui::Windows("beside"), IsEmpty());
}

}  // namespace
}  // namespace vantorel::test
