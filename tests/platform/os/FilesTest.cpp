/*
 * Checks that ReplaceFile either puts the whole new content in place or leaves the folder as it
 * was. The tests go through links, names up to the longest allowed, paths that cannot be written
 * and a write that breaks off. Snapshots of the folder show whether a helper file has been left
 * behind.
 */
#include "platform/os/Files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "support/Expectations.h"
#include "support/TempFolder.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, WritesThroughALink) {
  const TempFolder folder;
  // 255 bytes is the usual limit for one name, so nothing can be appended to this one to name a
  // temporary file beside it.
  const std::string longest(255, 'r');
  for (const auto& [link, real] : {std::pair<std::string, std::string>{"link", "real"},
                                   {"link", longest},
                                   {longest, "real"}}) {
    WriteBytes(folder / real, "old");
    // The target is a bare name, which the system resolves from the folder of the link and not
    // from the working directory.
    fs::create_symlink(real, folder / link);

    ReplaceFile(folder / link, "new");

    EXPECT_EQ(ReadBytes(folder / real), "new");
    // Renaming a new file onto the link's own path would turn the link into a plain file and leave
    // the old text in its target.
    EXPECT_TRUE(fs::is_symlink(folder / link));
    EXPECT_EQ(Snapshot(folder.path()).size(), 2u);
    // The rounds use the same names again, so both entries have to go before the next one.
    fs::remove(folder / link);
    fs::remove(folder / real);
  }
}

TEST(ReplaceFile, ANameOfAnyLengthIsCreatedAndReplacedAndKeepsItsAccess) {
  const TempFolder folder;
  // From one that leaves room for a replacement's longer name to the longest a folder takes; in
  // one, the replacement's name is cut short beside a character of two bytes.
  const std::string names[] = {std::string(248, 'w'), std::string(249, 'w'),
                               std::string(247, 'w') + "\xC3\xA9" + std::string(6, 'w'),
                               std::string(254, 'w'), std::string(255, 'w')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    const std::string path = folder / name;
    ReplaceFile(path, "first");
    EXPECT_EQ(ReadBytes(path), "first");
    // With the common umask of 022 a new file would get 0644, so finding 0640 after the
    // replacement shows that the access was carried over.
    fs::permissions(path, fs::perms(0640));

    ReplaceFile(path, "second, longer");
    EXPECT_EQ(ReadBytes(path), "second, longer");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_EQ(Snapshot(folder.path()).size(), 1u);
    fs::remove(path);
  }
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
  // One byte over the limit, so the system's own reason must appear after the path.
  const std::string tooLong = folder / std::string(256, 'f');
  EXPECT_THAT([&] { ReplaceFile(tooLong, "new"); },
              FailsWith("Unable to write '" + tooLong + "': " + std::strerror(ENAMETOOLONG)));
  const auto writeTooMuch = [&] {
    // The disk object lives only while the lambda runs, so the snapshot below is taken after it is
    // gone.
    const FullDisk disk(1000);
    ReplaceFile(folder / "file", std::string(2000, 'x'));
  };
  EXPECT_THAT(writeTooMuch, FailsWith(folder / "file"));
  EXPECT_EQ(Snapshot(folder.path()), before);
}

TEST(ReplaceFile, AWriteThatStopsHalfWayGivesTheSystemsReason) {
  const TempFolder folder;
  const std::string longest = folder / std::string(255, 'f');
  for (const std::string& path : {folder / "file", longest}) WriteBytes(path, "old");
  WriteBytes(folder / "log", "old");
  const auto before = Snapshot(folder.path());
  // The system takes the first thousand bytes and then refuses, as a disk does when it fills up.
  const FullDisk disk(1000);
  // EFBIG is the error for a file that grows past its allowed size. It must reach the message and
  // not be lost in the tidying up after the failed write.
  const std::string reason = std::strerror(EFBIG);
  for (const std::string& path : {folder / "file", longest}) {
    EXPECT_THAT([&] { ReplaceFile(path, std::string(2000, 'x')); },
                FailsWith("Unable to write '" + path + "': " + reason));
  }
  EXPECT_EQ(Snapshot(folder.path()), before);
  // Comes after the snapshots have been compared, so whatever the broken append leaves in `log` is
  // not checked.
  EXPECT_THAT([&] { AppendToFile(folder / "log", std::string(2000, 'x')); },
              FailsWith("Unable to write '" + folder / "log" + "': " + reason));
}

}  // namespace
}  // namespace vantorel::test
