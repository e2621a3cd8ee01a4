/*
 * Checks how numbers and moments are turned into text, how numbers are read back and rounded, and
 * which of this follows the region. The region is set explicitly in one test only.
 */
#include "platform/os/Clock.h"
#include "platform/os/Numbers.h"
#include "support/Expectations.h"
#include "support/Region.h"

namespace vantorel::test {
namespace {

TEST(Numbers, GeneralTextHasFifteenDigitsAtMost) {
  const std::pair<double, std::string> cases[] = {{45, "45"},      {0.1 + 0.2, "0.3"},
                                                  {-0.0, "0"},     {1e-5, "1E-05"},
                                                  {1e15, "1E+15"}, {1.0 / 3, "0.333333333333333"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(NumberText(number), text);
  EXPECT_EQ(FixedText(734.5678, 3), "734.568");
  // Rounds to zero and loses its minus sign, as -0.0 does above.
  EXPECT_EQ(FixedText(-0.0001, 3), "0.000");
}

TEST(Numbers, OnlyPlainFiniteNumbersAreNumeric) {
  EXPECT_EQ(ParseNumber(" +1.5e2 "), 150);
  EXPECT_EQ(ParseNumber("0."), 0);
  EXPECT_EQ(ParseNumber("-.5"), -0.5);
  // The last one is well formed but too large for a double.
  for (const char* text : {"", " ", "-", "+-1", "1,5", "1..5", "12a", "nan", "inf", "1e999"}) {
    EXPECT_FALSE(IsNumeric(text)) << text;
  }
}

TEST(Numbers, FollowTheRegion) {
  const Region germany("de_DE");
  EXPECT_EQ(NumberText(2.5), "2,5");
  EXPECT_EQ(InvariantNumberText(2.5), "2.5");
  EXPECT_EQ(GroupedText(1234), "1.234");
  EXPECT_EQ(ParseNumber("2,5"), 2.5);
  // The point groups thousands here, yet the text is taken neither as 1.5 nor as 1500.
  EXPECT_FALSE(IsNumeric("1.500"));
}

TEST(Numbers, HalvesRoundToEvenAndOverflowIsAnError) {
  EXPECT_EQ(RoundToLong(2.5), 2);
  EXPECT_EQ(RoundToLong(3.5), 4);
  // Rounds to the even neighbour, the lowest 32-bit value. 2147483647.5 goes to the even
  // 2147483648, one more than fits.
  EXPECT_EQ(RoundToLong(-2147483648.5), -2147483648);
  EXPECT_THAT([] { RoundToLong(2147483647.5); }, FailsWith("2147483647.5"));
}

TEST(Clock, FormatsAndSubtractsMoments) {
  const DateTime moment{2013, 4, 5, 14, 3, 9};
  // `mm` is the month and `Nn` the minute.
  EXPECT_EQ(FormatDateTime(moment, "yyyy-mm-ddTHh:Nn:Ss"), "2013-04-05T14:03:09");
  EXPECT_EQ(LongDateText(moment), "Friday, April 5, 2013");
  EXPECT_EQ(LongTimeText(moment), "2:03:09 PM");
  // From 23:00:00 to 14:03:09 the next day is 15 hours and 3 * 60 + 9 = 189 seconds.
  EXPECT_EQ(SecondsBetween({2013, 4, 4, 23, 0, 0}, moment), 15 * 3600 + 189);
}

}  // namespace
}  // namespace vantorel::test
