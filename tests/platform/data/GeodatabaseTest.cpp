#include <ogrsf_frmts.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/data/FeatureClass.h"
#include "platform/data/storage/GeodatabaseTable.h"
#include "platform/os/Text.h"
#include "support/Expectations.h"
#include "support/StoredData.h"
#include "support/TempFolder.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Values = std::vector<Value>;

template <class Number>
Number NumberAt(const std::string& bytes, size_t offset) {
  Number number;
  std::memcpy(&number, &bytes.at(offset), sizeof number);
  return number;
}

class GeodatabaseEditing : public testing::Test {
 protected:
  GDALDatasetUniquePtr Open(int flags = GDAL_OF_READONLY) const {
    const char* options[] = {"LIST_ALL_TABLES=YES", nullptr};
    return GDALDatasetUniquePtr(
        GDALDataset::Open(geodatabase.c_str(), GDAL_OF_VECTOR | flags, nullptr, options));
  }

  std::vector<std::string> CatalogColumn(const char* table, const char* field) const {
    std::vector<std::string> texts;
    const auto dataset = Open();
    for (const auto& row : *dataset->GetLayerByName(table)) {
      texts.push_back(row->GetFieldAsString(field));
    }
    return texts;
  }

  /// Other readers trust the header's file size and its size of the largest row.
  void ExpectSoundHeader(const std::string& stem) const {
    const std::string table = ReadBytes(geodatabase + "/" + stem + ".gdbtable");
    const std::string offsets = ReadBytes(geodatabase + "/" + stem + ".gdbtablx");
    EXPECT_EQ(NumberAt<std::uint64_t>(table, 24), table.size());
    const size_t step = NumberAt<std::uint32_t>(offsets, 12);
    std::uint32_t largest = 0;
    for (size_t row = 0; row < NumberAt<std::uint32_t>(offsets, 8); ++row) {
      const auto offset = NumberAt<std::uint32_t>(offsets, 16 + row * step);
      if (offset != 0) largest = std::max(largest, NumberAt<std::uint32_t>(table, offset));
    }
    EXPECT_GE(NumberAt<std::uint32_t>(table, 8), largest);
  }

  /// Adds a text field and gives every row a value, of many different lengths.
  static void AddAndFillRemark(FeatureClass& featureClass) {
    const auto cursor = featureClass.Update({featureClass.AddField({.name = "Remark"})});
    while (const Feature* feature = cursor->Next())
      cursor->UpdateFeature(Values{Remark(feature->id)});
    cursor->Close();
  }
  static std::string Remark(FeatureId id) { return std::string(1 + id * 37 % 900, 'r'); }

  TempFolder folder;
  const std::string geodatabase = folder / "Forest.gdb";
  const std::string stands = geodatabase + "/Stands";
  const std::string written = WriteLayer(
      geodatabase + "/Cruise/Stands",
      {"Polygon", {"StandID:String(9)=Stand number"}, {{BoxWkt(0, 0, 9, 9), {"A"}}}, "EPSG:26915"});
};

TEST_F(GeodatabaseEditing, LongerRowsLeaveEveryRowAndTheHeaderRight) {
  NewLayer content{"Point ZM", {"Note:String", "Slope:Real"}};
  for (int i = 0; i < 3000; ++i) {
    content.rows.push_back({"POINT ZM (" + std::to_string(500000 + i) + ".1234 4000000 1.5 2.5)",
                            {std::string(i * 13 % 700, 'n'), std::to_string(i / 7.0)}});
  }
  const std::string path = WriteLayer(geodatabase + "/Plots", content);
  StoredLayer expected = ReadLayer(path);
  const std::string neighbor = ReadBytes(geodatabase + "/a00000009.gdbtable");

  AddAndFillRemark(*OpenFeatureClass(path));

  for (StoredRow& row : expected.rows) row.cells["Remark"] = Remark(row.id);
  EXPECT_TRUE(ReadLayer(path).rows == expected.rows);
  ExpectSoundHeader("a0000000a");
  ExpectSoundHeader("a00000004");
  EXPECT_EQ(ReadBytes(geodatabase + "/a00000009.gdbtable"), neighbor);
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path())), 1);
}

