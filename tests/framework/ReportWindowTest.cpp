/*
 * Drives the modal and the modeless report window as a user would, covering layout, lifetime,
 * copying and printing. Print goes through ShowModally, which registers a script with the
 * simulated user and then opens the window. Printed files are read back with the external programs
 * pdftotext and pdfinfo, which the tests need to find. Sizes in twips are converted to pixels
 * wherever a window is resized.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "framework/frmModelessReportDialog.h"
#include "framework/frmReportDialog.h"
#include "platform/os/Numbers.h"
#include "platform/os/Text.h"
#include "support/ToolFixture.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// Of the two blanks after `\b0` the first ends the control word and the second is text, so the
// plain form reads "12 plots written".
constexpr char kRichReport[] = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b 12 plots\\b0  written}";

std::string PdfToText(const QStringList& arguments) {
  // The final "-" sends the text to standard output instead of a file.
  QProcess reader;
  reader.start("pdftotext", arguments + QStringList{"-"});
  EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0);
  return reader.readAllStandardOutput().toStdString();
}

/// The lines on each page of a PDF.
std::vector<std::vector<std::string>> ReadPages(const std::string& path) {
  std::vector<std::vector<std::string>> pages;
  for (const std::string& page : Split(PdfToText({"-raw", path.c_str()}), '\f')) {
    std::erase(pages.emplace_back(Split(page, '\n')), "");
  }
  pages.pop_back();  // A form feed ends the last page too.
  return pages;
}

/// As an independent reader counts them.
int PageCount(const std::string& path) {
  QProcess reader;
  reader.start("pdfinfo", {path.c_str()});
  EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0);
  const std::string info = reader.readAllStandardOutput().toStdString();
  const size_t pages = info.find("Pages:");
  // Skips the six characters of "Pages:"; stoi passes over the blanks that follow.
  return pages == std::string::npos ? 0 : std::stoi(info.substr(pages + 6));
}

class ReportWindowTest : public ToolFixture {
 protected:
  void ShowModally(const std::string& report, const User::Script& script) {
    frmReportDialog window;
    window.txtReport.SetRtf(report);
    // Must come before ShowModal, which does not return until the window has closed.
    user.ExpectWindow("frmReportDialog", script);
    window.ShowModal();
  }

  void Print(const std::string& report, const std::optional<std::string>& path) {
    ShowModally(report, [&](const Ui& window) {
      // Announced before the click, because the print dialog is answered while the click is still
      // being handled. Without a path the user cancels.
      user.ExpectPrint(path);
      window.Click("cmdPrint");
    });
  }

  // The local shared pointer ends with the function, so what keeps the window alive is its frame.
  // The weak pointer lets a test see when it is destroyed.
  static std::weak_ptr<frmModelessReportDialog> ShowModelessly() {
    const auto window = std::make_shared<frmModelessReportDialog>();
    window->txtReport.SetRtf(kRichReport);
    window->Frame().SetVisible(true);
    return window;
  }

  User user;
  const std::string pdf = folder / "Report.pdf";
};

TEST_F(ReportWindowTest, ModalWindowStaysOnTopFollowsItsSizeAndEndsOnExit) {
  frmReportDialog window;
  user.ExpectWindow("frmReportDialog", [&](const Ui& ui) {
    EXPECT_EQ(ui.Title(), " Report");
    EXPECT_TRUE(ui.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.cmdOK.top() + window.cmdOK.height(), window.clientHeight());

    ui.Resize(1164, 405);  // Twice the outer width, and 3000 twips higher.
    // The text and its background take up the whole 8775 twips of extra width, while the corner
    // image keeps its size and moves by that amount.
    EXPECT_THAT(window.txtReport.bounds(), FieldsAre(180, 120, 8430 + 8775, 5475));
    EXPECT_THAT(window.txtBackground.bounds(), FieldsAre(30, 15, 8640 + 8775, 5670));
    EXPECT_THAT(window.cmdCopy.bounds(), FieldsAre(7028, 5730, 3330, 345));
    EXPECT_THAT(window.imgCornerBars.bounds(), FieldsAre(8460 + 8775, 5850, 225, 225));

    ui.Click("cmdOK");
    EXPECT_FALSE(ui.IsOpen());
  });
  window.ShowModal();
}

TEST_F(ReportWindowTest, ModelessWindowFollowsItsFrameUnlessThatIsTooSmall) {
  const auto window = ShowModelessly().lock();
  const auto resize = [&](int width, int height) {
    window->Frame().Resize(width / kTwipsPerPixel, height / kTwipsPerPixel);
    QApplication::processEvents();
  };

  // 1500 twips wider and 3000 higher than at the start, so the text is 8430 + 1500 = 9930 wide.
  resize(8775 + 1500, 3615 + 3000);
  EXPECT_THAT(window->txtReport.bounds(), FieldsAre(180, 120, 9930, 5475));
  EXPECT_THAT(window->txtBackground.bounds(), FieldsAre(30, 15, 10140, 5670));
  EXPECT_THAT(window->cmdPrint.bounds(), FieldsAre(2111, 5730, 1395, 345));
  EXPECT_THAT(window->imgCornerBars.bounds(), FieldsAre(9945, 5850, 225, 225));

  const Ui ui(*window);
  // Smaller than the window allows. The buttons and the text must still lie inside, and the corner
  // image must not cover OK.
  ui.Resize(50, 50);
  for (const char* control : {"txtReport", "cmdPrint", "cmdOK"}) {
    EXPECT_TRUE(ui.window().rect().contains(ui.Find(control).geometry())) << control;
  }
  EXPECT_FALSE(ui.Find("imgCornerBars").geometry().intersects(ui.Find("cmdOK").geometry()));

  ui.window().setMinimumSize(0, 0);  // As on a desktop that tiles its windows.
  resize(8775 + 1500, 3615);
  // Too narrow but high enough: the width stays at 9930 while the height still follows. Back at
  // 3615 the text was 5475 - 3000 = 2475 high, and the further 615 twips leave 1860.
  resize(1800, 3000);
  EXPECT_THAT(window->txtReport.bounds(), FieldsAre(180, 120, 9930, 1860));
  EXPECT_THAT(window->imgCornerBars.bounds(), FieldsAre(9945, 2235, 225, 225));

  // Now the height is too small as well, so nothing moves.
  resize(3000, 2400);
  EXPECT_THAT(window->txtReport.bounds(), FieldsAre(180, 120, 9930, 1860));
}

TEST_F(ReportWindowTest, ModelessWindowsLiveInTheirFramesUntilEachIsClosed) {
  const auto first = ShowModelessly();
  const auto second = ShowModelessly();

  const Ui ui(*first.lock());
  ui.Click("cmdOK");

  // The window is destroyed while events are processed, not during the click, so the test has to
  // wait for it. The second window must still be there afterwards.
  EXPECT_TRUE(QTest::qWaitFor([&] { return first.expired(); }));
  EXPECT_EQ(Ui::Window("frmModelessReportDialog").Text("txtReport"), "12 plots written");
}

TEST_F(ReportWindowTest, CopiesARichReportInBothFormsAndAPlainOneAsText) {
  const auto copy = [&](const std::string& report) {
    ShowModally(report, [](const Ui& window) {
      window.Click("cmdCopy");
      EXPECT_TRUE(window.HasFocus("cmdOK"));
    });
    // Read after the window has closed, so the copy has to outlast it.
    const QMimeData& copied = *QApplication::clipboard()->mimeData();
    return std::pair(copied.text().toStdString(), copied.data("text/rtf").toStdString());
  };

  EXPECT_THAT(copy(kRichReport), FieldsAre("12 plots written", kRichReport));
  // This report is plain text, so the clipboard offers no rich form.
  EXPECT_THAT(copy(kFunctionFailed), FieldsAre("Function Failed...", ""));
}

TEST_F(ReportWindowTest, PrintsThreePagesWithEveryLineOnceInsideTheMargins) {
  std::vector<std::string> lines;
  // The numbers make each line unique, so one that is lost or repeated at a page break shows up in
  // the comparison.
  for (int stand = 1; stand <= 140; ++stand) lines.push_back("Stand " + PaddedText(stand, 3));

  Print("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + Join(lines, "\\par\r\n") + "}", pdf);

  const auto pages = ReadPages(pdf);
  EXPECT_EQ(pages.size(), 3u);
  std::vector<std::string> printed;
  for (const auto& page : pages) printed.insert(printed.end(), page.begin(), page.end());
  EXPECT_EQ(printed, lines);

  // In points. Nothing begins left of the inch, or ends above it.
  const auto textIn = [&](const char* width, const char* height) {
    return PdfToText({"-raw", "-W", width, "-H", height, pdf.c_str()});
  };
  // A strip of 70 points along the left edge holds no text, so just the form feeds of the three
  // pages are left. The next check does the same for the top inch; 2000 points is more than the
  // page measures.
  EXPECT_EQ(textIn("70", "2000"), "\f\f\f");
  EXPECT_EQ(textIn("2000", "72"), "\f\f\f");
  // The first line has to begin close to the margin: this area reaches only 14 points below the
  // inch.
  EXPECT_THAT(textIn("130", "86"), HasSubstr("Stand 001"));
}

TEST_F(ReportWindowTest, EmptyLinesAtTheEndStartNoPageButThoseBeforeMoreTextDo) {
  std::string blankLines;
  // Two paragraphs each time, so 120 lines, some with nothing but a tab. That is more than a page,
  // as the 140 lines of the test above fill three.
  for (int line = 0; line < 60; ++line) blankLines += "\\par\r\n\\tab \\par\r\n";
  const std::string start = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Stand 001\\par\r\n";

  Print(start + "Stand 002" + blankLines + "}", pdf);
  EXPECT_EQ(PageCount(pdf), 1);
  EXPECT_THAT(ReadPages(pdf), ElementsAre(ElementsAre("Stand 001", "Stand 002")));

  const std::string twoParts = folder / "TwoParts.pdf";
  Print(start + blankLines + "Stand 002" + blankLines + "}", twoParts);
  const auto pages = ReadPages(twoParts);
  // ReadPages counts form feeds and pdfinfo reads the document itself, so blank pages in the
  // middle must appear in both.
  EXPECT_EQ(PageCount(twoParts), std::ssize(pages));
  ASSERT_GT(pages.size(), 1u);
  EXPECT_THAT(pages.front(), ElementsAre("Stand 001"));
  EXPECT_THAT(pages.back(), ElementsAre("Stand 002"));
}

TEST_F(ReportWindowTest, PrintsAnEmptyReportAsOnePageAndNothingWhenCancelled) {
  Print(kRichReport, std::nullopt);
  // The cancelled job must not leave even an empty file behind.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

  Print("", pdf);
  EXPECT_THAT(ReadPages(pdf), ElementsAre(testing::IsEmpty()));
}

TEST_F(ReportWindowTest, LogsAPrintJobThatFails) {
  // The folder "missing" does not exist, so the file cannot be created.
  Print(kRichReport, folder / "missing/Report.pdf");

  EXPECT_THAT(TakeErrorLog(), HasSubstr("PrintRTF frmReportDialog"));
}

}  // namespace
}  // namespace vantorel::test
