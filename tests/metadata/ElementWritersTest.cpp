/*
 * Checks the writers that set single elements, keyword lists and field descriptions, mostly by
 * comparing the whole stored document. These writers replace what is there instead of appending,
 * so the documents start with old values to show what is replaced, kept or cleared. The field
 * description tests share a fixture whose stored entries are laid out to mislead a writer that
 * picks the wrong table or position.
 */
#include "MetadataFixture.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using ElementWritersTest = MetadataFixture;

TEST_F(ElementWritersTest, WritesAbstractCodesAndDatesButNotTheZeroDate) {
  Store(
      "<dataIdInfo><idAbs>Old</idAbs><idCitation><date><reviseDate>Kept</reviseDate></date></"
      "idCitation></dataIdInfo>");

  SetMetadataAbstract(plots, "A & B");
  // The dates are those of creation, publication and revision. The empty third one leaves the
  // stored revision date alone, and a date without a time is written as midnight.
  SetMetadataCitationDates(plots, {2013, 4, 5, 14, 3, 9}, {2014, 12, 31}, {});
  SetMetadataProgressStatus(plots, ProgressCode::kCompleted);
  SetMetadataMaintenanceFrequency(plots, MaintenanceFrequencyCode::kAsNeeded);

  // The abstract is written in two places, and the missing one is created.
  EXPECT_EQ(
      Stored(),
      Document(
          "<dataIdInfo><idAbs>A &amp; B</idAbs><idCitation><date>"
          "<reviseDate>Kept</reviseDate><createDate>2013-04-05T14:03:09</createDate>"
          "<pubDate>2014-12-31T00:00:00</pubDate></date></idCitation>"
          "<idStatus><ProgCd value=\"001\"/></idStatus>"
          "<resMaint><maintFreq><MaintFreqCd value=\"009\"/></maintFreq></resMaint>"
          "</dataIdInfo><idinfo><descript><abstract>A &amp; B</abstract></descript></idinfo>"));
}

TEST_F(ElementWritersTest, EachKeywordListReplacesItsOwnKindUnlessItIsEmpty) {
  Store("");
  // Seven lists go to seven places, four below dataIdInfo and three below idinfo. Each has its own
  // text, so a mix-up would show.
  SetMetadataKeywords(plots, {{"a", "b", "c"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}});
  // Only the theme list has entries, so it replaces a, b and c while the other six stay. A list
  // holding one empty text is not empty: it gives an empty keyword element, and the blank in " 1"
  // is kept.
  SetMetadataKeywords(plots, {.theme = {"", " 1"}});

  EXPECT_EQ(
      Stored(),
      Document(
          "<dataIdInfo><themeKeys><keyword/><keyword> 1</keyword></themeKeys>"
          "<StratKeys><keyword>4</keyword></StratKeys><searchKeys><keyword>2</keyword></searchKeys>"
          "<descKeys><keyword>3</keyword></descKeys></dataIdInfo><idinfo><keywords>"
          "<theme><themekey>5</themekey></theme><place><placekey>6</placekey></place>"
          "<temporal><tempkey>7</tempkey></temporal></keywords></idinfo>"));
}

TEST_F(ElementWritersTest, FormatVersionComesFromTheDocumentOrTheGivenText) {
  const auto write = [&](const char* version, bool fromDocument, const MapDocument* source) {
    EXPECT_EQ(SetMetadataFormatVersion(plots, version, fromDocument, source), "Succeeded");
    return Texts("distInfo/distFormat/formatVer");
  };

  // The document wins over the given text. Without one, the user is told and the given text is
  // used after all, still with the word for success. Each call leaves one element, so the former
  // version is replaced.
  EXPECT_THAT(write("Unused", true, &document), ElementsAre("Created in ArcGIS Version 10.2"));
  EXPECT_THAT(write("", false, &document), ElementsAre(""));
  user.ExpectMessage("Map Document required to generate version!");
  EXPECT_THAT(write("Given", true, nullptr), ElementsAre("Given"));
}

class FieldDescriptionTest : public MetadataFixture {
 protected:
  // Stored before each test, so every one starts from the old description.
  FieldDescriptionTest() { Store(Entries(kOld)); }

