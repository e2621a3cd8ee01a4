/*
 * Checks how the extension's settings are stored in a document, reset at startup and extended with
 * field names that were used before. kStream is the reference for the stored order and types, and
 * FillAsInStream sets the same values through the members. Saved turns an extension back into such
 * a list, so a test can compare all stored settings at once.
 */
#include <gmock/gmock.h>

#include <vector>

#include "framework/FieldNameHistory.h"
#include "framework/clsExtension.h"
#include "support/ToolFixture.h"

namespace vantorel::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using Values = std::vector<VariantStream::Variant>;
using ExtensionTest = ToolFixture;

/// No two of a type are equal, so that any two settings in each other's place would show.
const Values kStream{"Stand,Block"s,
                     "Dx"s,
                     "Dy"s,
                     "N"s,
                     5,
                     6,
                     7,
                     8,
                     -30.0,
                     0.1,
                     11,
                     12,
                     13,
                     14,
                     15,
                     1.5,
                     2.5,
                     66.0,
                     132.0,
                     "/Wälder/\"x\"\n"s,
                     "File Geodatabase"s,
                     "Plot"s,
                     "Az"s,
                     true};
// Counted from 0, so it is the place of 66.0 in kStream; the Y spacing follows at 18.
constexpr size_t kXSpacingPlace = 17;

// Has to agree with kStream value by value. A setting that is added to the stream needs an entry
// in both.
void FillAsInStream(clsExtension& extension) {
  extension.StandIDHistory = "Stand,Block";
  extension.XSpacingHistory = "Dx";
  extension.YSpacingHistory = "Dy";
  extension.PlotCountHistory = "N";
  extension.SeparationUnitIndex = 5;
  extension.BufferUnitIndex = 6;
  extension.PlotOptionIndex = 7;
  extension.SpacingRatioOptionIndex = 8;
  extension.GridOrientation = -30;
  extension.StandBufferDist = 0.1;
  extension.SavePointsWhere = 11;
  extension.GetStartFromPointFC = 12;
  extension.ForceAnchorPoint = 13;
  extension.AnchorPointOption = 14;
  extension.UserSpacingOption = 15;
  extension.XRatio = 1.5;
  extension.YRatio = 2.5;
  extension.XSpacing = 66;
  extension.YSpacing = 132;
  extension.DirectoryPath = "/Wälder/\"x\"\n";
  extension.DirectoryType = kFileGeodatabaseType;
  extension.ExistingIDHistory = "Plot";
  extension.OrientationHistory = "Az";
  extension.OrientationFromField = true;
}

Values Saved(const clsExtension& extension) {
  VariantStream stream;
  extension.Save(stream);
  return stream.values();
}

// Takes its own copy of the values, so kStream can be passed again and again.
void Load(clsExtension& extension, Values values) {
  VariantStream stream(std::move(values));
  extension.Load(stream);
}

TEST(SettingsInADocument, SurviveSaveAndOpenInAnotherRunInTheirOrderAndTypes) {
  const TempFolder folder;
  ClassRegistry classes;
  classes.extensions.Register<clsExtension>(kExtensionProgId);
  {
    // This application is gone before the second one starts, so the settings can reach the second
    // only through the document. The registry outlives both.
    Application first(classes);
    FillAsInStream(dynamic_cast<clsExtension&>(first.LoadExtension(kExtensionProgId)));
    first.SaveDocument(folder / "Forest.vmap");
  }
  Application second(classes);
  auto& extension = dynamic_cast<clsExtension&>(second.LoadExtension(kExtensionProgId));
  // Not part of the stream. It is set before the document is opened to show that loading leaves it
  // alone.
  extension.SelToolEnabled = true;

  second.OpenDocument(folder / "Forest.vmap");

  EXPECT_EQ(Saved(extension), kStream);
  EXPECT_TRUE(extension.SelToolEnabled);
}