TEST_F(GeodatabaseEditing, GlobalIdsAndFractionsOfASecondSurviveAnUpdate) {
  constexpr double kDays = 45000.123456789;
  {
    const auto dataset = Open(GDAL_OF_UPDATE);
    CPLStringList options;
    options.SetNameValue("COLUMN_TYPES", "GlobalID=esriFieldTypeGlobalID");
    OGRLayer* layer = dataset->CreateLayer("Plots", nullptr, wkbPoint, options.List());
    OGRFieldDefn globalId("GlobalID", OFTString), edited("Edited", OFTReal);
    ASSERT_EQ(layer->CreateField(&globalId) + layer->CreateField(&edited), OGRERR_NONE);
    OGRFeature row(layer->GetLayerDefn());
    row.SetField("Edited", kDays);
    ASSERT_EQ(layer->CreateFeature(&row), OGRERR_NONE);
  }
  // GDAL cannot write such a date itself.
  GeodatabaseTable(geodatabase, "a0000000a")
      .Relabel("Edited", FieldType::kDouble, FieldType::kDate);
  const StoredLayer before = ReadLayer(geodatabase + "/Plots");
  const FeatureClassPtr plots = OpenFeatureClass(geodatabase + "/Plots");

  AddAndFillRemark(*plots);

  EXPECT_EQ(ReadLayer(plots->Path()).Column("GlobalID"), before.Column("GlobalID"));
  EXPECT_EQ(plots->fields()[2].type, FieldType::kGlobalID);
  EXPECT_EQ(plots->fields()[3].type, FieldType::kDate);
  EXPECT_THAT(ReadBytes(geodatabase + "/a0000000a.gdbtable"),
              HasSubstr(std::string(reinterpret_cast<const char*>(&kDays), sizeof kDays)));
}

TEST_F(GeodatabaseEditing, MetadataGoesIntoTheCatalogAndTheClassStaysInItsFeatureDataset) {
  const auto identities = CatalogColumn("GDB_Items", "UUID");
  const auto definitions = CatalogColumn("GDB_Items", "Definition");
  const FeatureClassPtr featureClass = OpenFeatureClass(stands);

  for (const size_t size : {100, 9000, 4000, 20000}) {
    const std::string xml = "<metadata>é" + std::string(size, 'x') + "</metadata>";
    featureClass->WriteMetadata(xml);
    EXPECT_EQ(ReadStoredMetadata(stands), xml);
    EXPECT_EQ(featureClass->ReadMetadata(), xml);
  }

  EXPECT_EQ(CatalogColumn("GDB_Items", "UUID"), identities);
  EXPECT_EQ(CatalogColumn("GDB_Items", "Definition"), definitions);
  EXPECT_THAT(Open()->GetRootGroup()->OpenGroup("Cruise")->GetVectorLayerNames(),
              ElementsAre("Stands"));
  ExpectSoundHeader("a00000004");
}

TEST_F(GeodatabaseEditing, AClassInAFeatureDatasetTakesItsSystem) {
  const Workspace workspace = Workspace::Open(WorkspaceKind::kFileGeodatabase, geodatabase);
  const Fields fields{
      {.name = "Shape", .type = FieldType::kGeometry, .geometry = {GeometryType::kPoint}},
      {.name = "Object_ID", .type = FieldType::kOID},
      OpenFeatureClass(written)->fields()[2]};

  const FeatureClassPtr plots = workspace.CreateFeatureClass({"Plots", fields, "cruise"});

  EXPECT_EQ(plots->spatialReference()->factoryCode(), 26915);
  EXPECT_EQ(plots->fields()[0].name, "Object_ID");
  EXPECT_THAT(ReadLayer(plots->Path()).fields, ElementsAre("StandID:String(9)=Stand number"));
  EXPECT_THAT(Open()->GetRootGroup()->OpenGroup("Cruise")->GetVectorLayerNames(),
              ElementsAre("Stands", "Plots"));
  EXPECT_THAT([&] { workspace.CreateFeatureClass({"More", fields, "Gone"}); }, FailsWith("'Gone'"));
  EXPECT_THAT([&] { workspace.CreateFeatureClass({"my plots", fields}); }, FailsWith("my plots"));
}

