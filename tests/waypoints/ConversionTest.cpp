/*
 * Checks the conversion of a point layer into a waypoint file, from the text of one coordinate up
 * to whole runs of CreateWaypointFile. Request makes a layer and fills in the parameters, Run
 * converts it, and the tests compare the bytes of the file, the returned report and the error log.
 * A failed run returns 'Function Failed...' and leaves the earlier output file as it was. The last
 * test calls ChooseGeoTransform directly, because it looks at the exception itself.
 */
#include <filesystem>

#include "platform/os/Clock.h"
#include "platform/os/System.h"
#include "platform/os/Text.h"
#include "support/Region.h"
#include "support/ToolFixture.h"
#include "transform/TransformFunctions.h"
#include "util/SpatialReferences.h"
#include "waypoints/ConversionFunctions.h"
#include "waypoints/WaypointFile.h"
#include "waypoints/WaypointReport.h"

namespace vantorel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr char kWgs84[] = "EPSG:4326";

TEST(CoordinateText, IsDegreesMinutesAndTenThousandthsOfSeconds) {
  // After the degrees come two digits of minutes, a point, two of seconds and four decimals of
  // seconds. For 45.5043, 0.5043 * 60 = 30.258 minutes and 0.258 * 60 = 15.48 seconds give
  // 4530.154800. Rounding has to carry: -99.99999999 is 0.000036 seconds short of 100 degrees and
  // becomes -10000.000000, while 89.99999998 is 0.000072 short and stays at 59.9999 seconds. The
  // sign follows the value and not the rounded digits, so -1e-12 keeps its minus.
  const std::pair<double, const char*> cases[] = {
      {45.5043, "4530.154800"},
      {-111.7625, "-11145.450000"},
      {-0.5, "-0030.000000"},
      {0.0, "0000.000000"},
      {-0.0, "0000.000000"},
      {-1e-12, "-0000.000000"},
      {0.00006 / 3600, "0000.000001"},
      {0.00004 / 3600, "0000.000000"},
      {5.1, "0506.000000"},
      {-99.99999999, "-10000.000000"},
      {89.99999998, "8959.599999"},
      {180, "18000.000000"},
  };
  for (const auto& [degrees, text] : cases) EXPECT_EQ(CoordinateText(degrees), text) << degrees;
}

class Conversion : public ToolFixture {
 protected:
  /// Of a new layer, with all three fields chosen.
  WaypointParameters Request(std::vector<NewRow> rows, const std::string& system = kWgs84,
                             const std::string& name = "Plots.shp") {
    const FeatureLayerPtr layer =
        AddLayer(name, {"Point", {"Plot:String", "Stand:String", "Elev:Real"}, rows, system});
    return {layer, Field{"Plot"}, Field{"Stand"}, Field{"Elev"}, true, output};
  }

  // The progress bar must be gone after a failed run as well as after a good one.
  std::string Run(const WaypointParameters& request) {
    const std::string report = CreateWaypointFile(context, request);
    EXPECT_FALSE(application.statusBar().progressBar().visible);
    return report;
  }

  // Initialised from the folder of the base class, which therefore has to exist first. Requests
  // share this path unless a test sets another.
  const std::string output = folder / "Out.way";
};

TEST_F(Conversion, TheFileHasExactlyTheBytesThatTheDeviceExpectsInAnyRegion) {
  // German numbers have a decimal comma, which would split a column in this comma-separated
  // format.
  const Region german("de_DE");
  // Longer than the new content, so bytes left over from the old file would show.
  WriteBytes(output, std::string(1000, 'x'));
  // Latitude is written before longitude, and 248.5 degrees becomes 248.5 - 360 = -111.5. A null
  // ID is written as <Null>, a null or NaN elevation as 0.0. Commas and line breaks inside a value
  // turn into underscores, one for each character, because they would end the column or the line.
  // The text is in Windows-1252, where ê and € have a byte each, while Ł has none and becomes '?'.
  const WaypointParameters request =
      Request({{PointWkt(-111.7625, 45.5043), {"1", "North 4", "1520.5"}},
               {PointWkt(151.25, -33.875), {{}, {}, {}}},
               {PointWkt(-0.5, 0.25), {"a,b\r\nc", "Forêt, €\nŁ", "-3"}},
               {PointWkt(248.5, -0.25), {"4", "", "0"}},
               {PointWkt(180, 90), {"5", "S", "nan"}}},
              kWgs84, "Inventory.gdb/Plots");
  Run(request);
  EXPECT_EQ(ReadBytes(output),
            "1,4530.154800,-11145.450000,1520.5,North 4;<ICON = 9>,\r\n"
            "<Null>,-3352.300000,15115.000000,0.0,;<ICON = 9>,\r\n"
            "a_b__c,0015.000000,-0030.000000,-3,For\xEAt_ \x80_?;<ICON = 9>,\r\n"
            "4,-0015.000000,-11130.000000,0,;<ICON = 9>,\r\n"
            "5,9000.000000,18000.000000,0.0,S;<ICON = 9>,\r\n");
}

