// What stands in save/ in place of the game's three files, through the runner: anything that is
// not a regular file (a named pipe, a device) reads as no file, is never waited on, and is
// replaced by a regular file when the game writes; a settings file too short to hold its three
// values reads as no file as well.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/settings.h"
#include "frame/task_list.h"
#include "player/player.h"
#include "scene/game_scene.h"
#include "scene/new_game.h"
#include "support/fifo_watchdog.h"
#include "support/sim_fixture.h"
#include "world/save_record.h"
#include "world/stage_map.h"

namespace {

using SaveFilesScenario = SimTest;

const char* const DEFAULT_SETTINGS =
    "\"settings\": {\"full_screen\": 0, \"music_volume\": 0, \"effect_volume\": 255}";
const char* const DEFAULT_KEYS =
    "\"keys\": [[0, 8, 203, 0], [0, 8, 205, 0], [0, 8, 200, 0], "
    "[0, 8, 208, 0], [0, 8, 44, 0], [0, 8, 45, 0], [0, 8, 208, 0], "
    "[0, 8, 200, 0], [0, 8, 30, 0]]";

std::string le32(std::uint32_t v) {
  return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
}

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool is_regular(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A pipe in place of either settings file used to hang the game inside open() at start-up; the
// files the game writes replace the pipes.
TEST_F(SaveFilesScenario, PipesInPlaceOfTheSettingsFilesReadAsNoFileAndAreWrittenOver) {
  const std::string config = path("save/config.dat"), keys = path("save/keyconfig.dat");
  ASSERT_EQ(mkfifo(config.c_str(), 0644), 0);
  ASSERT_EQ(mkfifo(keys.c_str(), 0644), 0);
  // Into the options menu and its key screen, nine keys, back to the title.
  std::string script = "1 DOWN\n1\n1 DOWN\n1\n1 Z\n1\n1 DOWN\n1\n1 DOWN\n1\n1 DOWN\n1\n1 Z\n1\n";
  for (const char* key : {"LEFT", "RIGHT", "UP", "DOWN", "Z", "X", "DOWN", "UP", "A"})
    script += std::string("1 ") + key + "\n1\n";
  script += "1 X\n1\n";
  SimOptions options;
  options.trace_path = trace();
  settings = Settings{0, 1, 1};  // as a fresh process starts
  FifoWatchdog watchdog({config, keys});
  EXPECT_TRUE(watchdog.finishes_in_time([&] { run(script, options); })) << "blocked opening a pipe";
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_NE(lines[0].find(DEFAULT_SETTINGS), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(DEFAULT_KEYS), std::string::npos) << lines[0];
  EXPECT_NE(lines[33].find("\"tasks\": [\"title_task\"]"), std::string::npos) << lines[33];

  EXPECT_TRUE(is_regular(config));
  EXPECT_EQ(read_all(config), le32(0) + le32(0) + le32(255));
  EXPECT_TRUE(is_regular(keys));
  EXPECT_EQ(read_all(keys).substr(0, 63),
            "PadNo = -1  DirectInputType = 8  SubInfo0 = 203  SubInfo1 = 0 \n");
}

// A pipe in place of the save used to hang the game when つづきから was confirmed.
TEST_F(SaveFilesScenario, APipeInPlaceOfTheSaveReadsAsNoSave) {
  const std::string save = path("save/save.dat");
  ASSERT_EQ(mkfifo(save.c_str(), 0644), 0);
  FifoWatchdog watchdog({save});
  EXPECT_TRUE(watchdog.finishes_in_time([&] { run("1 DOWN\n1\n1 Z\n3\n"); }))
      << "blocked opening a pipe";
  EXPECT_EQ(task_count(), 1);
  EXPECT_EQ(task_at(0), game_scene_task);
  EXPECT_EQ(current_stage, 0);
  EXPECT_EQ(player.x, NEW_GAME_X);
  EXPECT_EQ(easy_mode, 0);
}

// A device in place of the files (here links to /dev/zero and /dev/null) is no file either: not
// twelve zero bytes of settings (no effects at all) nor a save in the top-left corner of stage 0.
TEST_F(SaveFilesScenario, DevicesInPlaceOfTheFilesReadAsNoFile) {
  std::filesystem::create_symlink("/dev/zero", path("save/config.dat"));
  std::filesystem::create_symlink("/dev/zero", path("save/save.dat"));
  std::filesystem::create_symlink("/dev/null", path("save/keyconfig.dat"));
  SimOptions options;
  options.trace_path = trace();
  run("1 DOWN\n1\n1 Z\n3\n", options);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines[0].find(DEFAULT_SETTINGS), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(DEFAULT_KEYS), std::string::npos) << lines[0];
  EXPECT_EQ(task_count(), 1);
  EXPECT_EQ(task_at(0), game_scene_task);
  EXPECT_EQ(current_stage, 0);
  EXPECT_EQ(player.x, NEW_GAME_X);
}

// save/config.dat shorter than its twelve bytes is no file: the defaults, not the start-up values
// 0, 1, 1 partly overwritten (an empty file meant music 1 and effects 1 of 255). An exact or a
// longer file reads as before.
TEST_F(SaveFilesScenario, ASettingsFileShorterThanTwelveBytesReadsAsNoFile) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* settings;
  };
  const Case cases[] = {
      {"empty", "", DEFAULT_SETTINGS},
      {"one field", le32(1), DEFAULT_SETTINGS},
      {"five bytes", le32(1) + "\xFF", DEFAULT_SETTINGS},
      {"eleven bytes", le32(1) + le32(255) + std::string(3, '\0'), DEFAULT_SETTINGS},
      {"twelve bytes", le32(0) + le32(255) + le32(0),
       "\"settings\": {\"full_screen\": 0, \"music_volume\": 255, \"effect_volume\": 0}"},
      {"longer", le32(0) + le32(255) + le32(255) + "more",
       "\"settings\": {\"full_screen\": 0, \"music_volume\": 255, \"effect_volume\": 255}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(path("save/config.dat"), std::ios::binary) << c.bytes;
    settings = Settings{0, 1, 1};  // as a fresh process starts
    SimOptions options;
    options.trace_path = trace();
    run("1\n", options);
    const std::vector<std::string> lines = trace_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.settings), std::string::npos) << lines[0];
  }
}

}  // namespace
