// The report, and what a run leaves in the metadata.

#include <map>

#include "GeneratorFixture.h"
#include "platform/os/System.h"
#include "support/Region.h"

namespace vantorel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr char kHistoryPath[] = "//Esri/DataProperties/lineage/Process";
constexpr char kDescriptionPath[] = "//dqInfo/dataLineage/prcStep/stepDesc";
constexpr char kHistoryOpening[] =
    "NOTE:  This is not Python or VB Code!  [FUNCTION Generate_Plot_Layout][Parameters: ";
constexpr char kSavedLine[] = "Analysis Parameters also saved to plot feature class metadata.";

class RunTexts : public GeneratorFixture {
 protected:
  RunTexts() {
    stands = UseStands({"Polygon",
                        {"Stand:String(30)", "N:Integer", "DX:Real", "DY:Real", "Angle:Real"},
                        {{Hectare(), {"A", "1", "3", "2", "450"}}}});
  }

  std::vector<std::string> Metadata(const std::string& xpath) {
    return MetadataTexts(folder / "Plots.shp", xpath);
  }

  FeatureLayerPtr stands;
};

TEST_F(RunTexts, OfANewClassWithATypedCount) {
  request.spacing = TypedCount{1};
  request.orientation = -12.5;
  request.buffer = {0, "Feet"};

  EXPECT_THAT(Generate(), AllOf(StartsWith(R"(Plot Generation Complete
Parameters
Stand Polygons:
	Feature Class:  Stands
	Option to do All or Selected:  All Stand Polygons (n = 1)
	Stand ID Field:  Stand (Field Index 2)
	Stand Coordinate System:  NAD_1983_UTM_Zone_16N

Plot Units:  Meters

Spacing and Plot Count:
	Plot Count Option:  Enter # Plots per Polygon
	Plot Spacing Option:  1:1 (Square pattern)
	Plot Count:  1
	X-Ratio Option:  1
	Y-Ratio Option:  1

Grid Orientation:  -12.5 degrees (compass direction)

Internal Buffer:  None

Output Options:
	New or Existing Option:  Create New Feature Class
	Feature Class: Plots.shp
	Plot ID Field Name:  PlotID
	Stand ID Field Name: Stand
	Feature Class Spatial Reference:  NAD_1983_UTM_Zone_16N
	First Plot Starting Number:  1

Anchor Point:
	Anchor Point Option:  Do not force grid through a specified point

Notes on Analysis:
	1] Stand 'A': Plot Count = 1 (1 iterations)

Analysis Parameters also saved to plot feature class metadata.

----------------------------------
)"),
                                HasSubstr("Time Elapsed:")));
  EXPECT_THAT(
      Metadata(kHistoryPath),
      ElementsAre(std::string(kHistoryOpening) +
                  "Stand_Feature_Class = 'Stands', Stand_ID_Field = 'Stand' (Field Index 2), "
                  "Do_All_Stands = 'TRUE', Units = 'Meters', Spacing_Method = 'Enter # Plots per "
                  "Polygon', Plot_Count = '1', Spacing_Ratio_X_Axis = '1', Spacing_Ratio_Y_Axis = "
                  "'1', Plot Layout Orientation = '-12.5', Buffer_Distance = '0', Buffer_Units = "
                  "'Feet', Output_Option = 'Create New Feature Class', Output_Dataset_Name = "
                  "'Plots.shp', Output_Worksapce = '" +
                  folder.path() +
                  "', First_Plot_Number = '1', Plot_ID_Field = 'PlotID', Stand_ID_Field = 'Stand', "
                  "Force_Through_Anchor_Point = 'FALSE']"));
  EXPECT_THAT(Metadata(kDescriptionPath),
              ElementsAre("Generated an array of plots over stands from 'Stands' and saved them to "
                          "a new point feature class ['Plots.shp', in workspace '" +
                          folder.path() +
                          "']. Plots generated at 1 per polygon, arranged in a square pattern  "
                          "(prior to grid rotation of -12.5 degrees). Points generated to fill "
                          "stand polygons, with no edge buffer applied. Plots not forced through "
                          "any anchor point."));
}

