// What holds for shapefiles and file geodatabases alike.

#include "platform/data/FeatureClass.h"

#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "support/Expectations.h"
#include "support/StoredData.h"
#include "support/TempFolder.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using Values = std::vector<Value>;

class EitherFormat : public testing::TestWithParam<std::string> {
 protected:
  bool IsShapefile() const { return path.ends_with(".shp"); }

  /// Three plots with a text, a whole number and a real one.
  FeatureClassPtr WritePlots() {
    return OpenFeatureClass(WriteLayer(path, {"Point",
                                              {"Name:String(8)", "Trees:Int16", "Area:Real(12.6)"},
                                              {{PointWkt(500010, 4000020), {"Forêt", "7", "1.5"}},
                                               {"", {{}, {}, {}}},
                                               {PointWkt(500030, 4000040), {"C", "-9", "0.25"}}}}));
  }

  TempFolder folder;
  const std::string path = folder / GetParam();
};

INSTANTIATE_TEST_SUITE_P(, EitherFormat, testing::Values("Plots.shp", "Forest.gdb/Plots"),
                         [](const auto& test) { return test.index ? "Geodatabase" : "Shapefile"; });

TEST_P(EitherFormat, ReadsFieldsValuesAndShapes) {
  const FeatureClassPtr plots = WritePlots();
  EXPECT_EQ(plots->browseName(), "Plots");
  EXPECT_EQ(plots->FeatureCount(), 3);
  EXPECT_EQ(plots->spatialReference()->factoryCode(), 26916);
  EXPECT_EQ(plots->Extent().xMax, 500030);
  EXPECT_EQ(plots->FindField("NAME"), 2);
  EXPECT_EQ(plots->fields()[2].length, 8);
  EXPECT_EQ(OpenFeatureClass(path), plots);

  const auto cursor = plots->Search();
  const Feature first = *cursor->Next();
  EXPECT_THAT(first.values,
              ElementsAre(Value(first.id), Value(), Value("Forêt"), Value(7), Value(1.5)));
  EXPECT_EQ(AsPoint(first.shape).xy(), (XY{500010, 4000020}));
  const Feature second = *cursor->Next();
  EXPECT_TRUE(AsPoint(second.shape).IsEmpty());
  EXPECT_TRUE(IsNull(second.values[2]) && IsNull(second.values[3]));

  const auto chosen = plots->Search({.ids = {{first.id + 2, first.id}}, .fields = {{3}}});
  EXPECT_EQ(chosen->Next()->values[3], Value(7));
  EXPECT_EQ(chosen->Next()->values[3], Value(-9));
  EXPECT_EQ(chosen->Next(), nullptr);
}

TEST_P(EitherFormat, CreatesAClassWithEveryFieldTypeAndZAndM) {
  const Workspace workspace = WritePlots()->workspace();
  const Field shape{
      .name = "Shape",
      .type = FieldType::kGeometry,
      .geometry = {GeometryType::kPoint, SpatialReference::FromCode(4267), true, true}};
  Fields fields{shape};
  for (int type = 0; type <= 5; ++type) {
    fields.push_back({.name = "F" + std::to_string(type), .type = FieldType{type}});
  }
  const FeatureClassPtr created = workspace.CreateFeatureClass({"New", fields});
  const Values values{12, 123456, 0.1, 4705104.7822, "森 O'Né", DateTime{2013, 4, 5}};
  const auto cursor = created->Insert({2, 3, 4, 5, 6, 7});
  cursor->InsertFeature({.x = -80.5, .y = 35.25, .z = 3, .m = 4}, values);
  cursor->Close();

  for (int type = 0; type <= 5; ++type)
    EXPECT_EQ(created->fields()[2 + type].type, FieldType{type});
  EXPECT_EQ(created->spatialReference()->factoryCode(), 4267);
  const Values read = created->Search()->Next()->values;
  EXPECT_EQ(Values(read.begin() + 2, read.end()), values);
  const StoredRow stored = ReadLayer(created->Path()).rows.at(0);
  EXPECT_EQ(stored.wkt, "POINT ZM (-80.5 35.25 3 4)");
  EXPECT_EQ(stored.cells.at("F4"), "森 O'Né");
  EXPECT_THAT(*stored.cells.at("F5"), testing::StartsWith("2013/04/05"));
}

