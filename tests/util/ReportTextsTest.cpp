/*
 * Checks the text that goes into rich text reports: escaping of inserted values, and the block
 * that states start, end and duration of an analysis.
 */
#include <gmock/gmock.h>

#include "support/Region.h"
#include "util/RichTextReport.h"
#include "util/TimeTexts.h"

namespace vantorel::test {
namespace {

using testing::HasSubstr;

constexpr DateTime kStart{2026, 3, 19, 11, 45, 6};

TEST(RichTextReportTest, NoValueCanBreakTheMarkup) {
  RichTextReport report;
  // The outer arguments are markup and pass unchanged; the middle one is a value, whose
  // backslashes and braces are escaped and whose line end turns into two spaces.
  report.Append(R"({\b )", "C:\\par{1}\r\n", "}");
  report.Append("", "é語🌲");
  // RTF writes characters as signed 16-bit UTF-16 units: 語 is 35486, minus 65536 gives -30050, and
  // the tree needs two surrogates.
  EXPECT_EQ(report.text(),
            "{\\b C:\\\\par\\{1\\}  }\r\n"
            "\\u233?\\u-30050?\\u-10180?\\u-8398?\r\n");
}

TEST(TimeTextsTest, TheTimingBlockHasThreeLinesInTheRegionsWords) {
  const Region germany("de_DE");
  // RTF counts font sizes in half points, so 8 becomes fs16. Only the dates follow the region.
  EXPECT_EQ(ReturnTimeElapsedRTF(kStart, {2026, 3, 19, 11, 47, 11}, 8),
            R"(\b\fs16 Analysis Began:\b0\i    Donnerstag, 19. M\u228?rz 2026 at 11:45:06\par)"
            "\r\n"
            R"(\b\i0 Analysis Complete:\b0\i    Donnerstag, 19. M\u228?rz 2026 at 11:47:11\par)"
            "\r\n"
            R"(\b\i0 Time Elapsed:\b0\i    2 minutes, 5 seconds...\par)"
            "\r\n");
}

TEST(TimeTextsTest, ADurationLeavesOutOnlyItsLeadingZeros) {
  const std::pair<DateTime, std::string> cases[] = {
      {kStart, "0 seconds"},
      {{2026, 3, 19, 11, 45, 7}, "1 second"},
      {{2026, 3, 19, 12, 45, 6}, "1 hour, 0 minutes, 0 seconds"},
      {{2026, 3, 20, 12, 46, 7}, "1 day, 1 hour, 1 minute, 1 second"},
      {{2026, 3, 21, 11, 45, 11}, "2 days, 0 hours, 0 minutes, 5 seconds"},
  };
  for (const auto& [end, duration] : cases) {
    // The four spaces before the duration matter: without them a leading "0 days, " would go
    // unnoticed.
    EXPECT_THAT(ReturnTimeElapsedRTF(kStart, end, 8), HasSubstr("    " + duration + "...\\par"));
  }
}

}  // namespace
}  // namespace vantorel::test