TEST_F(RunTexts, OfAnExistingClassWithFieldsAndAnAnchorLayer) {
  ExistingOutput& output = UseExistingPlots({"Point", {"Nr:Integer"}, {{PointWkt(1, 2), {"41"}}}});
  output.layer = std::make_shared<FeatureLayer>(OpenFeatureClass(folder / "Plots.shp"), "Cruise");
  request.stands.doAll = false;
  request.plotUnits = "Chains";
  request.spacing = SpacingFromFields{FieldOf(stands, "DX"), FieldOf(stands, "DY")};
  request.orientation = FieldOf(stands, "Angle");
  request.buffer = {2.5, "Feet"};
  const DatumShift shift{FindPredefinedTransformation(1188), TransformDirection::kReverse};
  request.anchor = ForcedAnchor{AddLayer("Corners.shp", {"Point"}),
                                {-86.9995, 36.145, SpatialReference::FromCode(4326)},
                                shift};

  const std::string report = Generate();
  EXPECT_THAT(report, HasSubstr(R"(
	Stand Transformation to Plot Coordinate System:  None
	Stand Transformation Direction:  None

Plot Units:  Chains

Spacing and Plot Count:
	Plot Count Option:  Read X/Y Point Spacing from Attribute Fields
	X-spacing Field:  DX (Field Index 4)
	Y-spacing Field:  DY (Field Index 5)

Grid Orientation:  [Angle] degrees (compass direction)

Internal Buffer:  2.5 Feet

Output Options:
	New or Existing Option:  Add to Existing Feature Class
	Feature Class: Plots
	Plot ID Field Name:   Nr
	Stand ID Field Name:  Stand
	Feature Class Spatial Reference:  NAD_1983_UTM_Zone_16N
	Plot Starting Number Option:  Determine Grid Point Starting Number from Points Layer
	First Plot Starting Number:  42

Anchor Point:
	Anchor Point Option:  Use First Selected Point in Point Feature Class
	Anchor Point Feature layer:  Corners
	Anchor Point X-Coordinate:  -86.9995
	Anchor Point Y-Coordinate:  36.145
	Anchor Point Coordinate System:  GCS_WGS_1984
	Anchor Transformation to Plot Coordinate System:  NAD_1983_To_WGS_1984_1
	Anchor Transformation Direction:  Reverse
)"));
  EXPECT_THAT(
      Metadata(kHistoryPath),
      ElementsAre(EndsWith(
          "Do_All_Stands = 'FALSE', Units = 'Chains', Spacing_Method = 'Read X/Y Point Spacing "
          "from Attribute Fields', X_Spacing_Field = 'DX', Y_Spacing_Field = 'DY', Plot Layout "
          "Orientation = Variable, based on Stand Attribute Field [Angle], Buffer_Distance = "
          "'2.5', Buffer_Units = 'Feet', Output_Option = 'Add to Existing Feature Class', "
          "Existing_Dataset_Name = 'Plots', Existing_Dataset_Worksapce = '" +
          folder.path() +
          "', Determine_Grid_Point_Starting_Number_from_Points_Layer = 'TRUE', Starting_Number = "
          "'42', Plot_ID_Field = 'Nr', Stand_ID_Field = 'Stand', Point_Coordinate_System = "
          "'NAD_1983_UTM_Zone_16N', Stand_Coordinate_System = 'NAD_1983_UTM_Zone_16N', "
          "Stand_To_Point_Transform = 'None', Stand_To_Point_Transform_Direction = 'None', "
          "Force_Through_Anchor_Point = 'TRUE', Selection_Option = 'Use First Selected Point in "
          "Point Feature Class', Anchor_Point_Layer = 'Corners', Anchor_X = '-86.9995000000', "
          "Anchor_Y = '36.1450000000', Point_Coordinate_System = 'NAD_1983_UTM_Zone_16N', "
          "Anchor_Coordinate_System = 'GCS_WGS_1984', Anchor_To_Point_Transform = "
          "'NAD_1983_To_WGS_1984_1', Anchor_To_Point_Transform_Direction = 'Reverse']")));
  EXPECT_THAT(
      Metadata(kDescriptionPath),
      ElementsAre(EndsWith(
          "an existing point feature class ['Cruise' (dataset name = 'Plots') in workspace '" +
          folder.path() +
          "']. Plots generated at a specified X- and Y-spacing, in Chains, based on values in "
          "attribute fields (X-spacing = [DX], Y-spacing = [DY]) (prior to grid rotation of "
          "[Angle] degrees). Points generated to avoid a buffer along the edges of stand "
          "polygons, using a buffer distance of 2.5 Feet. Plots forced through anchor point, "
          "specified as the first selected point in 'Corners'.")));
}

TEST_F(RunTexts, OfTheOtherSpacingMethodsUseTheRegionsDecimals) {
  const Region german("de_DE");
  UseExistingPlots({"Point", {"Nr:Integer"}}).startAfterHighest = false;
  request.anchor = ForcedAnchor{.point = {512.4, 4.5, stands->featureClass().spatialReference()}};
  request.spacing =
      CountFromField{FieldOf(stands, "N"), SpacingRatioOption::kOneToTwoAndAHalf, {1, 2.5}};
  EXPECT_THAT(Generate(), HasSubstr("(Rectangular pattern)\n\tPlot Count Field:  N\n"
                                    "\tX-Ratio Option:  1\n\tY-Ratio Option:  2,5\n"));
  request.spacing = TypedSpacing{40.5, 30};
  EXPECT_THAT(Generate(), AllOf(HasSubstr("\tX-spacing:  40,5\n\tY-spacing:  30\n"),
                                HasSubstr("Option:   Use specified starting value")));

  EXPECT_THAT(Metadata(kHistoryPath),
              ElementsAre(AllOf(HasSubstr("Plot_Count_Field = 'N', Spacing_Ratio_X_Axis = '1', "),
                                HasSubstr("on Screen', Anchor_X = '512,4000000000', ")),
                          HasSubstr("X_Spacing_Value = '40,5', Y_Spacing_Value = '30', ")));
  EXPECT_THAT(
      Metadata(kDescriptionPath),
      ElementsAre(HasSubstr("per polygon (based on values in attribute field [N]), arranged in a "
                            "rectangular pattern with an X:Y spacing ratio of 1:2,5 (prior"),
                  AllOf(HasSubstr("['Plots' in workspace"),
                        HasSubstr("every 40,5 Meters along X-axis, and every 30 Meters along "
                                  "Y-axis  (prior"),
                        EndsWith("specified by clicking on the screen."))));
}

TEST_F(RunTexts, ShowNamesAndIdsAsTheyAre) {
  const std::string id = R"(}\par {\b Tšeb 林)";
  const std::string name = R"(zzzAllOrSelected C:\new strStandSubReport)";
  UseStands({"Polygon", {"Stand:String(30)"}, {{Hectare(), {id}}}}, "Odd.gdb/Stands");
  request.stands.layer =
      std::make_shared<FeatureLayer>(OpenFeatureClass(folder / "Odd.gdb/Stands"), name);

  EXPECT_THAT(Generate(), AllOf(HasSubstr("Feature Class:  " + name + "\n"),
                                HasSubstr("Stand '" + id + "': Plot Count = 3")));
  EXPECT_THAT(Plots().Column("Stand"), ElementsAre(id, id, id));
}

TEST_F(RunTexts, ClaimNoMetadataThatCouldNotBeSaved) {
  UseExistingPlots({"Point", {"Nr:Integer"}});
  const std::string path = folder / "Plots.shp.xml";
  WriteBytes(path, "<metadata><broken");
  EXPECT_THAT(Generate(), Not(HasSubstr(kSavedLine)));

  WriteBytes(path, "<metadata/>");
  WriteProtect(path);
  EXPECT_THAT(Generate(), Not(HasSubstr(kSavedLine)));
  EXPECT_EQ(ReadBytes(path), "<metadata/>");
  EXPECT_THAT(Plots().rows, SizeIs(6));
}

TEST_F(RunTexts, DescribeANewClassInFull) {
  Generate();

  EXPECT_THAT(Metadata("//idAbs"), ElementsAre(EndsWith("over stand polygons from 'Stands'.")));
  for (const std::string list : {"themeKeys", "searchKeys", "descKeys"}) {
    EXPECT_THAT(Metadata("//" + list + "/keyword"),
                ElementsAre("Stand", "Plot Layout", "Stands", "Plots", "Vantorel, LLC"));
  }
  EXPECT_THAT(Metadata("//mdContact//RoleCd/@value"), ElementsAre("007", "009", "011"));
  EXPECT_THAT(Metadata("//citRespParty//RoleCd/@value"), ElementsAre("007", "009", "006"));
  EXPECT_THAT(Metadata("//idPoC//RoleCd/@value"), ElementsAre("007", "009", "002"));
  EXPECT_THAT(Metadata("//stepProc//RoleCd/@value"), ElementsAre("009"));
  EXPECT_THAT(Metadata("//rpIndName"), AllOf(SizeIs(10), testing::Each(LoginName())));
  EXPECT_THAT(Metadata("//createDate | //pubDate | //reviseDate"), SizeIs(2));
  EXPECT_THAT(Metadata("//ProgCd/@value | //MaintFreqCd/@value"), ElementsAre("001", "009"));
  EXPECT_THAT(Metadata("//Process/@Name"), ElementsAre("GeneratePlotLayout"));
  EXPECT_THAT(Metadata("//attr[attrlabl='Stand']/attrdef"),
              ElementsAre(EndsWith("Attribute Field [Stand] in feature class 'Stands'.")));
  EXPECT_THAT(Metadata("//attr[attrlabl='PlotID']//attrunit"), ElementsAre("Plot ID Values"));
  EXPECT_THAT(Metadata("//formatVer"), ElementsAre(EndsWith("Version 10.2")));
}

TEST_F(RunTexts, GiveTheFieldsOfANewGeodatabaseClassTheAliasesThatTheClassHas) {
  UseStands({"Polygon", {"Stand:String(8)=stand number"}, {{Hectare(), {"A"}}}},
            "Inventory.gdb/Stands");
  request.output = NewClassIn(folder / "Inventory.gdb");
  EXPECT_THAT(Generate(), HasSubstr(kSavedLine));

  const std::string plots = folder / "Inventory.gdb/Plots";
  const std::map<std::string, std::string> defined = DefinedAliases(plots);
  const std::map<std::string, std::string> given = {
      {"Shape", "geometry"}, {"Object_ID", "object identifier"}, {"Stand", "stand number"}};
  ASSERT_THAT(defined, testing::IsSupersetOf(given));
  const std::vector<std::string> labels = MetadataTexts(plots, "//attr/attrlabl");
  const std::vector<std::string> aliases = MetadataTexts(plots, "//attr/attalias");
  ASSERT_EQ(labels.size(), aliases.size());
  std::map<std::string, std::string> described, expected;
  for (size_t i = 0; i < labels.size(); ++i) {
    described[labels[i]] = aliases[i];
    // A field without an alias goes by its name.
    expected[labels[i]] = defined.contains(labels[i]) ? defined.at(labels[i]) : labels[i];
  }
  EXPECT_THAT(labels, testing::UnorderedElementsAre("Shape", "Object_ID", "Stand", "PlotID"));
  EXPECT_EQ(described, expected);
}

TEST_F(RunTexts, AddOnlyTheLineageAndTheCreatedFieldToAnExistingClass) {
  UseExistingPlots({"Point", {"Nr:Integer"}});
  WriteBytes(folder / "Plots.shp.xml",
             "<metadata><dataIdInfo><idAbs>Ours</idAbs></dataIdInfo></metadata>");
  EXPECT_THAT(Generate(), HasSubstr(kSavedLine));

  EXPECT_THAT(Metadata("//idAbs"), ElementsAre("Ours"));
  EXPECT_THAT(Metadata("//mdContact | //keyword | //ProgCd"), IsEmpty());
  EXPECT_THAT(Metadata("//attr[attrdef]/attrlabl"), ElementsAre("Stand"));
}

}  // namespace
}  // namespace vantorel::test
