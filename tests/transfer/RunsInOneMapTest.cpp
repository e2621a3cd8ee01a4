// One map, many runs: what one run leaves in the map's transformations must not decide for the
// data of the next.

#include "TransferFixture.h"
#include "support/ProjReference.h"
#include "support/Ui.h"
#include "transfer/frmTransferStandIDs.h"

namespace vantorel::test {
namespace {

using testing::HasSubstr;

constexpr char kStandsSystem[] = "EPSG:4269", kPlotsSystem[] = "EPSG:4152";
constexpr double kHalfWidth = 1e-7;  ///< Of a stand, in degrees: about a centimetre.

/// Tiny stands, each where a grid puts its plot, so that a plot finds its own stand only when
/// that grid carries it.
class RunsInOneMap : public TransferFixture {
 protected:
  /// HARN plots, and NAD 1983 stands called after them, where `grid` puts them.
  void GivenTract(const std::string& name, const std::vector<XY>& plots, const char* grid) {
    NewLayer stands{"Polygon", {"ID:String(9)"}, {}, kStandsSystem};
    NewLayer points{"Point", {}, {}, kPlotsSystem};
    for (const XY plot : plots) {
      const XY stand = MovedByProj(grid, PJ_INV, plot);
      // Far more than a stand's width, so that a plot without the shift misses its stand.
      ASSERT_GT(std::hypot(stand.x - plot.x, stand.y - plot.y), 5 * kHalfWidth);
      const std::string id = name + std::to_string(stands.rows.size());
      stands.rows.push_back({BoxWkt(stand.x - kHalfWidth, stand.y - kHalfWidth,
                                    stand.x + kHalfWidth, stand.y + kHalfWidth),
                             {id}});
      points.rows.push_back({PointWkt(plot.x, plot.y)});
      own_[name].push_back(id);
    }
    AddLayer(name + "Stands.shp", stands);
    AddLayer(name + ".shp", points);
  }

  /// Through the dialog, as a forester runs it. Returns the report.
  std::string TransferTo(const std::string& name) {
    User user;
    user.ExpectWindow("frmTransferStandIDs", [&](const Ui& dialog) {
      dialog.Choose("lbxLayers", name + "Stands");
      dialog.Choose("cbxStandID", "ID");
      dialog.Choose("cbxExistingPointLayer", name);
      dialog.Click("cmdOK");
    });
    frmTransferStandIDs dialog;
    dialog.ArcApplication(context);
    dialog.ShowModal();
    if (!extension.ShouldContinue) return "The dialog refused.";
    extension.ShouldContinue = false;
    return ImportStandIDValues(context, *extension.frmTransferStandIDReturn);
  }

  void ExpectEachPlotInItsStand(const std::string& name) {
    EXPECT_THAT(TransferTo(name), HasSubstr("Import Complete"));
    EXPECT_EQ(ReadLayer(folder / (name + ".shp")).Column("ID"), own_[name]) << name;
  }

  std::vector<XY> Near(XY at, int count) {
    std::vector<XY> positions;
    for (int i = 0; i < count; ++i) positions.push_back({at.x + i % 8 * 1e-3, at.y + i / 8 * 1e-3});
    return positions;
  }

  std::map<std::string, Cells> own_;
};

constexpr char kCarolinaGrid[] = "EPSG::15834", kVirginiaGrid[] = "EPSG::1500";

TEST_F(RunsInOneMap, ATractTakesTheGridThatServesItWhateverTheRunBeforeLeft) {
  // North Carolina's grid reaches as far north as 38.1 degrees, Virginia's from 35.9 to 40.1.
  std::vector<XY> virginia = Near({-78.5, 37.8}, 21);
  for (const XY north : Near({-78.5, 39}, 9)) virginia.push_back(north);
  for (const char* copy : {"", "2"}) {
    GivenTract(std::string("Carolina") + copy, Near({-78.64, 35.78}, 30), kCarolinaGrid);
    GivenTract(std::string("Virginia") + copy, virginia, kVirginiaGrid);
  }

  ExpectEachPlotInItsStand("Carolina");
  ExpectEachPlotInItsStand("Virginia");

  // The map saved after the first tract, and opened again in a program started anew.
  UseOnlyTransformation(0);
  ExpectEachPlotInItsStand("Carolina2");
  const std::string path = folder / "Forest.vmap";
  application.SaveDocument(path);
  DefaultTransformationSet() = {};
  application.OpenDocument(path);
  ASSERT_EQ(document.focusMap.transformations.pairs().front().transformation->code, 15834);
  ExpectEachPlotInItsStand("Virginia2");
  EXPECT_EQ(document.focusMap.transformations.pairs().front().transformation->code, 1500);
}

TEST_F(RunsInOneMap, PlotsBeyondTheRememberedGridTakeOneThatCarriesThemAll) {
  // NAD 1983 plots among NAD 1927 stands, near Toronto and one north of NADCON's grid.
  constexpr char kCanadaGrid[] = "EPSG::1312";
  NewLayer stands{"Polygon", {"ID:String(9)"}, {}, "EPSG:4267"};
  NewLayer plots{"Point", {}, {}, "EPSG:4269"};
  std::vector<XY> positions = Near({-79.38, 43.65}, 60);
  positions.push_back({-79.38, 51});
  Cells own;
  for (const XY plot : positions) {
    const XY stand = MovedByProj(kCanadaGrid, PJ_INV, plot);
    own.push_back("T" + std::to_string(own.size()));
    stands.rows.push_back(
        {BoxWkt(stand.x - 1e-6, stand.y - 1e-6, stand.x + 1e-6, stand.y + 1e-6), {*own.back()}});
    plots.rows.push_back({PointWkt(plot.x, plot.y)});
  }
  AddLayer("TorontoStands.shp", stands);
  AddLayer("Toronto.shp", plots);
  // As a run on plots near Toronto alone leaves the map.
  UseOnlyTransformation(1241);

  EXPECT_THAT(TransferTo("Toronto"), HasSubstr("Import Complete"));

  EXPECT_EQ(ReadLayer(folder / "Toronto.shp").Column("ID"), own);
  EXPECT_EQ(document.focusMap.transformations.pairs().front().transformation->code, 1312);
}

}  // namespace
}  // namespace vantorel::test
