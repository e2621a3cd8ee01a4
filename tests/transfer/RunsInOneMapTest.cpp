// One map, a season of runs: what one run leaves in the map's transformations must not decide for
// the data of the next, and what the user set stays the user's.

#include <array>

#include "TransferFixture.h"
#include "support/ProjReference.h"
#include "support/Ui.h"
#include "transfer/frmTransferStandIDs.h"

namespace vantorel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kHalfWidth = 1e-7;  ///< Of a stand, in degrees: about a centimetre.

constexpr char kCarolinaGrid[] = "EPSG::15834", kVirginiaGrid[] = "EPSG::1500",
               kIllinoisGrid[] = "EPSG::1553", kIowaGrid[] = "EPSG::1705",
               kCaliforniaSouthGrid[] = "EPSG::1477", kArizonaGrid[] = "EPSG::1475",
               kNadcon[] = "EPSG::1241", kCanadaGrid[] = "EPSG::1312";

/// A plot and the grid that its run is to take for it: its own place's, or one that lies within a
/// few centimetres of it there.
struct Plot {
  XY at;
  const char* grid;
};

/// `count` plots 0.001 degrees apart, eight to a row, from `at`.
std::vector<Plot> Near(XY at, int count, const char* grid) {
  std::vector<Plot> plots;
  for (int i = 0; i < count; ++i) {
    plots.push_back({{at.x + i % 8 * 1e-3, at.y + i / 8 * 1e-3}, grid});
  }
  return plots;
}

std::vector<Plot> With(std::vector<Plot> plots, const std::vector<Plot>& more) {
  plots.insert(plots.end(), more.begin(), more.end());
  return plots;
}

