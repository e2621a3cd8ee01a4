/*
 * Builds small folders of layers and foreign files and checks how ConvertFClassPathToWSData splits
 * a path into a workspace and a class name, and which files ReturnFilesFromNestedFolders2 finds in
 * them. An absent class or workspace is an ordinary result, told by the fields of WorkspaceData,
 * while a workspace that cannot be opened, or a search in a missing folder, also leaves an entry
 * in the error log.
 */
#include "util/WorkspacePaths.h"

#include "support/MapFixture.h"
#include "support/WorkingFolder.h"
#include "util/FileSearch.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using WorkspacePathsTest = MapFixture;

TEST_F(WorkspacePathsTest, AClassExistsOnlyUnderItsOwnNameInItsOwnWorkspace) {
  fs::create_directory(folder / "below");
  // Near misses: 'plots.shp' must match neither the end of 'old_plots.shp' nor the layer one
  // folder below.
  for (const char* name : {"Stands.shp", "old_plots.shp", "below/plots.shp", "out.gdb/Plots"}) {
    WriteLayer(folder / name, {"Point"});
  }
  fs::rename(folder / "out.gdb", folder / "OUT.GDB");
  // 'STANDS.v2' finds Stands.shp, as case and extension do not count. The empty name leaves the
  // folder alone, which is a workspace without a class.
  const std::pair<const char*, bool> cases[] = {
      {"Stands.shp", true},    {"stands", true},         {"STANDS.v2", true},
      {"plots.shp", false},    {"Stand", false},         {"", false},
      {"OUT.GDB/plots", true}, {"OUT.GDB//Plots", true}, {"OUT.GDB/Stands", false},
  };
  for (const auto& [name, exists] : cases) {
    const WorkspaceData data = ConvertFClassPathToWSData(folder / name);
    EXPECT_TRUE(data.succeeded && data.workspaceExists && data.workspace) << name;
    EXPECT_EQ(data.classExists, exists) << name;
  }
}

TEST_F(WorkspacePathsTest, ARelativePathStartsAtTheWorkingFolderAndABareNameNowhere) {
  fs::create_directory(folder / "out");
  const WorkingFolder inside(folder.path());

  const WorkspaceData relative = ConvertFClassPathToWSData("out/plots");
  EXPECT_EQ(relative.workspacePath, folder / "out");
  EXPECT_EQ(relative.className, "plots");

  // 'out' exists as a folder, yet a name without a slash gives no workspace, not even the working
  // folder.
  for (const char* path : {"out", "", "gone/plots"}) {
    const WorkspaceData data = ConvertFClassPathToWSData(path);
    EXPECT_TRUE(data.succeeded) << path;
    EXPECT_FALSE(data.workspaceExists || data.workspace) << path;
    EXPECT_EQ(data.className, "") << path;
  }
  // Cutting off the last part must leave the root here, not an empty path.
  EXPECT_EQ(ConvertFClassPathToWSData("/plots").workspacePath, "/");
}

TEST_F(WorkspacePathsTest, AForeignFileIsNoWorkspace) {
  WriteBytes(folder / "notes.txt", "notes");
  const WorkspaceData notes = ConvertFClassPathToWSData(folder / "notes.txt/Plots");
  EXPECT_TRUE(notes.succeeded);
  EXPECT_FALSE(notes.knownType || notes.workspace);

  // Both extensions are known but neither workspace can be opened, which is a failure, unlike the
  // unknown type above.
  WriteBytes(folder / "notes.mdb", "notes");
  fs::create_directory(folder / "hollow.gdb");
  for (const std::string name : {"notes.mdb", "hollow.gdb"}) {
    const WorkspaceData data = ConvertFClassPathToWSData(folder / name + "/Plots");
    EXPECT_FALSE(data.succeeded || data.workspace) << name;
    EXPECT_THAT(data.errorText, HasSubstr(folder / name));
    EXPECT_THAT(TakeErrorLog(), HasSubstr("ConvertFClassPathToWSData MyGeneralOperations"));
  }
}

TEST_F(WorkspacePathsTest, TheNestedSearchVisitsEachVisibleFolderOnceInOrder) {
  for (const char* name :
       {"a/plot", "B/C/plot", "B/PLOTS", "B/stand", "b/plot", "plots/.plot", ".x/plot"}) {
    fs::create_directories(fs::path(folder / name).parent_path());
    WriteBytes(folder / name, "");
  }
  // The link leads back to the top, so a search that simply followed it would go round in circles.
  fs::create_directory_symlink(folder.path(), folder / "B/C/circle");
  fs::create_symlink(folder / "gone", folder / "dangling_plot");

  // A folder's own files come before those of its subfolders, and upper-case folder names before
  // lower-case ones. Hidden names and the dangling link are left out.
  EXPECT_THAT(ReturnFilesFromNestedFolders2(folder.path(), "plot"),
              testing::ElementsAre(folder / "B/PLOTS", folder / "B/C/plot", folder / "a/plot",
                                   folder / "b/plot"));
  EXPECT_THAT(ReturnFilesFromNestedFolders2(folder / "B/C/circle/a/", ""), testing::SizeIs(1));

  EXPECT_THAT(ReturnFilesFromNestedFolders2(folder / "gone", ""), testing::IsEmpty());
  EXPECT_THAT(TakeErrorLog(), HasSubstr("/gone"));
}

}  // namespace
}  // namespace vantorel::test
