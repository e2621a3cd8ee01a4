#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/os/Text.h"
#include "support/Expectations.h"
#include "support/MapFixture.h"
#include "support/Region.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Values = std::vector<VariantStream::Variant>;

constexpr int kNad27ToWgs84 = 1173;
constexpr int kNadcon = 1241;

/// Keeps whatever it is given.
struct Notebook : IExtension, IPersistVariant {
  std::string Name() const override { return "Notebook"; }
  void Startup() override {}
  void Shutdown() override {}
  std::string ID() const override { return "Test.Notebook"; }
  void Load(VariantStream& stream) override { values = stream.values(); }
  void Save(VariantStream& stream) const override { stream = VariantStream(values); }

  Values values;
};

ClassRegistry WithNotebook() {
  ClassRegistry classes;
  classes.extensions.Register<Notebook>("Test.Notebook");
  return classes;
}

class DocumentTest : public MapFixture {
 protected:
  DocumentTest() : MapFixture(WithNotebook()) {}

  void AddStandsAndPlots() {
    AddLayer("Stands.shp", {"Polygon", {}, {{BoxWkt(0, 0, 9, 9)}}});
    AddLayer("Inventory.gdb/Plots", {"Point", {}, {{PointWkt(1, 1)}}})->visible = false;
  }

  static QJsonObject Stored(const std::string& file) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(ReadBytes(file))).object();
  }

  /// "code reverse" for each entry of the array.
  static std::vector<std::string> StoredSet(const std::string& file, const char* key) {
    std::vector<std::string> entries;
    for (const QJsonValue entry : Stored(file)[key].toArray()) {
      entries.push_back(std::to_string(entry["code"].toInt()) +
                        (entry["reverse"].toBool() ? " reverse" : " forward"));
    }
    return entries;
  }

  static std::vector<std::string> StoredPaths(const std::string& file) {
    std::vector<std::string> paths;
    for (const QJsonValue layer : Stored(file)["layers"].toArray()) {
      paths.push_back(layer["path"].toString().toStdString());
    }
    return paths;
  }

  std::vector<std::string> Layers() const {
    std::vector<std::string> layers;
    for (const LayerPtr& layer : document.focusMap.layers()) {
      layers.push_back(layer->name() + (layer->visible ? "" : " hidden") +
                       (layer->IsValid() ? "" : " broken"));
    }
    return layers;
  }

  Values& settings = dynamic_cast<Notebook&>(application.LoadExtension("Test.Notebook")).values;
  const std::string path = folder / "Forest.vmap";
};

TEST_F(DocumentTest, SettingsKeepTheirTypesAndEveryBit) {
  using Limits = std::numeric_limits<double>;
  const Values saved{std::string("Bestand \"Süd\",\r\n\\"),
                     std::string(),
                     5,
                     5.0,
                     true,
                     false,
                     std::numeric_limits<std::int32_t>::min(),
                     0.1 + 0.2,
                     Limits::max(),
                     Limits::denorm_min(),
                     -Limits::infinity()};
  const Region german("de_DE");
  settings = saved;
  settings.insert(settings.end(), {-0.0, Limits::quiet_NaN()});
  application.SaveDocument(path);
  settings.clear();

  application.OpenDocument(path);

  ASSERT_EQ(settings.size(), saved.size() + 2);
  EXPECT_EQ(Values(settings.begin(), settings.end() - 2), saved);
  EXPECT_TRUE(std::signbit(std::get<double>(settings[saved.size()])));
  EXPECT_TRUE(std::isnan(std::get<double>(settings.back())));
}

TEST_F(DocumentTest, TheMapComesBackAfterItsFolderHasMoved) {
  AddStandsAndPlots();
  document.focusMap.transformations.Set(TransformDirection::kReverse,
                                        FindPredefinedTransformation(kNad27ToWgs84));
  document.focusMap.recordedTransformations.Set(TransformDirection::kForward,
                                                FindPredefinedTransformation(kNadcon));
  document.changed = true;
  application.SaveDocument(path);
  EXPECT_FALSE(document.changed);
  EXPECT_THAT(StoredSet(path, "transformations"), ElementsAre("1173 reverse"));
  EXPECT_THAT(StoredSet(path, "recordedTransformations"), ElementsAre("1241 forward"));
  application.NewDocument();
  EXPECT_EQ(document.path, fs::current_path() / "Untitled.vmap");
  EXPECT_FALSE(document.hasFile);
  const TempFolder elsewhere;
  fs::rename(folder.path(), elsewhere / "moved");
  fs::create_directory(folder.path());

  application.OpenDocument(elsewhere / "moved/Forest.vmap");

  EXPECT_THAT(Layers(), ElementsAre("Plots hidden", "Stands"));
  EXPECT_EQ(document.focusMap.spatialReference->factoryCode(), 26916);
  ASSERT_EQ(document.focusMap.transformations.pairs().size(), 1u);
  EXPECT_TRUE(document.focusMap.transformations.Find(TransformDirection::kReverse,
                                                     *FindPredefinedTransformation(kNad27ToWgs84)));
  ASSERT_EQ(document.focusMap.recordedTransformations.pairs().size(), 1u);
  EXPECT_TRUE(document.focusMap.recordedTransformations.Find(
      TransformDirection::kForward, *FindPredefinedTransformation(kNadcon)));
}