TEST_F(GeodatabaseEditing, TheShapeAndTheIdentifierAreReadWithTheAliasesStoredForThem) {
  const Workspace workspace = Workspace::Open(WorkspaceKind::kFileGeodatabase, geodatabase);
  workspace.CreateFeatureClass({"Plots",
                                {{.name = "Shape",
                                  .alias = "Lage – Punkt",
                                  .type = FieldType::kGeometry,
                                  .geometry = {GeometryType::kPoint}},
                                 {.name = "Object_ID", .alias = "Kennung", .type = FieldType::kOID},
                                 OpenFeatureClass(written)->fields()[2]}});

  const auto aliases = [](const FeatureClassPtr& featureClass) {
    std::vector<std::string> found;
    for (const Field& field : featureClass->fields()) found.push_back(field.alias);
    return found;
  };
  EXPECT_THAT(aliases(OpenFeatureClass(geodatabase + "/Plots")),
              ElementsAre("Kennung", "Lage – Punkt", "Stand number"));
  // A class that stores none gives each field its name.
  EXPECT_THAT(aliases(OpenFeatureClass(stands)), ElementsAre("OBJECTID", "SHAPE", "Stand number"));

  // Other software spells a letter beyond the first 65,536 as two UTF-16 units.
  const std::string table =
      geodatabase + "/" + GeodatabaseTable::StemOf(geodatabase, "Plots") + ".gdbtable";
  using namespace std::string_literals;
  WriteBytes(table, ReplaceAll(ReadBytes(table), "\7K\0e\0n\0n\0u\0n\0g\0"s,
                               "\7K\0e\0n\0n\0\x3C\xD8\x32\xDFg\0"s));
  EXPECT_EQ(OpenFeatureClass(geodatabase + "/Plots")->fields()[0].alias, "Kenn🌲g");
}

TEST_F(GeodatabaseEditing, ColleaguesCanStillWriteEveryFile) {
  namespace fs = std::filesystem;
  constexpr fs::perms kShared{0660};
  for (const auto& file : fs::directory_iterator(geodatabase)) fs::permissions(file, kShared);

  const FeatureClassPtr featureClass = OpenFeatureClass(stands);
  AddAndFillRemark(*featureClass);
  featureClass->workspace().CreateFeatureClass({"Copy", featureClass->fields()});

  for (const auto& file : fs::directory_iterator(geodatabase)) {
    EXPECT_EQ(file.status().permissions(), kShared) << file;
  }
}

TEST_F(GeodatabaseEditing, ADateBefore1970IsReadToTheSecond) {
  for (const std::string date :
       {"1950-04-01 00:00:00", "1899-12-31 23:59:59", "1970-01-01 00:00:00"}) {
    const std::string path = WriteLayer(geodatabase + "/Planted" + date.substr(0, 4),
                                        {"Point", {"Day:DateTime"}, {{PointWkt(1, 2), {date}}}});
    const Value read = OpenFeatureClass(path)->Search()->Next()->values[2];
    EXPECT_EQ(FormatDateTime(std::get<DateTime>(read), "yyyy-mm-dd Hh:Nn:Ss"), date);
  }
}

/// An entry of a table's list of indexes, "a00000004.gdbindexes": a length in UTF-16 units and the
/// name, 2 bytes, the kind (2 on attributes, 4 spatial, 16 on the identifier), 2 + 4 bytes, a
/// length and the expression, 2 bytes. The names here are plain ASCII.
struct ListedIndex {
  std::string name;
  std::uint32_t kind = 0;
  std::string expression;
};

constexpr std::uint32_t kAttributeIndex = 2, kSpatialIndex = 4;

std::string AsciiAt(const std::string& bytes, size_t& at) {
  const auto units = NumberAt<std::uint32_t>(bytes, at);
  std::string text;
  for (size_t i = 0; i < units; ++i) text += bytes.at(at + 4 + 2 * i);
  at += 4 + 2 * units;
  return text;
}

std::string AsciiSpelled(const std::string& text) {
  std::string bytes(4, '\0');
  bytes[0] = static_cast<char>(text.size());
  for (char c : text) bytes += {c, '\0'};
  return bytes;
}

