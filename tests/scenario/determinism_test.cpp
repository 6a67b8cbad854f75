// The same seed, script and files give the same game, frame for frame: recorded games replay
// and a fault seen once can be seen again. Each frame's whole state (as the runner's trace
// writes it) is compared, so a divergence is found where it starts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/task_list.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "player/player.h"
#include "scene/game_scene.h"
#include "scene/new_game.h"
#include "sim/state_json.h"
#include "support/sim_fixture.h"
#include "support/sim_steps.h"
#include "world/stage_map.h"
#include "world/tile_codes.h"

namespace {

using Determinism = SimTest;

// The state after the frame just run, without its frame number (runs compared from different
// starts count frames differently).
std::string frame_state(const SimSession& session) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  write_state_json(out, session.frame(), session.quit());
  std::fclose(out);
  std::string s(text, size);
  std::free(text);
  const std::size_t comma = s.find(", ");
  return s.rfind("{\"frame\":", 0) == 0 && comma != std::string::npos ? "{" + s.substr(comma + 2)
                                                                      : s;
}

std::string read_replay(const std::string& name) {
  std::ifstream in(std::string(MORVIK_SOURCE_DIR "/tests/replays/") + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The ways through the game in order, from a new game's start to the game clear: the replays
// of every stage but the third boss's room.
const char* const WHOLE_GAME[] = {
    "stage0_into_stage1.txt",          "stage1_left_to_right.txt",
    "stage2_left_to_right.txt",        "stage3_left_to_right.txt",
    "stage4_door_into_boss_room.txt",  "stage5_boss_beaten_to_exit.txt",
    "stage6_door_to_stage7.txt",       "stage7_left_to_right.txt",
    "stage8_left_to_right.txt",        "stage9_left_to_right.txt",
    "stage10_left_to_right.txt",       "stage11_left_to_boss_room.txt",
    "stage12_boss_beaten_to_exit.txt", "stage13_door_to_stage14.txt",
    "stage14_left_to_right.txt",       "stage15_left_to_right.txt",
    "stage16_left_to_right.txt",       "stage17_left_to_right.txt",
    "stage18_left_to_boss_room.txt",   "stage20_treasure_to_clear.txt",
};

// One game played through the replays one after another. Each starts where its "# args:" line
// puts the hero, its stage built as a stage change builds it (as the runner's --stage does);
// hit points, items, flags and the random generator go on from the replay before.
std::vector<std::string> play_whole_game(const std::string& root) {
  std::vector<std::string> frames;
  SimOptions options;
  options.root = root;
  options.start = SimStart::NewGameNormal;
  options.frames = 1 << 30;
  SimSession session;
  std::string error;
  EXPECT_TRUE(session.open(options, &error)) << error;
  for (const char* leg : WHOLE_GAME) {
    const std::string text = read_replay(leg);
    Script script;
    EXPECT_TRUE(parse_script(text, &script, &error)) << leg << error;
    const std::size_t stage = text.find("--stage ");
    const std::size_t at = text.find("--at ");
    if (stage != std::string::npos && at != std::string::npos) {
      const int n = std::atoi(text.c_str() + stage + 8);
      const float x = std::strtof(text.c_str() + at + 5, nullptr);
      const float y = std::strtof(text.c_str() + text.find(',', at) + 1, nullptr);
      enter_stage(n, x, y);
    }
    for (int f = 0; f < script.frames(); ++f) {
      if (!session.step_with_keys(script.at(f).keys)) break;
      frames.push_back(frame_state(session));
    }
  }
  session.close();
  return frames;
}

// The first frame (counting from 1) at which the runs differ, 0 when they are the same.
std::size_t first_difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) return i + 1;
  }
  return a.size() == b.size() ? 0 : std::min(a.size(), b.size()) + 1;
}

// The whole game as the replays play it, twice in one process: every enemy's aim, every
// shot and every stage set-up the same, and nothing left over from the first run changes the
// second.
TEST_F(Determinism, TheWholeGameTwiceIsTheSameGame) {
  const std::vector<std::string> first = play_whole_game(root_);
  std::filesystem::remove_all(root_ + "/save");
  std::filesystem::create_directory(root_ + "/save");
  const std::vector<std::string> second = play_whole_game(root_);
  EXPECT_GT(first.size(), 15000u);
  const std::size_t at = first_difference(first, second);
  EXPECT_EQ(at, 0u) << "frame " << at << ":\n"
                    << (at <= first.size() ? first[at - 1] : "(ended)") << "\n"
                    << (at <= second.size() ? second[at - 1] : "(ended)");
}

}  // namespace