TEST_P(EitherFormat, NeverReplacesAClassAndDeletesOnlyWhatNobodyHolds) {
  FeatureClassPtr plots = WritePlots();
  const Workspace workspace = plots->workspace();
  const Fields fields = plots->fields();
  const auto before = Snapshot(folder.path());
  for (const char* name : {"PLOTS", "../Outside", ""}) {
    EXPECT_THAT([&] { workspace.CreateFeatureClass({name, fields}); }, FailsWith(workspace.path()));
  }
  EXPECT_THAT([&] { workspace.DeleteFeatureClass("Plots"); }, FailsWith("in use"));
  EXPECT_EQ(Snapshot(folder.path()), before);

  const std::string other = workspace.CreateFeatureClass({"Other", fields})->Path();
  plots.reset();
  workspace.DeleteFeatureClass("plots");
  EXPECT_FALSE(workspace.Contains(DatasetType::kFeatureClass, "Plots"));
  EXPECT_EQ(ReadLayer(other).fields.size(), 3u);
  EXPECT_EQ(workspace.CreateFeatureClass({"Plots", fields})->FeatureCount(), 0);
}

TEST_P(EitherFormat, AppendedFeaturesAppearAllAtOnce) {
  const FeatureClassPtr plots = WritePlots();
  const StoredLayer before = ReadLayer(path);
  const int revision = plots->revision();

  const auto cursor = plots->Insert({3, 2});
  cursor->InsertFeature({500050, 4000060}, Values{"12", 34});
  cursor->Flush();
  EXPECT_EQ(ReadLayer(path).rows, before.rows);
  cursor->Close();

  StoredLayer after = ReadLayer(path);
  ASSERT_EQ(after.rows.size(), 4u);
  EXPECT_EQ(after.rows.back().position, (XY{500050, 4000060}));
  EXPECT_EQ(after.rows.back().cells,
            (std::map<std::string, Cell>{{"Name", "34"}, {"Trees", "12"}, {"Area", {}}}));
  after.rows.pop_back();
  EXPECT_EQ(after.rows, before.rows);
  EXPECT_EQ(plots->FeatureCount(), 4);
  EXPECT_GT(plots->revision(), revision);
}

TEST_P(EitherFormat, ADroppedCursorKeepsItsWorkOnlyWhenFlushed) {
  const FeatureClassPtr plots = WritePlots();
  for (const bool flush : {false, true}) {
    auto cursor = plots->Insert({3});
    cursor->InsertFeature({500050, 4000060}, Values{1});
    if (flush) cursor->Flush();
    EXPECT_THAT([&] { cursor->InsertFeature({1, 2}, Values{"oak"}); }, FailsWith("'oak'"));
    cursor.reset();
    EXPECT_EQ(ReadLayer(path).rows.size(), flush ? 4u : 3u);
  }
}

TEST_P(EitherFormat, RefusesWhatAFieldCannotHold) {
  const FeatureClassPtr plots = WritePlots();
  const int day = plots->AddField({.name = "Day", .type = FieldType::kDate});
  std::vector<std::pair<int, Value>> cases{
      {2, std::string(255, 'x')}, {3, "12a"},  {3, DateTime{2013, 4, 5}},
      {4, std::nan("")},          {day, -999}, {day, "2013-02-30"}};
  if (!IsShapefile()) {
    cases.insert(cases.end(), {{2, "123456789"}, {3, 32768}, {4, (std::int64_t{1} << 53) + 1}});
  }
  for (const auto& [field, value] : cases) {
    const auto cursor = plots->Update({field});
    cursor->Next();
    EXPECT_THAT([&] { cursor->UpdateFeature(Values{value}); }, FailsWith(ValueText(value)));
  }
}

