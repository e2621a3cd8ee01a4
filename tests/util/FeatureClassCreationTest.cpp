/*
 * Checks the making of feature classes in shapefile folders and file geodatabases, from the
 * request down to what is stored. A test adjusts `content`, wraps it with Request and passes it to
 * CreateGeneralFeatureClass; a few call the functions for one kind of workspace directly.
 * Questions and dialogs are queued on `user` before the call that brings them up. Results are read
 * back from disk, and snapshots taken before and after show that a refused overwrite changed
 * nothing.
 */
#include "util/FeatureClassCreation.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <map>
#include <pugixml.hpp>

#include "support/MapFixture.h"
#include "support/Ui.h"
#include "util/NameRules.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The value 7 in "Old" marks the class as the earlier one, so a test can tell whether it survived.
const NewLayer kOldPlots{"Point", {"Old:Integer"}, {{PointWkt(1, 2), {"7"}}}};

class FeatureClassCreationTest : public MapFixture {
 protected:
  // The kind is worked out from the path here, so a test that wants another kind, or a path
  // spelled otherwise, changes the request afterwards.
  FeatureClassRequest Request(const std::string& workspacePath, const std::string& name) const {
    return {workspacePath, name, WorkspaceKindOfPath(workspacePath), "", "New Plots:", content};
  }

  // `shownName` is the name as the question spells it, with an extension ("Plots.shp") or its
  // feature dataset ("Cruise2019:Plots") where there is one.
  void ExpectOverwriteQuestion(const std::string& shownName, MsgBoxResult answer) {
    user.ExpectMessage(
        "Feature Class Already Exists:",
        "The Feature Class '" + shownName + "' already exists!  Do you wish to overwrite it?",
        answer);
  }

  User user;
  const std::string geodatabase = folder / "Inventory.gdb";
  // No geometry type is given, and the class then holds points.
  FeatureClassContent content{.spatialReference = SpatialReference::FromCode(26916),
                              .fields = {{.name = "PlotID", .length = 50}}};
};

TEST_F(FeatureClassCreationTest, AShapefileGetsItsExtensionAndAFreeUniqueIdField) {
  content.addUniqueId = true;
  // Takes the name that the added identifier would have had.
  content.fields.push_back({.name = "Unique_ID", .length = 5});
  const auto created = CreateGeneralFeatureClass(Request(folder.path(), "my.plots"));

  ASSERT_TRUE(created.featureClass);
  // What follows the dot is taken for an extension and replaced, so "my.plots" becomes "my.shp"
  // and not "my.plots.shp".
  EXPECT_EQ(created.name, "my.shp");
  EXPECT_EQ(created.workspacePath, folder / "");
  EXPECT_EQ(created.featureClass->spatialReference()->factoryCode(), 26916);
  // The identifier moves on to the next free name and goes first; the caller's own field keeps its
  // name, type and length.
  EXPECT_THAT(ReadLayer(folder / "my.shp").fields,
              ElementsAre("Unique_ID2:Integer(8)", "PlotID:String(50)", "Unique_ID:String(5)"));
}

TEST_F(FeatureClassCreationTest, AGeodatabaseClassNumbersItsIdentifierPastTheCallersFields) {
  // Writing a first layer brings the geodatabase into being.
  WriteLayer(geodatabase + "/Stands", {"Polygon"});
  // Names are compared without regard to case: OBJECT_ID blocks Object_ID and the second field
  // blocks Object_ID2, which leaves Object_ID3.
  content.fields = {{.name = "OBJECT_ID"}, {.name = "Object_ID2"}};
  FeatureClassRequest request = Request(geodatabase, "Plots");
  // Surplus slashes must not keep the geodatabase from being opened.
  request.workspacePath += "//";
  const auto created = CreateGeneralFeatureClass(request);

  ASSERT_TRUE(created.featureClass);
  EXPECT_EQ(created.name, "Plots");
  EXPECT_EQ(created.featureClass->shapeType(), GeometryType::kPoint);
  EXPECT_EQ(created.featureClass->spatialReference()->factoryCode(), 26916);
  EXPECT_THAT(FieldNames(created.featureClass->fields()),
              ElementsAre("Object_ID3", "Shape", "OBJECT_ID", "Object_ID2"));
}

