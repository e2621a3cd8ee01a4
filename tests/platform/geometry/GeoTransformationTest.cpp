#include "platform/geometry/GeoTransformation.h"

#include <gmock/gmock.h>

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Listed(int code1, int code2) {
  std::vector<std::string> lines;
  for (const GeoTransformationPtr& found : PredefinedTransformations(code1, code2)) {
    lines.push_back(std::to_string(found->code) + " " + found->name + " from " +
                    std::to_string(found->from->factoryCode()));
  }
  return lines;
}

TEST(PredefinedTransformations, AreTheCurrentDirectOnesThatCanRun) {
  EXPECT_THAT(Listed(4269, 4326), ElementsAre("1188 NAD_1983_To_WGS_1984_1 from 4269",
                                              "1251 NAD_1983_To_WGS_1984_2 from 4269",
                                              "1252 NAD_1983_To_WGS_1984_3 from 4269",
                                              "108190 WGS_1984_(ITRF00)_To_NAD_1983 from 4326"));
  EXPECT_EQ(Listed(4326, 4269), Listed(4269, 4326));
  EXPECT_THAT(Listed(4275, 4326), testing::Contains("15960 WGS_1984_To_NTF_NTv2 from 4326"));
  EXPECT_THAT(Listed(4807, 4326), IsEmpty());  // Joined only by chains of transformations.
  EXPECT_THAT(Listed(0, 4326), IsEmpty());
}

TEST(PredefinedTransformations, AreFoundByCodeEvenWithoutTheirGrid) {
  EXPECT_EQ(FindPredefinedTransformation(1723)->name, "NAD_1983_To_WGS_1984_Mississippi_27");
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
  set.Set(kReverse, nad83ToWgs);
  set.Set(kForward, nad27ToWgs);
  set.Set(kReverse, FindPredefinedTransformation(1188));
  set.Set(kReverse, wgsToNad83);
  EXPECT_THAT(set.pairs(),
              ElementsAre(FieldsAre(nad83ToWgs, kReverse), FieldsAre(nad27ToWgs, kForward),
                          FieldsAre(wgsToNad83, kReverse)));
  EXPECT_FALSE(set.Find(kForward, *nad83ToWgs));

  set.Set(kReverse, nad27ToWgs);
  set.Remove(*nad27ToWgs);
  EXPECT_THAT(set.pairs(),
              ElementsAre(FieldsAre(nad83ToWgs, kReverse), FieldsAre(wgsToNad83, kReverse)));
}

}  // namespace
}  // namespace vantorel::test
