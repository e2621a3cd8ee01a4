#include "platform/data/GridFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/data/storage/Gdal.h"

namespace vantorel {
namespace {

/// A file that is not a grid is no failure of the caller's: it only leaves the grid unbounded.
GDALDatasetUniquePtr OpenQuietly(const std::string& name) {
  CPLPushErrorHandler(CPLQuietErrorHandler);
  GDALDatasetUniquePtr grid(GDALDataset::Open(name.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  CPLPopErrorHandler();
  return grid;
}

std::optional<GridExtent> UprightExtentOf(GDALDataset& grid) {
  std::array<double, 6> toGrid{};
  if (grid.GetGeoTransform(toGrid.data()) != CE_None) return std::nullopt;
  const auto [west, width, rowTurn, north, columnTurn, height] = toGrid;
  if (rowTurn != 0 || columnTurn != 0) return std::nullopt;
  GridExtent extent;
  const XY corners[] = {
      {west, north},
      {west + width * grid.GetRasterXSize(), north + height * grid.GetRasterYSize()}};
  for (const XY corner : corners) extent.cells.Include(corner);
  const double halfWidth = std::abs(width) / 2, halfHeight = std::abs(height) / 2;
  extent.nodes = {extent.cells.xMin + halfWidth, extent.cells.yMin + halfHeight,
                  extent.cells.xMax - halfWidth, extent.cells.yMax - halfHeight};
  return extent;
}

/// The names under which GDAL opens the subgrids that it lists as the file's subdatasets.
std::vector<std::string> SubgridNames(GDALDataset& file) {
  std::vector<std::string> names;
  for (CSLConstList entry = file.GetMetadata("SUBDATASETS"); entry && *entry; ++entry) {
    const std::string_view item = *entry;
    const size_t equals = item.find('=');
    if (equals != item.npos && item.substr(0, equals).ends_with("_NAME")) {
      names.emplace_back(item.substr(equals + 1));
    }
  }
  return names;
}

}  // namespace

std::optional<std::vector<GridExtent>> GridExtentsOf(const std::string& path) {
  // A watch starts GDAL, whose failures this reading does not report.
  [[maybe_unused]] const GdalWatch start("read", path);
  const GDALDatasetUniquePtr file = OpenQuietly(path);
  const std::optional<GridExtent> first = file ? UprightExtentOf(*file) : std::nullopt;
  if (!first) return std::nullopt;
  std::vector<GridExtent> extents{*first};
  // The file opens as its first subgrid. GDAL names any others (the further images of a GeoTIFF,
  // the further subfiles of an NTv2 file) only among its subdatasets, which may list the first too.
  for (const std::string& name : SubgridNames(*file)) {
    const GDALDatasetUniquePtr subgrid = OpenQuietly(name);
    const std::optional<GridExtent> part = subgrid ? UprightExtentOf(*subgrid) : std::nullopt;
    if (!part) return std::nullopt;
    const auto same = [&](const GridExtent& known) {
      return known.cells.xMin == part->cells.xMin && known.cells.yMin == part->cells.yMin &&
             known.cells.xMax == part->cells.xMax && known.cells.yMax == part->cells.yMax;
    };
    if (std::ranges::none_of(extents, same)) extents.push_back(*part);
  }
  return extents;
}

}  // namespace vantorel