TEST_F(Conversion, TheSelectionIsWrittenOnlyWhenAskedForAndNotEmpty) {
  WaypointParameters request = Request({{PointWkt(1, 2), {"A", "S", "7"}},  //
                                        {PointWkt(3, 4), {"B", "S", "8"}}});
  request.standIdField = request.elevationField = std::nullopt;
  const std::string a = "A,0200.000000,0100.000000,0.0,;<ICON = 9>,\r\n";
  const std::string b = "B,0400.000000,0300.000000,0.0,;<ICON = 9>,\r\n";
  // The id 1 is the second row, B, as a shapefile counts from 0. With nothing selected the run
  // falls back to all points even when convertAll is false.
  const struct {
    bool convertAll;
    std::vector<FeatureId> selection;
    std::string file, reported;
  } cases[] = {{false, {1}, b, "Selected Points Converted [n = 1 of 2]"},
               {true, {1}, a + b, "All Points Converted [n = 2]"},
               {false, {}, a + b, "All Points Converted [n = 2]"}};
  for (const auto& [convertAll, selection, file, reported] : cases) {
    request.convertAll = convertAll;
    request.layer->Select(selection);
    EXPECT_THAT(Run(request), HasSubstr(reported));
    EXPECT_EQ(ReadBytes(output), file);
  }
}

TEST_F(Conversion, NoPointsGiveAnEmptyFile) {
  WriteBytes(output, "old");
  EXPECT_THAT(Run(Request({})), HasSubstr("[n = 0]"));
  EXPECT_EQ(std::filesystem::file_size(output), 0u);
}

TEST_F(Conversion, APointWithoutAPlaceEndsTheRunAndLeavesTheOldFile) {
  // No shape at all, an empty point, a northing about four times the distance from equator to
  // pole, and metres read as degrees.
  const struct {
    const char *layer, *system;
    std::string shape;
  } cases[] = {{"NoShape.shp", kUtm16, ""},
               {"Inventory.gdb/Empty", kWgs84, "POINT EMPTY"},
               {"FarNorth.shp", kUtm16, PointWkt(500000, 40000000)},
               {"MetresTakenForDegrees.shp", kWgs84, PointWkt(500000, 4000000)}};
  WriteBytes(output, "old");
  for (const auto& [layer, system, shape] : cases) {
    SCOPED_TRACE(layer);
    // The bad point follows a good one, so a writer that put each line straight into the output
    // would already have spoiled the old file.
    EXPECT_EQ(Run(Request({{PointWkt(1, 2), {"Good"}}, {shape, {"P-17"}}}, system, layer)),
              "Function Failed...");
    EXPECT_THAT(TakeErrorLog(), AllOf(HasSubstr("'P-17'"), HasSubstr("CreateWaypointFile")));
    EXPECT_EQ(ReadBytes(output), "old");
  }
}

