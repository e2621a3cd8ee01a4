/*
 * Edits small shapefiles through feature class cursors, then checks the result twice over: by
 * reading the layer back and by looking at the raw bytes of its parts. Updates and appends take
 * effect when the cursor is closed, and until then an append collects its rows in a staging folder
 * beside the shapefile. The tests also put files into states an ordinary edit would not leave,
 * such as deleted rows, a stale index or an interrupted append, and try names near the 255-byte
 * limit for a file's name.
 */
#include <filesystem>

#include "platform/data/FeatureClass.h"
#include "platform/os/Text.h"
#include "support/Expectations.h"
#include "support/StoredData.h"
#include "support/TempFolder.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Values = std::vector<Value>;

// Starts each test with two points in a new folder. Fields 2, 3 and 4 are Name, Area and Trees. A
// table row is a deletion flag followed by cells of 4, 12 and 2 bytes, without separators, which
// is what the byte comparisons below rely on.
class ShapefileEdit : public testing::Test {
 protected:
  // Opens the layer afresh on each call, so it sees files a test has just changed. Next() must
  // come first, as it selects the row that is updated.
  void UpdateFirst(const std::vector<int>& fields, const Values& values) {
    const auto cursor = OpenFeatureClass(path)->Update(fields);
    cursor->Next();
    cursor->UpdateFeature(values);
    cursor->Close();
  }

  // Sets Name alone, so Area and Trees of the new rows stay null.
  void Append(const std::vector<std::string>& names) {
    const auto cursor = OpenFeatureClass(path)->Insert({2});
    for (const std::string& name : names) cursor->InsertFeature({5, 6}, Values{name});
    cursor->Close();
  }

  // Both strings need the same length, or the rows after the match would shift away from the
  // offsets the header implies.
  void PatchTable(const std::string& from, const std::string& to) {
    WriteBytes(folder / "Plots.dbf", ReplaceAll(ReadBytes(folder / "Plots.dbf"), from, to));
  }

  // Must be declared before path, whose initializer writes the layer into this folder.
  TempFolder folder;
  const std::string path =
      WriteLayer(folder / "Plots.shp",
                 {"Point",
                  {"Name:String(4)", "Area:Real(12.6)", "Trees:Integer(2)"},
                  {{PointWkt(1, 2), {"Oak", "1.5", "7"}}, {PointWkt(3, 4), {"Elm", "2.5", "8"}}}});
};

TEST_F(ShapefileEdit, WidensAFieldRatherThanCutAValue) {
  // Seven letters need width 7. The area has 13 digits, a point and 6 decimals, so 20. The integer
  // column rounds 12345.5 to 12346, so 5.
  UpdateFirst({2, 3, 4}, {"Sequoia", 1234567890123.25, 12345.5});

  const StoredLayer stored = ReadLayer(path);
  EXPECT_THAT(stored.fields, ElementsAre("Name:String(7)", "Area:Real(20.6)", "Trees:Integer(5)"));
  EXPECT_THAT(stored.Column("Name"), ElementsAre("Sequoia", "Elm"));
  EXPECT_THAT(stored.Column("Area"), ElementsAre("1234567890123.250000", "2.500000"));
  EXPECT_THAT(stored.Column("Trees"), ElementsAre("12346", "8"));
}

TEST_F(ShapefileEdit, OtherCellsAndTheShapesKeepTheirBytes) {
  // Puts a byte outside ASCII and a number in exponent form into the first row. Rewriting the row
  // from decoded values would change them, copying its bytes does not.
  PatchTable("Oak     1.500000", " \xFF!?1.23456e-011");
  const std::string shapes = ReadBytes(path);

  UpdateFirst({4}, {9});

  EXPECT_THAT(ReadBytes(folder / "Plots.dbf"), HasSubstr(" \xFF!?1.23456e-011 9"));
  EXPECT_EQ(ReadBytes(path), shapes);
}

