// Which point field receives a stand field, and what it receives.

#include "TransferFixture.h"

namespace vantorel::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

using PointFields = TransferFixture;

// Text, a short and a long integer, a single and a double precision number and a date, for the
// tests that must cover every kind.
const std::vector<std::string> kEveryType = {"StandID:String(8)=Stand number",
                                             "Age:Int16",
                                             "Stems:Integer",
                                             "Height:Float32",
                                             "Volume:Real",
                                             "Planted:DateTime"};

// The first plot lies in the stand with values, the second in the one without and the third in
// none. The second must repeat its stand's blanks exactly as they are stored, and the third is
// null throughout.
TEST_F(PointFields, GeodatabaseGetsExactCopiesAndNullWhereThereIsNoValue) {
  GivenStands(kEveryType, {{"Å1", "40", "900", "21.5", "310.25", "1986/04/05 10:30:00"}, {""}});
  GivenPlots(kGeodatabase, {}, {});

  Transfer();

  const StoredLayer plots = Plots(), stands = ReadLayer(folder / "Inventory.gdb/Stands");
  EXPECT_EQ(plots.fields, stands.fields);
  EXPECT_EQ(plots.rows.at(0).cells, stands.rows.at(0).cells);
  EXPECT_EQ(plots.rows.at(1).cells, stands.rows.at(1).cells);
  EXPECT_THAT(plots.rows.at(2).cells, Each(testing::Pair(testing::_, kNull)));
}

// A shapefile has no null for numbers, so -999 takes its place, both for a plot in a stand without
// values and for one in no stand. Text and dates can stay empty and do.
TEST_F(PointFields, ShapefileMarksMissingNumbersButInventsNoDate) {
  GivenStands(kEveryType, {{"A1", "40", "900", "21.5", "310.25", "1986/04/05"}, {}});
  GivenPlots(kShapefile);

  Transfer();

  const StoredLayer plots = Plots();
  EXPECT_THAT(plots.Column("StandID"), ElementsAre("A1", kNull, kNull));
  EXPECT_THAT(plots.Column("Age"), ElementsAre("40", "-999", "-999"));
  EXPECT_THAT(plots.Column("Stems"), ElementsAre("900", "-999", "-999"));
  EXPECT_THAT(plots.Column("Height"), ElementsAre("21.500000", "-999.000000", "-999.000000"));
  EXPECT_THAT(plots.Column("Volume"), ElementsAre("310.250000", "-999.000000", "-999.000000"));
  EXPECT_THAT(plots.Column("Planted"), ElementsAre("1986/04/05", kNull, kNull));
  // Twelve characters with six decimals, which is why 310.25 reads back as "310.250000".
  EXPECT_THAT(plots.fields, testing::Contains("Volume:Real(12.6)"));
}

// Names match regardless of case, so Age goes into AGE. Site is a number in the stands and text in
// the plots, so it gets a new field, Site1, and the text stays.
TEST_F(PointFields, FieldOfTheSameTypeIsOverwrittenAndOneOfAnotherIsLeftAlone) {
  GivenStands({"ID:Integer", "Age:Integer", "Site:Real"}, {{"7", "40", "1.5"}});
  for (const char* name : {kShapefile, kGeodatabase}) {
    SCOPED_TRACE(name);
    GivenPlots(name, {"Stand:String(4)", "AGE:Integer", "Site:String(5)"}, {"old", "1", "dry"});
    ChooseIdField("Stand");

    Transfer();

    const StoredLayer plots = Plots();
    // Stand, AGE, Site and Site1: the ID went into the chosen field and needs none of its own.
    EXPECT_EQ(plots.fields.size(), 4u);
    EXPECT_THAT(plots.Column("Stand"), ElementsAre("7", kNull));
    EXPECT_EQ(plots.Column("AGE").at(0), "40");
    EXPECT_THAT(plots.Column("Site"), Each("dry"));
    // Compared as a number, since a shapefile pads the text with decimals.
    EXPECT_EQ(std::stod(plots.Column("Site1").at(0).value()), 1.5);
  }
}

// Shapefile names end after ten characters, so both species fields shorten to Species_Pr. The
// first takes the existing field and the second becomes Species_P1. Unit is already taken by the
// chosen ID, so the stands' own Unit moves to Unit1.
TEST_F(PointFields, NoTwoStandFieldsShareAPointField) {
  GivenStands(
      {"ID:String(4)", "Species_Primary:String(4)", "Species_Previous:String(4)", "Unit:String(4)"},
      {{"A", "pine", "oak", "U7"}});
  GivenPlots(kShapefile, {"Species_Pr:String(4)", "Unit:String(4)"});
  ChooseIdField("Unit");

  Transfer();

  const std::map<std::string, Cell> expected = {
      {"Unit", "A"}, {"Species_Pr", "pine"}, {"Species_P1", "oak"}, {"Unit1", "U7"}};
  // Comparing the whole row also catches a field too many.
  EXPECT_EQ(Plots().rows.at(0).cells, expected);
}

// Both names shorten to Stand_Numb, which differs only in case from an integer field that cannot
// take text. The number replaces the last character to stay within ten.
TEST_F(PointFields, ShapefileCloneTakesAFreeNameAndLeavesItsNamesakeAlone) {
  GivenStands({"Stand_Number:String(4)", "Stand_Numbering:String(4)"}, {{"A", "old"}});
  GivenPlots(kShapefile, {"STAND_NUMB:Integer"}, {"5"});

  Transfer();

  const std::map<std::string, Cell> expected = {
      {"STAND_NUMB", "5"}, {"Stand_Num1", "A"}, {"Stand_Num2", "old"}};
  EXPECT_EQ(Plots().rows.at(0).cells, expected);
}