TEST_P(EitherFormat, AddsAllFieldsOrNone) {
  const FeatureClassPtr plots = WritePlots();
  const auto before = Snapshot(folder.path());
  for (const char* refused : {"CREW", "no name"}) {
    const Fields fields = {{.name = "Crew"}, {.name = refused}};
    EXPECT_THAT([&] { plots->AddFields(fields); }, FailsWith(refused));
    EXPECT_EQ(Snapshot(folder.path()), before);
  }
}

TEST_P(EitherFormat, WriteProtectionAndAFullDiskChangeNothing) {
  const FeatureClassPtr plots = WritePlots();
  const auto before = Snapshot(folder.path());
  const std::function<void()> edits[] = {
      [&] { plots->AddField({.name = "Remark", .length = 254}); },
      [&] { plots->WriteMetadata("<metadata>" + std::string(500'000, 'x') + "</metadata>"); },
      [&] {
        const auto cursor = plots->Insert({2});
        for (int i = 0; i < 20'000; ++i) cursor->InsertFeature({500000, 4000000}, Values{"A"});
        cursor->Close();
      }};
  const auto expectRefusal = [&](const std::function<void()>& edit) {
    EXPECT_THAT(edit, FailsWith(folder.path()));
    EXPECT_EQ(Snapshot(folder.path()), before);
  };
  const auto withRoomFor = [](size_t bytes, const std::function<void()>& edit) {
    return [=] {
      const FullDisk disk(bytes);
      edit();
    };
  };

  for (const auto& edit : edits) expectRefusal(withRoomFor(500, edit));
  for (const auto& edit : std::span(edits).subspan(1)) expectRefusal(withRoomFor(200'000, edit));
  WriteProtect(folder.path());
  EXPECT_FALSE(plots->CanEdit() || plots->CanEditMetadata());
  for (const auto& edit : edits) expectRefusal(edit);
}

TEST_P(EitherFormat, AKilledEditLeavesTheClassAsItWas) {
  const FeatureClassPtr plots = WritePlots();
  const StoredLayer before = ReadLayer(path);
  if (fork() == 0) {
    const auto cursor = plots->Update({2});
    while (cursor->Next()) cursor->UpdateFeature(Values{"changed"});
    cursor->Flush();
    raise(SIGKILL);
  }
  int status = 0;
  wait(&status);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadLayer(path).rows, before.rows);
}

TEST_P(EitherFormat, AnEditDoesNotUndoSomebodyElses) {
  const FeatureClassPtr plots = WritePlots();
  const auto cursor = plots->Update({2});
  plots->AddField({.name = "Later"});
  EXPECT_THAT([&] { cursor->Close(); }, FailsWith("changed meanwhile"));
  EXPECT_EQ(ReadLayer(path).fields.size(), 4u);
}

TEST_P(EitherFormat, DamagedFilesAreErrorsThatNameThePath) {
  EXPECT_THAT([&] { OpenFeatureClass(path); }, FailsWith(folder.path()));
  WritePlots();
  const auto parts = IsShapefile() ? std::vector{"Plots.shp", "Plots.shx", "Plots.dbf"}
                                   : std::vector{"Forest.gdb/a00000009.gdbtable"};
  for (const char* part : parts) {
    const std::string whole = ReadBytes(folder / part);
    for (const std::string& damaged : {whole.substr(0, whole.size() - 10), std::string(300, 'x')}) {
      WriteBytes(folder / part, damaged);
      const auto readAll = [&] {
        for (const auto cursor = OpenFeatureClass(path)->Search(); cursor->Next();) continue;
      };
      EXPECT_THAT(readAll, FailsWith(folder.path())) << part;
    }
    WriteBytes(folder / part, whole);
  }
}

TEST(PersonalGeodatabase, AForeignFileIsRefused) {
  const TempFolder folder;
  WriteBytes(folder / "Forest.mdb", std::string(4096, 'x'));
  EXPECT_THAT([&] { OpenFeatureClass(folder / "Forest.mdb/Plots"); },
              FailsWith(folder / "Forest.mdb"));
}

}  // namespace
}  // namespace vantorel::test