TEST_F(Conversion, AFileThatCannotBeWrittenIsAFailureAndTheOldOneStays) {
  // Each line has 44 bytes, so 500 of them make 22,000, well over the 10,000 given to FullDisk.
  // The layer and the old file are made before that limit holds.
  const WaypointParameters request = Request({500, {PointWkt(1, 2), {"A"}}});
  WriteBytes(output, "old");
  {
    const FullDisk disk(10'000);
    EXPECT_EQ(Run(request), "Function Failed...");
  }
  EXPECT_THAT(TakeErrorLog(), HasSubstr("Out.way"));
  EXPECT_EQ(ReadBytes(output), "old");
}

TEST_F(Conversion, AFileOfTheLongestNamesIsWrittenAndOverwritten) {
  WaypointParameters request = Request({{PointWkt(1, 2), {"A"}}, {PointWkt(3, 4), {"B"}}});
  request.standIdField = request.elevationField = std::nullopt;
  const std::string a = "A,0200.000000,0100.000000,0.0,;<ICON = 9>,\r\n";
  const std::string b = "B,0400.000000,0300.000000,0.0,;<ICON = 9>,\r\n";
  // 255 bytes is the usual limit for one file name, so a temporary name made by adding to the
  // output's own would not fit.
  for (const size_t length : {254, 255}) {
    SCOPED_TRACE(length);
    request.outputPath = folder / (std::string(length - 4, 'w') + ".way");
    request.layer->Select({});
    EXPECT_THAT(Run(request), HasSubstr("All Points Converted [n = 2]"));
    EXPECT_EQ(ReadBytes(request.outputPath), a + b);

    request.convertAll = false;
    request.layer->Select({1});
    EXPECT_THAT(Run(request), HasSubstr("Selected Points Converted [n = 1 of 2]"));
    EXPECT_EQ(ReadBytes(request.outputPath), b);
    request.convertAll = true;
  }
}

TEST_F(Conversion, TheReportListsEveryChoiceAndEscapesNames) {
  // Braces and backslashes are control characters in RTF, hence this layer name and the Windows
  // path below, which is only printed.
  WaypointParameters request = Request({{PointWkt(1, 2), {"A"}}}, kUtm16, "{Plots}.shp");
  request.elevationField.reset();
  request.outputPath = R"(C:\data\zzzPlotID.way)";
  request.transform = DatumShift{FindPredefinedTransformation(1188), TransformDirection::kReverse};
  const DateTime end{2026, 3, 14, 9, 26, 53};

  // Each '|' stands for a carriage return, put in at the end by ReplaceAll, so that together with
  // the line break of the raw string a line ends in CR LF. No other '|' may stand in this text.
  // Time and date are formatted from the same `end` that the report gets.
  const std::string expected =
      R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\fnil\fcharset0 MS Sans Serif;}}|
{\colortbl ;\red0\green77\blue187;}|
\viewkind4\uc1\pard\sl276\slmult1\qc\lang9\b\fs18 Analysis Complete|
\par -------------------------------------\b0 |
\par \pard\sl276\slmult1 Point layer: \cf1\b  \{Plots\}\cf0\b0 |
\par Plot ID Field: \cf1  \b Plot\cf0\b0 |
\par Stand ID Field:  \cf1\b Stand\b0 |
\par \cf0 Elevation Field:  \cf1\b <-- None Selected -->\b0 |
\par \cf0 All or Selected Option:  \cf1\b All Points Converted [n = 1]\b0 |
\par \cf0 Source Coordinate System:  \cf1\b NAD_1983_UTM_Zone_16N\b0 |
\par \cf0 Waypoint Coordinate System:  \cf1\b GCS_WGS_1984\b0 |
\par \cf0\b0 Geographic Transformation:  \cf1\b NAD_1983_To_WGS_1984_1\cf0\b0 |
\par Transformation Direction:  \cf1\b Backward\cf0\b0 |
\par Output File:  \cf1\b C:\\data\\zzzPlotID.way\cf0\b0 |
\par \pard\sl276\slmult1\qc -----------------------------------------|
\par \pard )" +
      LongTimeText(end) + R"(\lang1033\f1\fs17 |
\par \pard )" +
      LongDateText(end) + R"(\lang1033\f1\fs17 |
\par \pard VTRL Waypoint Converter v. )" +
      LibraryVersion() + R"(\lang1033\f1\fs17 |
\par }|
 |
)";
  EXPECT_EQ(WaypointReport(request, {*request.layer, true}, CreateSpatialReferenceWGS84(), end),
            ReplaceAll(expected, "|", "\r"));
}

