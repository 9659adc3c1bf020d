// The one writer of whole files (saves, conversions, CSV files): it never
// replaces what is not a regular file, writes names as long as the file
// system allows, and clears the temporaries a killed writer left.
#include "file_replace.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace orvex::frontend {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> TemporariesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (IsTemporaryFileName(entry.path().filename().string())) names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(FileReplace, RefusesWhatIsNoRegularFile) {
  test::ScratchDir dir;
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  for (const char* name : {"folder", "pipe"}) {
    const fs::file_type before = fs::symlink_status(dir / name).type();
    EXPECT_THROW(ReplaceFileContents(dir / name, "text"), EFileWriteError) << name;
    EXPECT_EQ(fs::symlink_status(dir / name).type(), before) << name;
  }
  EXPECT_TRUE(TemporariesIn(dir.path()).empty());
}

TEST(FileReplace, WritesThroughALinkAndNamesAsLongAsTheSystemAllows) {
  test::ScratchDir dir;
  test::WriteFile(dir / "real.ox8d", "old");
  fs::create_symlink(dir / "real.ox8d", dir / "link.ox8d");
  ReplaceFileContents(dir / "link.ox8d", "new");
  EXPECT_TRUE(fs::is_symlink(dir / "link.ox8d"));
  EXPECT_EQ(test::ReadFile(dir / "real.ox8d"), "new");

  for (std::size_t length : {245u, 255u}) {
    const std::string name = std::string(length - 5, 'a') + ".ox8d";
    ReplaceFileContents(dir / name, "text");
    EXPECT_EQ(test::ReadFile(dir / name), "text") << length;
  }
  EXPECT_TRUE(TemporariesIn(dir.path()).empty());
}

TEST(FileReplace, RemovesOnlyStaleTemporariesOfOurs) {
  test::ScratchDir dir;
  const auto make = [&](const std::string& name, bool old) {
    test::WriteFile(dir / name, "left by a killed save");
    if (old) {
      const utimbuf anHourAgo{time(nullptr) - 3600, time(nullptr) - 3600};
      ::utime((dir / name).c_str(), &anHourAgo);
    }
  };
  make(".orvex-tmp-Stale1", true);
  make(".orvex-tmp-Young1", false);   // may be a writer that has not locked it yet
  make(".orvex-tmp-Held01", true);    // a writer still at work holds it
  make(".orvex-tmp-other.txt", true);  // not a name of ours
  make("pier.ox8d.tmp-abcdef", true);
  const int held = ::open((dir / ".orvex-tmp-Held01").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  ReplaceFileContents(dir / "pier.ox8d", "saved");
  ::close(held);
  EXPECT_FALSE(fs::exists(dir / ".orvex-tmp-Stale1"));
  for (const char* kept : {".orvex-tmp-Young1", ".orvex-tmp-Held01", ".orvex-tmp-other.txt", "pier.ox8d.tmp-abcdef"})
    EXPECT_TRUE(fs::exists(dir / kept)) << kept;
  EXPECT_EQ(test::ReadFile(dir / "pier.ox8d"), "saved");
}

}  // namespace
}  // namespace orvex::frontend
