// From the sample forest to the crew's waypoint file, by the map window's own buttons.

#include <ogr_geometry.h>
#include <proj.h>

#include <QAction>
#include <QCoreApplication>
#include <memory>
#include <regex>
#include <sstream>

#include "host/MapWindow.h"
#include "support/CommandFixture.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kMetersPerChain = 20.1168;

// createFromWkt hands back a raw pointer that the caller must free, so the unique pointer takes it
// over at once.
OGRGeometryUniquePtr ShapeOf(const StoredRow& row) {
  OGRGeometry* shape = nullptr;
  OGRGeometryFactory::createFromWkt(row.wkt.c_str(), nullptr, &shape);
  return OGRGeometryUniquePtr(shape);
}

/// "-8905.123400" is 89° 05' 12.34" west.
double DegreesOf(const std::string& text) {
  const size_t point = text.find('.');
  // The two digits before the point are minutes and what precedes them is degrees. The example
  // splits into "-89", "05" and "123400", and the last, divided by 10'000, is 12.34 seconds. The
  // sign is left off until the sum is complete, so that minutes and seconds count in the same
  // direction as the degrees.
  const double degrees = std::abs(std::stod(text.substr(0, point - 2))) +
                         std::stod(text.substr(point - 2, 2)) / 60 +
                         std::stod(text.substr(point + 1)) / 10'000 / 3600;
  return text.starts_with('-') ? -degrees : degrees;
}

/// From WGS 1984 into the sample's system, with the published parameters from ITRF2000 to
/// NAD 1983. They move a plot by most of a metre.
XY InSampleSystem(double longitude, double latitude) {
  // Built on the first call and kept until the program ends, as hundreds of plots go through it.
  // The pipeline names no coordinate system, so it takes longitude and latitude in that order and
  // in radians, and gives UTM metres.
  static const std::unique_ptr<PJ, decltype(&proj_destroy)> route(
      proj_create(nullptr,
                  "+proj=pipeline +step +proj=cart +ellps=WGS84 +step +proj=helmert +x=0.9956 "
                  "+y=-1.9013 +z=-0.5215 +rx=0.025915 +ry=0.009426 +rz=0.011599 +s=0.00062 "
                  "+convention=coordinate_frame +step +inv +proj=cart +ellps=GRS80 "
                  "+step +proj=utm +zone=16 +ellps=GRS80"),
      proj_destroy);
  const PJ_COORD place = proj_coord(proj_torad(longitude), proj_torad(latitude), 0, 0);
  const PJ_XY projected = proj_trans(route.get(), PJ_FWD, place).xy;
  return {projected.x, projected.y};
}

class ForestersDay : public CommandFixture {
 protected:
  // Works on a copy, so that the tools can write into the folder while the sample stays as the
  // yardstick for the comparison after the run.
  ForestersDay() {
    std::filesystem::copy(VANTOREL_SAMPLE_FOLDER, folder.path());
    window.show();
    window.Load({.document = folder / "Forest.vmap"});
  }

  // Handles waiting events first, so that the button's enabled state is up to date, and again
  // afterwards, so that what the click posted has been done. A failed assertion leaves only this
  // method, not the test.
  void Press(const char* button) {
    QCoreApplication::processEvents();
    QAction* action = window.findChild<QAction*>(button);
    ASSERT_TRUE(action && action->isEnabled()) << button;
    action->trigger();
    QCoreApplication::processEvents();
  }

  Ui OpenPlotLayout() {
    Press(kPlotLayoutProgId);
    return Ui::Window("frmPlotLayout");
  }

  /// The dialog is left to find every field by its name.
  void LayOutPlots() {
    const Ui dialog = OpenPlotLayout();
    dialog.Choose("cbxPlotsOption", "Read # Plots from Stand Attribute Field");
    dialog.Click("optOrientFieldOff");
    dialog.Retype("txtBuffer", "1");
    dialog.Click("cmdOK");
  }

  // Both dialogs are announced before the button is pressed, because a modal tool runs from its
  // dialog to its report within that one click. An empty `fillIn` accepts the dialog as it opens.
  void RunModalTool(const char* button, const std::string& dialogName, User::Script fillIn,
                    const std::string& reported) {
    user.ExpectWindow(dialogName, [=](const Ui& dialog) {
      if (fillIn) fillIn(dialog);
      dialog.Click("cmdOK");
    });
    user.ExpectWindow("frmReportDialog", [=](const Ui& report) {
      EXPECT_THAT(report.Text("txtReport"), HasSubstr(reported));
    });
    Press(button);
  }

  User user;
  host::MapWindow window{application};
};

void ExpectPlotsOfStand(const StoredRow& stand, const StoredLayer& plots) {
  const Cell id = stand.cells.at("StandID");
  SCOPED_TRACE(*id);
  const OGRGeometryUniquePtr area = ShapeOf(stand);
  const OGRGeometryUniquePtr edge(area->Boundary());
  int count = 0;
  for (const StoredRow& plot : plots.rows) {
    if (plot.cells.at("StandID") != id) continue;
    ++count;
    const OGRPoint point(plot.position.x, plot.position.y);
    EXPECT_TRUE(area->Contains(&point));
    // The boundary takes in the rims of any holes. A plot must keep the buffer of one chain,
    // 20.1168 m, from it, less a centimetre for rounding.
    EXPECT_GT(edge->Distance(&point), kMetersPerChain - 0.01);
    // The transfer cloned the stand's ID into this second field, which must agree with the ID
    // already there.
    EXPECT_EQ(plot.cells.at("StandID1"), id);
    EXPECT_EQ(plot.cells.at("Species"), stand.cells.at("Species"));
  }
  // In these two a line of plots crosses the tract's straight boundary at once.
  const int surplus = id == "CC-102" || id == "CC-132";
  // The surplus is 1 for the two stands named and 0 for the others. Cells hold text, so the count
  // is turned into text to be compared.
  EXPECT_EQ(std::to_string(count - surplus), stand.cells.at("PlotCount"));
}