/// The aliases that a class's table file and its definition in the items table give its fields,
/// read without GDAL's help where GDAL would not show them.
struct StoredAliases {
  // Both are keyed by field name. A field without an alias is missing from `inDefinition` but has
  // an empty text in `inTable`.
  std::map<std::string, std::string> inTable, inDefinition;
};

// The row number of the class in the catalog, in hexadecimal, names its table file: row 10 is
// a0000000a.gdbtable. That file is searched as raw bytes, while the definition is read as XML.
StoredAliases ReadAliases(const std::string& geodatabase, const std::string& name,
                          const std::vector<std::string>& fields) {
  // GDAL hides the system tables unless asked for them, and both lookups below need them.
  const char* everyTable[] = {"LIST_ALL_TABLES=YES", nullptr};
  const GDALDatasetUniquePtr dataset(
      GDALDataset::Open(geodatabase.c_str(), GDAL_OF_VECTOR, nullptr, everyTable));
  StoredAliases aliases;
  for (const auto& row : *dataset->GetLayerByName("GDB_SystemCatalog")) {
    if (row->GetFieldAsString("Name") != name) continue;
    // A description of a field begins with its name, then its alias: each a count of UTF-16
    // units, and the units.
    const std::string table =
        ReadBytes(geodatabase + CPLSPrintf("/a%08x.gdbtable", static_cast<int>(row->GetFID())));
    // Builds the stored form of a name: "Shape" becomes the byte 5, then each letter followed by a
    // zero byte. This holds for ASCII names short enough for their length to fit in one byte.
    const auto spelled = [](const std::string& text) {
      std::string bytes(1, static_cast<char>(text.size()));
      for (char c : text) bytes += {c, '\0'};
      return bytes;
    };
    for (const std::string& field : fields) {
      const size_t at = table.find(spelled(field));
      // A field that is not found is left out of the map, so the comparison in the test fails on
      // the missing key.
      if (at == std::string::npos) continue;
      const size_t alias = at + spelled(field).size();
      std::string text;
      // The low byte of each unit is enough for ASCII. The count is at `alias`, so the letters are
      // at alias + 1, alias + 3 and so on.
      for (int unit = 0; unit < table[alias]; ++unit) text += table[alias + 1 + 2 * unit];
      aliases.inTable[field] = text;
    }
  }
  for (const auto& row : *dataset->GetLayerByName("GDB_Items")) {
    if (row->GetFieldAsString("Name") != name) continue;
    pugi::xml_document definition;
    definition.load_string(row->GetFieldAsString("Definition"));
    for (const auto& found : definition.select_nodes("//GPFieldInfoEx[AliasName]")) {
      aliases.inDefinition[found.node().child_value("Name")] =
          found.node().child_value("AliasName");
    }
  }
  return aliases;
}

TEST_F(FeatureClassCreationTest, AGeodatabaseClassStoresTheAliasesOfItsShapeAndIdentifier) {
  // Creates the feature dataset that the second request needs.
  WriteLayer(geodatabase + "/Cruise/Stands", {"Polygon", {}, {}, "EPSG:26916"});
  content.fields.push_back({.name = "Species", .alias = "tree species", .length = 20});
  FeatureClassRequest inDataset = Request(geodatabase, "Inner");
  inDataset.featureDataset = "Cruise";
  for (const FeatureClassRequest& request : {Request(geodatabase, "Plots"), inDataset}) {
    SCOPED_TRACE(request.name);
    const FeatureClassPtr created = CreateGeneralFeatureClass(request).featureClass;
    ASSERT_TRUE(created);
    const std::map<std::string, std::string> expected = {
        {"Shape", "geometry"}, {"Object_ID", "object identifier"}, {"Species", "tree species"}};
    const StoredAliases stored =
        ReadAliases(geodatabase, request.name, {"Shape", "Object_ID", "PlotID", "Species"});
    EXPECT_EQ(stored.inDefinition, expected);
    auto inTable = expected;
    // PlotID was given no alias: the definition leaves the element out, whereas the table records
    // a length of zero.
    inTable["PlotID"] = "";
    EXPECT_EQ(stored.inTable, inTable);

    // The class must also take a row and give it back. Field 2 is PlotID, after the identifier and
    // the shape, and the cursor is closed before the layer is read from disk.
    const auto cursor = created->Insert({2});
    cursor->InsertFeature({500010, 4000020}, std::vector<Value>{"P-1"});
    cursor->Close();
    EXPECT_THAT(ReadLayer(geodatabase + "/" + request.name).Column("PlotID"), ElementsAre("P-1"));
  }
}

