/*
 * Runs the waypoint converter from its dialog to the text file it writes, and checks the
 * coordinates against PROJ, which is given the source positions directly. Convert fills in the
 * dialog, confirms it and returns the report's text; the tests then split the file into fields and
 * turn them back into degrees. Latitude is field 1 of a line and longitude field 2, counted from
 * 0.
 */
#include <proj.h>

#include <cmath>
#include <filesystem>

#include "platform/os/Text.h"
#include "support/CommandFixture.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Reads a coordinate as the device does.
double Degrees(const std::string& text) {
  // The digits before the point are degrees and minutes run together, those after it seconds in
  // ten-thousandths. "-8905.123400" gives a whole part of 8905 and 12.34 seconds, so -(89 + 5/60 +
  // 12.34/3600), about -89.08676. The division by 1e4 holds only for exactly six decimals.
  const size_t point = text.find('.');
  const int whole = std::abs(std::stoi(text.substr(0, point)));
  const double seconds = std::stoi(text.substr(point + 1)) / 1e4;
  // The sign is read from the text because the whole part of a value such as "-0000.123400" is
  // zero and carries none.
  return (text[0] == '-' ? -1 : 1) * (whole / 100 + whole % 100 / 60.0 + seconds / 3600);
}

/// In metres, from where `pipeline` puts `source` to the waypoint of a line's fields.
double Miss(const std::string& pipeline, XY source, const std::vector<std::string>& fields) {
  PJ* operation = proj_create(nullptr, pipeline.c_str());
  const PJ_XY radians = proj_trans(operation, PJ_FWD, proj_coord(source.x, source.y, 0, 0)).xy;
  proj_destroy(operation);
  constexpr double kEarthRadius = 6.4e6;
  // The pipeline ends in radians, longitude first. The difference in longitude is not scaled by
  // the cosine of the latitude, which overstates an eastward miss and so only makes the limit
  // stricter.
  return kEarthRadius * std::hypot(radians.x - proj_torad(Degrees(fields.at(2))),
                                   radians.y - proj_torad(Degrees(fields.at(1))));
}

class WaypointCommand : public CommandFixture {
 protected:
  /// Returns the report.
  std::string Convert(const User::Script& script) {
    std::string report;
    user.ExpectWindow("frmLayerID", [&](const Ui& dialog) {
      script(dialog);
      // Announced after the script has run, so that messages the script expects come ahead of the
      // report.
      user.ExpectWindow("frmReportDialog",
                        [&](const Ui& window) { report = window.Text("txtReport"); });
      dialog.Click("cmdOK");
    });
    ClickCommand(kWaypointConverterProgId);
    return report;
  }

  User user;
  const std::string output = folder / "Waypoints.way";
};

TEST_F(WaypointCommand, SelectedPlotsReplaceAnOldFileUnderTheReportedTransformation) {
  const XY plot{612345.6, 3945678.9};
  AddLayer("Plots.shp", {"Point",
                         {"StandID:String", "PlotID:Integer", "Elev:Real"},
                         {{PointWkt(600000, 3900000), {"A", "1", "90"}},
                          {PointWkt(plot.x, plot.y), {"B", "2", "101.25"}}},
                         "EPSG:26717"})
      ->Select({1});
  WriteBytes(output, "old");

  const std::string report = Convert([&](const Ui& dialog) {
    dialog.Paste("txtOutput", output);
    user.ExpectMessage(HasSubstr("already exists"), MsgBoxResult::kYes);
  });
  EXPECT_THAT(report, AllOf(HasSubstr("[n = 1 of 2]"), HasSubstr("NAD_1927_To_WGS_1984_5\n"),
                            HasSubstr("Forward"), HasSubstr(output)));
  const std::vector<std::string> fields = Split(ReadBytes(output), ',');
  // A line ends in a comma and a line break, hence the sixth field. Six fields in all also show
  // that just the selected plot was written.
  ASSERT_THAT(fields, ElementsAre("2", testing::_, testing::_, "101.25", "B;<ICON = 9>", "\r\n"));
  EXPECT_LT(Miss("+proj=pipeline +step +inv +proj=utm +zone=17 +ellps=clrk66"
                 " +step +proj=cart +ellps=clrk66 +step +proj=helmert +x=-9 +y=161 +z=179"
                 " +step +inv +proj=cart +ellps=WGS84",
                 plot, fields),
            0.01);
  EXPECT_TRUE(document.changed);
  EXPECT_EQ(extension.frmLayerIDReturn, nullptr);
}

TEST_F(WaypointCommand, PlotsOfNtfParisReachWgs1984ThroughTheRegistrysTransformation) {
  // Brittany, Paris, Alsace, Provence and Gascony in Lambert zone II, on the Paris meridian.
  const std::vector<XY> plots{{150000, 2400000},
                              {600000, 2428000},
                              {1000000, 2400000},
                              {850000, 1815000},
                              {370000, 1985000}};
  NewLayer plotLayer{"Point", {"StandID:String", "PlotID:Integer", "Elev:Real"}, {}, "EPSG:27572"};
  for (const XY plot : plots) {
    plotLayer.rows.push_back(
        {PointWkt(plot.x, plot.y), {"A", std::to_string(plotLayer.rows.size())}});
  }
  AddLayer("Plots.shp", plotLayer);

  const std::string report = Convert([&](const Ui& dialog) { dialog.Paste("txtOutput", output); });
  EXPECT_THAT(report, AllOf(HasSubstr("NTF_Paris_To_WGS_1984\n"), HasSubstr("Forward")));

  // PROJ's own way: off the projection into grads east of Paris, then through the registry's entry.
  PJ* unproject = proj_create_crs_to_crs(nullptr, "EPSG:27572", "EPSG:4807", nullptr);
  PJ* shift = proj_create(nullptr, "urn:ogc:def:coordinateOperation:EPSG::8094");
  const std::vector<std::string> lines = Split(ReadBytes(output), '\n');
  // The text after the last line break is an empty piece, hence one more than there are plots.
  ASSERT_EQ(lines.size(), plots.size() + 1);
  for (size_t i = 0; i < plots.size(); ++i) {
    const PJ_COORD grads = proj_trans(unproject, PJ_FWD, proj_coord(plots[i].x, plots[i].y, 0, 0));
    const PJ_COORD degrees = proj_trans(shift, PJ_FWD, grads);
    const std::vector<std::string> fields = Split(lines[i], ',');
    // The registry's axis order puts latitude first, so here x is the latitude and y the
    // longitude, unlike in Miss.
    const double north = Degrees(fields.at(1)) - degrees.xy.x;
    const double east = (Degrees(fields.at(2)) - degrees.xy.y) * std::cos(proj_torad(degrees.xy.x));
    EXPECT_LT(std::hypot(north, east) * 111'320, 0.01) << i;
  }
  proj_destroy(shift);
  proj_destroy(unproject);
}

TEST_F(WaypointCommand, CancelRunsNothingAndAFailedRunSaysSo) {
  // The plot has no shape and so no position to convert; the log names it by its ID.
  AddLayer("Plots.shp", {"Point", {"PlotID:String"}, {{"", {"Lost"}}}, "EPSG:4326"});
  user.ExpectWindow("frmLayerID", [](const Ui& dialog) { dialog.Click("cmdCancel"); });
  ClickCommand(kWaypointConverterProgId);
  EXPECT_FALSE(document.changed);

  EXPECT_EQ(Convert([](const Ui&) {}), "Function Failed...");
  EXPECT_THAT(TakeErrorLog(), HasSubstr("'Lost'"));
  EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace vantorel::test
