// The class that a run writes to, and what is left of it when the run fails.

#include <cmath>
#include <cstring>

#include "GeneratorFixture.h"
#include "util/MapGraphics.h"

namespace vantorel::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using GeneratorOutput = GeneratorFixture;

TEST_F(GeneratorOutput, NewClassCopiesTheStandIdFieldByTheRulesOfItsWorkspace) {
  const std::string geodatabase = folder / "Inventory.gdb";
  struct Case {
    std::string standField, workspace;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"Compartment:String(20)", folder.path(), {"Compartmen:String(254)", "PlotID:String(50)"}},
      {"Unit:String(20)=Cutting unit",
       geodatabase,
       {"Unit:String(20)=Cutting unit", "PlotID:String(50)"}},
      {"Unit:Real", folder.path(), {"Unit:Real(12.6)", "PlotID:String(50)"}},
      {"PlotID:String(9)", folder.path(), {"PlotID:String(254)", "PlotID1:String(50)"}},
      {"PlotID:String(9)", geodatabase, {"PlotID:String(9)", "PlotID_2:String(50)"}}};
  for (const Case& expected : cases) {
    const std::string number = std::to_string(&expected - cases);
    SCOPED_TRACE("case " + number);
    UseStands({"Polygon", {expected.standField}, {{Hectare(), {"77"}}}},
              "Inventory.gdb/Stands" + number);
    request.output = NewClassIn(expected.workspace, "Plots" + number);
    const std::string report = Generate();

    const StoredLayer plots = ReadLayer(expected.workspace + "/Plots" + number +
                                        (expected.workspace == geodatabase ? "" : ".shp"));
    ASSERT_EQ(plots.fields, expected.fields);
    const std::string plotId = Split(plots.fields[1], ':')[0];
    EXPECT_THAT(plots.Column(Split(plots.fields[0], ':')[0]),
                Each(testing::Optional(testing::StartsWith("77"))));
    EXPECT_THAT(plots.Column(plotId), ElementsAre("1", "2", "3"));
    EXPECT_THAT(report, HasSubstr("Plot ID Field Name:  " + plotId + "\n"));
  }
}

TEST_F(GeneratorOutput, NewGeodatabaseClassTakesAStandIdCalledLikeItsIdentifier) {
  UseStands({"Polygon", {"OBJECTID:Integer"}, {{Hectare(), {"7"}}}});
  WriteLayer(folder / "Inventory.gdb/Roads", {"Point"});
  request.output = NewClassIn(folder / "Inventory.gdb");
  Generate();

  EXPECT_THAT(Plots("Inventory.gdb/Plots").Column("OBJECTID_2"), ElementsAre("7", "7", "7"));
}

TEST_F(GeneratorOutput, NewClassTakesTheChosenStandsAndJoinsTheMap) {
  const FeatureLayerPtr stands =
      UseStands({"Polygon", {"Stand:String(4)"}, {{Hectare(), {"A"}}, {Hectare(200), {"B"}}}});
  request.stands.doAll = false;
  EXPECT_THAT(Generate(), HasSubstr("All Stand Polygons (n = 2)"));
  EXPECT_THAT(Plots().Column("Stand"), ElementsAre("A", "A", "A", "B", "B", "B"));

  stands->Select({1});
  request.output = NewClassIn(folder.path(), "Selected");
  Graphic_MakeFromGeometry(document, Point{1, 2}, kAnchorMarkerName);
  std::vector<std::string> messages;
  application.statusBar().onChange = [&] {
    messages.push_back(application.statusBar().progressBar().message);
  };
  EXPECT_THAT(Generate(), HasSubstr("Selected Stand Polygons (n = 1)"));
  application.statusBar().onChange = {};

  EXPECT_THAT(Plots("Selected.shp").Column("Stand"), ElementsAre("B", "B", "B"));
  EXPECT_THAT(messages, testing::Contains("Generating Plots in Stands [Stand ID = B)"));
  EXPECT_EQ(document.focusMap.layers().front()->name(), "Selected");
  EXPECT_THAT(document.focusMap.graphics, IsEmpty());
}

class ExistingPlots : public GeneratorFixture, public testing::WithParamInterface<std::string> {
 protected:
  ExistingPlots() { UseStand(Hectare()); }
};

