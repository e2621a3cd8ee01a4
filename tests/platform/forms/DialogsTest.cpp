/*
 * Runs message boxes, file and print dialogs and the catalog dialog against a scripted user. A
 * modal call returns only once its window is closed, so each test first tells the User which
 * window to expect and what to do in it, then makes the call and checks the answer. A window that
 * was not announced, or that never came, fails the test. The catalog tests browse a small tree of
 * folders, geodatabases and layers made afresh for each of them.
 */
#include "platform/forms/Dialogs.h"

#include <gtest/gtest-spi.h>

#include <QMessageBox>
#include <filesystem>

#include "platform/forms/Printer.h"
#include "support/StoredData.h"
#include "support/TempFolder.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Optional;

TEST(MsgBox, ShowsPlainTextAndGivesTheAnswer) {
  User user;
  // The call passes an empty title, so the expected one is the default.
  user.ExpectMessage("Vantorel Tools", "one\r\ntwo", MsgBoxResult::kYes);
  EXPECT_EQ(MsgBox("one\r\ntwo", "", MsgBoxButtons::kYesNo), MsgBoxResult::kYes);
  user.ExpectWindow("MsgBox", [](const Ui& box) {
    EXPECT_EQ(static_cast<QMessageBox&>(box.window()).textFormat(), Qt::PlainText);
  });
  // A script that only looks is enough: the User closes what the script leaves open, so the call
  // returns.
  MsgBox("<b>Stands</b>");
}

TEST(MsgBox, ClosingGivesTheMostCautiousAnswer) {
  // Cancel wins where there is one, then No. A box with only OK has no other answer to give.
  const std::pair<MsgBoxButtons, MsgBoxResult> cases[] = {
      {MsgBoxButtons::kOk, MsgBoxResult::kOk},
      {MsgBoxButtons::kOkCancel, MsgBoxResult::kCancel},
      {MsgBoxButtons::kYesNo, MsgBoxResult::kNo},
      {MsgBoxButtons::kYesNoCancel, MsgBoxResult::kCancel}};
  User user;
  for (const auto& [buttons, answer] : cases) {
    user.ExpectWindow("MsgBox");
    EXPECT_EQ(MsgBox("Overwrite?", "", buttons), answer);
  }
}

TEST(User, FailsTheTestOverASurpriseOrAWindowThatNeverCame) {
  // The comma keeps the temporary User alive until the message box has come and gone.
  EXPECT_NONFATAL_FAILURE((User(), MsgBox("Surprise")), "Surprise");
  // This User ends with the statement while its window is still awaited, and reports that as it is
  // destroyed.
  EXPECT_NONFATAL_FAILURE(User().ExpectWindow("frmLate"), "frmLate");
}

TEST(SaveFileDialog, AddsTheExtensionAndDoesNotAskBeforeOverwriting) {
  const TempFolder folder;
  // The target already exists. A question about overwriting would be a window nobody announced and
  // would fail the test.
  WriteBytes(folder / "plots.way", "");
  const SaveFileOptions options{"Save as:", folder.path(), "Waypoints (*.way)|*.way", "way"};
  User user;
  user.ExpectSaveFile("plots", [](const Ui& dialog) {
    EXPECT_EQ(dialog.Title(), "Save as:");
    // Only the part of the filter before the bar is shown; the pattern after it is not.
    EXPECT_THAT(dialog.Entries("fileTypeCombo"), ElementsAre("Waypoints (*.way)"));
  });
  EXPECT_EQ(CommonDialog().ShowSave(options), folder / "plots.way");
  // No name stands for a user who cancels, and the dialog then gives no path.
  user.ExpectSaveFile(std::nullopt);
  EXPECT_EQ(CommonDialog().ShowSave(options), std::nullopt);
}

TEST(PrintDialog, CancellingGivesNoPrinter) {
  User user;
  user.ExpectPrint(std::nullopt);
  EXPECT_EQ(CommonDialog().ShowPrinter(), nullptr);
}

class CatalogDialogTest : public testing::Test {
 protected:
  CatalogDialogTest() {
    std::filesystem::create_directory(folder / "maps");
    // An empty folder that has only the name of a geodatabase, so it is listed but can't be
    // opened.
    std::filesystem::create_directory(folder / "broken.gdb");
    WriteBytes(folder / "read-only.mdb", "a personal geodatabase, which is never offered");
    // One layer in the folder, one at the top of a geodatabase and one in its feature dataset
    // North, so that each level has something to list.
    for (const char* path : {"Birch.shp", "inv.gdb/Plots", "inv.gdb/North/Stands"}) {
      WriteLayer(folder / path, {"Point", {"ID:String"}});
    }
  }

