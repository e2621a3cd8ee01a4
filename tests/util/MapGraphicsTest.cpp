/*
 * Adds graphics to a document and deletes them by name, then inspects the graphics container and
 * the refreshes that the view was asked for. The fixture hooks the view's refresh callback, so
 * each test can check both the elements and how often, with which phases and over which area the
 * view was redrawn.
 */
#include "util/MapGraphics.h"

#include "support/MapFixture.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Kind = GraphicElement::Kind;

class MapGraphicsTest : public MapFixture {
 protected:
  MapGraphicsTest() {
    document.activeView.onRefresh = [this](int phases, const std::optional<Envelope>& area) {
      refreshes.push_back(phases);
      refreshedArea = area;
    };
  }

  GraphicsContainer& graphics = document.focusMap.graphics;
  std::vector<int> refreshes;
  std::optional<Envelope> refreshedArea;
};

TEST_F(MapGraphicsTest, EachShapeBecomesItsElementOnTopOfTheOthers) {
  const Symbol green{{0, 155, 0}, 12};
  const std::pair<Geometry, Kind> cases[] = {
      {Point{1, 2}, Kind::kMarker},
      {Polyline{}, Kind::kLine},
      {Polygon{}, Kind::kPolygon},
      {Envelope{0, 0, 1, 1}, Kind::kRectangle},
      {Multipoint{{{1, 2}, {3, 4}}}, Kind::kGroup},
  };
  for (const auto& [shape, kind] : cases) {
    Graphic_MakeFromGeometry(document, shape, "Mark", green);
    // The newest element is at index 0, so after the loop the front is the multipoint's group and
    // the back is the first marker.
    EXPECT_EQ(graphics.at(0).kind, kind);
  }
  const GraphicElement& member = graphics.front().members.at(1);
  EXPECT_EQ(AsPoint(member.geometry).xy(), (XY{3, 4}));
  // A group's members carry the symbol themselves.
  EXPECT_EQ(member.symbol.value().color, green.color);
  EXPECT_EQ(graphics.back().symbol.value().size, 12);
  EXPECT_THAT(refreshes, ElementsAre(8, 8, 8, 8, 8));
}

TEST_F(MapGraphicsTest, TheUserIsToldOfAShapeThatCannotBeDrawn) {
  User user;
  user.ExpectMessage("Null Geometry!  No graphic added...");
  user.ExpectMessage("Unexpected Shape Type:  Unable to add graphic...");
  // Empty geometry and a shape of an unsupported kind lead to different messages, in this order.
  Graphic_MakeFromGeometry(document, {}, "Mark");
  Graphic_MakeFromGeometry(document, Multipatch{}, "Mark");
  EXPECT_TRUE(graphics.empty());
}

TEST_F(MapGraphicsTest, DeletingTakesEveryGraphicOfTheNameFromOneContainer) {
  Graphic_MakeFromGeometry(document, Point{1, 8}, "Mark");
  Graphic_MakeFromGeometry(document, Point{50, 50}, "Landing");
  Graphic_MakeFromGeometry(document, Point{4, 2}, "MARK");
  Graphic_MakeFromGeometry(document, Point{9, 9}, "Mark", {}, GraphicsTarget::kPageLayout);
  // Drops the refreshes that adding the four graphics caused, so that only those from deleting are
  // counted.
  refreshes.clear();

  DeleteGraphicsByName(document, "Nothing");
  DeleteGraphicsByName(document, "mark");
  EXPECT_THAT(graphics, ElementsAre(testing::Field(&GraphicElement::name, "Landing")));
  EXPECT_EQ(document.pageLayoutGraphics.size(), 1u);
  // One refresh for two deletions, and none for the name that matched nothing.
  EXPECT_THAT(refreshes, ElementsAre(26));
  // The area spans just the two deleted points, {1, 8} and {4, 2}, giving x from 1 to 4 and y from
  // 2 to 8; the one at {50, 50} stays out of it.
  EXPECT_THAT(refreshedArea.value(), FieldsAre(1, 2, 4, 8, nullptr));
}

}  // namespace
}  // namespace vantorel::test
