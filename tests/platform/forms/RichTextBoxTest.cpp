/*
 * Loads RTF and plain text into a box and checks what the box reports, how its Qt document is
 * formatted and what it prints. Printing goes the whole way: a scripted user picks a PDF file, the
 * text is laid out page by page, and pdftotext reads the words back with their places. These tests
 * therefore need that program on the path. The box works in twips, 1440 to an inch, and the PDF in
 * points, 72 to an inch.
 */
#include "platform/forms/RichTextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTextBlock>
#include <QTextEdit>
#include <filesystem>
#include <regex>

#include "platform/forms/Clipboard.h"
#include "platform/os/Text.h"
#include "support/Expectations.h"
#include "support/TempFolder.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

// The outer group stays open, so each test's text supplies the closing brace. Font 0 is Arial and
// font 1 Courier New. The empty first colour is the default, which makes colour 1 the blue
// #004dbb.
constexpr char kHeader[] =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fnil Courier New;}})"
    R"({\colortbl ;\red0\green77\blue187;})";

class RichTextBoxTest : public testing::Test {
 protected:
  QTextDocument& Shown() { return *static_cast<QTextEdit&>(box.widget()).document(); }
  // Gives the first match as a selection. Its character format is that of the word's last letter.
  QTextCursor At(const char* word) { return Shown().find(word); }

  std::unique_ptr<Printer> PrinterFor(const std::string& path) {
    // The User is needed only until the dialog has given its printer.
    User user;
    user.ExpectPrint(path);
    return CommonDialog().ShowPrinter();
  }

  /// Prints within margins of an inch.
  void Print() {
    const auto printer = PrinterFor(pdf);
    const Size sheet = printer->SheetSize();
    const Size offset = printer->PhysicalOffset();
    // The area is measured from the corner of the printable part, not of the sheet, so the
    // unprintable edge is taken off the inch. Width and height lose both margins, 2 × 1440 = 2880.
    const Bounds area{1440 - offset.width, 1440 - offset.height, sheet.width - 2880,
                      sheet.height - 2880};
    printer->StartDocument();
    // FormatRange returns where the next page starts. A new page is begun only if text is left, so
    // no blank one follows the last.
    for (int next = 0; (next = box.FormatRange(*printer, area, next)) < box.TextLength();) {
      printer->NewPage();
    }
    printer->EndDocument();
    box.ReleasePrintLayout();
  }

  struct Word {
    std::string text;
    int page;
    double left, top, toRight, toBottom;  ///< Points to the sheet's edges.
  };

  std::vector<Word> PrintedWords() {
    QProcess reader;
    // With -bbox the words come with their places, and the lone dash sends them to standard
    // output. The -raw switch keeps them in the order they were printed.
    reader.start("pdftotext", {"-raw", "-bbox", QString::fromStdString(pdf), "-"});
    reader.waitForFinished();
    const std::regex pageTag(R"x(<page width="(.*)" height="(.*)">)x");
    const std::regex wordTag(R"x(xMin="(.*)" yMin="(.*)" xMax="(.*)" yMax="(.*)">(.*)</word>)x");
    std::vector<Word> words;
    int page = 0;
    double width = 0, height = 0;
    for (const std::string& line : Split(reader.readAll().toStdString(), '\n')) {
      // A page's tag comes before its words, so its number and size hold until the next tag.
      if (std::smatch m; std::regex_search(line, m, pageTag)) {
        ++page;
        width = std::stod(m[1]);
        height = std::stod(m[2]);
      } else if (std::regex_search(line, m, wordTag)) {
        words.push_back({m[5], page, std::stod(m[1]), std::stod(m[2]), width - std::stod(m[3]),
                         height - std::stod(m[4])});
      }
    }
    return words;
  }

  Form form{"frmTest", "", {8000, 3000}};
  RichTextBox box{form, "txtReport", {0, 0, 8000, 3000}};
  TempFolder folder;
  std::string pdf = folder / "report.pdf";
};

TEST_F(RichTextBoxTest, ReadsTheTextOfSoundAndMalformedRtf) {
  const std::pair<std::string, std::string> cases[] = {
      {"one\\par\r\n\\par two\\tab x\\line y\\par }\r\n ", "one\n\ntwo\tx\ny"},
      {"\\b  blank\\b0 joi\r\nned}", " blankjoined"},
      {R"(C:\\data \{x\} <b>&amp;})", R"(C:\data {x} <b>&amp;)"},
      {R"(\'e9\'80\'zz})", "é€zz"},
      {R"(\u1046?\u233\'e9x\uc2\u1046??y\uc0\u1046 z})", "ЖéxЖyЖz"},
      {R"(\u-10180?\u-8398?})", "🌲"},
      {R"(a{\*\generator hidden{ deep}\par}{\info{\title no}}\unknown12 b})", "ab"},
      {R"(\fs99999999999\fs-4\cf7\cf-1\f9\tx-5\sl-2147483648 odd})", "odd"},
      {R"({\b never closed\)", "never closed"},
      {R"(cut{\*\in the middle)", "cut"},
      {std::string(100000, '{') + "deep", "deep"},
  };
  for (const auto& [body, text] : cases) {
    box.SetRtf(kHeader + body);
    EXPECT_EQ(box.text(), text);
    // The source is given back as it was set, faults included, and is not rebuilt from the
    // document.
    EXPECT_EQ(box.rtf(), kHeader + body);
  }
}