TEST_F(Conversion, TheReportTellsANeedlessTransformationFromAMissingOne) {
  const auto bothLines = [](const std::string& text) {
    return AllOf(HasSubstr(R"(Transformation:  \cf1\b )" + text),
                 HasSubstr(R"(Direction:  \cf1\b )" + text));
  };
  // On the central meridian of zone 16, 87 degrees west, which gives the -8700.000000 below with
  // latitude 0.
  const std::vector<NewRow> onTheEquator = {{PointWkt(500000, 0), {"A"}}};
  EXPECT_THAT(Run(Request(onTheEquator, kUtm16)), bothLines("<-- None Specified -->"));
  EXPECT_THAT(Run(Request(onTheEquator, "EPSG:32616", "OnWgs84.shp")),
              bothLines("<-- Not Necessary -->"));
  EXPECT_EQ(ReadBytes(output), "A,0000.000000,-8700.000000,0.0,;<ICON = 9>,\r\n");

  // Equal to WGS 1984 in all but the name of its datum, but without the code.
  const std::string custom = WriteLayer(folder / "Custom.shp", {"Point", {"Plot:String"}, {}});
  // The layer is opened only after this, so that it takes up this system.
  WriteBytes(folder / "Custom.prj",
             R"(GEOGCS["My_GCS",DATUM["D_unknown",SPHEROID["WGS_1984",6378137.0,298.257223563]],)"
             R"(PRIMEM["Greenwich",0.0],UNIT["Degree",0.0174532925199433]])");
  const auto layer = std::make_shared<FeatureLayer>(OpenFeatureClass(custom));
  EXPECT_THAT(Run({layer, Field{"Plot"}, std::nullopt, std::nullopt, true, output}),
              AllOf(HasSubstr(R"(Source Coordinate System:  \cf1\b My_GCS\b0 )"),
                    bothLines("<-- None Specified -->")));
}

TEST_F(Conversion, AStrayPlotIsNamedWhetherAnotherTransformationServesItOrNone) {
  constexpr int kNadconToWgs84 = 15851;
  std::vector<NewRow> rows;
  // A grid of six by five points, 0.001 degrees apart; `i / 6` is an integer division and counts
  // the rows.
  for (int i = 0; i < 30; ++i) {
    rows.push_back({PointWkt(-78.64 + i % 6 * 0.001, 35.78 + i / 6 * 0.001), {std::to_string(i)}});
  }
  const WaypointParameters near = Request(rows, "EPSG:4267", "Near.shp");
  const GeoTransformChoice choice =
      ChooseGeoTransform(context, *near.layer, CreateSpatialReferenceWGS84());
  ASSERT_TRUE(choice.transformation);
  EXPECT_EQ(choice.transformation->name, "NAD_1927_To_WGS_1984_5");

  // A place for the stray, refilled in each turn. It is the 31st row, hence FID 30.
  rows.emplace_back();
  const XY strays[] = {{-55, 47}, {0, 0}, {151.2, -33.87}};
  for (int layer = 0; const XY stray : strays) {
    // 0 stands for no transformation set by hand. The message then names the one the run would
    // take, not the one in the menu.
    for (const int byHand : {0, kNadconToWgs84}) {
      SCOPED_TRACE("At " + std::to_string(stray.x) + (byHand ? ", set by hand" : ""));
      UseOnlyTransformation(byHand);
      rows.back() = {PointWkt(stray.x, stray.y), {"Stray"}};
      const WaypointParameters request =
          Request(rows, "EPSG:4267", "Plots" + std::to_string(++layer) + ".shp");

      // Whether another transformation serves it or none, it is not moved with the plots near
      // Raleigh.
      EXPECT_THAT(
          [&] { ChooseGeoTransform(context, *request.layer, CreateSpatialReferenceWGS84()); },
          testing::ThrowsMessage<UnservedData>(HasSubstr(
              byHand ? "The plot whose FID is 30 lies beyond the geographic transformation "
                       "'NAD_1927_To_WGS_1984_79_CONUS' that is set in the Map menu"
                     : "The plot whose FID is 30 cannot be moved with the rest of the data: "
                       "the run would take the geographic transformation "
                       "'NAD_1927_To_WGS_1984_5' for them")));
    }
  }
}

}  // namespace
}  // namespace vantorel::test
