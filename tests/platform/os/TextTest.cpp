/*
 * Checks comparison without regard to case, conversion to and from Windows-1252, and a collection
 * whose keys ignore case.
 */
#include "platform/os/Text.h"

#include "platform/os/KeyedCollection.h"
#include "support/Expectations.h"

namespace vantorel::test {
namespace {

TEST(Text, ComparesWithoutCaseInAnyScript) {
  EXPECT_TRUE(EqualsNoCase("Forêt_ÜБ", "FORÊT_üб"));
  EXPECT_FALSE(EqualsNoCase("Foret", "Forêt"));
  EXPECT_TRUE(ContainsNoCase("my_PLOTID_2", "PlotID"));
}

TEST(Text, Windows1252KeepsWhatItHasAndMarksTheRest) {
  // Each character without a place becomes one question mark, however many bytes it had. U+0080 is
  // among them, because byte 80 belongs to the euro sign.
  EXPECT_EQ(ToWindows1252("é€–Ÿ 森🌲\u0080"), "\xE9\x80\x96\x9F ???");
  EXPECT_EQ(FromWindows1252("\xE9\x80\x96\x9F"), "é€–Ÿ");
}

TEST(KeyedCollection, KeepsTheOrderAndRefusesAKeyInAnotherCase) {
  KeyedCollection<int> items;
  items.Add("Pine", 1);
  items.Add("Alder", 2);

  EXPECT_THAT([&] { items.Add("PINE", 3); }, FailsWith("'PINE'"));
  EXPECT_EQ(std::vector(items.begin(), items.end()), (std::vector{1, 2}));
  EXPECT_EQ(items.At("alder"), 2);
  EXPECT_EQ(items.Find("Oak"), nullptr);
}

}  // namespace
}  // namespace vantorel::test
