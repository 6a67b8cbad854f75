#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform_fixtures.h"

namespace {

using platform_test::ScratchDir;

std::string read_all(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "<missing>";
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  std::fclose(f);
  return s;
}

void write_all(const std::string& path, const char* text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs(text, f);
  std::fclose(f);
}

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::use_null_backends();
    mkdir((dir / "save").c_str(), 0755);
    platform::set_root(dir.path().c_str());
  }
  ScratchDir dir;
};

TEST_F(Files, PathsAreUnderTheRootWithOrWithoutATrailingSlash) {
  for (const std::string& root : {dir.path(), dir.path() + "/", dir.path() + "//"}) {
    platform::set_root(root.c_str());
    EXPECT_EQ(std::string(platform::root()), dir.path());
    std::FILE* f = platform::open_file("save/config.dat", "wb");
    ASSERT_NE(f, nullptr) << root;
    std::fputs(root.c_str(), f);
    std::fclose(f);
    EXPECT_EQ(read_all(dir / "save/config.dat"), root);
  }
  EXPECT_EQ(platform::open_file("save/missing.dat", "rb"), nullptr);
  EXPECT_EQ(platform::open_file("nofolder/x.dat", "wb"), nullptr);
  EXPECT_EQ(platform::open_file(nullptr, "rb"), nullptr);
  EXPECT_EQ(platform::open_file("", "rb"), nullptr);
}

TEST_F(Files, ReplaceSwapsInTheNewFile) {
  write_all(dir / "save/save.dat", "old");
  write_all(dir / "save/save.tmp", "new");
  EXPECT_TRUE(platform::replace_file("save/save.tmp", "save/save.dat"));
  EXPECT_EQ(read_all(dir / "save/save.dat"), "new");
  EXPECT_EQ(read_all(dir / "save/save.tmp"), "<missing>");

  // Also when there was no old file yet.
  write_all(dir / "save/first.tmp", "first");
  EXPECT_TRUE(platform::replace_file("save/first.tmp", "save/first.dat"));
  EXPECT_EQ(read_all(dir / "save/first.dat"), "first");
}

TEST_F(Files, FailedReplaceKeepsTheOldFileAndRemovesTheNewOne) {
  // The target is a folder: rename cannot put a file there.
  mkdir((dir / "save/save.dat").c_str(), 0755);
  write_all(dir / "save/save.tmp", "new");
  EXPECT_FALSE(platform::replace_file("save/save.tmp", "save/save.dat"));
  EXPECT_EQ(read_all(dir / "save/save.tmp"), "<missing>");
  struct stat st {};
  EXPECT_EQ(stat((dir / "save/save.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));

  EXPECT_FALSE(platform::replace_file("save/none.tmp", "save/other.dat"));
  EXPECT_EQ(read_all(dir / "save/other.dat"), "<missing>");
}

// A root that cannot be taken (too long for the path buffer, or empty) resolves nothing, rather
// than falling back to the current folder and reading and writing save files there.
TEST_F(Files, ARootThatCannotBeTakenResolvesNothing) {
  const std::string longest =
      dir.path() + "/" + std::string(platform::MAX_ROOT_BYTES - dir.path().size() - 1, 'd');
  EXPECT_TRUE(platform::set_root(longest.c_str()));
  for (const std::string& bad : {longest + "d", std::string()}) {
    EXPECT_FALSE(platform::set_root(bad.c_str()));
    EXPECT_EQ(platform::open_file("save/config.dat", "wb"), nullptr);
    char full[platform::MAX_PATH_BYTES];
    EXPECT_FALSE(platform::resolve_path("save/config.dat", full, sizeof full));
    EXPECT_FALSE(platform::write_whole_file("save/config.dat", "x", 1));
  }
  EXPECT_FALSE(platform::set_root(nullptr));

  platform::set_root(dir.path().c_str());
  std::FILE* f = platform::open_file("save/config.dat", "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
}

TEST_F(Files, AFolderWhereAFileShouldBeIsNoFile) {
  mkdir((dir / "save/keyconfig.dat").c_str(), 0755);
  EXPECT_EQ(platform::open_file("save/keyconfig.dat", "r"), nullptr);
  EXPECT_EQ(platform::open_file("save/keyconfig.dat", "rb"), nullptr);
  EXPECT_EQ(platform::open_file("save", "rb"), nullptr);
}

TEST_F(Files, WholeFileWritesReplaceTheOldFileOrLeaveIt) {
  write_all(dir / "save/config.dat", "old");
  EXPECT_TRUE(platform::write_whole_file("save/config.dat", "new", 3));
  EXPECT_EQ(read_all(dir / "save/config.dat"), "new");
  EXPECT_EQ(read_all(dir / "save/config.dat.tmp"), "<missing>");

  // The temporary file cannot be made: the old file stays.
  mkdir((dir / "save/config.dat.tmp").c_str(), 0755);
  EXPECT_FALSE(platform::write_whole_file("save/config.dat", "newer", 5));
  EXPECT_EQ(read_all(dir / "save/config.dat"), "new");
  rmdir((dir / "save/config.dat.tmp").c_str());

  // No save folder: nothing is written anywhere.
  EXPECT_FALSE(platform::write_whole_file("nofolder/config.dat", "new", 3));
}

}  // namespace
