/*
 * Pins down how names are made acceptable and unique: first bad characters, reserved words and
 * length are dealt with, then a number is added if the name is taken. The numbering differs by
 * target. Field names of limited length get bare digits from 1, while file geodatabase fields,
 * files and feature classes get an underscore and start at 2.
 */
#include "util/NameRules.h"

#include "support/MapFixture.h"

namespace vantorel::test {
namespace {

using NameRulesTest = MapFixture;

struct NameCase {
  std::string name;
  std::vector<std::string> existing;
  std::string expected;
};

TEST_F(NameRulesTest, BadCharactersBecomeUnderscoresUnlessSpared) {
  const BadCharRules spareAll{false, false, false, false};
  // The é takes two bytes in UTF-8 but becomes one underscore, so replacement works by character.
  EXPECT_EQ(ReplaceBadChars("a/Plot Data-é.shp"), "a_Plot_Data___shp");
  // Only the given separator, by default the slash, is spared as a path separator; the backslash
  // is still replaced.
  EXPECT_EQ(ReplaceBadChars(R"(a/b\Plot Data.shp)", spareAll), "a/b_Plot Data.shp");
  EXPECT_EQ(ReplaceBadChars(R"(a/b\c)", spareAll, '\\'), R"(a_b\c)");
  EXPECT_EQ(ReplaceBadChars("2009 plots", {.needLeadingLetter = true}), "z2009_plots");
  EXPECT_EQ(ReplaceBadChars(""), "z");
}

TEST_F(NameRulesTest, DbaseNamesAreTenPlainCharacters) {
  std::vector<std::string> crowded = {"StandIdent"};
  // Fills all the one-digit names, so that the next number has two digits and the stem must give
  // up another letter: StandIdent, StandIden9, then StandIde10.
  for (int n = 1; n <= 9; ++n) crowded.push_back("StandIden" + std::to_string(n));
  // Ten characters is the limit after any prefix: "Élévation_m" becomes "_l_vation_m", gains a z,
  // and is cut to "z_l_vation". Existing names are compared without regard to case.
  const NameCase cases[] = {
      {"", {}, "z_Field"},
      {"DATE", {}, "z_Date"},
      {"Shape_Length", {}, "zShape_Len"},
      {"Object_ID", {}, "z_ObjectID"},
      {"Stand Number 1", {}, "Stand_Numb"},
      {"1234567890", {}, "z123456789"},
      {"Élévation_m", {}, "z_l_vation"},
      {"PlotID", {"PLOTID"}, "PlotID1"},
      {"PlotID", {"plotid1", "PLOTID"}, "PlotID2"},
      {"StandIdentifier", crowded, "StandIde10"},
  };
  for (const auto& [name, existing, expected] : cases) {
    EXPECT_EQ(ReturnDBASEFieldName(name, existing), expected);
  }
}

TEST_F(NameRulesTest, LongerLimitsKeepLongerNames) {
  EXPECT_EQ(ReturnAcceptableFieldName("shape_length", {}, FieldNameLimit::k64), "z_Shape_Length");
  EXPECT_EQ(
      ReturnAcceptableFieldName("abcdefghijklmnopqrst", {"abcdefghijklmnop"}, FieldNameLimit::k16),
      "abcdefghijklmno1");
}

TEST_F(NameRulesTest, FileGeodatabaseNamesAvoidSqlWords) {
  const NameCase cases[] = {
      {"order", {}, "order_"},
      {"3D-Value", {}, "z3D_Value"},
      {"Élévation", {}, "_l_vation"},
      {"Order", {"ORDER_"}, "Order__2"},
      {"PlotID", {"PlotID", "plotid_2"}, "PlotID_3"},
  };
  for (const auto& [name, existing, expected] : cases) {
    EXPECT_EQ(ReturnValidFGDBFieldName(name, existing), expected);
  }
}

TEST_F(NameRulesTest, FileNamesAreNumberedBeforeTheirOwnExtension) {
  std::filesystem::create_directory(folder / "v1.2");
  // These files test what counts as an extension and as taken. The dot in "v1.2" belongs to the
  // folder, and ".backup" is treated as part of the name, so the number follows it.
  for (const char* name : {"p.dbf", "p_2.dbf", "v1.2/p", "p.backup", "q", "q_2.shp", "q_3"}) {
    WriteBytes(folder / name, "");
  }
  EXPECT_EQ(MakeUniquedBASEName(folder / "p.dbf"), folder / "p_3.dbf");
  EXPECT_EQ(MakeUniquedBASEName(folder / "v1.2/p"), folder / "v1.2/p_2");
  EXPECT_EQ(MakeUniquedBASEName(folder / "p.backup"), folder / "p.backup_2");
  EXPECT_EQ(MakeUniquedBASEName(folder / "q.dbf"), folder / "q.dbf");
  // No q.shp exists, but the bare "q" and "q_3" block their numbers just as "q_2.shp" does, which
  // leaves 4.
  EXPECT_EQ(MakeUniqueShapeFilename(folder / "q.shp"), folder / "q_4.shp");
  EXPECT_EQ(MakeUniqueShapeFilename(folder / "p.shp"), folder / "p.shp");
}

TEST_F(NameRulesTest, AClassNameIsTakenByTablesAndWithinFeatureDatasetsToo) {
  WriteLayer(folder / "Inventory.gdb/Cruise/PLOTS", {"Point"});
  WriteLayer(folder / "Inventory.gdb/Plots_2", {"None", {"Note:String"}, {}, ""});
  const auto workspace = Workspace::Open(WorkspaceKind::kFileGeodatabase, folder / "Inventory.gdb");
  EXPECT_EQ(MakeUniqueGDBFeatureClassName(workspace, "Plots"), "Plots_3");
  EXPECT_EQ(MakeUniqueGDBFeatureClassName(workspace, "Stands"), "Stands");
}

}  // namespace
}  // namespace vantorel::test