TEST_F(ShapefileEdit, WritesInTheTablesCodePageOrNotAtAll) {
  WriteBytes(folder / "Plots.cpg", "1252");
  UpdateFirst({2}, {"Né€"});
  // é is E9 and € is 80 in Windows-1252, so three bytes and one blank fill the cell of 4.
  EXPECT_THAT(ReadBytes(folder / "Plots.dbf"), HasSubstr("N\xE9\x80 "));
  EXPECT_THAT([&] { UpdateFirst({2}, {"森"}); }, FailsWith("code page"));

  fs::remove(folder / "Plots.cpg");
  EXPECT_EQ(OpenFeatureClass(path)->Search()->Next()->values[2], Value("Né€"));
}

TEST_F(ShapefileEdit, ATableThatSaysAnsiHasCurlyQuotes) {
  std::string table = ReadBytes(folder / "Plots.dbf");
  // Byte 29 of a dBASE header names the table's code page. The .cpg file is removed as well, so
  // that this byte is what decides.
  table[29] = 87;
  WriteBytes(folder / "Plots.dbf", table);
  fs::remove(folder / "Plots.cpg");

  UpdateFirst({2}, {"O’Né°"});

  // 92 is the curly quote in Windows-1252 but a control character in Latin-1. The five bytes also
  // widen the column from 4.
  EXPECT_THAT(ReadBytes(folder / "Plots.dbf"), HasSubstr("O\x92N\xE9\xB0"));
  EXPECT_EQ(OpenFeatureClass(path)->Search()->Next()->values[2], Value("O’Né°"));
}

TEST_F(ShapefileEdit, EveryNameOfACodePageMeansThatCodePage) {
  // Octal, because a hexadecimal escape for ß would take the following e as one more digit.
  const std::string kLatin1 = "Gr\366\337e", kWindows1252 = "Gr\366\337e\200";
  struct Case {
    const char* named;
    bool isLatin1;
    Cell readByGdal;  ///< The last value stored, as GDAL reads it.
  };
  // GDAL knows some of these names, and hands over the bytes as they are for the others.
  for (const auto& [named, isLatin1, readByGdal] : {
           Case{"ISO-8859-1", true, "Größe"},
           Case{"88591", true, "Größe"},
           Case{"LATIN1", true, "Größe"},
           Case{"iso-8859-1\r\n", true, kLatin1},
           Case{"28591", true, kLatin1},
           Case{"1252", false, "Größe€"},
           Case{"WINDOWS-1252", false, "Größe€"},
           Case{"ANSI 1252", false, kWindows1252},
           Case{"ANSI", false, kWindows1252},
       }) {
    SCOPED_TRACE(named);
    WriteBytes(folder / "Plots.cpg", named);
    UpdateFirst({2}, {"Größe"});
    // The table is carried from case to case, so the blank after the name shows that no euro byte
    // of an earlier case is left.
    EXPECT_THAT(ReadBytes(folder / "Plots.dbf"), HasSubstr(kLatin1 + " "));

    if (isLatin1) {
      EXPECT_THAT([&] { UpdateFirst({2}, {"Größe€"}); }, FailsWith("cannot hold 'Größe€'"));
      EXPECT_THAT(ReadBytes(folder / "Plots.dbf"), HasSubstr(kLatin1 + " "));
    } else {
      UpdateFirst({2}, {"Größe€"});
      EXPECT_THAT(ReadBytes(folder / "Plots.dbf"), HasSubstr(kWindows1252));
    }
    EXPECT_EQ(ReadLayer(path).Column("Name").front(), readByGdal);
    EXPECT_EQ(OpenFeatureClass(path)->Search()->Next()->values[2],
              Value(isLatin1 ? "Größe" : "Größe€"));
  }
}