void ExpectWaypointsOf(const StoredLayer& plots, const std::string& fileText) {
  // getline has removed the line feed, so a line still ends in its carriage return. The minus is
  // required because the sample lies west of Greenwich.
  const std::regex format(R"((\d+),(\d{4}\.\d{6}),(-\d{4}\.\d{6}),0\.0,(.+);<ICON = 9>,\r)");
  std::istringstream file(fileText);
  std::string line;
  for (int number = 1; const StoredRow& plot : plots.rows) {
    std::smatch columns;
    ASSERT_TRUE(std::getline(file, line) && std::regex_match(line, columns, format)) << line;
    EXPECT_EQ(plot.cells.at("PlotID"), std::to_string(number++));
    EXPECT_EQ(columns.str(1), plot.cells.at("PlotID"));
    EXPECT_EQ(columns.str(4), plot.cells.at("StandID"));
    // Longitude is the third column and latitude the second. Going back to the sample's system
    // lets the miss be measured in metres.
    const XY place = InSampleSystem(DegreesOf(columns[3]), DegreesOf(columns[2]));
    EXPECT_LT(std::hypot(place.x - plot.position.x, place.y - plot.position.y), 0.01) << line;
  }
  EXPECT_FALSE(std::getline(file, line)) << line;
}

TEST_F(ForestersDay, LeadsFromStandsToWaypointsAndIsThereAgainTomorrow) {
  LayOutPlots();
  Ui::Window("frmModelessReportDialog").Close();
  const auto cloneIdAndCopySpecies = [](const Ui& dialog) {
    dialog.Choose("lbxFields", "Species");
    dialog.Choose("cbxExistingIDField", "<-- Clone Polygon Field -->");
  };
  RunModalTool(kTransferStandIDsProgId, "frmTransferStandIDs", cloneIdAndCopySpecies, "Species");
  RunModalTool(kWaypointConverterProgId, "frmLayerID", {}, "WGS_1984_(ITRF00)_To_NAD_1983");
  Press("save");

  const StoredLayer plots = ReadLayer(folder / "Plots.shp");
  ASSERT_EQ(plots.rows.size(), 499u);
  for (const StoredRow& stand : ReadLayer(folder / "Stands.shp").rows) {
    ExpectPlotsOfStand(stand, plots);
  }
  ExpectWaypointsOf(plots, ReadBytes(folder / "Waypoints.way"));
  // A file of the sample must come out of the run byte for byte the same, except the document,
  // which must differ because it was saved with the new contents. Files that the tools made are
  // not in the sample and are passed over.
  for (const auto& [name, bytes] : Snapshot(VANTOREL_SAMPLE_FOLDER)) {
    const std::string file = std::filesystem::path(name).filename();
    EXPECT_EQ(ReadBytes(folder / file) == bytes, file != "Forest.vmap") << file;
  }

  // The settings outlive a document, so only those that come from the file may be left to find.
  Press("new");
  extension.PlotOptionIndex = 0;
  extension.StandBufferDist = 0;
  window.Load({.document = folder / "Forest.vmap"});
  EXPECT_THAT(Ui(window).Entries("contents"), ElementsAre("Plots", "Creeks", "Stands"));
  // The waypoints' transformation, recorded by the run, and none set by hand.
  EXPECT_EQ(document.focusMap.recordedTransformations.pairs().size(), 2u);
  EXPECT_TRUE(document.focusMap.transformations.pairs().empty());
  const Ui dialog = OpenPlotLayout();
  EXPECT_EQ(dialog.Text("cbxPlotsField"), "PlotCount");
  EXPECT_EQ(dialog.Text("cbxPlotsOption"), "Read # Plots from Stand Attribute Field");
  EXPECT_EQ(dialog.Text("txtBuffer"), "1");
}

TEST_F(ForestersDay, AReportOutlivesItsDocumentButTheDialogOnItsLayersDoesNot) {
  LayOutPlots();
  const std::string report = Ui::Window("frmModelessReportDialog").Text("txtReport");
  ASSERT_THAT(report, HasSubstr("Stand 'CC-148'"));
  OpenPlotLayout();

  // The layout changed the document, hence the question. The loads below replace an unchanged one
  // and raise none.
  user.ExpectMessage(HasSubstr("Save the changes"), MsgBoxResult::kNo);
  Press("new");
  EXPECT_THAT(Ui::Windows("frmPlotLayout"), IsEmpty());
  window.Load({.document = folder / "Forest.vmap"});
  OpenPlotLayout();
  // Loading over an open document closes its dialog just as "new" does.
  window.Load({.document = folder / "Forest.vmap"});
  EXPECT_THAT(Ui::Windows("frmPlotLayout"), IsEmpty());

  ASSERT_EQ(Ui::Windows("frmModelessReportDialog").size(), 1u);
  const Ui kept = Ui::Window("frmModelessReportDialog");
  EXPECT_EQ(kept.Text("txtReport"), report);
  kept.Click("cmdOK");
  EXPECT_THAT(Ui::Windows("frmModelessReportDialog"), IsEmpty());
}

}  // namespace
}  // namespace vantorel::test