std::vector<ListedIndex> ListedIndexes(const std::string& list) {
  const std::string bytes = ReadBytes(list);
  std::vector<ListedIndex> indexes(NumberAt<std::uint32_t>(bytes, 0));
  size_t at = 4;
  for (ListedIndex& index : indexes) {
    index.name = AsciiAt(bytes, at);
    index.kind = NumberAt<std::uint32_t>(bytes, at + 2);
    at += 12;
    index.expression = AsciiAt(bytes, at);
    at += 2;
  }
  EXPECT_EQ(at, bytes.size()) << list;
  return indexes;
}

/// Adds an attribute index to a table's list, which it creates if need be.
void ListIndex(const std::string& list, const std::string& name, const std::string& field) {
  std::string bytes = std::filesystem::exists(list) ? ReadBytes(list) : std::string(4, '\0');
  ++bytes[0];
  bytes += AsciiSpelled(name) + std::string{0, 0, kAttributeIndex, 0, 0, 0, 0, 0, 1, 0, 0, 0} +
           AsciiSpelled(field) + std::string(2, '\0');
  WriteBytes(list, bytes);
}

/// The indexes that a geodatabase lists, as "a00000004.ItemsByName", with the file of each.
std::map<std::string, std::string> ListedIndexFiles(const std::string& geodatabase) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(geodatabase)) {
    if (entry.path().extension() != ".gdbindexes") continue;
    const std::string stem = entry.path().stem();
    for (const ListedIndex& index : ListedIndexes(entry.path())) {
      if (index.kind == kAttributeIndex) {
        files[stem + "." + index.name] = stem + "." + index.name + ".atx";
      } else if (index.kind == kSpatialIndex) {
        files[stem + "." + index.name] = stem + ".spx";
      }
    }
  }
  return files;
}

GDALDatasetUniquePtr OpenCatalog(const std::string& geodatabase) {
  const char* options[] = {"LIST_ALL_TABLES=YES", nullptr};
  return GDALDatasetUniquePtr(
      GDALDataset::Open(geodatabase.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, options));
}

std::vector<std::string> ListedButGone(const std::string& geodatabase) {
  std::vector<std::string> gone;
  for (const auto& [index, file] : ListedIndexFiles(geodatabase)) {
    if (!std::filesystem::exists(geodatabase + "/" + file)) gone.push_back(index);
  }
  return gone;
}

/// GDAL looks a name up in the index, and so misses an item that it lacks.
void ExpectEveryItemFoundByItsName(const std::string& geodatabase) {
  const auto dataset = OpenCatalog(geodatabase);
  OGRLayer& items = *dataset->GetLayerByName("GDB_Items");
  std::vector<std::pair<GIntBig, std::string>> names;
  for (const auto& row : items)
    names.emplace_back(row->GetFID(), row->GetFieldAsString("PhysicalName"));
  EXPECT_GE(names.size(), 4u);
  for (const auto& [id, name] : names) {
    if (name.empty()) continue;
    items.SetAttributeFilter(("PhysicalName = '" + name + "'").c_str());
    std::vector<GIntBig> found;
    for (const auto& row : items) found.push_back(row->GetFID());
    EXPECT_THAT(found, ElementsAre(id)) << name;
  }
}

/// Every row of the catalog's tables and of the classes reads.
void ExpectCatalogRead(const std::string& geodatabase) {
  CPLErrorReset();
  const auto dataset = OpenCatalog(geodatabase);
  for (int i = 0; i < dataset->GetLayerCount(); ++i) {
    OGRLayer& layer = *dataset->GetLayer(i);
    GIntBig count = 0;
    for (const auto& row : layer) count += row != nullptr;
    EXPECT_EQ(count, layer.GetFeatureCount()) << layer.GetName();
  }
  EXPECT_EQ(CPLGetLastErrorType(), CE_None) << CPLGetLastErrorMsg();
}