TEST_F(ShapefileEdit, DeletedRowsAreNeitherCountedNorWritten) {
  // An asterisk in the flag byte marks a dBASE row as deleted, so the first row to update is now
  // Elm.
  PatchTable(" Oak ", "*Oak ");
  EXPECT_EQ(OpenFeatureClass(path)->FeatureCount(), 1);
  UpdateFirst({2}, {"Fir"});
  EXPECT_THAT(ReadLayer(path).Column("Name"), ElementsAre("Fir"));
  EXPECT_THAT(ReadBytes(folder / "Plots.dbf"), HasSubstr("*Oak "));
}

TEST_F(ShapefileEdit, AppendingKeepsCapitalExtensionsAndDropsStaleIndexes) {
  fs::rename(folder / "Plots.dbf", folder / "Plots.DBF");
  WriteBytes(folder / "Plots.sbn", "stale");

  Append({"Ash"});

  EXPECT_THAT(ReadLayer(path).Column("Name"), ElementsAre("Oak", "Elm", "Ash"));
  // A Plots.dbf here would be a second table beside Plots.DBF. This check needs a file system that
  // tells the two names apart.
  EXPECT_FALSE(fs::exists(folder / "Plots.dbf") || fs::exists(folder / "Plots.sbn"));
}

TEST_F(ShapefileEdit, AppendedFeaturesGoToTheStagedFilesAsTheyAreFlushed) {
  const auto cursor = OpenFeatureClass(path)->Insert({2});
  // Returns an empty string if there is no staging folder, so size checks fail rather than throw.
  const auto staged = [&](const std::string& file) {
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      if (entry.path().filename().string().starts_with(".vantorel-edit-")) {
        return ReadBytes(entry.path() / file);
      }
    }
    return std::string();
  };
  const auto insert = [&](int count, const std::string& name) {
    for (int i = 0; i < count; ++i) cursor->InsertFeature({5, 6}, Values{name});
    cursor->Flush();
  };
  // A point record has an 8-byte header, a 4-byte type and two 8-byte coordinates.
  constexpr size_t kHeaderSize = 100, kPointRecordSize = 28;
  insert(999, "Ash");
  // Flush() holds back 999 rows, so the staged shapes still are the two old ones: 100 + 2 * 28 =
  // 156 bytes. The next row makes 1000 and all of them are written.
  EXPECT_THAT(staged("table.dbf"), Not(HasSubstr("Ash")));
  EXPECT_EQ(staged("new.shp").size(), kHeaderSize + 2 * kPointRecordSize);
  insert(1, "Ash");
  EXPECT_THAT(staged("table.dbf"), HasSubstr(" Oak     1.500000 7 Elm     2.500000 8 Ash "));
  EXPECT_EQ(staged("new.shp").size(), kHeaderSize + 1002 * kPointRecordSize);
  // Wider than the column, which the rows already staged then get too.
  insert(999, "Elm");
  insert(1, "Sequoia");
  // The 14 blanks are the null Area and Trees, 12 and 2 bytes. Ash was staged at width 4 and is
  // now padded to 7.
  EXPECT_THAT(staged("table.dbf"), HasSubstr(" Ash    " + std::string(14, ' ') + " Elm    "));
  EXPECT_THAT(staged("table.dbf"), HasSubstr(" Sequoia"));
  // Not flushed, so Close() has to write the rows still pending.
  cursor->InsertFeature({7, 8}, Values{"Fir"});
  cursor->Close();

  const StoredLayer stored = ReadLayer(path);
  EXPECT_THAT(stored.fields, ElementsAre("Name:String(7)", "Area:Real(12.6)", "Trees:Integer(2)"));
  const std::vector<Cell> names = stored.Column("Name");
  // 2 old rows, then 999 + 1 + 999 + 1 + 1 new ones.
  ASSERT_THAT(names, testing::SizeIs(2003));
  EXPECT_THAT(std::vector(names.begin(), names.begin() + 3), ElementsAre("Oak", "Elm", "Ash"));
  EXPECT_THAT(std::vector(names.end() - 3, names.end()), ElementsAre("Elm", "Sequoia", "Fir"));
  EXPECT_THAT(stored.Column("Trees")[2], Cell());
  EXPECT_EQ(stored.rows.back().position, (XY{7, 8}));
}