/// Tiny stands, each where its plot's grid puts it, so that a plot finds its stand only when the
/// run takes that grid, or one within a centimetre of it there.
class RunsInOneMap : public TransferFixture {
 protected:
  /// Plots in `plotsSystem`, and stands in `standsSystem` called after them.
  void GivenTract(const std::string& name, const std::vector<Plot>& plots,
                  const char* plotsSystem = "EPSG:4152", const char* standsSystem = "EPSG:4269") {
    NewLayer stands{"Polygon", {"ID:String(9)"}, {}, standsSystem};
    NewLayer points{"Point", {}, {}, plotsSystem};
    for (const auto& [plot, grid] : plots) {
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

  void GivenNad27Tract(const std::string& name, const std::vector<Plot>& plots) {
    GivenTract(name, plots, "EPSG:4269", "EPSG:4267");
  }

  /// Through the dialog, as a forester runs it. Returns the report, or says that OK was refused
  /// after `refusal` said why.
  std::string TransferTo(const std::string& name,
                         std::optional<User::TextMatcher> refusal = std::nullopt) {
    User user;
    user.ExpectWindow("frmTransferStandIDs", [&](const Ui& dialog) {
      dialog.Choose("lbxLayers", name + "Stands");
      dialog.Choose("cbxStandID", "ID");
      dialog.Choose("cbxExistingPointLayer", name);
      if (refusal) user.ExpectMessage("Geographic Transformation:", *refusal);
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

  /// The run is refused, naming the plot, and no file changes.
  void ExpectRefused(const std::string& name, const std::string& naming) {
    const auto before = Snapshot(folder.path());
    EXPECT_EQ(TransferTo(name, HasSubstr(naming)), "The dialog refused.") << name;
    EXPECT_TRUE(Snapshot(folder.path()) == before) << name;
  }

  std::vector<int> Recorded() const {
    std::vector<int> codes;
    for (const DatumShift& pair : document.focusMap.recordedTransformations.pairs()) {
      codes.push_back(pair.transformation->code);
    }
    return codes;
  }

  /// Saved, and opened again in a program started anew.
  void SaveAndOpenAgain() {
    const std::string path = folder / "Forest.vmap";
    application.SaveDocument(path);
    DefaultTransformationSet() = {};
    application.OpenDocument(path);
  }

  std::map<std::string, Cells> own_;
};

TEST_F(RunsInOneMap, ATractTakesItsOwnGridWhateverTheRunBeforeLeft) {
  // North Carolina's grid reaches as far north as 38.1 degrees, Virginia's from 35.9 to 40.1.
  // Maryland's is the own grid of the plots at 39 degrees, and Virginia's lies within 18 cm of it
  // there: the tract takes Virginia's, which most of its plots call for.
  const std::vector<Plot> virginia =
      With(Near({-78.5, 37.8}, 21, kVirginiaGrid), Near({-78.5, 39}, 9, kVirginiaGrid));
  for (const char* copy : {"", "2"}) {
    GivenTract(std::string("Carolina") + copy, Near({-78.64, 35.78}, 30, kCarolinaGrid));
    GivenTract(std::string("Virginia") + copy, virginia);
  }

  ExpectEachPlotInItsStand("Carolina");
  ExpectEachPlotInItsStand("Virginia");

  UseOnlyTransformation(0);
  ExpectEachPlotInItsStand("Carolina2");
  SaveAndOpenAgain();
  ASSERT_THAT(Recorded(), ElementsAre(15834, 15834));
  ExpectEachPlotInItsStand("Virginia2");
  EXPECT_THAT(Recorded(), ElementsAre(1500, 1500));
  EXPECT_THAT(document.focusMap.transformations.pairs(), IsEmpty());
}

TEST_F(RunsInOneMap, AStatesGridThatReachesTheNextTractIsNotItsGrid) {
  // Each first grid reaches the second tract, and puts it 0.4 to 2.5 metres from its own grid.
  const struct {
    const char* first;
    std::vector<Plot> firstPlots;
    const char* second;
    std::vector<Plot> secondPlots;
  } seasons[] = {
      {"Illinois", Near({-89.6, 39.8}, 30, kIllinoisGrid), "Iowa",
       Near({-91.875, 42.375}, 30, kIowaGrid)},
      {"Carolina", Near({-78.64, 35.78}, 30, kCarolinaGrid), "Virginia",
       Near({-78.5, 37.8}, 30, kVirginiaGrid)},
      {"LosAngeles", Near({-118.25, 34.05}, 30, kCaliforniaSouthGrid), "Arizona",
       Near({-113, 32.3}, 30, kArizonaGrid)},
  };
  for (const auto& [first, firstPlots, second, secondPlots] : seasons) {
    GivenTract(first, firstPlots);
    GivenTract(second, secondPlots);
    ExpectEachPlotInItsStand(first);
    ExpectEachPlotInItsStand(second);
  }
}

TEST_F(RunsInOneMap, AStaleHeaderBoxFailsTheRunNamingThePlotBeyondItAndChangesNothing) {
  // Illinois's grid puts the Iowa plots 2.51 m from Iowa's grid, their own.
  GivenTract("Appended",
             With(Near({-89, 40}, 60, kIllinoisGrid), Near({-91.875, 42.375}, 5, kIowaGrid)));
  ExpectRefused("Appended", "The plot whose FID is 60 cannot be moved with the rest of the data");

  // As a program leaves it that appended the Iowa plots and did not update the box.
  RecordBox(folder / "Appended.shp", -89, 40, -88.99, 40.01);
  const auto before = Snapshot(folder.path());
  EXPECT_EQ(TransferTo("Appended"), "");
  EXPECT_THAT(TakeErrorLog(),
              AllOf(HasSubstr("ImportStandIDValues"),
                    HasSubstr("The plot whose FID is 60 cannot be placed in a stand: its position "
                              "(-91.875, 42.375) lies outside the extent that its layer's file "
                              "records, from (-89, 40) to (-88.99, 40.01), by which the datum "
                              "transformation was chosen. The file's extent is out of date: please "
                              "have it recomputed, check the plot's position, and run the tool "
                              "again.")));
  EXPECT_TRUE(Snapshot(folder.path()) == before);
  // Opened only now, so that the dialog had to read the changed file again by itself.
  const Envelope recorded = OpenFeatureClass(folder / "Appended.shp")->Extent();
  EXPECT_EQ((std::array{recorded.xMin, recorded.yMin, recorded.xMax, recorded.yMax}),
            (std::array{-89.0, 40.0, -88.99, 40.01}));
}

TEST_F(RunsInOneMap, APlotPast50NorthStopsTheRunAndTheMapKeepsItsGrid) {
  GivenNad27Tract("Toronto", Near({-79.38, 43.65}, 60, kNadcon));
  GivenNad27Tract("TorontoNorth",
                  With(Near({-79.38, 43.65}, 60, kNadcon), {{{-79.395, 51.005}, kCanadaGrid}}));
  GivenNad27Tract("Seattle", Near({-122.33, 47.6}, 60, kNadcon));
  // Canada's grid carries every plot of these, and lies 7.5 m from NADCON's at Seattle.
  GivenNad27Tract("SeattleNorth",
                  With(Near({-122.33, 47.6}, 60, kNadcon), Near({-122.33, 50.7}, 5, kCanadaGrid)));
  GivenNad27Tract("SeattleMistyped",
                  With(Near({-122.33, 47.6}, 60, kNadcon), {{{-122.33, 57.6}, kCanadaGrid}}));

  ExpectRefused("SeattleNorth", "The plot whose FID is 60 cannot be moved with the rest");
  ExpectRefused("SeattleMistyped", "The plot whose FID is 60 cannot be moved with the rest");
  EXPECT_THAT(Recorded(), IsEmpty());

  ExpectEachPlotInItsStand("Toronto");
  ExpectRefused("TorontoNorth",
                "The plot whose FID is 60 cannot be moved with the rest of the data: the run would "
                "take the geographic transformation 'NAD_1927_To_NAD_1983_NADCON' for them, which "
                "cannot carry its position (-79.395, 51.005); its own place calls for 'NAD27 to "
                "NAD83 (3)'.");
  EXPECT_THAT(Recorded(), ElementsAre(1241, 1241));
  SaveAndOpenAgain();
  EXPECT_THAT(Recorded(), ElementsAre(1241, 1241));
  ExpectEachPlotInItsStand("Seattle");
}

TEST_F(RunsInOneMap, WhatTheUserSetServesWhatItCarriesAndStaysSet) {
  GivenNad27Tract("Toronto", Near({-79.38, 43.65}, 60, kCanadaGrid));
  GivenNad27Tract("TorontoNorth",
                  With(Near({-79.38, 43.65}, 60, kNadcon), {{{-79.395, 51.005}, kCanadaGrid}}));

  UseOnlyTransformation(1241);
  ExpectRefused("TorontoNorth",
                "The plot whose FID is 60 lies beyond the geographic transformation "
                "'NAD_1927_To_NAD_1983_NADCON' that is set in the Map menu");
  SaveAndOpenAgain();
  EXPECT_TRUE(document.focusMap.transformations.Find(TransformDirection::kForward,
                                                     *FindPredefinedTransformation(1241)));

  // Toronto's own is NADCON, 1.4 m from Canada's grid, which the user asks for.
  UseOnlyTransformation(1312);
  ExpectEachPlotInItsStand("Toronto");
  EXPECT_EQ(document.focusMap.transformations.pairs().size(), 1u);
  EXPECT_THAT(Recorded(), IsEmpty());
}

}  // namespace
}  // namespace vantorel::test
