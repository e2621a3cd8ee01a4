/*
 * Checks what a transfer says about itself: the RTF report, the process history and step
 * descriptions in the plots' metadata, and the progress on the status bar. One test builds the
 * report directly from a request and compares it whole; the others run the transfer and look at
 * what it returned, stored or showed. Stands, plots and further choices go into the fixture's
 * shared request, so they must be in place before the run, as must a metadata file that the run is
 * to find.
 */
#include "TransferFixture.h"
#include "platform/os/System.h"
#include "platform/os/Text.h"
#include "transfer/TransferReport.h"
#include "util/TimeTexts.h"

namespace vantorel::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class ReportAndLineage : public TransferFixture {
 protected:
  // The argument continues the XPath: empty gives the text of the Process elements, "/@Name" the
  // values of that attribute for those that have it.
  std::vector<std::string> History(const std::string& attribute = {}) const {
    return MetadataTexts(PlotsPath(), "//lineage/Process" + attribute);
  }
  std::vector<std::string> Steps() const {
    return MetadataTexts(PlotsPath(), "//prcStep/stepDesc");
  }

  const std::string note = "[NOTE: This is not Python or VB Code!][";
};

// No transfer runs here, so the field name and both times are passed in. In the layer's name the
// braces, which delimit RTF groups, get a backslash, and Ö becomes its code point 214 with a
// question mark as fallback. The line for the elapsed time is built with ReturnTimeElapsedRTF, so
// its wording is not pinned down here.
TEST_F(ReportAndLineage, ReportListsTheParametersWithNamesEscaped) {
  GivenStands({"ID:Integer", "Age:Integer", "Site:Real"}, {});
  GivenPlots("Plots {Öst}.shp");
  request.transform = DatumShift{FindPredefinedTransformation(1188), TransformDirection::kReverse};
  const DateTime start{2026, 3, 4, 9, 0, 0}, end{2026, 3, 4, 9, 1, 5};

  // The pieces are joined with CRLF and the last one brings its own, so the report ends in a line
  // that holds a single space.
  const std::vector<std::string> pieces = {
      R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fcharset0 Arial;})"
      R"({\f1\fnil\fcharset0 MS Sans Serif;}})",
      R"({\colortbl ;\red0\green0\blue255;})",
      R"(\viewkind4\uc1\pard\qc\tx360\b\f0\fs20 Import Complete\b0 )",
      R"(\par \pard\tx360\ul\b\fs16 Parameters)",
      R"(\par \cf1\ulnone Stand Feature Layer: \b0  \cf0 Stands)",
      R"(\par \cf1\b Stand ID Field: \b0  \cf0 ID)",
      R"(\par \cf1\b Additional Stand Attributes:\cf0\b0 )",
      R"(\par \tab 1] Age)",
      R"(\par \tab 2] Site)",
      R"(\par \cf1\b Stand Coordinate System:\b0  \cf0  NAD_1983_UTM_Zone_16N)",
      R"(\par )",
      R"(\par \cf1\b Point Feature Layer:\b0   \cf0 Plots \{\u214?st\})",
      R"(\par \cf1\b Point ID FIeld: \b0  \cf0 ID1)",
      R"(\par \cf1\b Point Coordinate System:\cf0  \b0  NAD_1983_UTM_Zone_16N)",
      R"(\par )",
      R"(\par \cf1\b Geographic Transformation:\b0  \cf0  NAD_1983_To_WGS_1984_1)",
      R"(\par \cf1\b Transformation Direction: \cf0\b0  REVERSE\fs20 )",
      R"(\par \pard\qc\tx360\fs16 )" + std::string(34, '-'),
      R"(\par \i )" + ReturnTimeElapsedRTF(start, end, 8) + R"(\i0\fs20 )",
      R"(\par \pard\f1\fs17 )",
      R"(\par })",
      " \r\n"};
  EXPECT_EQ(TransferReport(request, "ID1", start, end), Join(pieces, kCrLf));
}

TEST_F(ReportAndLineage, PlainRunSaysWhatItDidWithout) {
  GivenStands({"ID:Integer"}, {{"1"}});
  GivenPlots(kGeodatabase);
  // An existing field takes the IDs, so none is added and the history holds just the entry for the
  // import.
  ChooseIdField("Plot");

  const std::string report = Transfer();

  EXPECT_THAT(report, HasSubstr("\\par \\tab <-None->\r\n"));
  EXPECT_THAT(report, HasSubstr(R"(Transformation:\b0  \cf0  <-None->)"));
  EXPECT_THAT(report, HasSubstr(R"(Direction: \cf0\b0  <-None->\fs20 )"));
  EXPECT_THAT(
      History(),
      ElementsAre(
          note +
          "Import Stand IDs to Point Feature Class: Stand_Layer = 'Stands', Stand_ID_Field = 'ID', "
          "Additional Stand Fields to Import = <-None->, Point_Layer = 'Plots', "
          "Point_Stand_ID_Field = 'Plot', Stand_Layer_Spatial_Reference = 'NAD_1983_UTM_Zone_16N', "
          "Point_Layer_Spatial_Reference = 'NAD_1983_UTM_Zone_16N', "
          "Geographic_Transformation = <-None->, Transformation_Direction = <-None->]"));
  // The slash binds tighter than the plus: the path is joined to the folder first, and the quoted
  // text is then put before it.
  const std::string place = " is located at '" + folder / "Inventory.gdb/";
  EXPECT_THAT(Steps(), ElementsAre("Imported Stand ID values from Stand Polygon Layer 'Stands' to "
                                   "Plot Point Layer 'Plots'. Stands" +
                                   place + "Stands'. Plots" + place + "Plots'. "));
}