namespace {

constexpr int SCAN_UP = 0xC8, SCAN_DOWN = 0xD0, SCAN_Z = 0x2C, SCAN_T = 0x14;

// Steps one frame holding the given keys.
bool press(SimSession& session, std::initializer_list<int> keys) {
  std::uint8_t held[256] = {};
  for (int k : keys) held[k] = 1;
  return session.step_with_keys(held);
}

// After the continue: a few frames with nothing held (so that the keys of the choice on the
// title are let go in both runs alike), right to the boss door and through it, and a player
// mashing in front of the third boss, whose every volley is aimed at random.
std::string play_after_continue() {
  std::string script = "10\n140 RIGHT\n10\n1 UP\n220\n";
  const char* const RUNS[] = {"40 RIGHT", "12 RIGHT Z", "30 LEFT X", "20 DOWN",     "25 RIGHT X",
                              "8 Z",      "60 LEFT",    "15 UP",     "35 RIGHT Z X"};
  for (int i = 0; i < 12; ++i) {
    for (const char* run : RUNS) script += std::string(run) + "\n";
  }
  return script;
}

std::vector<std::string> play_script(SimSession& session, const Script& script) {
  std::vector<std::string> frames;
  for (int f = 0; f < script.frames(); ++f) {
    if (!session.step_with_keys(script.at(f).keys)) break;
    frames.push_back(frame_state(session));
  }
  return frames;
}

// A game saved at a save point, taken back to the title and continued there plays on exactly
// as a game started with "つづきから" from the same file: the continue rebuilds the stage, the
// hero at the save point with full hit points, and the enemies fresh, whatever happened before.
// The random generator is not part of a save, so the continued run is given the seed the other
// starts with, as the continue is chosen.
TEST_F(Determinism, AContinueInPlayIsAContinueFromTheFile) {
  constexpr std::uint32_t SEED = 7;
  Script after;
  std::string error;
  ASSERT_TRUE(parse_script(play_after_continue(), &after, &error)) << error;

  std::vector<std::string> split;
  {
    SimOptions options;
    options.root = root_;
    options.seed = SEED;
    options.start = SimStart::NewGameNormal;
    options.stage = 18;  // the save room before the third boss
    options.at_x = 32;
    options.at_y = 266;
    options.frames = 1 << 30;
    SimSession session;
    ASSERT_TRUE(session.open(options, &error)) << error;
    for (int i = 0; i < 200; ++i) press(session, {i % 50 < 30 ? 0xCD : 0x2D});  // right, punch
    player.hp = 120;  // hurt on the way: the continue heals him
    int col = -1, row = -1;
    for (int c = 0; c < stage_map.width && col < 0; ++c) {
      for (int r = 0; r < stage_map.height && col < 0; ++r) {
        if (tile_at(c, r) == TILE_SAVE_POINT) col = c, row = r;
      }
    }
    ASSERT_GE(col, 0) << "no save point in stage 18";
    player.x = TILE_SIZE * col + TILE_SIZE / 2.0f;
    player.y = TILE_SIZE * row + TILE_SIZE / 2.0f;
    press(session, {});
    press(session, {SCAN_UP});
    for (int i = 0; i < 600 && task_count() > 1; ++i) press(session, {i % 40 == 39 ? SCAN_Z : 0});
    ASSERT_TRUE(std::filesystem::exists(root_ + "/save/save.dat"));
    std::filesystem::copy_file(root_ + "/save/save.dat", root_ + "/kept.dat");
    // Hurt again, then back to the title and つづきから.
    for (int i = 0; i < 100; ++i) press(session, {i % 20 < 10 ? 0xCB : 0x2D});
    press(session, {SCAN_T});
    for (int i = 0; i < 30; ++i) press(session, {});
    ASSERT_EQ(task_at(0), title_task);
    press(session, {SCAN_DOWN});
    press(session, {});
    platform::seed_random(SEED);
    press(session, {SCAN_Z});
    ASSERT_EQ(task_at(0), game_scene_task);
    EXPECT_EQ(player.hp, player.hp_max);
    split = play_script(session, after);
    session.close();
  }

  std::filesystem::copy_file(root_ + "/kept.dat", root_ + "/save/save.dat",
                             std::filesystem::copy_options::overwrite_existing);
  SimOptions options;
  options.root = root_;
  options.seed = SEED;
  options.start = SimStart::Continue;
  options.frames = 1 << 30;
  SimSession session;
  ASSERT_TRUE(session.open(options, &error)) << error;
  const std::vector<std::string> from_file = play_script(session, after);
  session.close();

  ASSERT_EQ(split.size(), static_cast<std::size_t>(after.frames()));
  const std::size_t at = first_difference(split, from_file);
  EXPECT_EQ(at, 0u) << "frame " << at << " after the continue:\n"
                    << (at <= split.size() ? split[at - 1] : "(ended)") << "\n"
                    << (at <= from_file.size() ? from_file[at - 1] : "(ended)");
}

}  // namespace