TEST(ShapefileAppend, StoresPointsByteForByteAsGdalDoes) {
  const TempFolder folder;
  struct Case {
    std::string type;
    std::vector<std::string> wkts;  ///< Of the same points, the second empty.
  };
  const Case cases[] = {
      {"Point", {"POINT (500010.5 4000020.25)", "", "POINT (499990 4000100)"}},
      {"Point Z", {"POINT Z (500010.5 4000020.25 3)", "", "POINT Z (499990 4000100 -1)"}},
      {"Point M", {"POINT M (500010.5 4000020.25 4)", "", "POINT M (499990 4000100 9)"}},
      {"Point ZM", {"POINT ZM (500010.5 4000020.25 3 4)", "", "POINT ZM (499990 4000100 -1 9)"}},
  };
  // The empty point in the middle is stored as a null shape, and must not stretch the bounds in
  // the file header.
  const Point points[] = {{500010.5, 4000020.25, {}, 3, 4}, {}, {499990, 4000100, {}, -1, 9}};
  for (const auto& [type, wkts] : cases) {
    const bool hasZ = type.find('Z') != type.npos, hasM = type.ends_with('M');
    NewLayer byGdal{type, {"Name:String(4)"}};
    for (const std::string& wkt : wkts) byGdal.rows.push_back({wkt, {Cell()}});
    const std::string gdal =
        WriteLayer(folder / ("Gdal" + std::to_string(hasZ + 2 * hasM) + ".shp"), byGdal);
    const std::string ours = WriteLayer(
        folder / ("Ours" + std::to_string(hasZ + 2 * hasM) + ".shp"), {type, {"Name:String(4)"}});

    // No fields are set, which matches the null Name in GDAL's rows. Flushing after each point
    // must not change the bytes either.
    const auto cursor = OpenFeatureClass(ours)->Insert({});
    for (Point point : points) {
      if (!hasZ) point.z.reset();
      if (!hasM) point.m.reset();
      cursor->InsertFeature(point, {});
      cursor->Flush();
    }
    cursor->Close();

    EXPECT_EQ(ReadBytes(ours), ReadBytes(gdal)) << type;
    EXPECT_EQ(ReadBytes(ReplaceAll(ours, ".shp", ".shx")),
              ReadBytes(ReplaceAll(gdal, ".shp", ".shx")))
        << type;
  }
}

TEST_F(ShapefileEdit, FindsItsMetadataUnderACapitalExtension) {
  WriteBytes(folder / "Plots.SHP.XML", "<metadata/>");
  EXPECT_EQ(OpenFeatureClass(path)->ReadMetadata(), "<metadata/>");
}

TEST_F(ShapefileEdit, AnAppendThatWasKilledBeforeItsLastStepNeverHappened) {
  // Putting the old index back gives the state of an append stopped before its index was replaced:
  // four shapes, of which the index knows two.
  const std::string oldIndex = ReadBytes(folder / "Plots.shx");
  Append({"Lost", "Lost"});
  WriteBytes(folder / "Plots.shx", oldIndex);
  // Without the waiting index, this is damage, and reading on would leave plots out in silence.
  EXPECT_THAT([&] { OpenFeatureClass(path); }, FailsWith("does not match"));

  // The waiting index marks the extra shapes as an unfinished append, so the next one may
  // overwrite them.
  WriteBytes(folder / "Plots.shx.unfinished", "");
  Append({"Ash"});

  EXPECT_THAT(ReadLayer(path).Column("Name"), ElementsAre("Oak", "Elm", "Ash"));
  constexpr int kHeaderSize = 100, kPointRecordSize = 28;
  // 184 bytes: both lost points are gone, and Ash takes the place of the first.
  EXPECT_EQ(fs::file_size(path), kHeaderSize + 3 * kPointRecordSize);
  EXPECT_FALSE(fs::exists(folder / "Plots.shx.unfinished"));
}