TEST_F(ReportAndLineage, EachNewFieldIsRecordedAsStoredAfterTheOldHistory) {
  // The entries must describe the field as the shapefile stores it: the name's twelve characters
  // cut to ten and the length of 300 cut to 254, the limits of dBASE. Plot is listed among the
  // imported fields but has no entry as an added one.
  GivenStands({"Stand_Number:String(300)", "Plot:Integer", "Volume:Real", "Age:Int16"}, {{"A"}});
  GivenPlots(kShapefile);
  // An entry that was there before the run has to survive and stay ahead of the new ones.
  WriteBytes(PlotsPath() + ".xml",
             "<metadata><Esri><DataProperties><lineage><Process>Clip</Process></lineage>"
             "</DataProperties></Esri></metadata>");
  // The direction is left out here and is recorded as FORWARD.
  request.transform = DatumShift{FindPredefinedTransformation(1188)};

  EXPECT_THAT(Transfer(), HasSubstr(R"(Point ID FIeld: \b0  \cf0 Stand_Numb)"
                                    "\r\n"));

  const std::string additional = note + "Add Additional Stand Attribute Field to Plots:  ";
  EXPECT_THAT(
      History(),
      ElementsAre("Clip",
                  note + "Add Stand ID Field to Plots:  Field Name = 'Stand_Numb', Field_Alias = "
                         "'Stand_Numb' & Field_Type = 'esriFieldTypeString', Field_Length = '254']",
                  additional + "Field Name = 'Volume', Field_Alias = 'Volume' & Field_Type = "
                               "'esriFieldTypeDouble', Field_Scale = '6', Field_Precision = '12']",
                  additional + "Field Name = 'Age', Field_Alias = 'Age' & Field_Type = "
                               "'esriFieldTypeSmallInteger']",
                  testing::AllOf(HasSubstr("Import = <Plot, Volume, Age>, "),
                                 HasSubstr("Point_Stand_ID_Field = 'Stand_Numb'"),
                                 EndsWith("Geographic_Transformation = 'NAD_1983_To_WGS_1984_1', "
                                          "Transformation_Direction = 'FORWARD']"))));
  // Three added fields and the import make four; Clip has no Name attribute and drops out.
  EXPECT_EQ(History("/@Name"), std::vector<std::string>(4, "ImportStandIDValues"));
  EXPECT_THAT(History("/@ToolSource"),
              Each("Import Stand ID tool in Vantorel Extension 'Vantorel Tools' [" +
                   LibraryFolder() + "/Vantorel.dll"));
  EXPECT_THAT(
      Steps(),
      ElementsAre(StartsWith("Imported Stand ID values and additional stand attributes from ")));
}

TEST_F(ReportAndLineage, MetadataThatCannotBeWrittenDoNotFailTheRun) {
  GivenStands({"ID:Integer"}, {{"1"}});
  GivenPlots(kShapefile);
  WriteBytes(PlotsPath() + ".xml", "<metadata/>");
  // The protection comes after the file is written. The run still has to store the IDs and report
  // completion, with the file's bytes as they were.
  WriteProtect(PlotsPath() + ".xml");

  EXPECT_THAT(Transfer(), HasSubstr("Import Complete"));

  EXPECT_THAT(Plots().Column("ID"), ElementsAre("1", "-999"));
  EXPECT_EQ(ReadBytes(PlotsPath() + ".xml"), "<metadata/>");
}

TEST_F(ReportAndLineage, ProgressBarCountsThePointsAndThenTheNotes) {
  GivenStands({"ID:Integer"}, {{"1"}, {"2"}});
  GivenPlots(kShapefile);
  // A change overwrites the one before it under the same message, so what remains is the last
  // position shown in each phase.
  std::map<std::string, std::string> reached;
  const StatusBar::ProgressBar& bar = application.statusBar().progressBar();
  application.statusBar().onChange = [&] {
    if (!bar.visible) return;
    reached[bar.message] = std::to_string(bar.position) + " of " + std::to_string(bar.maximum);
  };

  Transfer();

  // The handler refers to locals of this test, while the status bar outlives them, so it is
  // removed before they go.
  application.statusBar().onChange = {};
  // The map sorts by message, which here is also the order of the phases.
  EXPECT_THAT(reached, ElementsAre(testing::Pair("Importing Stand ID Values...", "3 of 3"),
                                   testing::Pair("Updating Metadata...", "2 of 3")));
  EXPECT_FALSE(bar.visible);
}

}  // namespace
}  // namespace vantorel::test