TEST_F(PointFields, NamesThatAGeodatabaseRefusesAreReplaced) {
  // The stands are a shapefile here because a geodatabase would not hold fields called Order and
  // Year.
  GivenStands({"ID:Integer", "Order:Integer", "Year:Integer"}, {{"1", "2", "3"}}, "Stands.shp");
  GivenPlots(kGeodatabase, {});

  Transfer();

  EXPECT_THAT(Plots().fields, ElementsAre("ID:Integer", "Order_:Integer", "z_Year:Integer"));
}

// The value 7 fits Integer(1), but the second plot needs the four characters of -999. Cover has to
// grow from 3 to 13, and Area takes 20 characters with its six decimals.
TEST_F(PointFields, ShapefileFieldsGrowRatherThanCutAValue) {
  GivenStands({"ID:Integer", "Cover:String(30)", "Area:Real"},
              {{"7", "Loblolly pine", "1234567890123.5"}});
  GivenPlots(kShapefile, {"ID:Integer(1)", "Cover:String(3)"});
  ChooseIdField("ID");

  Transfer();

  const StoredLayer plots = Plots();
  EXPECT_THAT(plots.Column("ID"), ElementsAre("7", "-999"));
  EXPECT_EQ(plots.Column("Cover").at(0), "Loblolly pine");
  EXPECT_EQ(plots.Column("Area").at(0), "1234567890123.500000");
}

// "Ähre" has four characters, though five bytes in UTF-8, and so fits String(4). "spruce" does
// not, so Short is left alone and Short1 added. Free has no length and takes anything. Over is
// declared with 2 but holds 6, and its copy is made long enough for what it holds.
TEST_F(PointFields, GeodatabaseTextIsReusedOnlyWhenEveryValueFits) {
  // A geodatabase does not hold its own texts to their field's length.
  GivenStands(
      {"ID:Integer", "Fits:String(50)", "Short:String(50)", "Free:String(50)", "Over:String(2)"},
      {{"1", "Ähre", "oak", "oak", "oak"}, {"2", "oak", "spruce", "spruce", "spruce"}});
  GivenPlots(kGeodatabase, {"Fits:String(4)", "Short:String(4)", "Free:String"}, {"a", "b", "c"});

  Transfer();

  const StoredLayer plots = Plots();
  EXPECT_THAT(plots.fields, ElementsAre("Fits:String(4)", "Short:String(4)", "Free:String",
                                        "ID:Integer", "Short1:String(50)", "Over:String(6)"));
  EXPECT_THAT(plots.Column("Fits"), ElementsAre("Ähre", "oak", kNull));
  EXPECT_THAT(plots.Column("Short"), Each("b"));
  for (const char* field : {"Short1", "Free", "Over"}) {
    EXPECT_THAT(plots.Column(field), ElementsAre("oak", "spruce", kNull)) << field;
  }
}

// The exclamation mark makes a field require a value. Text then gets an empty string and a number
// -999, but a date has no such mark, so Planted is passed over for a new Planted1 that allows
// null. Site shows that a copy does not inherit the requirement.
TEST_F(PointFields, GeodatabaseFieldThatRequiresAValueIsMarkedAsInAShapefile) {
  GivenStands({"ID:String(4)", "Age:Integer", "Planted:DateTime", "Site:Integer!"},
              {{"A", "40", "1986/04/05", "3"}});
  GivenPlots(kGeodatabase, {"ID:String(4)!", "Age:Integer!", "Planted:DateTime!"},
             {"x", "1", "2001/01/01"});
  ChooseIdField("ID");

  Transfer();

  const StoredLayer plots = Plots();
  EXPECT_THAT(plots.Column("ID"), ElementsAre("A", ""));
  EXPECT_THAT(plots.Column("Age"), ElementsAre("40", "-999"));
  EXPECT_THAT(plots.Column("Planted"), Each("2001/01/01 00:00:00+00"));
  EXPECT_THAT(plots.Column("Planted1"), ElementsAre("1986/04/05 00:00:00+00", kNull));
  EXPECT_THAT(plots.Column("Site"), ElementsAre("3", kNull));
}

// Written with six decimals, 1e15 takes 23 characters, more than the usual 12, so the shapefile's
// field is widened in the first run. The second must still recognize it and not add another.
TEST_F(PointFields, SecondRunReusesTheFieldsOfTheFirstEvenThoseThatWereWidened) {
  GivenStands(kEveryType, {{"A1", "32000", "-2000000000", "12345678", "1e15", "1986/04/05"}});
  for (const char* name : {kShapefile, kGeodatabase}) {
    SCOPED_TRACE(name);
    GivenPlots(name);
    Transfer();
    const StoredLayer first = Plots();

    // The first run created this field, so now it is the existing field that receives the IDs.
    ChooseIdField("StandID");
    Transfer();

    EXPECT_THAT(Plots().fields, ElementsAreArray(first.fields));
    EXPECT_EQ(Plots().rows, first.rows);
  }
}

}  // namespace
}  // namespace vantorel::test