TEST_F(ShapefileEdit, ANameLeavesRoomForTheLongerNamesOfItsParts) {
  const Workspace workspace = OpenFeatureClass(path)->workspace();
  const Fields fields = OpenFeatureClass(path)->fields();
  // 240 bytes and the 15 of ".shx.unfinished" make exactly 255.
  const std::string longest(240, 'p');

  const FeatureClassPtr plots = workspace.CreateFeatureClass({longest, fields});
  plots->WriteMetadata("<metadata/>");
  const auto cursor = plots->Insert({2});
  cursor->InsertFeature({5, 6}, Values{"Ash"});
  cursor->Close();
  EXPECT_THAT(ReadLayer(folder / (longest + ".shp")).Column("Name"), ElementsAre("Ash"));
  EXPECT_EQ(ReadBytes(folder / (longest + ".shp.xml")), "<metadata/>");

  // The refusal must come before the first file is created.
  const auto before = Snapshot(folder.path());
  EXPECT_THAT(
      [&] {
        workspace.CreateFeatureClass({longest + "p", fields});
      },
      FailsWith("Unable to create '" + folder / (longest + "p.shp") +
                "': A shapefile's name may have 240 bytes at most, for the names of its "
                "parts to stay within the 255 bytes of a file's name."));
  EXPECT_EQ(Snapshot(folder.path()), before);
}

TEST(LongShapefileName, IsReadWhateverItsLengthAndAppendsOnlyWhereTheWaitingIndexFits) {
  // Past 240 bytes the append's waiting index, past 247 the metadata cannot be named.
  const std::tuple<size_t, const char*, const char*> cases[] = {
      {240, "", ""}, {241, "240", ""}, {247, "240", ""}, {248, "240", "247"}, {251, "240", "247"}};
  // An empty room means the edit is allowed. The metadata's ".shp.xml" takes 8 bytes, hence 247,
  // and ".shp" takes 4, so 251 is the longest name a shapefile can have.
  for (const auto& [length, appendRoom, changeRoom] : cases) {
    SCOPED_TRACE(length);
    const TempFolder folder;
    const std::string name(length, 'p'), path = folder / (name + ".shp");
    WriteLayer(path, {"Point", {"Name:String(4)"}, {{PointWkt(1, 2), {"Oak"}}}});
    // If a refused append had already begun its work, this file would be missing from the
    // snapshot.
    WriteBytes(folder / (name + ".sbn"), "an index that an append would remove");
    const Workspace workspace = Workspace::Open(WorkspaceKind::kShapefileFolder, folder.path());
    EXPECT_THAT(workspace.Datasets(), Contains(testing::Field(&DatasetName::name, name)));
    const FeatureClassPtr plots = OpenFeatureClass(path);
    EXPECT_EQ(plots->FeatureCount(), 1);
    EXPECT_EQ(plots->ReadMetadata(), "");
    const auto refusal = [&](const std::string& room) {
      return room.empty() ? ""
                          : "A shapefile's name may have " + room +
                                " bytes at most, for the names of its parts to stay within "
                                "the 255 bytes of a file's name.";
    };
    // Qualified, because the fixture of the same name hides the library's ShapefileEdit in this
    // namespace.
    EXPECT_EQ(workspace.NameLengthRefusal(name, vantorel::ShapefileEdit::kChange),
              refusal(changeRoom));

    const auto before = Snapshot(folder.path());
    const auto append = [&] {
      const auto cursor = plots->Insert({2});
      cursor->InsertFeature({5, 6}, Values{"Ash"});
      cursor->Close();
    };
    if (std::string(appendRoom).empty()) {
      append();
      EXPECT_THAT(ReadLayer(path).Column("Name"), ElementsAre("Oak", "Ash"));
    } else {
      EXPECT_THAT(append,
                  FailsWith("Unable to add points to '" + path + "': " + refusal(appendRoom)));
      EXPECT_EQ(Snapshot(folder.path()), before);
    }
  }
}

}  // namespace
}  // namespace vantorel::test
