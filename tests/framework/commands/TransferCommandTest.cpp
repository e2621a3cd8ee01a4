// The stand ID transfer from its button to its report.

#include "support/CommandFixture.h"
#include "support/ProjReference.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class TransferCommand : public CommandFixture {
 protected:
  void ClickAndConfirm(User::TextMatcher report) {
    user.ExpectWindow("frmTransferStandIDs", [](const Ui& dialog) { dialog.Click("cmdOK"); });
    user.ExpectWindow("frmReportDialog",
                      [&](const Ui& window) { EXPECT_THAT(window.Text("txtReport"), report); });
    ClickCommand("Vantorel.clsTransferStandIDs");
  }

  User user;
};

TEST_F(TransferCommand, JoinsLayersOnDifferentDatumsThroughTheChosenTransformation) {
  // Here a longitude of NAD 1927 lies 0.0003 degrees west of the same place's in WGS 1984.
  AddLayer("Stands.shp", {"Polygon",
                          {"StandID:String(9)"},
                          {{BoxWkt(-79.0005, 35.4, -79.0002, 35.6), {"true"}},
                           {BoxWkt(-79.0002, 35.4, -78.9, 35.6), {"unshifted"}}},
                          "EPSG:4267"});
  AddLayer("Plots.shp", {"Point", {"Plot:Integer"}, {{PointWkt(-79, 35.5)}}, "EPSG:4326"});

  ClickAndConfirm(AllOf(HasSubstr("NAD_1927_To_WGS_1984_5"), HasSubstr("REVERSE")));

  const StoredLayer plots = ReadLayer(folder / "Plots.shp");
  EXPECT_THAT(plots.Column("StandID"), ElementsAre("true"));
  EXPECT_THAT(plots.Positions(), ElementsAre(XY{-79, 35.5}));
  EXPECT_TRUE(document.changed);
}

TEST_F(TransferCommand, PlotsOfNad1983TakeTheCountyThatTheNadconGridPutsThemIn) {
  // Two counties of NAD 1927 meet at 79 degrees west.
  AddLayer("Counties.shp", {"Polygon",
                            {"StandID:String(9)"},
                            {{BoxWkt(-79.01, 35.4, -79, 35.6), {"West"}},
                             {BoxWkt(-79, 35.4, -78.99, 35.6), {"East"}}},
                            "EPSG:4267"});
  // The grid moves them 23 m to the east: these lie from 4 m west to 3 m east of the line moved.
  const std::vector<XY> plots{{-78.99979, 35.45}, {-78.99975, 35.5}, {-78.99971, 35.55}};
  NewLayer plotLayer{"Point", {"Plot:Integer"}, {}, "EPSG:4269"};
  for (const XY plot : plots) plotLayer.rows.push_back({PointWkt(plot.x, plot.y)});
  AddLayer("Plots.shp", plotLayer);

  ClickAndConfirm(AllOf(HasSubstr("NAD_1927_To_NAD_1983_NADCON"), HasSubstr("REVERSE")));

  std::vector<std::optional<std::string>> byProj;
  for (const XY plot : plots) {
    byProj.push_back(MovedByProj("EPSG::1241", PJ_INV, plot).x < -79 ? "West" : "East");
  }
  EXPECT_THAT(byProj, ElementsAre("West", "West", "East"));  // Unshifted, all lie in the East.
  EXPECT_EQ(ReadLayer(folder / "Plots.shp").Column("StandID"), byProj);
}

TEST_F(TransferCommand, FailureShowsInTheReportWindowAndItsCauseInTheLog) {
  AddLayer("Stands.shp", {"Polygon", {"StandID:Integer"}});
  AddLayer("Plots.shp", {"Point", {"Plot:Integer"}});
  WriteProtect(folder / "Plots.dbf");

  ClickAndConfirm("Function Failed...");

  EXPECT_THAT(TakeErrorLog(), HasSubstr("write-protected"));
}

}  // namespace
}  // namespace vantorel::test