TEST_F(DocumentTest, AMapWithoutARecordedSetOpensWithAllItsTransformationsAsTheUsers) {
  WriteBytes(path, R"({"format": "Vantorel map 1", "layers": [], "settings": {}, "system": null,
                      "transformations": [
                        {"code": 1173, "name": "NAD_1927_To_WGS_1984_4", "reverse": true},
                        {"code": 1241, "name": "NAD_1927_To_NAD_1983_NADCON", "reverse": false}]})");

  application.OpenDocument(path);

  const Map& map = document.focusMap;
  ASSERT_EQ(map.transformations.pairs().size(), 2u);
  EXPECT_TRUE(map.transformations.Find(TransformDirection::kReverse,
                                       *FindPredefinedTransformation(kNad27ToWgs84)));
  EXPECT_TRUE(map.transformations.Find(TransformDirection::kForward,
                                       *FindPredefinedTransformation(kNadcon)));
  EXPECT_THAT(map.recordedTransformations.pairs(), IsEmpty());
}

TEST_F(DocumentTest, PathsFollowTheDocumentIntoAnotherFolderEvenThroughALink) {
  AddStandsAndPlots();
  fs::create_directories(folder / "maps/2026");
  fs::create_directory_symlink(folder / "maps/2026", folder / "latest");

  application.SaveDocument(folder / "latest/Copy.vmap");

  EXPECT_THAT(StoredPaths(folder / "maps/2026/Copy.vmap"),
              ElementsAre("../../Inventory.gdb/Plots", "../../Stands.shp"));
  application.OpenDocument(folder / "latest/Copy.vmap");
  EXPECT_THAT(Layers(), ElementsAre("Plots hidden", "Stands"));
}

TEST_F(DocumentTest, WhatCannotBeUsedHereIsSavedAgainUnharmed) {
  AddStandsAndPlots();
  document.focusMap.transformations.Set(TransformDirection::kForward,
                                        FindPredefinedTransformation(kNad27ToWgs84));
  document.focusMap.recordedTransformations.Set(TransformDirection::kReverse,
                                                FindPredefinedTransformation(kNadcon));
  settings = {1, 2.5};
  application.SaveDocument(path);
  application.NewDocument();
  fs::remove_all(folder / "Inventory.gdb");
  std::string bytes = ReadBytes(path);
  for (const auto& [from, to] : {std::pair{": 1173", ": 999999"},
                                 {": 1241", ": 999998"},
                                 {"Test.Notebook", "Other.Extension"}}) {
    bytes = ReplaceAll(bytes, from, to);
  }
  WriteBytes(path, bytes);
  const QJsonObject before = Stored(path);
  settings = {7};

  application.OpenDocument(path);
  EXPECT_THAT(Layers(), ElementsAre("Plots hidden broken", "Stands"));
  EXPECT_EQ(settings, Values{7}) << "the document holds no stream for the notebook";
  application.SaveDocument(path);

  const QJsonObject after = Stored(path);
  for (const char* part : {"layers", "system", "transformations", "recordedTransformations"}) {
    EXPECT_EQ(after[part], before[part]) << part;
  }
  EXPECT_THAT(StoredSet(path, "transformations"), ElementsAre("999999 forward"));
  EXPECT_THAT(StoredSet(path, "recordedTransformations"), ElementsAre("999998 reverse"));
  EXPECT_EQ(after["settings"]["Other.Extension"], before["settings"]["Other.Extension"]);
}

TEST_F(DocumentTest, ADamagedDocumentIsNamedAndChangesNothing) {
  AddStandsAndPlots();
  settings = {5, 0.5};
  application.SaveDocument(path);
  const std::string sound = ReadBytes(path);
  const std::string damaged = folder / "Damaged.vmap";
  settings = {6};

  EXPECT_THAT([&] { application.OpenDocument(damaged); }, FailsWith(damaged));
  for (const std::string& bytes :
       {std::string(), std::string("[]"), std::string(5000, '['), sound.substr(0, sound.size() / 2),
        ReplaceAll(sound, "map 1", "map 2"), ReplaceAll(sound, "\"path\"", "\"road\""),
        ReplaceAll(sound, "\"integer\": 5", "\"integer\": 5.5"),
        ReplaceAll(sound, "\"integer\": 5", "\"integer\": 3000000000"),
        ReplaceAll(sound, "\"0.5\"", "\"0.5 m\""), ReplaceAll(sound, "PROJC", "PORJC"),
        ReplaceAll(sound, "\"recordedTransformations\"",
                   "\"recordedTransformations\": {}, \"old\"")}) {
    WriteBytes(damaged, bytes);
    EXPECT_THAT([&] { application.OpenDocument(damaged); }, FailsWith(damaged)) << bytes;
  }

  EXPECT_THAT(Layers(), ElementsAre("Plots hidden", "Stands"));
  EXPECT_EQ(document.path, path);
  EXPECT_EQ(settings, Values{6});
}

TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileAndTheChangesToSave) {
  application.SaveDocument(path);
  AddStandsAndPlots();
  document.changed = true;
  const auto before = Snapshot(folder.path());
  {
    const FullDisk disk(50);
    EXPECT_THAT([&] { application.SaveDocument(path); }, FailsWith(path));
  }
  EXPECT_EQ(Snapshot(folder.path()), before);
  EXPECT_TRUE(document.changed);
}

}  // namespace
}  // namespace vantorel::test
