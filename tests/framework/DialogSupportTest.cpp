/*
 * Checks which layers a dialog offers, which one it prefers and how a list box is filled. The
 * fixture's map holds one polygon layer, two point layers and one layer whose data does not exist.
 */
#include "framework/DialogSupport.h"

#include <gmock/gmock.h>

#include "support/MapFixture.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

class DialogSupportTest : public MapFixture {
 protected:
  // Runs after the members below are set up, so the broken layer joins a map that already holds
  // the others.
  DialogSupportTest() { document.focusMap.AddLayer(broken); }

  FeatureLayerPtr stands = AddLayer("Stands.shp", {"Polygon", {"ID:Integer"}});
  FeatureLayerPtr plots = AddLayer("Plots.shp", {"Point", {"ID:Integer"}});
  FeatureLayerPtr morePlots = AddLayer("More.shp", {"Point", {"ID:Integer"}});
  FeatureLayerPtr broken = std::make_shared<FeatureLayer>("Gone", folder / "Gone.shp");
};

TEST_F(DialogSupportTest, OffersTheValidLayersOfOneShapeInTheMapsOrder) {
  // The layer added last is expected first: a new layer goes on top of the map.
  EXPECT_THAT(LayersOfShape(document.focusMap, GeometryType::kPoint),
              ElementsAre(morePlots, plots));
  EXPECT_THAT(LayersOfShape(document.focusMap, GeometryType::kPolygon), ElementsAre(stands));
}

TEST_F(DialogSupportTest, PrefersTheFirstSelectedLayerOfTheShape) {
  // The order of the selection decides, not that of the map, where morePlots comes before plots.
  // The broken layer and the raster are passed over.
  document.selectedItems = {broken, std::make_shared<RasterLayer>("Photo"), plots, morePlots};

  EXPECT_EQ(SelectedLayerName(document, GeometryType::kPoint), "Plots");
  EXPECT_EQ(SelectedLayerName(document, GeometryType::kPolygon), "");
}

TEST_F(DialogSupportTest, ListsLayersAnewAndFindsTheLastOfExactlyThatName) {
  Form form("form", "", {3000, 3000});
  ListBox list(form, "list", {0, 0, 3000, 3000});

  EXPECT_EQ(ListLayers(list, {stands, plots}, "plots"), ListControl::kNoEntry);
  // The second call has to replace the two entries of the first, or the list would hold five. Of
  // the two equal names, the later position wins.
  EXPECT_EQ(ListLayers(list, {plots, plots, stands}, "Plots"), 1);
  EXPECT_THAT(Ui(form).Entries("list"), ElementsAre("Plots", "Plots", "Stands"));
}

}  // namespace
}  // namespace vantorel::test
