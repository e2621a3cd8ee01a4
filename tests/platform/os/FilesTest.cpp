#include "platform/os/Files.h"

#include <cerrno>
#include <cstring>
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

TEST(ReplaceFile, AWriteThatStopsHalfWayGivesTheSystemsReason) {
  const TempFolder folder;
  WriteBytes(folder / "file", "old");
  WriteBytes(folder / "log", "old");
  // The system takes the first thousand bytes and then refuses, as a disk does when it fills up.
  const FullDisk disk(1000);
  const std::string reason = std::strerror(EFBIG);
  EXPECT_THAT([&] { ReplaceFile(folder / "file", std::string(2000, 'x')); },
              FailsWith("Unable to write '" + folder / "file" + "': " + reason));
  EXPECT_THAT([&] { AppendToFile(folder / "log", std::string(2000, 'x')); },
              FailsWith("Unable to write '" + folder / "log" + "': " + reason));
  EXPECT_EQ(ReadBytes(folder / "file"), "old");
}

}  // namespace
}  // namespace vantorel::test
