#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "platform/app/Application.h"
#include "support/StoredData.h"
#include "support/TempFolder.h"

namespace vantorel::test {

inline std::vector<int> Codes(const std::vector<GeoTransformationPtr>& transformations) {
  std::vector<int> codes;
  for (const GeoTransformationPtr& each : transformations) codes.push_back(each->code);
  return codes;
}

/// A running application whose document lies in a temporary folder. An error log that the test
/// has not taken fails it.
class MapFixture : public testing::Test {
 protected:
  explicit MapFixture(ClassRegistry classes = {}) : application(std::move(classes)) {
    document.path = folder / "Forest.vmap";
    DefaultTransformationSet() = {};
  }
  ~MapFixture() override { EXPECT_EQ(TakeErrorLog(), ""); }

  /// Writes a class ("Stands.shp", "Inventory.gdb/Stands") into the folder and adds it to the map.
  FeatureLayerPtr AddLayer(const std::string& name, const NewLayer& content) {
    auto layer =
        std::make_shared<FeatureLayer>(OpenFeatureClass(WriteLayer(folder / name, content)));
    document.focusMap.AddLayer(layer);
    return layer;
  }

  /// Forgets every transformation in use; then the map uses the predefined one of `code`, unless
  /// that is 0, as the user sets it in the Map menu.
  void UseOnlyTransformation(int code) {
    ForgetTransformations();
    if (code)
      document.focusMap.transformations.Set(TransformDirection::kForward,
                                            FindPredefinedTransformation(code));
  }
  /// The same, as a run records it.
  void RecordOnlyTransformation(int code) {
    ForgetTransformations();
    if (code) {
      document.focusMap.recordedTransformations.Set(TransformDirection::kForward,
                                                    FindPredefinedTransformation(code));
    }
  }
  void ForgetTransformations() {
    document.focusMap.transformations = document.focusMap.recordedTransformations =
        DefaultTransformationSet() = {};
  }

  /// What has been logged since the last call.
  std::string TakeErrorLog() {
    std::map<std::string, std::string> logs;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().filename().string().starts_with("Vantorel_Error_Log_")) {
        logs[entry.path()] = ReadBytes(entry.path());
      }
    }
    std::string text;
    for (const auto& [path, log] : logs) {
      text += log;
      std::filesystem::remove(path);
    }
    return text;
  }

  TempFolder folder;
  Application application;
  MapDocument& document = application.document();
};

}  // namespace vantorel::test