TEST_F(RichTextBoxTest, ShowsCharacterAndParagraphFormats) {
  box.SetRtf(kHeader + std::string(R"(\pard\qc\sl276\slmult1\b\f0\fs20 Title\b0\par)"
                                   R"(\pard\fs17\cf1\ul blue\ulnone\cf0{\i\f1 slanted}regular})"));
  // \sl276 with \slmult1 is a multiple of 240, so 276 / 240 gives 115 percent. \pard then puts the
  // next paragraph back to the left.
  EXPECT_EQ(At("Title").blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_DOUBLE_EQ(At("Title").blockFormat().lineHeight(), 115);
  EXPECT_EQ(At("blue").blockFormat().alignment(), Qt::AlignLeft);

  // Puts a word's format into one line. \fs counts half points, so \fs17 reads as 8.5. The fonts
  // are the ones the system puts in place of Arial and Courier New.
  const auto describe = [&](const char* word) {
    const QTextCharFormat format = At(word).charFormat();
    const QFont font = format.font();
    return (font.family() + " " + QString::number(font.pointSizeF()) + " " +
            format.foreground().color().name() + (font.bold() ? " bold" : "") +
            (font.italic() ? " italic" : "") + (font.underline() ? " underlined" : ""))
        .toStdString();
  };
  EXPECT_EQ(describe("Title"), "Liberation Sans 10 #000000 bold");
  EXPECT_EQ(describe("blue"), "Liberation Sans 8.5 #004dbb underlined");
  EXPECT_EQ(describe("slanted"), "Liberation Mono 8.5 #000000 italic");
  // The italics and the other font end with their group, and the size set before the group still
  // holds.
  EXPECT_EQ(describe("regular"), "Liberation Sans 8.5 #000000");
}

TEST_F(RichTextBoxTest, ShowsAnythingElseAsPlainText) {
  box.SetRtf("<b>Failed</b> \\par\r\nagain");
  EXPECT_EQ(box.text(), "<b>Failed</b> \\par\nagain");
  // SetText takes even text that looks like RTF literally; only SetRtf reads it.
  box.SetText("{\\rtf1 a}");
  EXPECT_EQ(box.text(), "{\\rtf1 a}");
}

TEST_F(RichTextBoxTest, PrintsEveryWordOnceAndWithinTheMargins) {
  // Short paragraphs, then one that is longer than a page.
  std::string rtf = kHeader + std::string("\\fs20 ");
  std::vector<std::string> expected;
  for (int i = 0; i < 1200; ++i) {
    expected.push_back("word" + std::to_string(i));
    // The first 70 words are paragraphs of their own. The other 1130 form a single one that has to
    // be split between pages.
    rtf += expected.back() + (i < 70 ? "\\par " : " ");
  }
  box.SetRtf(rtf + "\\par }");
  Print();

  std::vector<std::string> printed;
  const std::vector<Word> words = PrintedWords();
  for (const Word& word : words) {
    printed.push_back(word.text);
    // The margin is 72 points; one point is allowed for rounding.
    ASSERT_GT(std::min({word.left, word.top, word.toRight, word.toBottom}), 71) << word.text;
  }
  // Comparing the full sequence catches words lost, repeated or swapped where pages meet. It also
  // makes sure there is a last word to look at.
  ASSERT_EQ(printed, expected);
  EXPECT_EQ(words.back().page, 4);
}

TEST_F(RichTextBoxTest, PrintsTabStopsAndCentringToScale) {
  box.SetRtf(kHeader + std::string(R"(\fs16\tx360\tab first\tab second\par\pard\qc middle})"));
  Print();
  const std::vector<Word> words = PrintedWords();
  ASSERT_EQ(words.size(), 3);
  // 360 twips are 18 points from the margin. The second tab has no stop of its own and goes to the
  // next default one, at 36 points.
  EXPECT_NEAR(words[0].left, 72 + 18, 1);
  EXPECT_NEAR(words[1].left, 72 + 36, 1);
  // Centred text is equally far from both edges of the sheet.
  EXPECT_NEAR(words[2].left, words[2].toRight, 1);
}

TEST_F(RichTextBoxTest, PrintsPlainTextAtReadingSize) {
  box.SetText("one\r\n\r\nthree");
  Print();
  const std::vector<Word> words = PrintedWords();
  ASSERT_EQ(words.size(), 2);
  // The empty line counts, so the two words are two lines of about 9.5 points apart.
  EXPECT_NEAR(words[1].top - words[0].top, 2 * 9.5, 1);
}

TEST_F(RichTextBoxTest, APrinterThatCannotStartIsNamed) {
  const auto printer = PrinterFor(pdf);
  // A folder now stands where the file should go. It is made after the printer was chosen, so the
  // failure comes from starting the document.
  std::filesystem::create_directory(pdf);
  EXPECT_THAT([&] { printer->StartDocument(); }, FailsWith(pdf));
}

TEST_F(RichTextBoxTest, APdfCutShortByAFullDiskIsAFailure) {
  box.SetText("report");
  // Lasts until the test ends, so the PDF breaks off while it is written and the error has to come
  // out of Print.
  const FullDisk disk(1000);
  EXPECT_THAT([&] { Print(); }, FailsWith(pdf));
}

TEST(Clipboard, OffersBothFormsAndForgetsTheEarlierOnes) {
  const QClipboard& clipboard = *QGuiApplication::clipboard();
  EXPECT_TRUE(SetClipboard("Forêt", "{\\rtf1 x}"));
  EXPECT_EQ(clipboard.text().toStdString(), "Forêt");
  EXPECT_EQ(clipboard.mimeData()->data("text/rtf").toStdString(), "{\\rtf1 x}");
  EXPECT_TRUE(SetClipboard("plain", std::nullopt));
  // The second call gives no RTF, so the first call's must be gone; otherwise a paste could bring
  // back the old text.
  EXPECT_FALSE(clipboard.mimeData()->hasFormat("text/rtf"));
}

}  // namespace
}  // namespace vantorel::test