TEST_F(FeatureClassCreationTest, WithoutANameTheUserChoosesEvenAFeatureDataset) {
  // The dataset is in zone 17 while `content` asks for zone 16; a class inside a dataset takes the
  // system of the dataset, as the last check shows.
  WriteLayer(geodatabase + "/Cruise/Stands", {"Polygon", {}, {}, "EPSG:26917"});
  user.ExpectCatalogSave(geodatabase + "/Cruise/Plots", [](const Ui& dialog) {
    EXPECT_EQ(dialog.Title(), "New Plots:");
    EXPECT_EQ(dialog.Text("cmdSave"), "Enter");
  });
  // The empty name is what brings up the dialog, and the place chosen there overrides the folder
  // in the request.
  const auto created = CreateGeneralFeatureClass(Request(folder.path(), ""));

  ASSERT_TRUE(created.featureClass);
  EXPECT_THAT(created.featureClass->workspace().Datasets(),
              testing::Contains(testing::FieldsAre(DatasetType::kFeatureClass, "Plots", "Cruise")));
  EXPECT_EQ(created.featureClass->spatialReference()->factoryCode(), 26917);
}

TEST_F(FeatureClassCreationTest, YesReplacesThatClassAndNothingElse) {
  const std::string place = folder / "out.shp";  // A folder, for all its name.
  std::filesystem::create_directory(place);
  // "Plots" matches the requested "plots" in spite of its capital. "plots.old" only begins alike
  // and is a class of its own, and plots.way below has the same stem but is no part of a
  // shapefile, so both must outlive the overwrite.
  for (const char* name : {"/Plots.shp", "/plots.old.shp"}) WriteLayer(place + name, kOldPlots);
  WriteBytes(place + "/plots.way", "waypoints");
  ExpectOverwriteQuestion("Plots.shp", MsgBoxResult::kYes);

  ASSERT_TRUE(CreateGeneralFeatureClass(Request(place, "plots")).featureClass);
  EXPECT_THAT(ReadLayer(place + "/plots.shp").fields, ElementsAre("PlotID:String(50)"));
  EXPECT_THAT(ReadLayer(place + "/plots.old.shp").Column("Old"), ElementsAre("7"));
  EXPECT_EQ(ReadBytes(place + "/plots.way"), "waypoints");
}

TEST_F(FeatureClassCreationTest, NoKeepsTheClassThatWasNamedAndAsksForAnotherPlace) {
  WriteLayer(geodatabase + "/Cruise2019/Plots", kOldPlots);
  WriteLayer(geodatabase + "/Cruise2026/Stands", {"Polygon"});
  const auto before = Snapshot(geodatabase);
  FeatureClassRequest request = Request(geodatabase, "Plots");
  request.featureDataset = "Cruise2026";
  // A name can be used once in a whole geodatabase, so the class in Cruise2019 stands in the way
  // although Cruise2026 was asked for.
  ExpectOverwriteQuestion("Cruise2019:Plots", MsgBoxResult::kNo);
  // The chosen place is an ordinary folder, so the class becomes a shapefile although the request
  // was for a geodatabase.
  user.ExpectCatalogSave(folder / "Fresh");

  const auto created = CreateGeneralFeatureClass(request);
  // On this path the result carries an empty name even though the class was made.
  EXPECT_EQ(created.name, "");
  EXPECT_THAT(ReadLayer(folder / "Fresh.shp").fields, ElementsAre("PlotID:String(50)"));
  EXPECT_TRUE(Snapshot(geodatabase) == before);
}

