/*
 * Looks up ready-made transformations between geographic coordinate systems, by the pair of
 * systems and by their own code, and checks the set that holds the chosen ones with their
 * directions. A lookup by pair gives only those that can run here, so the expected lists depend on
 * the grids that are installed. A lookup by code has no such limit.
 */
#include "platform/geometry/GeoTransformation.h"

#include <gmock/gmock.h>

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each hit as its code, its name and the system it starts from. The last part shows the
// transformation's own direction, which may differ from the order in which the systems were asked
// for.
std::vector<std::string> Listed(int code1, int code2) {
  std::vector<std::string> lines;
  for (const GeoTransformationPtr& found : PredefinedTransformations(code1, code2)) {
    lines.push_back(std::to_string(found->code) + " " + found->name + " from " +
                    std::to_string(found->from->factoryCode()));
  }
  return lines;
}

TEST(PredefinedTransformations, AreTheCurrentOnesThatCanRun) {
  // Canada's NTv2 grid (1313) and Quebec's (1573) are not installed.
  EXPECT_THAT(Listed(4267, 4269), ElementsAre("1241 NAD_1927_To_NAD_1983_NADCON from 4267",
                                              "1243 NAD_1927_To_NAD_1983_Alaska from 4267",
                                              "1312 NAD27 to NAD83 (3) from 4267",
                                              "108003 NAD_1927_To_NAD_1983_PR_VI from 4267"));
  // The order of the two systems doesn't matter: the same entries come back, still from 4267.
  EXPECT_EQ(Listed(4269, 4267), Listed(4267, 4269));
  // Asked for from 4275, but defined from 4326, and listed that way round.
  EXPECT_THAT(Listed(4275, 4326), testing::Contains("15960 WGS_1984_To_NTF_NTv2 from 4326"));
  // The registry runs these in steps, from the Paris and Rome meridians first to Greenwich's.
  EXPECT_THAT(Listed(4807, 4326), ElementsAre("8094 NTF_Paris_To_WGS_1984 from 4807"));
  EXPECT_THAT(Listed(4806, 4326), ElementsAre("8175 Monte_Mario_Rome_To_WGS_1984 from 4806"));
  // A code without a system gives an empty list and no error.
  EXPECT_THAT(Listed(0, 4326), IsEmpty());
}

TEST(PredefinedTransformations, AreListedOnceWhereBothAuthoritiesHaveTheCode) {
  EXPECT_THAT(
      Listed(4181, 4258),
      ElementsAre("1078 LUREF_To_ETRS_1989_2 from 4181", "1642 LUREF_To_ETRS_1989_1 from 4181",
                  "5483 LUREF_To_ETRS_1989_4 from 4181", "5485 LUREF_To_ETRS_1989_3 from 4181",
                  "9898 LUREF_To_ETRS_1989_5 from 4181", "9899 LUREF_To_ETRS_1989_6 from 4181",
                  "9937 LUREF_To_ETRS_1989_7 from 4181", "9938 LUREF_To_ETRS_1989_8 from 4181"));
  EXPECT_THAT(Listed(9403, 4326), ElementsAre("9743 PN68_to_WGS_1984_1 from 9403"));
  EXPECT_EQ(FindPredefinedTransformation(9752)->name, "CR05_To_WGS_1984_2");
}

TEST(PredefinedTransformations, AreFoundByCodeEvenWithoutTheirGrid) {
  // 1313 is missing from the list for 4267 and 4269 above, yet its code still finds it.
  EXPECT_EQ(FindPredefinedTransformation(1313)->name, "NAD_1927_To_NAD_1983_NTv2_Canada");
  // 4326 is the code of a coordinate system, not of a transformation, and so gives null.
  EXPECT_EQ(FindPredefinedTransformation(4326), nullptr);
  EXPECT_EQ(FindPredefinedTransformation(5400), nullptr);  // Between two systems of heights.
}

TEST(TransformationSet, HoldsOneTransformationForEachWayBetweenTwoSystems) {
  using enum TransformDirection;
  using testing::FieldsAre;
  const auto nad83ToWgs = FindPredefinedTransformation(1188);
  const auto wgsToNad83 = FindPredefinedTransformation(108190);
  const auto nad27ToWgs = FindPredefinedTransformation(1174);
  TransformationSet set;
  set.Set(kForward, nad83ToWgs);
  // One transformation has one direction in the set: this turns the entry round and keeps its
  // place at the front.
  set.Set(kReverse, nad83ToWgs);
  set.Set(kForward, nad27ToWgs);
  // Looked up anew, 1188 is still recognised as the entry already there, and no second one is
  // added.
  set.Set(kReverse, FindPredefinedTransformation(1188));
  // Both stay, although they join the same two systems: reversed, 1188 leads from WGS 1984 to NAD
  // 1983 and this one leads back.
  set.Set(kReverse, wgsToNad83);
  EXPECT_THAT(set.pairs(),
              ElementsAre(FieldsAre(nad83ToWgs, kReverse), FieldsAre(nad27ToWgs, kForward),
                          FieldsAre(wgsToNad83, kReverse)));
  // Find also goes by the direction, and only the reverse one is left.
  EXPECT_FALSE(set.Find(kForward, *nad83ToWgs));

  set.Set(kReverse, nad27ToWgs);
  // Removal goes by the transformation alone, so the entry goes even though its direction was just
  // changed. The others keep their order.
  set.Remove(*nad27ToWgs);
  EXPECT_THAT(set.pairs(),
              ElementsAre(FieldsAre(nad83ToWgs, kReverse), FieldsAre(wgsToNad83, kReverse)));
}

}  // namespace
}  // namespace vantorel::test