TEST_P(ExistingPlots, AreNumberedOnFromTheirHighestAndGainTheStandIdOnce) {
  const std::string point = "POINT ZM (1 2 3 4)";
  UseExistingPlots({"Point ZM", {"Plot:String(6)"}, {{point, {"12"}}, {point, {"9"}}}}, GetParam());
  Generate();
  Generate();

  const StoredLayer plots = Plots(GetParam());
  EXPECT_THAT(plots.fields, SizeIs(2));
  EXPECT_THAT(plots.Column("Plot"), ElementsAre("12", "9", "13", "14", "15", "16", "17", "18"));
  EXPECT_THAT(plots.Column("Stand"),
              ElementsAre(std::nullopt, std::nullopt, "A", "A", "A", "A", "A", "A"));
  EXPECT_THAT(plots.rows.back().wkt, testing::EndsWith(" 0 0)"));
  EXPECT_THAT(document.focusMap.layers(), SizeIs(2));
}

TEST_P(ExistingPlots, KeepStandIdsApartFromAPlotIdFieldOfTheSameName) {
  UseExistingPlots({"Point", {"STAND:Integer"}}, GetParam()).startAfterHighest = false;
  request.firstPlotNumber = -1;
  Generate();

  const StoredLayer plots = Plots(GetParam());
  ASSERT_THAT(plots.fields, SizeIs(2));
  EXPECT_THAT(plots.Column("STAND"), ElementsAre("-1", "0", "1"));
  EXPECT_THAT(plots.Column(Split(plots.fields[1], ':')[0]), ElementsAre("A", "A", "A"));
}

TEST_P(ExistingPlots, NeverRoundAStandIdIntoAnotherStands) {
  UseStands({"Polygon", {"Unit:Real"}, {{Hectare(), {"12"}}, {Hectare(200), {"12.1"}}}},
            "Units.shp");
  UseExistingPlots({"Point", {"Plot:Integer", "Unit:Integer"}}, GetParam());

  EXPECT_THAT(GenerateFailing("'Unit' cannot hold '12.1'"), Not(HasSubstr("cut short")));
  EXPECT_THAT(Plots(GetParam()).Column("Unit"), ElementsAre("12", "12", "12"));
}

TEST_F(GeneratorOutput, TakesAStandIdWholeIntoAFieldOfAnyDecimals) {
  UseStands({"Polygon", {"Unit:Real"}, {{Hectare(), {"11.62345678"}}}}, "Units.shp");
  const struct {
    std::string field;
    std::optional<std::string> stored;  ///< None: refused.
  } cases[] = {{"Unit:Real(12.3)", std::nullopt},
               {"Unit:Real(14.6)", std::nullopt},
               {"Unit:Real(16.8)", "11.62345678"}};
  for (const auto& each : cases) {
    const auto& [field, stored] = each;
    SCOPED_TRACE(field);
    const std::string name = "Plots" + std::to_string(&each - cases) + ".shp";
    UseExistingPlots({"Point", {"Plot:Integer", field}}, name);
    if (stored) {
      Generate();
      EXPECT_THAT(Plots(name).Column("Unit"), Each(stored));
    } else {
      GenerateFailing("'Unit' cannot hold '11.62345678'");
      EXPECT_THAT(Plots(name).rows, IsEmpty());
    }
  }

  // One that the run makes has the usual six decimals.
  request.output = NewClassIn(folder.path());
  Generate();
  EXPECT_THAT(Plots().fields, testing::Contains("Unit:Real(12.6)"));
  EXPECT_THAT(Plots().Column("Unit"), Each("11.623457"));
}

TEST_P(ExistingPlots, GainOneFieldForAStandIdOfAReservedName) {
  const FeatureLayerPtr stands =
      UseStands({"Polygon", {"OBJECTID:Integer", "Order:Integer"}, {{Hectare(), {"7", "8"}}}},
                "Exported.shp");
  UseExistingPlots({"Point", {"Plot:Integer"}}, GetParam());
  for (const char* name : {"OBJECTID", "Order", "OBJECTID", "Order"}) {
    request.stands.idField = FieldOf(stands, name);
    Generate();
  }

  const StoredLayer plots = Plots(GetParam());
  ASSERT_THAT(plots.fields, SizeIs(3));
  EXPECT_THAT(plots.Column(Split(plots.fields[1], ':')[0]), testing::Contains("7").Times(6));
  EXPECT_THAT(plots.Column(Split(plots.fields[2], ':')[0]), testing::Contains("8").Times(6));
}

