/*
 * Checks how fields and layers are picked by bit masks that can be combined, and how numbers
 * become binary digits. The field test builds one field per type code, named after its type, so
 * the picked names show both the selection and its order.
 */
#include "util/TypeSelectors.h"

#include "support/MapFixture.h"
#include "util/NameRules.h"
#include "util/aml_func_mod.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

using TypeSelectorsTest = MapFixture;

TEST_F(TypeSelectorsTest, FieldsArePickedInTheirOwnOrder) {
  Fields fields;
  // Counts down, so a result sorted by type code would come out reversed and fail. The codes 13
  // and -1 lie outside the known types.
  for (int code = 13; code >= -1; --code) {
    const FieldType type{code};
    fields.push_back({.name = ReturnEsriFieldTypeNameFromNumber_Friendly(type), .type = type});
  }
  const auto picked = [&](int mask) {
    return FieldNames(ReturnFieldsByType(fields, FieldTypeMask{mask}));
  };
  EXPECT_THAT(picked(2), ElementsAre("Double", "Single", "Integer", "Small Integer"));
  // Date comes first because its field does, whatever the order of the mask's bits.
  EXPECT_THAT(picked(1 + 4), ElementsAre("Date", "String"));
  EXPECT_THAT(picked(8 + 32 + 128 + 512), ElementsAre("XML", "GUID", "Blob", "OID [Object ID]"));
  EXPECT_THAT(picked(16 + 64 + 256), ElementsAre("Global ID", "Raster", "Geometry"));
  EXPECT_EQ(std::ranges::count_if(fields, FieldIsNumeric), 4);
  // The joined text is empty only if both of the unknown codes have an empty name.
  EXPECT_EQ(fields.front().name + fields.back().name, "");
  EXPECT_EQ(ReturnEsriFieldTypeNameFromNumber(FieldType::kOID), "esriFieldTypeOID");
}

TEST_F(TypeSelectorsTest, ValidLayersArePickedWithinGroupsAndTablesComeLast) {
  Map& map = document.focusMap;
  AddLayer("Plots.shp", {"Point"});
  AddLayer("Roads.shp", {"LineString"});
  const auto group = std::make_shared<GroupLayer>("Forest");
  // The source of "Broken" does not exist, so it must be missing from the feature layers below,
  // while "Stands" must be found inside the group.
  group->layers = {std::make_shared<FeatureLayer>("Broken", folder / "Gone.shp"),
                   std::make_shared<FeatureLayer>(
                       OpenFeatureClass(WriteLayer(folder / "Stands.shp", {"Polygon"}))),
                   std::make_shared<RasterLayer>("Photo")};
  map.AddLayer(group);
  map.standaloneTables = {std::make_shared<StandaloneTable>("Tally")};

  const auto picked = [&](LayerTypeMask mask) {
    std::vector<std::string> names;
    for (const MapMemberPtr& member : ReturnLayersByType(map, mask))
      names.push_back(member->name());
    return names;
  };
  using enum LayerTypeMask;
  EXPECT_THAT(picked(kPolygonLayers), ElementsAre("Stands"));
  EXPECT_THAT(picked(kPointLayers | kPolylineLayers), ElementsAre("Plots", "Roads"));
  // Order is left open for this mask.
  EXPECT_THAT(picked(kFeatureLayers), testing::UnorderedElementsAre("Plots", "Roads", "Stands"));
  // The table comes after the raster although the mask names it first.
  EXPECT_THAT(picked(kStandaloneTables | kRasterLayers), ElementsAre("Photo", "Tally"));
}

TEST_F(TypeSelectorsTest, BinaryDigitsArePaddedButNeverCutAndAlwaysEnd) {
  EXPECT_EQ(ConvertLongBinary(6, 10), "0000000110");
  // The length is a minimum: 1024 needs eleven digits and keeps them all.
  EXPECT_EQ(ConvertLongBinary(1024, 3), "10000000000");
  EXPECT_EQ(ConvertLongBinary(0, 3), "000");
  // Shifting a negative number right never reaches zero, so a digit loop that waits for zero would
  // not end. It is refused with an empty text and a log entry.
  EXPECT_EQ(ConvertLongBinary(-5, 3), "");
  EXPECT_THAT(TakeErrorLog(), testing::HasSubstr("-5"));
}

}  // namespace
}  // namespace vantorel::test
