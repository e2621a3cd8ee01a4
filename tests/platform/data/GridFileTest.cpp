#include "platform/data/GridFile.h"

#include <gdal_priv.h>
#include <gmock/gmock.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "support/TempFolder.h"

namespace vantorel::test {
namespace {

/// Cells of `step` degrees from the north-west corner; `turn` fills both rotation terms.
struct Subgrid {
  double west = 0, north = 0, step = 0;
  int columns = 0, rows = 0;
  double turn = 0;
};

/// Writes each subgrid after the first as a further subdataset of the same file. A GeoTIFF holds
/// the two shifts, an NTv2 file their accuracies as well.
std::string WriteGrid(const std::string& path, const char* format,
                      const std::vector<Subgrid>& subgrids) {
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(format);
  const int bands = std::string(format) == "NTv2" ? 4 : 2;
  for (size_t i = 0; i < subgrids.size(); ++i) {
    const Subgrid& grid = subgrids[i];
    const char* options[] = {i == 0 ? nullptr : "APPEND_SUBDATASET=YES", nullptr};
    const GDALDatasetUniquePtr file(driver->Create(path.c_str(), grid.columns, grid.rows, bands,
                                                   GDT_Float32, const_cast<char**>(options)));
    std::array<double, 6> toGrid = {grid.west,  grid.step, grid.turn,
                                    grid.north, grid.turn, -grid.step};
    if (!file || file->SetGeoTransform(toGrid.data()) != CE_None) {
      throw std::runtime_error(path + ": " + CPLGetLastErrorMsg());
    }
  }
  return path;
}

struct Bounds {
  double xMin, yMin, xMax, yMax;
};

/// The cells of each subgrid; its nodes lie half a cell within them.
void ExpectBounds(const std::optional<std::vector<GridExtent>>& extents,
                  const std::vector<Subgrid>& subgrids, const std::vector<Bounds>& cells) {
  ASSERT_TRUE(extents.has_value());
  ASSERT_EQ(extents->size(), cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto [cellBox, nodes] = (*extents)[i];
    const double half = subgrids[i].step / 2;
    const Bounds expectedNodes{cells[i].xMin + half, cells[i].yMin + half, cells[i].xMax - half,
                               cells[i].yMax - half};
    for (const auto& [box, expected] : {std::pair(cellBox, cells[i]), {nodes, expectedNodes}}) {
      EXPECT_DOUBLE_EQ(box.xMin, expected.xMin);
      EXPECT_DOUBLE_EQ(box.yMin, expected.yMin);
      EXPECT_DOUBLE_EQ(box.xMax, expected.xMax);
      EXPECT_DOUBLE_EQ(box.yMax, expected.yMax);
    }
  }
}

// Far apart, so that no one of them bounds the others: the first lies north-east of the second,
// and the third north-east of both.
const Subgrid kFirst{10, 50, 0.5, 8, 6}, kSecond{-5, 40, 0.25, 8, 8}, kThird{20, 56, 0.25, 4, 4};

TEST(GridExtentsOf, BoundsEverySubgridToTheOuterEdgesOfItsCells) {
  const struct {
    const char* format;
    const char* file;
    std::vector<Subgrid> subgrids;
    std::vector<Bounds> expected;
  } cases[] = {
      {"GTiff", "one.tif", {kFirst}, {{10, 47, 14, 50}}},
      {"GTiff",
       "three.tif",
       {kFirst, kSecond, kThird},
       {{10, 47, 14, 50}, {-5, 38, -3, 40}, {20, 55, 21, 56}}},
      {"NTv2", "one.gsb", {kSecond}, {{-5, 38, -3, 40}}},
      {"NTv2", "two.gsb", {kFirst, kSecond}, {{10, 47, 14, 50}, {-5, 38, -3, 40}}},
  };
  const TempFolder folder;
  for (const auto& [format, file, subgrids, expected] : cases) {
    SCOPED_TRACE(file);
    ExpectBounds(GridExtentsOf(WriteGrid(folder / file, format, subgrids)), subgrids, expected);
  }
}

TEST(GridExtentsOf, IsNoneWhenASubgridIsTurnedOrTheFileIsNoGrid) {
  const TempFolder folder;
  Subgrid turned = kSecond;
  turned.turn = 0.01;
  WriteGrid(folder / "turned second.tif", "GTiff", {kFirst, turned});
  WriteBytes(folder / "notes.gsb", "NUM_OREC is no header of mine\n");

  for (const char* file : {"turned second.tif", "notes.gsb", "missing.tif"}) {
    EXPECT_FALSE(GridExtentsOf(folder / file).has_value()) << file;
  }
}

}  // namespace
}  // namespace vantorel::test
