// Which stand a point belongs to.

#include "TransferFixture.h"
#include "transform/TransformFunctions.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

// A test sets up its stands first; the helper then runs the transfer and returns the plots' ID
// column, one cell per point in row order.
class PointLocation : public TransferFixture {
 protected:
  Cells IdsOf(const NewLayer& plots, const std::string& name = kShapefile) {
    request.pointLayer = AddLayer(name, plots);
    Transfer();
    return Plots().Column("ID");
  }
};

TEST_F(PointLocation, FirstStandThatCoversThePointWinsWhateverIsSelected) {
  // A square with a hole from (230, 30) to (260, 60): (245, 45) lies in the hole and gets no
  // stand, while (210, 50) lies in the band around it.
  const std::string ring =
      "POLYGON((200 0,200 90,290 90,290 0,200 0),(230 30,260 30,260 60,230 60,230 30))";
  // Row order decides between stands: the edge point (100, 50) touches east and west and goes to
  // east, listed first, and (50, 50) goes to west, listed before overlap. The row without a shape
  // leads, so the search has to get past it. The bow tie crosses itself at (350, 50), which leaves
  // (350, 90) outside both halves.
  UseStands(
      AddLayer("Stands.shp", {"Polygon",
                              {"ID:String(9)"},
                              {{"", {"shapeless"}},
                               {BoxWkt(100, 0, 200, 100), {"east"}},
                               {BoxWkt(0, 0, 100, 100), {"west"}},
                               {BoxWkt(40, 40, 60, 160), {"overlap"}},
                               {ring, {"ring"}},
                               {"POLYGON((300 0,400 100,400 0,300 100,300 0))", {"bow tie"}}}}));
  // The cases expect several stands, so a search narrowed to the selection would fail them.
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
  // The systems differ in their false easting alone: x = 7050 among the plots is x = 50 among the
  // stands, and x = 50 becomes -6950. Were two missing codes taken for the same system, the
  // results would come out swapped.
  const std::string system = "+proj=tmerc +lon_0=-88.3 +lat_0=33 +datum=WGS84 +x_0=";
  UseStands(
      AddLayer("Stands.shp",
               {"Polygon", {"ID:String(9)"}, {{BoxWkt(0, 0, 100, 100), {"A"}}}, system + "0"}));

  EXPECT_THAT(IdsOf({"Point", {}, {{PointWkt(50, 50)}, {PointWkt(7050, 50)}}, system + "7000"}),
              ElementsAre(kNull, "A"));
}

TEST_F(PointLocation, PlotsOnAnotherDatumFindTheirStandsWhereverAGridReachesOrNone) {
  const struct {
    const char* place;
    XY plot;
    std::string transformation;  ///< Empty for none.
  } cases[] = {
      {"Halifax", {-63.57, 44.65}, "NAD_1927_To_NAD_1983_NADCON"},
      {"Regina", {-104.62, 50.45}, "NAD27 to NAD83 (3)"},
      {"Mexico City", {-99.13, 19.43}, ""},
  };
  for (const auto& [place, plot, transformation] : cases) {
    SCOPED_TRACE(place);
    // Both sets outlast a pass of the loop, so they are emptied to let the choice rest on this
    // place alone.
    document.focusMap.transformations = DefaultTransformationSet() = {};
    // Half a side is 0.01 degrees, roughly a kilometre and far more than the datum shift, so
    // Mexico City's plot finds its stand even without a transformation.
    const std::string box = BoxWkt(plot.x - 0.01, plot.y - 0.01, plot.x + 0.01, plot.y + 0.01);
    UseStands(AddLayer(std::string("Inventory.gdb/Stands_") + place[0],
                       {"Polygon", {"ID:String(9)"}, {{box, {place}}}, "EPSG:4267"}));
    request.pointLayer = AddLayer(std::string("Plots_") + place[0] + ".shp",
                                  {"Point", {}, {{PointWkt(plot.x, plot.y)}}, "EPSG:4269"});
    const GeoTransformChoice choice = ChooseGeoTransform(
        context, *request.pointLayer, request.standLayer->featureClass().spatialReference());
    request.transform = choice.shift();

    const std::string report = Transfer();

    EXPECT_THAT(Plots().Column("ID"), ElementsAre(place));
    EXPECT_EQ(choice.transformation ? choice.transformation->name : "", transformation);
    EXPECT_THAT(report, testing::HasSubstr(transformation));
  }
}

TEST_F(PointLocation, NoStandsOrNoPointsIsNoFailure) {
  GivenStands({"ID:Integer"}, {});

  EXPECT_THAT(IdsOf({"Point", {}, {{PointWkt(1, 1)}}}), ElementsAre("-999"));
  for (const char* name : {"Empty.shp", "Inventory.gdb/Empty"}) {
    // The cells do not matter here: the ID field has to be added even when there is no row to
    // fill.
    IdsOf({"Point"}, name);
    EXPECT_THAT(Plots().fields, testing::Contains(testing::StartsWith("ID:Integer"))) << name;
  }
}

}  // namespace
}  // namespace vantorel::test