class CatalogIndexes : public GeodatabaseEditing {
 protected:
  /// GDAL builds the catalog's index on names. It cannot build those on GUIDs, and throws one
  /// away unread as soon as it adds a row: a copy of the index on names, listed as one on the
  /// items' types, stands in for it, and so for the relationships' types.
  CatalogIndexes() {
    // A class deleted earlier has left gaps in the catalog, which an edit closes.
    WriteLayer(geodatabase + "/Gone", {"Point", {}});
    // GDAL writes no spatial index for fewer than two rows.
    WriteLayer(geodatabase + "/Points",
               {"Point", {"Name:String(8)"}, {{PointWkt(1, 2), {"P1"}}, {PointWkt(3, 4), {"P2"}}}});
    {
      const auto dataset = Open(GDAL_OF_UPDATE);
      for (int i = 0; i < dataset->GetLayerCount(); ++i) {
        if (dataset->GetLayer(i)->GetName() == std::string("Gone")) dataset->DeleteLayer(i);
      }
      dataset->ExecuteSQL("CREATE INDEX ItemsByName ON GDB_Items(PhysicalName)", nullptr, nullptr);
    }
    byName = ReadBytes(geodatabase + "/a00000004.ItemsByName.atx");
    for (const std::string stem : {"a00000004", "a00000006"}) {
      ListIndex(geodatabase + "/" + stem + ".gdbindexes", "ByType", "Type");
      WriteBytes(geodatabase + "/" + stem + ".ByType.atx", byName);
    }
  }

  std::string byName;
};

/// A layout into a new class, at the top or in a feature dataset; adding rows to a class; writing
/// its metadata; adding a field and filling it; deleting a class.
struct CatalogChange {
  std::string name;
  std::function<void(const Workspace&)> make;
  /// The items keep their rows, and so every index on them still holds.
  bool keepsItems;
};

void AddPlots(FeatureClass& plots, const std::vector<Point>& points = {{10, 5}, {20, 5}}) {
  const auto cursor = plots.Insert({});
  for (const Point& point : points) cursor->InsertFeature(point, {});
  cursor->Close();
}

Fields PlotFields(const char* shapeAlias) {
  return {{.name = "OBJECTID", .type = FieldType::kOID},
          {.name = "Shape",
           .alias = shapeAlias,
           .type = FieldType::kGeometry,
           .geometry = {GeometryType::kPoint, SpatialReference::FromCode(26915)}}};
}

TEST_F(CatalogIndexes, EveryListedIndexIsThereAndFindsEveryItem) {
  const std::vector<CatalogChange> changes{
      {"layout",
       [](const Workspace& workspace) {
         AddPlots(*workspace.CreateFeatureClass({"Plots", PlotFields("Plot centre")}));
       },
       false},
      {"layout in a feature dataset",
       [](const Workspace& workspace) {
         AddPlots(*workspace.CreateFeatureClass({"Plots", PlotFields(""), "Cruise"}));
       },
       false},
      {"rows", [](const Workspace& workspace) { AddPlots(*workspace.OpenFeatureClass("Points")); },
       true},
      {"metadata",
       [](const Workspace& workspace) {
         workspace.OpenFeatureClass("Stands")->WriteMetadata("<metadata>Cruise 2024</metadata>");
       },
       true},
      {"a filled field",
       [](const Workspace& workspace) { AddAndFillRemark(*workspace.OpenFeatureClass("Stands")); },
       true},
      {"deletion", [](const Workspace& workspace) { workspace.DeleteFeatureClass("Points"); },
       false},
  };
  for (const CatalogChange& change : changes) {
    SCOPED_TRACE(change.name);
    const std::string copy = folder / ("Forest, " + change.name + ".gdb");
    std::filesystem::copy(geodatabase, copy);
    const auto listedBefore = ListedIndexFiles(copy);

    change.make(Workspace::Open(WorkspaceKind::kFileGeodatabase, copy));

    auto listed = ListedIndexFiles(copy);
    EXPECT_THAT(ListedButGone(copy), IsEmpty());
    EXPECT_TRUE(listed.contains("a00000004.ItemsByName"));
    for (const char* standIn : {"a00000004.ByType", "a00000006.ByType"}) {
      EXPECT_EQ(listed.contains(standIn), change.keepsItems) << standIn;
      if (std::filesystem::exists(copy + "/" + standIn + ".atx")) {
        EXPECT_EQ(ReadBytes(copy + "/" + standIn + ".atx"), byName);
      }
      listed.emplace(standIn, "");
    }
    // Nothing else leaves the lists, but with the class that is deleted.
    for (const auto& [index, file] : listedBefore) {
      const std::string table = copy + "/" + index.substr(0, index.find('.')) + ".gdbtable";
      EXPECT_TRUE(listed.contains(index) || !std::filesystem::exists(table)) << index;
    }
    ExpectEveryItemFoundByItsName(copy);
    ExpectCatalogRead(copy);
  }
}

