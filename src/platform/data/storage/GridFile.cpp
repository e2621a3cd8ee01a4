#include "platform/data/GridFile.h"

#include <array>

#include "platform/data/storage/Gdal.h"

namespace vantorel {

std::optional<Envelope> GridExtentOf(const std::string& path) {
  // A watch starts GDAL, whose failures this reading does not report.
  [[maybe_unused]] const GdalWatch start("read", path);
  // A file that is not a grid is no failure of the caller's: it only leaves the grid unbounded.
  CPLPushErrorHandler(CPLQuietErrorHandler);
  const GDALDatasetUniquePtr grid(
      GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  CPLPopErrorHandler();
  std::array<double, 6> toGrid{};
  if (!grid || grid->GetGeoTransform(toGrid.data()) != CE_None) return std::nullopt;
  const auto [west, width, rowTurn, north, columnTurn, height] = toGrid;
  if (rowTurn != 0 || columnTurn != 0) return std::nullopt;
  Envelope extent;
  extent.Include(XY{west, north});
  extent.Include(
      XY{west + width * grid->GetRasterXSize(), north + height * grid->GetRasterYSize()});
  return extent;
}

}  // namespace vantorel