TEST_P(ExistingPlots, StayAsTheyAreWhenTheirHighestNumberCannotBeTold) {
  const std::pair<Cell, std::string> cases[] = {{std::nullopt, "has no plot ID"},
                                                {"7b", "'7b', which is not a number"},
                                                {"2147483647", "would pass 2147483647"}};
  for (const auto& bad : cases) {
    const std::string name = std::to_string(&bad - cases);
    UseExistingPlots({"Point", {"Plot:String(12)"}, {{PointWkt(1, 2), {bad.first}}}},
                     ReplaceAll(GetParam(), "Plots", "Plots" + name));
    const auto before = Snapshot(folder.path());
    EXPECT_THAT(GenerateFailing(bad.second), HasSubstr("\n  --> Line Number Line : 30\n"));
    EXPECT_TRUE(Snapshot(folder.path()) == before) << bad.second;
  }
}

INSTANTIATE_TEST_SUITE_P(, ExistingPlots, testing::Values("Plots.shp", "Inventory.gdb/Plots"),
                         [](const auto& each) { return each.index ? "Geodatabase" : "Shapefile"; });

TEST_F(GeneratorOutput, FailedRunKeepsEarlierStandsAndShowsItsCause) {
  const FeatureLayerPtr stands = UseStands({"Polygon",
                                            {"Stand:String(4)", "Angle:String(8)"},
                                            {{Hectare(), {"A", "0"}}, {Hectare(), {"B", "NNE"}}}});
  request.orientation = FieldOf(stands, "Angle");

  EXPECT_THAT(GenerateFailing("NNE"),
              testing::MatchesRegex(
                  "Analysis Failed:\n"
                  "  --> Line Number Line : [0-9]+\n"
                  "  --> Error Number = 13\n"
                  "  --> Error Source = GeneratePlotLayout PlotLayoutFunctions\n"
                  "  --> Error Description = The orientation 'NNE' of stand 'B' is not a number."));
  EXPECT_THAT(Plots().Column("Stand"), ElementsAre("A", "A", "A"));
  EXPECT_EQ(ReadStoredMetadata(folder / "Plots.shp"), "");
  EXPECT_THAT(document.focusMap.layers(), SizeIs(1));
}

/// No library writes a coordinate that is not a number, so one is put into the file in place of
/// `x`, which it holds once.
void SpoilCoordinate(const std::string& path, double x) {
  const auto bytesOf = [](double number) {
    std::string bytes(sizeof number, '\0');
    std::memcpy(bytes.data(), &number, sizeof number);
    return bytes;
  };
  std::string file = ReadBytes(path);
  const size_t at = file.find(bytesOf(x));
  ASSERT_NE(at, file.npos);
  WriteBytes(path, file.replace(at, sizeof x, bytesOf(std::nan(""))));
}

