#include "platform/data/storage/Gdal.h"

#include <ogr_srs_api.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/geometry/GeoTransformation.h"

namespace vantorel {
namespace {

thread_local std::optional<std::string> firstFailure;

void NoteFailure(CPLErr severity, CPLErrorNum, const char* message) {
  if (severity >= CE_Failure && !firstFailure) firstFailure = message;
}

bool StartGdal() {
  CPLSetErrorHandler(NoteFailure);
  // GDAL keeps PROJ contexts of its own: they must find the same grids.
  std::vector<const char*> searchPaths;
  for (const std::string& path : ProjSearchPaths()) searchPaths.push_back(path.c_str());
  searchPaths.push_back(nullptr);
  OSRSetPROJSearchPaths(searchPaths.data());
  RegisterOGRShape();
  RegisterOGROpenFileGDB();
  RegisterOGRPGeo();
  // For the datum grids, whose extents bound where a transformation can carry data.
  GDALRegister_GTiff();
  GDALRegister_NTv2();
  return true;
}

}  // namespace

GdalWatch::GdalWatch(const char* action, const std::string& path) : action_(action), path_(path) {
  [[maybe_unused]] static const bool started = StartGdal();
  firstFailure.reset();
}

void GdalWatch::Check(bool succeeded) const {
  if (succeeded && !firstFailure) return;
  throw DataError(action_, path_, firstFailure.value_or("It is damaged, or of another format."));
}

GDALDatasetUniquePtr OpenDataset(const std::string& path, const char* driver, Access access,
                                 bool withSystemTables) {
  // Also keeps GDAL from taking the path for one of its virtual file systems, such as a URL.
  std::error_code unreadable;
  if (!std::filesystem::exists(path, unreadable)) {
    throw DataError("open", path, unreadable ? unreadable.message() : "It does not exist.");
  }
  const GdalWatch watch("open", path);
  const char* drivers[] = {driver, nullptr};
  const char* options[] = {withSystemTables ? "LIST_ALL_TABLES=YES" : nullptr, nullptr};
  const int flags = GDAL_OF_VECTOR | (access == Access::kUpdate ? GDAL_OF_UPDATE : 0);
  GDALDatasetUniquePtr dataset(GDALDataset::Open(path.c_str(), flags, drivers, options));
  // One damaged class of a geodatabase is no reason to refuse the others.
  if (!dataset) watch.Check(false);
  return dataset;
}

OpenLayer::OpenLayer(GDALDatasetUniquePtr openDataset, const std::string& name)
    : dataset(std::move(openDataset)) {
  const std::string path = dataset->GetDescription() + (name.empty() ? "" : "/" + name);
  const GdalWatch watch("open", path);
  layer = name.empty() ? dataset->GetLayer(0) : dataset->GetLayerByName(name.c_str());
  // Counting the fields makes a driver open the table now rather than at the first read.
  watch.Check(layer && layer->GetLayerDefn()->GetFieldCount() >= 0);
}

std::string AskDriver(GDALDataset& dataset, const std::string& statement, const std::string& name) {
  const std::string path = dataset.GetDescription() + ("/" + name);
  const GdalWatch watch("use", path);
  std::string answer;
  if (OGRLayer* result = dataset.ExecuteSQL((statement + " " + name).c_str(), nullptr, nullptr)) {
    if (const OGRFeatureUniquePtr row{result->GetNextFeature()}) answer = row->GetFieldAsString(0);
    dataset.ReleaseResultSet(result);
  }
  watch.Check();
  return answer;
}

std::vector<DatasetName> ListGeodatabase(GDALDataset& dataset) {
  std::vector<DatasetName> names;
  for (OGRLayer* layer : dataset.GetLayers()) {
    const bool isTable = layer->GetGeomType() == wkbNone;
    names.push_back({isTable ? DatasetType::kTable : DatasetType::kFeatureClass, layer->GetName()});
  }
  const std::shared_ptr<GDALGroup> root = dataset.GetRootGroup();
  if (!root) return names;
  for (const std::string& group : root->GetGroupNames()) {
    for (const std::string& member : root->OpenGroup(group)->GetVectorLayerNames()) {
      const auto found = std::ranges::find(names, member, &DatasetName::name);
      if (found != names.end()) found->featureDataset = group;
    }
    names.push_back({DatasetType::kFeatureDataset, group});
  }
  return names;
}

}  // namespace vantorel
