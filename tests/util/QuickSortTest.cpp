/*
 * Sorts arrays in place between two inclusive indexes, with or without a second array that follows
 * the keys, and checks order, pairing, ties and bounds.
 */
#include "util/QuickSort.h"

#include <algorithm>
#include <random>

#include "support/MapFixture.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

using QuickSortTest = MapFixture;

TEST_F(QuickSortTest, ValuesStayWithTheirKeys) {
  std::mt19937 random(1);
  std::vector<double> keys(500);
  // At most 40 different keys among 500 give many ties. The values start as a copy of the keys, so
  // a pair torn apart shows up as a mismatch.
  for (double& key : keys) key = random() % 40;
  std::vector<double> values = keys, expected = keys;
  std::ranges::sort(expected);

  DoubleAscendingWithObjects(keys, values, 0, 499);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(values, expected);
}

TEST_F(QuickSortTest, EqualKeysComeOutInTheOrderThatRankingsRestOn) {
  // Ties are neither stable nor simply reversed: for keys 2, 1, 2, 1 the ones stay as b, d while
  // the twos become c, a. A different sorting algorithm would change this.
  const std::pair<std::vector<double>, std::string> cases[] = {
      {{1, 1}, "ba"}, {{1, 1, 1}, "cba"}, {{2, 1, 2, 1}, "bdca"}};
  for (auto [keys, expected] : cases) {
    std::vector<char> values = {'a', 'b', 'c', 'd'};
    DoubleAscendingWithObjects(keys, values, 0, static_cast<int>(keys.size()) - 1);
    EXPECT_EQ(std::string(values.data(), keys.size()), expected);
  }
}

TEST_F(QuickSortTest, OnlyTheRangeIsSortedAndItMustLieInTheArray) {
  std::vector<std::string> texts = {"z", "é", "b", "B", "a", "A"};
  // Capitals sort before small letters and é after both; the entries at 0 and 5 stay put.
  StringsAscending(texts, 1, 4);
  EXPECT_THAT(texts, ElementsAre("z", "B", "a", "b", "é", "A"));

  // The upper index is inclusive, so 6 is one past the end of six texts.
  StringsAscending(texts, 0, 6);
  EXPECT_THAT(TakeErrorLog(), testing::HasSubstr("StringsAscending QuickSort"));
}

}  // namespace
}  // namespace vantorel::test