  /// PlotID follows an entry without a label, and a related table has an entry in the same place.
  static std::string Entries(const std::string& description) {
    return "<eainfo><detailed><attr/><attr><attrlabl>PlotID </attrlabl>" + description +
           "</attr></detailed><detailed><attr/><attr><attrlabl>Tree</attrlabl>"
           "<attrdef>Not ours</attrdef></attr></detailed></eainfo>";
  }

  // Values that can occur several times are stored more than once, so clearing has to remove all
  // of them and not just the first.
  static constexpr char kOld[] =
      "<attrdefs>Old</attrdefs><attrdomv><rdom><rdommin>0</rdommin><rdommax>9</rdommax></rdom>"
      "<edom/><edom/><edom/><udom/><codesetd/></attrdomv>";
};

TEST_F(FieldDescriptionTest, ClearsTheOldDescriptionAndWritesEveryValue) {
  // The rows are values, definitions and sources; a column makes one entry. The first column gives
  // only a value, the second has a blank value and is dropped, the third gives b, c and d.
  const EnumeratedDomainTable table{{" a", "", "b"}, {"", " ", "c"}, {"", "", "d"}};
  const AttributeFieldInfo info{" 1", " 2", " 3",  " 4",  " 5",  " 6",
                                " 7", " 8", table, " 10", " 11", " 12"};

  // The stored label is "PlotID ", so the field is found despite blanks and letter case. Most
  // values are trimmed, but the last three, 10 to 12, keep their leading blank.
  EXPECT_EQ(SetMetadataAttributeFieldInfo(plots, " PLOTID", info, true), "Succeeded");

  EXPECT_EQ(Stored(),
            Document(Entries(
                "<attrdomv><rdom><rdommin>3</rdommin><rdommax>4</rdommax><rdommean>5</rdommean>"
                "<attrunit>6</attrunit><rdomstdv>7</rdomstdv><attrmres>8</attrmres></rdom><udom> "
                "10</udom>"
                "<codesetd><codesetn> 11</codesetn><codesets> 12</codesets></codesetd>"
                "<edom><edomv>a</edomv></edom><edom><edomv>b</edomv><edomvd>c</edomvd><edomvds>d</"
                "edomvds>"
                "</edom></attrdomv><attrdef>1</attrdef><attrdefs>2</attrdefs>")));
}

TEST_F(FieldDescriptionTest, WithoutClearingABlankValueKeepsTheOldOneAndABadTableIsSkipped) {
  // The table has four rows where three are needed. That costs only the table: the other values
  // are written and the call succeeds.
  user.ExpectMessage("Array has incorrect dimensions.  Skipping this item...");
  const AttributeFieldInfo info{.rangeMinimum = "1",
                                .rangeMaximum = "  ",
                                .enumeratedDomain = EnumeratedDomainTable(4, {"x"})};

  EXPECT_EQ(SetMetadataAttributeFieldInfo(plots, "PlotID", info, false), "Succeeded");

  // Texts puts "/metadata/" in front, so a leading slash here searches at any depth. The minimum
  // became 1, while the blank maximum left the 9.
  EXPECT_THAT(Texts("/rdom/*"), ElementsAre("1", "9"));
  EXPECT_THAT(Texts("/edomv"), ElementsAre());
}

TEST_F(FieldDescriptionTest, UnknownFieldOrRaggedTableChangesNothing) {
  // Three rows, but of unequal length, which fails the whole call. The new definition is lost too,
  // since nothing is saved.
  const AttributeFieldInfo info{
      .definition = "New", .enumeratedDomain = EnumeratedDomainTable{{"a"}, {"b", "c"}, {"d"}}};

  // Tree occurs only in the second table, and fields are looked up in the first.
  EXPECT_EQ(SetMetadataAttributeFieldInfo(plots, "Tree", info, true), "No Field Found");
  EXPECT_EQ(SetMetadataAttributeFieldInfo(plots, "PlotID", info, true), "Failed");
  EXPECT_EQ(Stored(), Document(Entries(kOld)));
}

}  // namespace
}  // namespace vantorel::test