TEST_F(ExtensionTest, LoadMakesOnlyTheSpacingsPositive) {
  Values stored = kStream;
  // The sign is dropped, so -2.5 loads as 2.5, and a spacing of 0 becomes 1. The grid orientation
  // is an angle and keeps its -30.
  stored[kXSpacingPlace] = -2.5;
  stored[kXSpacingPlace + 1] = 0.0;

  Load(extension, stored);

  EXPECT_EQ(extension.XSpacing, 2.5);
  EXPECT_EQ(extension.YSpacing, 1);
  EXPECT_EQ(extension.GridOrientation, -30);
}

TEST_F(ExtensionTest, ShortOrIllTypedStreamLoadsUpToTheFaultAndIsLogged) {
  // Ten values end just before place 10, where the other stream has a text instead of the integer
  // for SavePointsWhere. Both therefore fail at the same setting and share one expected result.
  const Values tooShort(kStream.begin(), kStream.begin() + 10);
  Values illTyped = kStream;
  illTyped[10] = "eleven"s;

  for (const Values& stored : {tooShort, illTyped}) {
    // A new extension for each stream, so that the second cannot profit from what the first one
    // loaded.
    clsExtension loaded;
    loaded.SavePointsWhere = 1;
    // Taken before loading: the settings from the fault onwards must keep these values, and the
    // first ten come from the stream. The 1 in SavePointsWhere would show whether the faulty
    // setting was touched.
    Values expected = Saved(loaded);
    std::ranges::copy(tooShort, expected.begin());

    Load(loaded, stored);

    EXPECT_EQ(Saved(loaded), expected);
    EXPECT_THAT(TakeErrorLog(), HasSubstr("IPersistVariant_Load clsExtension"));
  }
}

TEST_F(ExtensionTest, StartupResetsAnOutputLocationOnlyWhenItIsIncomplete) {
  const auto startWith = [&](const char* type, const char* path) {
    extension.DirectoryType = type;
    extension.DirectoryPath = path;
    // Set to something other than the defaults, so that a reset has to clear the dataset along
    // with the type and the path.
    extension.IsFeatureDataset = true;
    extension.FeatDatasetName = "Cruise";
    extension.Startup();
    return std::tuple(extension.DirectoryType, extension.DirectoryPath, extension.IsFeatureDataset,
                      extension.FeatDatasetName);
  };
  const std::tuple reset("Shapefile", "", false, "");

  EXPECT_EQ(startWith("File Geodatabase", ""), reset);
  EXPECT_EQ(startWith("", "/a.gdb"), reset);
  EXPECT_EQ(startWith("File Geodatabase", "/a.gdb"),
            std::tuple("File Geodatabase", "/a.gdb", true, "Cruise"));
}

TEST_F(ExtensionTest, HistoryStartsFromItsDefaultsAndMatchesWholeNamesInAnyCase) {
  // The history is still empty here; the first question fills in the defaults that the next line
  // finds.
  EXPECT_TRUE(kStandIDHistory.Contains(extension, "stand_id"));
  EXPECT_EQ(extension.StandIDHistory, "StandID,Stand_ID,ID");
  // A part of a name, a leading space, a space in place of the underscore and an empty name must
  // all fail to match.
  for (const char* other : {"Stand", " ID", "Stand ID", ""}) {
    EXPECT_FALSE(kStandIDHistory.Contains(extension, other)) << other;
  }
}

TEST_F(ExtensionTest, HistoryTakesEachNewNameOnceAtItsEnd) {
  // A blank name is ignored altogether, so not even the defaults are written.
  kStandIDHistory.Add(extension, "  ");
  EXPECT_EQ(extension.StandIDHistory, "");

  // "id" matches the default ID, and "FLÄCHE" matches "Fläche", so letters outside ASCII are
  // compared without case too. "Unit " is kept with its trailing space.
  for (const char* name : {"Fläche", "id", "FLÄCHE", "Unit "}) kStandIDHistory.Add(extension, name);
  EXPECT_EQ(extension.StandIDHistory, "StandID,Stand_ID,ID,Fläche,Unit ");
}

}  // namespace
}  // namespace vantorel::test
