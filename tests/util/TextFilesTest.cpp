/*
 * Writes text files and opens documents, checking the bytes on disk, the questions put to the user
 * and the error log. Each test starts with a file that holds "old", so a refused or failed write
 * can be recognised by what is left. The expected messages are set up before the call that brings
 * them up.
 */
#include "util/TextFiles.h"

#include <QDesktopServices>
#include <QTextBrowser>

#include "support/MapFixture.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::HasSubstr;

class TextFilesTest : public MapFixture {
 protected:
  TextFilesTest() { WriteBytes(path, "old"); }

  void ExpectOverwriteQuestion(MsgBoxResult answer) {
    user.ExpectMessage("File Exists:",
                       "File Already Exists!\r\n\r\n  --> " + path +
                           "\r\n\r\nClick 'OK' to overwrite the file, or 'CANCEL' to quit...",
                       answer);
  }

  User user;
  const std::string path = folder / "Plots.way";
};

TEST_F(TextFilesTest, TheTextIsWrittenInTheAnsiCodePageWithOneMoreLineEnd) {
  EXPECT_TRUE(WriteTextFile(path, "é€森\r\n", true));
  // The é and the euro sign have single bytes in the code page, while 森 has none and becomes a
  // question mark. The line end is added even after text that already has one.
  EXPECT_EQ(ReadBytes(path), "\xE9\x80?\r\n\r\n");
  // No file is in the way here, so no question comes up although overwriting is not allowed.
  EXPECT_TRUE(WriteTextFileResumeOnError(folder / "New.way", "new", false));
  EXPECT_EQ(ReadBytes(folder / "New.way"), "new\r\n");
}

TEST_F(TextFilesTest, WithoutLeaveToOverwriteTheUserDecides) {
  ExpectOverwriteQuestion(MsgBoxResult::kCancel);
  EXPECT_FALSE(WriteTextFile(path, "refused", false));
  EXPECT_EQ(ReadBytes(path), "old");

  ExpectOverwriteQuestion(MsgBoxResult::kOk);
  EXPECT_TRUE(WriteTextFile(path, "agreed", false));

  WriteProtect(path);
  ExpectOverwriteQuestion(MsgBoxResult::kOk);
  // Consent does not help against a protected file: the deletion fails, the user is told, and the
  // earlier text stays.
  user.ExpectMessage("Unable to Delete File:", testing::StartsWith("Unable to delete " + path));
  EXPECT_FALSE(WriteTextFile(path, "protected", false));
  EXPECT_EQ(ReadBytes(path), "agreed\r\n");
}

TEST_F(TextFilesTest, AFullDiskLeavesTheOldFileWhole) {
  // Compares the whole folder and not just the file, so a leftover partial or temporary file would
  // fail the test too.
  const auto before = Snapshot(folder.path());
  const FullDisk disk(4000);
  const std::string text(100000, 'x');

  EXPECT_FALSE(WriteTextFile(path, text, true));
  ExpectOverwriteQuestion(MsgBoxResult::kOk);
  EXPECT_FALSE(WriteTextFile(path, text, false));
  // The space after the name keeps the match from accepting WriteTextFileResumeOnError.
  EXPECT_THAT(TakeErrorLog(), testing::AllOf(HasSubstr("WriteTextFile "), HasSubstr("Plots.way")));

  // This variant returns true even though nothing could be written.
  EXPECT_TRUE(WriteTextFileResumeOnError(path, text, true));
  EXPECT_EQ(Snapshot(folder.path()), before);
}

TEST_F(TextFilesTest, ADocumentGoesToTheViewerOrIsReportedMissing) {
  QTextBrowser viewer;
  // Sends file URLs to the browser widget's setSource slot, so the opened document can be read
  // back as text. The handler is removed again before the widget is destroyed.
  QDesktopServices::setUrlHandler("file", &viewer, "setSource");
  OpenDoc("Plots.way", folder.path());
  QDesktopServices::unsetUrlHandler("file");
  EXPECT_EQ(viewer.toPlainText().toStdString(), "old");

  // This desktop has no viewer of its own: the document is there, so nothing is said or logged.
  OpenDoc("Plots.way", folder.path());
  EXPECT_EQ(TakeErrorLog(), "");

  user.ExpectMessage("Missing File:", "Unable to find the following file:\r\n\r\n" +
                                          folder / "Manual.pdf\r\n\r\nBailing out...");
  OpenDoc("Manual.pdf", folder / "");
}

}  // namespace
}  // namespace vantorel::test
