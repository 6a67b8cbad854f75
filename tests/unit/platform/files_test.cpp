#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform_fixtures.h"
#include "support/fifo_watchdog.h"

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

TEST_F(Files, AFileThatCannotBeReplacedStaysAndNoTemporaryFileIsLeft) {
  // The target is a folder: rename cannot put a file there.
  mkdir((dir / "save/save.dat").c_str(), 0755);
  EXPECT_FALSE(platform::write_whole_file("save/save.dat", "new", 3));
  EXPECT_EQ(read_all(dir / "save/save.dat.tmp"), "<missing>");
  struct stat st {};
  EXPECT_EQ(stat((dir / "save/save.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

// The file replaced is kept beside the new one when asked, and only then; a backup that cannot
// be made does not stop the new file.
TEST_F(Files, TheReplacedFileIsKeptAsABackupWhenAsked) {
  using platform::KeepPrevious;
  EXPECT_TRUE(platform::write_whole_file("save/save.dat", "first", 5, KeepPrevious::Yes));
  EXPECT_EQ(read_all(dir / "save/save.dat.bak"), "<missing>");
  EXPECT_TRUE(platform::write_whole_file("save/save.dat", "second", 6, KeepPrevious::Yes));
  EXPECT_EQ(read_all(dir / "save/save.dat"), "second");
  EXPECT_EQ(read_all(dir / "save/save.dat.bak"), "first");
  EXPECT_TRUE(platform::write_whole_file("save/save.dat", "third", 5));
  EXPECT_EQ(read_all(dir / "save/save.dat.bak"), "first");

  std::filesystem::remove(dir / "save/save.dat.bak");
  mkdir((dir / "save/save.dat.bak").c_str(), 0755);
  mkdir((dir / "save/save.dat.bak/in_the_way").c_str(), 0755);
  EXPECT_TRUE(platform::write_whole_file("save/save.dat", "fourth", 6, KeepPrevious::Yes));
  EXPECT_EQ(read_all(dir / "save/save.dat"), "fourth");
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

// An installed game keeps save/ under a root of its own: save/ paths go there, created on the
// first write, everything else (data/) stays under the game's root.
TEST_F(Files, SavePathsResolveUnderTheSaveRootWhichAppearsOnTheFirstWrite) {
  const std::string save_root = dir / "home/.local/share/morvik";
  ASSERT_TRUE(platform::set_save_root(save_root.c_str()));
  EXPECT_EQ(platform::open_file("save/config.dat", "rb"), nullptr);
  EXPECT_TRUE(platform::write_whole_file("save/config.dat", "cfg", 3));
  EXPECT_EQ(read_all(save_root + "/save/config.dat"), "cfg");
  EXPECT_EQ(read_all(dir / "save/config.dat"), "<missing>");
  struct stat st {};
  ASSERT_EQ(stat((save_root + "/save").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  write_all(dir / "data.txt", "beside");
  std::FILE* f = platform::open_file("data.txt", "rb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);

  // A new root (the runner's --root) takes save/ back under itself, and makes it again when
  // it was removed: a portable copy whose save/ went missing keeps saving.
  platform::set_root(dir.path().c_str());
  rmdir((dir / "save").c_str());
  EXPECT_TRUE(platform::write_whole_file("save/config.dat", "own", 3));
  EXPECT_EQ(read_all(dir / "save/config.dat"), "own");
  EXPECT_EQ(read_all(save_root + "/save/config.dat"), "cfg");
}

// Anything that is not a regular file where a file should be (a named pipe, a socket, a device)
// is no file, for reading and for writing, and opening it never waits: a pipe nobody writes to
// used to hang the game inside open() for ever.
TEST_F(Files, WhatIsNotARegularFileIsNoFileAndIsNeverWaitedOn) {
  const std::string pipe = dir / "save/config.dat";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  const std::string socket_path = dir / "save/keyconfig.dat";
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_path.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "save/save.dat");
  std::filesystem::create_symlink("/dev/null", dir / "save/save.tmp");

  FifoWatchdog watchdog({pipe});
  EXPECT_TRUE(watchdog.finishes_in_time([] {
    for (const char* file :
         {"save/config.dat", "save/keyconfig.dat", "save/save.dat", "save/save.tmp"}) {
      for (const char* mode : {"rb", "r", "wb"}) {
        std::FILE* f = platform::open_file(file, mode);
        EXPECT_EQ(f, nullptr) << file << " " << mode;
        if (f != nullptr) std::fclose(f);
      }
    }
  })) << "blocked opening a pipe";
  ::close(listener);

  // Writing a whole file replaces whatever stood there with a regular file.
  for (const char* file : {"save/config.dat", "save/keyconfig.dat", "save/save.dat"}) {
    EXPECT_TRUE(platform::write_whole_file(file, "new", 3)) << file;
    struct stat st {};
    ASSERT_EQ(lstat((dir / file).c_str(), &st), 0) << file;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << file;
    EXPECT_EQ(read_all(dir / file), "new") << file;
    std::FILE* f = platform::open_file(file, "rb");
    ASSERT_NE(f, nullptr) << file;
    EXPECT_EQ(std::fgetc(f), 'n');
    std::fclose(f);
  }
  // A regular file reached through a link is a file.
  std::filesystem::create_symlink(dir / "save/config.dat", dir / "save/linked.dat");
  std::FILE* f = platform::open_file("save/linked.dat", "rb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
}

}  // namespace
