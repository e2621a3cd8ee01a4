/*
 * Checks what the metadata functions share: where a document is stored, when it is written, and
 * what they report if it cannot be read or written. A helper runs the writers in turn and collects
 * their result words, so one expectation covers them under each condition. Where nothing may
 * change, a snapshot of the folder taken before the calls is compared afterwards. The other tests
 * cover synchronizing with the fields, the search for positions and the code lists.
 */
#include "MetadataFixture.h"

namespace vantorel::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using MetadataAccessTest = MetadataFixture;

/// The result words of all writers but the field description's, which has words of its own.
std::vector<std::string> RunEveryWriter(FeatureClass& dataset) {
  // One party serves all calls. The three contact writers keep separate lists, so none sees a
  // duplicate on a first run; a second run on the same document would be refused there.
  ResponsibleParty party{.individualName = "Ada"};
  return {SetMetadataAbstract(dataset, "About plots"),
          SetMetadataKeywords(dataset, {.theme = {"Stand"}}),
          SetMetadataCitationDates(dataset, kMoment, {}, {}),
          SetMetadataProgressStatus(dataset, ProgressCode::kCompleted),
          SetMetadataMaintenanceFrequency(dataset, MaintenanceFrequencyCode::kAsNeeded),
          SetMetadataFormatVersion(dataset, "1", false, nullptr),
          AddMetadataContact(dataset, party, true),
          AddCitationContact(dataset, party, true),
          AddResourceContact(dataset, party, true),
          AddMetadataProcessStep(dataset, "Step", kMoment, party),
          AddMetadataLineageProcess(dataset, "Record", "Source", kMoment, "Tool", true)};
}

// Needs an entry for PlotID in the document, which a stored text or an earlier synchronizing has
// to provide.
std::string DescribePlotID(FeatureClass& dataset) {
  return SetMetadataAttributeFieldInfo(dataset, "PlotID", {.definition = "Number"}, true);
}

TEST_F(MetadataAccessTest, BothFormatsKeepTheDocumentWhereOtherSoftwareFindsIt) {
  // One dataset is a shapefile, the other lies in a file geodatabase.
  for (FeatureClass* dataset : {&plots, &AddLayer("Cruise.gdb/Plots", kPlots)->featureClass()}) {
    const std::string path = dataset->Path();
    EXPECT_THAT(RunEveryWriter(*dataset), Each("Succeeded"));
    EXPECT_EQ(SynchronizeMetadata(*dataset), "Succeeded");
    EXPECT_EQ(DescribePlotID(*dataset), "Succeeded");

    EXPECT_THAT(MetadataTexts(path, "/metadata/dataIdInfo/idAbs"), ElementsAre("About plots"));
    // Three contacts and the processor of the step make four names.
    EXPECT_THAT(MetadataTexts(path, "//rpIndName"), ElementsAre("Ada", "Ada", "Ada", "Ada"));
    EXPECT_THAT(MetadataTexts(path, "//attr[attrlabl='PlotID']/attrdef"), ElementsAre("Number"));
  }
}

TEST_F(MetadataAccessTest, OpeningStoresANewDocumentAtOnce) {
  EXPECT_TRUE(ReturnMetadataPropertySetFromDataset(plots));
  EXPECT_THAT(Texts("Esri/CreaDate"), SizeIs(1));
}

TEST_F(MetadataAccessTest, SynchronizingAddsTheMissingFieldsAndKeepsTheRest) {
  // " plotid " counts as the field PlotID, so that is not added again. Stand is described only in
  // the second table and is still added to the first. An entry without a field, Dropped, stays.
  Store(
      "<eainfo><detailed><attr><attrlabl> plotid </attrlabl><attrdef>Kept</attrdef></attr><attr/>"
      "<attr><attrlabl>Dropped</attrlabl></attr></detailed>"
      "<detailed><attr><attrlabl>Stand</attrlabl></attr></detailed></eainfo>");

  EXPECT_EQ(SynchronizeMetadata(plots), "Succeeded");

  EXPECT_THAT(Texts("eainfo/detailed[1]/attr/attrlabl"),
              ElementsAre(" plotid ", "Dropped", "FID", "Shape", "Stand"));
  EXPECT_THAT(Texts("eainfo/detailed/attr/attrdef"), ElementsAre("Kept"));
}

TEST_F(MetadataAccessTest, DocumentThatDoesNotChangeIsNotWrittenAgain) {
  SynchronizeMetadata(plots);
  SetMetadataAbstract(plots, "Same");
  // From here on a write would fail, so success shows that none was tried.
  const FullDisk disk(0);

  EXPECT_EQ(SynchronizeMetadata(plots), "Succeeded");
  EXPECT_EQ(SetMetadataAbstract(plots, "Same"), "Succeeded");
}

