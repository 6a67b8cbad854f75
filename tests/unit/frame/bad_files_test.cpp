#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>

#include "frame/input.h"
#include "frame/key_config.h"
#include "frame/settings.h"
#include "support/null_platform.h"

namespace {

using BadFiles = NullPlatformTest;

// Whatever bytes the two settings files hold, reading them and playing a frame with the result
// stays inside the game's tables (the sanitizer build watches every read).
TEST_F(BadFiles, RandomBytesNeverBreakTheReaders) {
  std::mt19937 random(12345);
  const std::string alphabet = "PadNo=DirectInputTypeSubInfo0123456789- \r\n\x80\xff";
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    if (round % 3 == 0) {
      // Well-formed lines naming any pad, type, button, POV or scan code at all.
      const int extremes[] = {-2147483647 - 1, -1, 0, 15, 16, 31, 32, 255, 256, 2147483647};
      auto any = [&] {
        return random() % 2 ? extremes[random() % 10] : static_cast<int>(random());
      };
      for (int line = 0; line < 9; ++line) {
        bytes += "PadNo = " + std::to_string(any()) +
                 "  DirectInputType = " + std::to_string(static_cast<int>(random() % 12) - 1) +
                 "  SubInfo0 = " + std::to_string(any()) + "  SubInfo1 = " + std::to_string(any()) +
                 " \n";
      }
    } else {
      const int length = static_cast<int>(random() % 400);
      for (int i = 0; i < length; ++i) {
        bytes += round % 3 == 1 ? static_cast<char>(random() & 0xFF)
                                : alphabet[random() % alphabet.size()];
      }
    }
    write_file("save/config.dat", bytes);
    write_file("save/keyconfig.dat", bytes);
    load_settings();
    init_input();
    hold_keys({1, 28, 44, 45, 200, 203});
    update_input();
    for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row) {
      ASSERT_LT(std::string(describe_assignment(row)).size(), 256u);
    }
  }
}

// A folder in place of either file reads as no file at all: the defaults.
TEST_F(BadFiles, AFolderInPlaceOfAFileReadsAsNoFile) {
  std::filesystem::create_directory(path("save/keyconfig.dat"));
  std::filesystem::create_directory(path("save/config.dat"));
  settings = Settings{0, 1, 1};
  load_settings();
  EXPECT_EQ(settings.music_volume, 0);
  EXPECT_EQ(settings.effect_volume, 255);
  EXPECT_FALSE(load_key_config());
  init_input();
  EXPECT_EQ(key_assignments[4].SubInfo0, 44);  // DecideJump on Z
}

// A write that fails half-way (here the file-size limit; a full disk is the same) leaves the
// old file whole, and no temporary file behind.
TEST_F(BadFiles, AFailedWriteKeepsTheOldFile) {
  struct Case {
    const char* file;
    void (*save)();
    std::size_t limit;  // bytes that can be written before it fails
  };
  const Case cases[] = {
      {"save/keyconfig.dat", save_key_config, 100},
      {"save/config.dat", save_settings, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string old =
        "the old file, longer than what can be written of the new one: " + std::string(700, '#');
    write_file(c.file, old);
    set_default_key_config();
    key_assignments[0].SubInfo0 = 30;
    settings = Settings{1, 255, 0};

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = c.limit;
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    c.save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(read_file(c.file), old);
    EXPECT_FALSE(std::filesystem::exists(path(c.file) + ".tmp"));
  }
  // With room to write, the new files replace the old ones.
  save_key_config();
  save_settings();
  set_default_key_config();
  settings = Settings{0, 0, 255};
  ASSERT_TRUE(load_key_config());
  load_settings();
  EXPECT_EQ(key_assignments[0].SubInfo0, 30);
  EXPECT_EQ(settings.full_screen, 1);
}

}  // namespace