/// GDAL writes no spatial index while the points lie in one place, and lists it all the same: it
/// writes the file once they differ.
TEST_F(GeodatabaseEditing, ASpatialIndexListedBeforeThePointsDifferFindsThemAfterwards) {
  std::vector<Point> distinct;
  for (int i = 0; i < 185; ++i) distinct.push_back({100.0 + 10 * (i % 20), 200.0 + 10 * (i / 20)});
  const Workspace workspace = Workspace::Open(WorkspaceKind::kFileGeodatabase, geodatabase);
  const FeatureClassPtr plots = workspace.CreateFeatureClass({"Plots", PlotFields("")});
  const std::string stem = GeodatabaseTable::StemOf(geodatabase, "Plots");

  const std::vector<std::pair<std::string, std::vector<Point>>> steps{
      {"one plot", {{10, 5}}}, {"the same place", {{10, 5}}}, {"distinct plots", distinct}};
  std::vector<Point> stored;
  for (const auto& [name, points] : steps) {
    SCOPED_TRACE(name);
    AddPlots(*plots, points);
    stored.insert(stored.end(), points.begin(), points.end());

    std::vector<std::uint32_t> kinds;
    for (const ListedIndex& index : ListedIndexes(geodatabase + "/" + stem + ".gdbindexes")) {
      kinds.push_back(index.kind);
    }
    EXPECT_EQ(std::ranges::count(kinds, kSpatialIndex), 1);
    const auto dataset = Open();
    GIntBig count = 0;
    for (const auto& row : *dataset->GetLayerByName("Plots")) count += row != nullptr;
    EXPECT_EQ(count, static_cast<GIntBig>(stored.size()));
  }

  ASSERT_TRUE(std::filesystem::exists(geodatabase + "/" + stem + ".spx"));
  const auto dataset = Open();
  OGRLayer& layer = *dataset->GetLayerByName("Plots");
  EXPECT_TRUE(layer.TestCapability(OLCFastSpatialFilter));
  for (size_t i = 0; i < stored.size(); ++i) {
    const double x = stored[i].x, y = stored[i].y;
    layer.SetSpatialFilterRect(x - 1, y - 1, x + 1, y + 1);
    std::vector<GIntBig> found;
    for (const auto& row : layer) found.push_back(row->GetFID());
    EXPECT_THAT(found, testing::Contains(static_cast<GIntBig>(i + 1))) << x << " " << y;
    EXPECT_EQ(found.size(), i < 2 ? 2u : 1u) << x << " " << y;
  }
}

TEST_F(CatalogIndexes, AnIndexOnUpdatedValuesFindsTheNewOnes) {
  const FeatureClassPtr featureClass = OpenFeatureClass(geodatabase + "/Points");
  const int remark = featureClass->AddField({.name = "Remark", .length = 20});
  Open(GDAL_OF_UPDATE)->ExecuteSQL("CREATE INDEX ByRemark ON Points(Remark)", nullptr, nullptr);

  const auto cursor = featureClass->Update({remark});
  while (const Feature* feature = cursor->Next()) {
    cursor->UpdateFeature(Values{"plot " + std::to_string(feature->id)});
  }
  cursor->Close();

  EXPECT_THAT(ListedButGone(geodatabase), IsEmpty());
  EXPECT_TRUE(ListedIndexFiles(geodatabase).contains("a0000000b.ByRemark"));
  const auto dataset = Open();
  OGRLayer& points = *dataset->GetLayerByName("Points");
  for (const GIntBig id : {1, 2}) {
    points.SetAttributeFilter(("Remark = 'plot " + std::to_string(id) + "'").c_str());
    std::vector<GIntBig> found;
    for (const auto& row : points) found.push_back(row->GetFID());
    EXPECT_THAT(found, ElementsAre(id));
  }
  ExpectEveryItemFoundByItsName(geodatabase);
  ExpectCatalogRead(geodatabase);
}

}  // namespace
}  // namespace vantorel::test
