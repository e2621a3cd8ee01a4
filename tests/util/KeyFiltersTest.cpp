/*
 * Types keys into a real text box whose key handler is one of the numeric filters, then compares
 * the text left behind. Most cases also write the caret into the text as a bar, so that one string
 * shows both the edit and the caret's position.
 */
#include "util/KeyFilters.h"

#include <QLineEdit>

#include "support/MapFixture.h"
#include "support/Region.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using Filter = void (*)(int&, TextBox&);

class KeyFiltersTest : public MapFixture {
 protected:
  /// A box's content after some keys. "|" stands for the caret, before and after.
  std::string Typed(Filter filter, std::string content, const std::string& keys) {
    // The handler refers to this call's filter, so it has to be set again before each round of
    // typing. The content must hold a bar, since erasing at npos throws.
    box_.onKeyPress = [&](int& key) { filter(key, box_); };
    const size_t caret = content.find('|');
    box_.SetText(content.erase(caret, 1));
    box_.SetCaret(static_cast<int>(caret));
    Ui(form_).Type("txtNumber", keys);
    return box_.text().insert(box_.caret(), "|");
  }

  /// The same for a box that the user has tabbed into, which selects its text.
  std::string TypedOver(const std::string& content, const std::string& keys) {
    box_.onKeyPress = [&](int& key) { CheckNumericReal(key, box_); };
    box_.SetText(content);
    static_cast<QLineEdit&>(box_.widget()).selectAll();
    Ui(form_).Type("txtNumber", keys);
    return box_.text();
  }

 private:
  // The form comes first because the box is built on it.
  Form form_{"frmNumber", "Number", {3000, 1000}};
  TextBox box_{form_, "txtNumber", {0, 0, 1500, 300}};
};

TEST_F(KeyFiltersTest, EachFilterAdmitsItsKindOfNumber) {
  // The slash and the colon are the ASCII neighbours of 0 and 9, which catches a digit range that
  // is one too wide. The minus arrives after "12" and still lands in front; the backspace then
  // removes the 9, giving -12.5 for reals and -125 for integers, where the point is refused.
  const std::string keys = "1a +/2-.59\bé:";
  EXPECT_EQ(Typed(CheckNumericReal, "|", keys), "-12.5|");
  EXPECT_EQ(Typed(CheckNumericRealPositive, "|", keys), "12.5|");
  EXPECT_EQ(Typed(CheckNumericInteger, "|", keys), "-125|");
  EXPECT_EQ(Typed(CheckNumericIntegerPositive, "|", keys), "125|");
}

TEST_F(KeyFiltersTest, SignsAndSeparatorsEditTheBoxAndKeepTheCaretInPlace) {
  const struct {
    const char *before, *keys, *after;
  } cases[] = {
      {"1|2.5", "-", "-1|2.5"}, {"-1|2.5", "-", "1|2.5"}, {"|-7", "-", "|7"},
      {"|", ".", "0.|"},        {"|", ",", "0,|"},        {"-|", ".", "-0.|"},
      {"1|5", ".", "1.|5"},     {"1.5|", ".", "1.5|"},    {"1|5", ",", "1|5"},
      {"|-7", ".", "|-7"},
  };
  for (const auto& [before, keys, after] : cases) {
    EXPECT_EQ(Typed(CheckNumericReal, before, keys), after) << before << " and " << keys;
  }
}

TEST_F(KeyFiltersTest, ANumberTypedOverASelectedOneReplacesIt) {
  // With the old number selected, a minus starts a new number instead of changing the old one's
  // sign, and the old separator does not block a new one. A refused key leaves the selected text
  // alone.
  EXPECT_EQ(TypedOver("0", "-30"), "-30");
  EXPECT_EQ(TypedOver("1.5", ".5"), "0.5");
  EXPECT_EQ(TypedOver("12", "x"), "12");
}

TEST_F(KeyFiltersTest, TheSeparatorIsTheRegions) {
  const Region germany("de_DE");
  EXPECT_EQ(Typed(CheckNumericRealPositive, "|", "1.2,5,"), "12,5|");
}

}  // namespace
}  // namespace vantorel::test