TEST_F(MetadataAccessTest, FindsTheLastPosition) {
  for (const int count : {0, 1, 2, 5000}) {
    std::string records;
    for (int i = 0; i < count; ++i) records += "<b/>";
    Store("<a>" + records + "</a>");
    // Positions count from 0, so no match gives -1 and 5000 matches give 4999.
    EXPECT_EQ(ReturnLastXPathIndex("a/b", plots), count - 1);
  }
  Store("<a><b/></a><a><b/><b/></a>");
  // The position counts within one parent: 1, not the 2 that three matches in all would give. A
  // path with "//" has no such position and gives no value, unlike a path without matches.
  EXPECT_EQ(ReturnLastXPathIndex("a/b", plots), 1);
  EXPECT_EQ(ReturnLastXPathIndex("a//b", plots), std::nullopt);
}

TEST_F(MetadataAccessTest, ProtectedMetadataStayAsTheyAreWhileTheWritersSucceed) {
  WriteProtect(folder.path());
  const auto before = Snapshot(folder.path());

  // The writers pass over protected metadata and still report success; only synchronizing tells
  // the caller.
  EXPECT_THAT(RunEveryWriter(plots), Each("Succeeded"));
  EXPECT_EQ(SynchronizeMetadata(plots), "Unable to synchronize; Metadata not editable...");
  EXPECT_EQ(Snapshot(folder.path()), before);
}

TEST_F(MetadataAccessTest, DocumentThatIsNotWellFormedIsNeverReplaced) {
  // The bare ampersand makes the document unreadable. It may hold a user's text, so even saving a
  // sound new document over it is refused.
  Store("<idinfo>Smith & Sons</idinfo>");
  const auto before = Snapshot(folder.path());

  EXPECT_THAT(RunEveryWriter(plots), Each("Failed"));
  EXPECT_EQ(SynchronizeMetadata(plots), "Failed");
  EXPECT_EQ(DescribePlotID(plots), "ReturnAttributeFieldXPathIndex Failed");
  EXPECT_FALSE(SaveMetadataPropertySetToDataset(plots, MetadataPropertySet("<metadata/>")));
  EXPECT_EQ(Snapshot(folder.path()), before);
}

TEST_F(MetadataAccessTest, WriteThatFailsIsReportedAndLeavesTheOldDocumentWhole) {
  // PlotID is present so that its description gets as far as the write instead of failing in the
  // search.
  Store("<eainfo><detailed><attr><attrlabl>PlotID</attrlabl></attr></detailed></eainfo>");
  const auto before = Snapshot(folder.path());
  std::vector<std::string> results;
  {
    // Leaves room for as many bytes as the old document has, and each call would make it longer.
    // The block ends the shortage before the results are checked.
    const FullDisk disk(Stored().size());
    results = RunEveryWriter(plots);
    results.push_back(SynchronizeMetadata(plots));
    results.push_back(DescribePlotID(plots));
  }
  EXPECT_THAT(results, Each("Failed"));
  EXPECT_EQ(Snapshot(folder.path()), before);
}

TEST(CodeLists, HaveThreeDigitsWithinTheirRanges) {
  // The rows sit at the ends of the ranges: roles run to 15, frequencies to 13, progress to 8 and
  // address types to 3. Beyond them a code is empty, while an address type gives "skip".
  const std::tuple<int, const char*, const char*, const char*, const char*> kCases[] = {
      {0, "", "", "", "skip"},
      {1, "001", "001", "001", "postal"},
      {2, "002", "002", "002", "physical"},
      {3, "003", "003", "003", "both"},
      {8, "008", "008", "008", "skip"},
      {9, "009", "009", "", "skip"},
      {13, "013", "013", "", "skip"},
      {14, "014", "", "", "skip"},
      {15, "015", "", "", "skip"},
      {16, "", "", "", "skip"},
  };
  for (const auto& [number, role, frequency, progress, address] : kCases) {
    SCOPED_TRACE(number);
    EXPECT_EQ(ReturnRoleCode(RoleCode{number}), role);
    EXPECT_EQ(ReturnMaintenanceFrequencyCode(MaintenanceFrequencyCode{number}), frequency);
    EXPECT_EQ(ReturnProgressCode(ProgressCode{number}), progress);
    EXPECT_EQ(ReturnAddressTypeString(AddressType{number}), address);
  }
}

}  // namespace
}  // namespace vantorel::test
