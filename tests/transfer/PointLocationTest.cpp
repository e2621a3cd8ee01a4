// Which stand a point belongs to.

#include "TransferFixture.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

class PointLocation : public TransferFixture {
 protected:
  Cells IdsOf(const NewLayer& plots, const std::string& name = kShapefile) {
    request.pointLayer = AddLayer(name, plots);
    Transfer();
    return Plots().Column("ID");
  }
};

TEST_F(PointLocation, FirstStandThatCoversThePointWinsWhateverIsSelected) {
  const std::string ring =
      "POLYGON((200 0,200 90,290 90,290 0,200 0),(230 30,260 30,260 60,230 60,230 30))";
  UseStands(
      AddLayer("Stands.shp", {"Polygon",
                              {"ID:String(9)"},
                              {{"", {"shapeless"}},
                               {BoxWkt(100, 0, 200, 100), {"east"}},
                               {BoxWkt(0, 0, 100, 100), {"west"}},
                               {BoxWkt(40, 40, 60, 160), {"overlap"}},
                               {ring, {"ring"}},
                               {"POLYGON((300 0,400 100,400 0,300 100,300 0))", {"bow tie"}}}}));
  request.standLayer->Select({2});
  const struct {
    std::string wkt;
    Cell stand;
  } cases[] = {
      {PointWkt(100, 50), "east"},    {PointWkt(0, 0), "west"},
      {PointWkt(50, 50), "west"},     {PointWkt(50, 150), "overlap"},
      {PointWkt(210, 50), "ring"},    {PointWkt(245, 45), kNull},
      {PointWkt(310, 50), "bow tie"}, {PointWkt(390, 50), "bow tie"},
      {PointWkt(350, 90), kNull},     {"", kNull},
  };
  NewLayer plots{"Point"};
  Cells expected;
  for (const auto& [wkt, stand] : cases) {
    plots.rows.push_back({wkt});
    expected.push_back(stand);
  }

  for (const char* name : {kShapefile, kGeodatabase}) {
    request.pointLayer = AddLayer(name, plots);
    request.pointLayer->Select({1});
    Transfer();
    EXPECT_EQ(Plots().Column("ID"), expected) << name;
  }
}

TEST_F(PointLocation, SystemsThatBothLackACodeAreProjected) {
  const std::string system = "+proj=tmerc +lon_0=-88.3 +lat_0=33 +datum=WGS84 +x_0=";
  UseStands(
      AddLayer("Stands.shp",
               {"Polygon", {"ID:String(9)"}, {{BoxWkt(0, 0, 100, 100), {"A"}}}, system + "0"}));

  EXPECT_THAT(IdsOf({"Point", {}, {{PointWkt(50, 50)}, {PointWkt(7050, 50)}}, system + "7000"}),
              ElementsAre(kNull, "A"));
}

TEST_F(PointLocation, PointWithoutAPlaceInTheStandsSystemLiesInNone) {
  UseStands(
      AddLayer("Stands.shp", {"Polygon", {"ID:String(9)"}, {{BoxWkt(4e5, 3e6, 6e5, 4e6), {"A"}}}}));

  EXPECT_THAT(IdsOf({"Point", {}, {{PointWkt(-87, 95)}, {PointWkt(-87, 33)}}, "EPSG:4269"}),
              ElementsAre(kNull, "A"));
}

TEST_F(PointLocation, NoStandsOrNoPointsIsNoFailure) {
  GivenStands({"ID:Integer"}, {});

  EXPECT_THAT(IdsOf({"Point", {}, {{PointWkt(1, 1)}}}), ElementsAre("-999"));
  for (const char* name : {"Empty.shp", "Inventory.gdb/Empty"}) {
    IdsOf({"Point"}, name);
    EXPECT_THAT(Plots().fields, testing::Contains(testing::StartsWith("ID:Integer"))) << name;
  }
}

}  // namespace
}  // namespace vantorel::test
