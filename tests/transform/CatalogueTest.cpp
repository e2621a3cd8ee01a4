/*
 * Checks the transformation catalogue from two ends: one test walks the loaded rows and holds them
 * to the rules for text, limits, order and lookup, and the other runs a single loader into a
 * collection where one of its codes is taken. The helpers hold non-fatal expectations, so a row
 * that breaks a rule is reported under its name by the walk's trace, and the walk goes on.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <regex>

#include "support/Expectations.h"
#include "transform/TransformFunctions.h"
#include "transform/catalogue/Loaders.h"

namespace vantorel::test {
namespace {

std::string OrderKey(std::string_view name) {
  return ReplaceAll(ReplaceAll(FoldCase(name), "_", ""), "-", "");
}

bool Matches(std::string_view text, const std::regex& form) {
  return std::regex_match(text.begin(), text.end(), form);
}

void ExpectWellFormedTexts(const TransformCatalogRow& row) {
  static const std::regex kName(R"([-\w+/.() ]+)");
  static const std::regex kCode(R"([1-9]\d{3,5})");
  // No leading or trailing zeros: 0.5 and 12.25 pass, while 0.50 and 05 do not.
  static const std::regex kAccuracy(R"((0|[1-9]\d{0,2})(\.\d{0,2}[1-9])?)");
  static const std::regex kPlainAscii("[ -~]+");
  EXPECT_TRUE(Matches(row.Name, kName));
  EXPECT_TRUE(Matches(row.Code, kCode)) << row.Code;
  EXPECT_TRUE(Matches(row.Accuracy, kAccuracy)) << row.Accuracy;
  EXPECT_TRUE(Matches(row.Description, kPlainAscii)) << row.Description;
}

/// A limit in ten-thousandths of a degree, in which decimal arithmetic is exact.
double Steps(double limit, double range) {
  const double steps = std::round(limit * 1e4);
  EXPECT_EQ(steps / 1e4, limit) << "more than four decimals";
  EXPECT_LE(std::abs(limit), range);
  return steps;
}

void ExpectSoundLimitsAndCentre(const TransformCatalogRow& row) {
  EXPECT_LT(row.LatStart, row.LatEnd);
  EXPECT_NE(row.LongStart, row.LongEnd);
  EXPECT_EQ(row.CenterLat, (Steps(row.LatStart, 90) + Steps(row.LatEnd, 90)) / 2e4);
  double sum = Steps(row.LongStart, 180) + Steps(row.LongEnd, 180);
  // A start above the end means that the area crosses the 180th meridian, so the plain mean lies
  // half a turn off: 170 to -160 sums to 10, becomes -350 and gives a centre of -175.
  if (row.LongStart > row.LongEnd) sum += sum > 0 ? -360e4 : 360e4;
  EXPECT_EQ(row.CenterLong, sum / 2e4);
}

TEST(Catalogue, EveryRowObeysTheRowRules) {
  const TransformColl catalogue = ReturnTransformColl();
  const TransformColl2 codesByName = ReturnTransformColl2();
  ASSERT_EQ(catalogue.size(), 1354);

  std::string previousKey;
  std::map<std::string_view, std::array<double, 4>> limitsByArea;
  for (const TransformCatalogRow& row : catalogue) {
    SCOPED_TRACE(row.Name);
    ExpectWellFormedTexts(row);
    ExpectSoundLimitsAndCentre(row);
    EXPECT_LT(std::exchange(previousKey, OrderKey(row.Name)), OrderKey(row.Name));
    EXPECT_EQ(catalogue.Find(std::to_string(codesByName.At(row.Name))), &row);
    const std::array limits{row.LongStart, row.LongEnd, row.LatStart, row.LatEnd};
    // The first row of an area lays down its limits, and later rows with the same description must
    // repeat them exactly.
    EXPECT_EQ(limitsByArea.try_emplace(row.Description, limits).first->second, limits);
  }
  // A west and an east limit typed the wrong way round would pass for one more of these.
  const auto crosses180 = [](const auto& row) { return row.LongStart > row.LongEnd; };
  EXPECT_EQ(std::ranges::count_if(catalogue, crosses180), 42);
}

TEST(Catalogue, ALoaderStopsAtATakenCodeAndNamesTheRow) {
  TransformColl rows;
  // An empty row holds the code, hence the empty text that leads the list of codes below.
  rows.Add("1765", {});

  EXPECT_THAT([&] { ReturnTransformColl_Part_7(rows); },
              FailsWith("\tReturnTransformColl_Part_7 TransformFunctions Line : 184\r\n"));

  std::vector<std::string_view> codes;
  for (const TransformCatalogRow& row : rows) codes.push_back(row.Code);
  EXPECT_THAT(codes, testing::ElementsAre("", "1124", "15970", "15971"));
}

}  // namespace
}  // namespace vantorel::test