  // Announces the dialog, then opens it with "Plots" as the suggested name. A script that doesn't
  // save gives no choice.
  std::optional<CatalogChoice> Browse(const std::string& start, User::Script script) {
    user.ExpectWindow("CatalogDialog", std::move(script));
    return ShowCatalogSaveDialog({.startingLocation = folder / start, .name = "Plots"});
  }

  // Enter in the list goes into the chosen container, where a mere choice would not.
  static void Open(const Ui& dialog, const std::string& entry) {
    dialog.Choose("lbxContents", entry);
    dialog.Type("lbxContents", "\r");
  }

  TempFolder folder;
  User user;
};

TEST_F(CatalogDialogTest, GoesIntoAGeodatabaseAndAFeatureDatasetAndBack) {
  const auto choice = Browse("Plots.shp", [](const Ui& dialog) {
    // Folders come first, then geodatabases, then layers. The .mdb file is left out.
    EXPECT_THAT(dialog.Entries("lbxContents"),
                ElementsAre("maps", "broken.gdb", "inv.gdb", "Birch.shp"));
    Open(dialog, "inv.gdb");
    Open(dialog, "North");
    EXPECT_THAT(dialog.Entries("lbxContents"), ElementsAre("Stands"));
    dialog.Click("cmdUp");
    EXPECT_THAT(dialog.Entries("lbxContents"), ElementsAre("North", "Plots"));
    Open(dialog, "North");
    // Choosing a layer puts its name in the name box. Typing adds to it, so " 2" and Enter save as
    // "Stands 2".
    dialog.Choose("lbxContents", "Stands");
    dialog.Type("txtName", " 2\r");
  });
  EXPECT_THAT(choice, Optional(FieldsAre("File Geodatabase Feature Dataset", folder / "inv.gdb",
                                         "North", "Stands 2")));
}

TEST_F(CatalogDialogTest, StartsAtTheNearestReadablePlace) {
  // A missing folder falls back to its parent, a layer to what holds it, and an unreadable
  // geodatabase to the folder around it. North is found although the case differs.
  const std::pair<std::string, std::string> cases[] = {
      {"maps/gone/Plots.shp", folder / "maps"},
      {"inv.gdb/Plots", folder / "inv.gdb"},
      {"inv.gdb/north/X", folder / "inv.gdb/North"},
      {"broken.gdb/Plots", folder.path()}};
  for (const auto& [start, opened] : cases) {
    std::string shown;
    EXPECT_FALSE(Browse(start, [&](const Ui& dialog) { shown = dialog.Text("txtLocation"); }));
    EXPECT_EQ(shown, opened);
  }
}

TEST_F(CatalogDialogTest, TakesTypedPaths) {
  // A typed path counts from the place shown: from maps, ".." leads back to the folder, and the
  // last part, A, becomes the name.
  EXPECT_THAT(Browse("maps", [](const Ui& dialog) { dialog.Retype("txtName", "../inv.gdb/A\r"); }),
              Optional(FieldsAre("File Geodatabase", folder / "inv.gdb", "", "A")));
  EXPECT_THAT(Browse("inv.gdb",
                     [&](const Ui& dialog) {
                       // The pasted place is not confirmed with Enter, so Save itself must take it
                       // up. The closing slash is dropped and the suggested name stays.
                       dialog.Paste("txtLocation", folder / "maps/");
                       dialog.Click("cmdSave");
                     }),
              Optional(FieldsAre("Folder", folder / "maps", "", "Plots")));
}

TEST_F(CatalogDialogTest, StaysOpenUntilItHasAPlaceAndAName) {
  Browse("", [&](const Ui& dialog) {
    // The failed opening must not move the dialog: the relative paths typed next are still
    // reported under the starting folder.
    Open(dialog, "broken.gdb");
    EXPECT_THAT(dialog.Text("lblProblem"), HasSubstr("broken.gdb"));
    dialog.Retype("txtName", "gone/Plots\r");
    EXPECT_THAT(dialog.Text("lblProblem"), HasSubstr(folder / "gone"));
    // With a closing slash the whole entry is a place, so there is no name to save under even if
    // the place existed.
    dialog.Retype("txtName", "gone/\r");
    EXPECT_THAT(dialog.Text("lblProblem"), HasSubstr(folder / "gone"));
    dialog.Retype("txtName", "read-only.mdb/Plots\r");
    EXPECT_THAT(dialog.Text("lblProblem"), HasSubstr("can be read, but not written"));
    // The name of an existing folder is gone into and not saved as a layer's name.
    dialog.Retype("txtName", "maps\r");
    EXPECT_EQ(dialog.Text("txtLocation"), folder / "maps");
    // A blank is not a name, so the dialog stays open.
    dialog.Retype("txtName", " \r");
    EXPECT_TRUE(dialog.IsOpen());
  });
}

}  // namespace
}  // namespace vantorel::test