TEST_F(GeneratorOutput, FailureWindowAndErrorLogGiveTheStepAndTheStand) {
  constexpr double kSpoiled = 500077.125;
  const struct {
    std::string angle;
    bool spoiled;
    std::int32_t firstPlot;
    std::string line, number, description;
    std::vector<Cell> plots;
  } cases[] = {
      {"NNE",
       false,
       1,
       "70",
       "13",
       "The orientation 'NNE' of stand 'B' is not a number.",
       {"A", "A", "A"}},
      {"0",
       true,
       1,
       "70",
       "1002",
       "The shape of stand 'B' has a coordinate that is not a finite number.",
       {"A", "A", "A"}},
      {"0",
       false,
       2'147'483'643,
       "80",
       "6",
       "The plot numbers would pass 2147483647, the highest there is.\n"
       "  --> Stand 'B' was cut short: 2 of its 3 plots were written.",
       {"A", "A", "A", "B", "B"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.description);
    const std::string number = std::to_string(&each - cases);
    const std::string corner = each.spoiled ? "500077.125" : "500100";
    const FeatureLayerPtr stands =
        UseStands({"Polygon",
                   {"Stand:String(4)", "Angle:String(8)"},
                   {{Hectare(), {"A", "0"}},
                    {"POLYGON ((500000 4000000, 500100 4000000, " + corner +
                         " 4000100, 500000 4000100, 500000 4000000))",
                     {"B", each.angle}}}},
                  "Stands" + number + ".shp");
    if (each.spoiled) SpoilCoordinate(folder / ("Stands" + number + ".shp"), kSpoiled);
    request.orientation = FieldOf(stands, "Angle");
    request.output = NewClassIn(folder.path(), "Plots" + number);
    request.firstPlotNumber = each.firstPlot;

    EXPECT_EQ(Generate("Analysis Failed:"),
              "Analysis Failed:\n  --> Line Number Line : " + each.line +
                  "\n  --> Error Number = " + each.number +
                  "\n  --> Error Source = GeneratePlotLayout PlotLayoutFunctions"
                  "\n  --> Error Description = " +
                  each.description);
    EXPECT_THAT(TakeErrorLog(),
                HasSubstr("GeneratePlotLayout PlotLayoutFunctions Line : " + each.line + "\r\n"));
    EXPECT_EQ(Plots("Plots" + number + ".shp").Column("Stand"), each.plots);
  }

  // A plot number that its field cannot hold cuts a stand short in the same way.
  UseStands({"Polygon", {"Stand:String(4)"}, {{Hectare(), {"A"}}, {Hectare(), {"B"}}}});
  UseExistingPlots({"Point", {"Plot:Int16"}}, "Inventory.gdb/Plots").startAfterHighest = false;
  request.orientation = 0.0;
  request.firstPlotNumber = 32'763;
  EXPECT_THAT(GenerateFailing("cannot hold '32768'"),
              EndsWith("\n  --> Stand 'B' was cut short: 2 of its 3 plots were written."));
  EXPECT_THAT(Plots("Inventory.gdb/Plots").Column("Plot"),
              ElementsAre("32763", "32764", "32765", "32766", "32767"));
}

TEST_F(GeneratorOutput, PlotNumbersNeverWrapAround) {
  UseStands({"Polygon", {"Stand:String(4)"}, {{Hectare(), {"A"}}, {Hectare(), {"B"}}}});
  request.firstPlotNumber = 2'147'483'645;
  GenerateFailing("would pass 2147483647");
  EXPECT_THAT(Plots().Column("PlotID"), ElementsAre("2147483645", "2147483646", "2147483647"));

  UseExistingPlots({"Point", {"Plot:Int16"}}, "Inventory.gdb/Plots").startAfterHighest = false;
  request.firstPlotNumber = 32'765;
  GenerateFailing("32768");
  EXPECT_THAT(Plots("Inventory.gdb/Plots").Column("Plot"), ElementsAre("32765", "32766", "32767"));
}

TEST_F(GeneratorOutput, AStandThatFailsMidwayKeepsThePlotsThatWereFlushed) {
  UseStand(Hectare());
  request.spacing = TypedSpacing{5, 5};
  request.firstPlotNumber = 2'147'483'647 - 249;
  GenerateFailing("would pass 2147483647");
  const std::vector<Cell> numbers = Plots().Column("PlotID");
  ASSERT_THAT(numbers, SizeIs(250));
  EXPECT_EQ(numbers.front(), "2147483398");
  EXPECT_EQ(numbers.back(), "2147483647");
}

TEST_F(GeneratorOutput, FailureToCreateTheClassShowsTheCauseThatTheCreatorTrapped) {
  UseStand(Hectare());
  std::filesystem::create_directory(folder / "Locked");
  request.output = NewClassIn(folder / "Locked");
  WriteProtect(folder / "Locked");
  EXPECT_THAT(GenerateFailing("Locked"), Not(HasSubstr("was not created")));

  User user;
  user.ExpectMessage("Invalid Output Type:", testing::_);
  std::get<NewOutput>(request.output).workspacePath = folder / "Server.sde";
  GenerateFailing("'Plots' was not created");
}

TEST_F(GeneratorOutput, FullDiskFailsTheRunAndLeavesExistingPlotsReadable) {
  UseStand(Hectare());
  UseExistingPlots(
      {"Point", {"Plot:Integer", "Stand:String(200)"}, {{PointWkt(1, 2), {"5", "Z"}}}});
  request.spacing = TypedSpacing{1, 1};
  {
    const FullDisk disk(100'000);
    GenerateFailing("Plots");
  }
  EXPECT_THAT(Plots().Column("Plot"), ElementsAre("5"));
}

}  // namespace
}  // namespace vantorel::test
