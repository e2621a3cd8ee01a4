#include "platform/os/Files.h"

#include <filesystem>

#include "support/Expectations.h"
#include "support/TempFolder.h"

namespace vantorel::test {
namespace {

TEST(ReplaceFile, WritesThroughALink) {
  const TempFolder folder;
  WriteBytes(folder / "real", "old");
  std::filesystem::create_symlink("real", folder / "link");

  ReplaceFile(folder / "link", "new");

  EXPECT_EQ(ReadBytes(folder / "real"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
}

TEST(ReplaceFile, AFailureNamesThePathAndChangesNothing) {
  const TempFolder folder;
  WriteBytes(folder / "file", "old");
  WriteBytes(folder / "protected", "old");
  WriteProtect(folder / "protected");
  std::filesystem::create_directory(folder / "folder");
  const auto before = Snapshot(folder.path());

  for (const char* name : {"protected", "folder", "missing/file"}) {
    EXPECT_THAT([&] { ReplaceFile(folder / name, "new"); }, FailsWith(folder / name));
  }
  const auto writeTooMuch = [&] {
    const FullDisk disk(1000);
    ReplaceFile(folder / "file", std::string(2000, 'x'));
  };
  EXPECT_THAT(writeTooMuch, FailsWith(folder / "file"));
  EXPECT_EQ(Snapshot(folder.path()), before);
}

}  // namespace
}  // namespace vantorel::test
