#include "platform/app/Layers.h"

#include <filesystem>

#include "support/Expectations.h"
#include "support/MapFixture.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

NewLayer Points(int count, std::vector<std::string> fields) {
  NewLayer layer{"Point", std::move(fields)};
  for (int i = 0; i < count; ++i) layer.rows.push_back({PointWkt(500000 + i, 4000000), {"P"}});
  return layer;
}

std::int64_t CountSearched(const FeatureClass& data) {
  std::int64_t count = 0;
  for (const auto cursor = data.Search(); cursor->Next();) ++count;
  return count;
}

class FeatureLayerTest : public MapFixture {};

TEST_F(FeatureLayerTest, ReadingAgainTakesWhatAnotherProgramLeftAndKeepsWhatIsStillSelected) {
  const FeatureLayerPtr layer = AddLayer("Plots.shp", Points(20, {"PlotID:String"}));
  layer->Select({3, 12, 19});
  ReplaceShapefile(folder / "Plots.shp", Points(15, {"PlotID:String", "Crew:Integer"}));

  layer->ReadAgain();
  const FeatureClass& data = layer->featureClass();
  EXPECT_EQ(data.FeatureCount(), 15);
  EXPECT_EQ(data.FindField("Crew"), 3);
  EXPECT_EQ(CountSearched(data), 15);
  EXPECT_THAT(layer->selection(), ElementsAre(3, 12));

  std::filesystem::remove(folder / "Plots.shp");
  EXPECT_THAT([&] { layer->ReadAgain(); }, FailsWith("Plots.shp"));
  EXPECT_EQ(data.FeatureCount(), 15);
  EXPECT_THAT(layer->selection(), ElementsAre(3, 12));

  FeatureLayer broken("Gone", folder / "Gone.shp");
  EXPECT_THAT([&] { broken.ReadAgain(); }, FailsWith("Gone.shp"));
}

}  // namespace
}  // namespace vantorel::test
