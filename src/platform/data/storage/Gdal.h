#pragma once

// Opening data with GDAL, and hearing of its failures.

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <string>
#include <vector>

#include "platform/data/Workspace.h"
#include "platform/data/storage/DataError.h"

namespace vantorel {

inline constexpr char kShapefileDriver[] = "ESRI Shapefile";
inline constexpr char kFileGeodatabaseDriver[] = "OpenFileGDB";
inline constexpr char kPersonalGeodatabaseDriver[] = "PGeo";

/// Turns GDAL's failures, many of which show in no return value, into errors about a path.
class GdalWatch {
 public:
  /// Forgets earlier failures. Both texts must outlive the watch.
  GdalWatch(const char* action, const std::string& path);
  GdalWatch(const char* action, std::string&& path) = delete;

  /// Throws when GDAL has reported a failure since the watch began, or `succeeded` is false.
  void Check(bool succeeded = true) const;

 private:
  const char* action_;
  const std::string& path_;
};

enum class Access { kRead, kUpdate };

/// With that driver and no other. A file geodatabase shows its system tables on request.
GDALDatasetUniquePtr OpenDataset(const std::string& path, const char* driver,
                                 Access access = Access::kRead, bool withSystemTables = false);

/// A layer and the dataset that keeps it open.
struct OpenLayer {
  /// An empty name stands for the dataset's only layer.
  OpenLayer(GDALDatasetUniquePtr openDataset, const std::string& name);

  OGRLayer* operator->() const { return layer; }

  GDALDatasetUniquePtr dataset;
  OGRLayer* layer = nullptr;
};

/// The answer to one of a driver's own statements, which take the rest of the line as a name.
std::string AskDriver(GDALDataset& dataset, const std::string& statement, const std::string& name);

/// The tables, feature classes and feature datasets of a geodatabase.
std::vector<DatasetName> ListGeodatabase(GDALDataset& dataset);

}  // namespace vantorel
