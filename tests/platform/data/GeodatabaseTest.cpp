#include <ogrsf_frmts.h>

#include <cstring>
#include <filesystem>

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

}  // namespace
}  // namespace vantorel::test