TEST_F(FeatureClassCreationTest, AnOverwriteThatCannotGoThroughDeletesNothing) {
  AddLayer("Inventory.gdb/Shown", kOldPlots);
  WriteLayer(geodatabase + "/Plots", kOldPlots);
  WriteLayer(geodatabase + "/Tally", {"None", {"Note:String"}, {}, ""});
  const auto before = Snapshot(geodatabase);

  // "Shown" is a layer on the map and "Tally" a table without shapes. The user agrees to both
  // overwrites, and still neither may be removed.
  for (const char* name : {"Shown", "Tally"}) {
    ExpectOverwriteQuestion(name, MsgBoxResult::kYes);
    EXPECT_FALSE(CreateGeneralFeatureClass(Request(geodatabase, name)).featureClass);
    EXPECT_THAT(TakeErrorLog(), HasSubstr("CreateGeneralFeatureClass MyGeneralOperations"));
  }
  FeatureClassRequest request = Request(geodatabase, "Plots");
  // No question is queued although Plots exists: the missing dataset has to be noticed before the
  // user is asked anything.
  request.featureDataset = "Nowhere";
  EXPECT_FALSE(CreateGeneralFeatureClass(request).featureClass);
  EXPECT_THAT(TakeErrorLog(), HasSubstr("Nowhere"));
  EXPECT_TRUE(Snapshot(geodatabase) == before);
}

TEST_F(FeatureClassCreationTest, ARefusalOrACancelCreatesNothing) {
  FeatureClassRequest request = Request(folder.path(), "plots");
  // The kind decides, not the path: the folder is good, but 0 is no kind that can be made.
  request.kind = OutputWorkspaceKind{0};
  user.ExpectMessage("Invalid Output Type:", testing::EndsWith("classes.  Bailing out..."));
  EXPECT_FALSE(CreateGeneralFeatureClass(request).featureClass);

  // An empty workspace brings up the dialog even when a name is given, and no path from it means
  // that the user cancelled.
  user.ExpectCatalogSave(std::nullopt);
  EXPECT_FALSE(CreateGeneralFeatureClass(Request("", "plots")).featureClass);

  user.ExpectMessage(
      "Failed to Create Feature Class:",
      "Unable to create Feature Class:\r\n" + folder / "gone/ is not a valid workspace...");
  // A missing folder is reported and not created, as the empty folder below confirms.
  EXPECT_FALSE(CreateShapefileFeatureClass(folder / "gone/plots.shp", "plots", content));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(FeatureClassCreationTest, TheFeatureTypeSettlesTheShapeOrForbidsTheClass) {
  WriteLayer(geodatabase + "/Stands", {"Polygon"});
  const auto workspace = Workspace::Open(WorkspaceKind::kFileGeodatabase, geodatabase);
  // An empty name is refused here, since this function does not turn to the user for one.
  EXPECT_FALSE(CreateGDBFeatureClass(workspace, "", content));
  EXPECT_FALSE(CreateGDBFeatureClass(workspace, "Labels", content, {FeatureType::kAnnotation}));

  // A line is a single segment, so the class is given the polyline type instead.
  content.geometryType = GeometryType::kLine;
  const FeatureClassPtr roads = CreateGDBFeatureClass(workspace, "Roads", content);
  ASSERT_TRUE(roads);
  EXPECT_EQ(roads->shapeType(), GeometryType::kPolyline);
}

TEST_F(FeatureClassCreationTest, TheIndexGridFollowsTheDensityWithinTheExtent) {
  content.expectedCount = 20;
  // Without an extent there is no density to work from, and the size falls back to 100.
  EXPECT_EQ(content.GridSize(), 100);
  content.extent = {0, 0, 1000, 400};
  // Over 400000 square units, 2000 features give cells of 200, ten to the extent. Twenty features
  // would call for larger ones, but the size stops at the shorter side, 400. A count of zero or
  // less falls back to 100.
  for (const auto& [count, size] : {std::pair{20, 400}, {2000, 200}, {0, 100}, {-9999, 100}}) {
    content.expectedCount = count;
    EXPECT_DOUBLE_EQ(content.GridSize(), size);
  }
}

}  // namespace
}  // namespace vantorel::test
