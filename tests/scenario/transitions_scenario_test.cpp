#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/task_list.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "scene/game_scene.h"
#include "scene/stage_transitions.h"
#include "support/replay_files.h"
#include "support/sim_fixture.h"
#include "support/sim_steps.h"
#include "world/camera.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"

namespace {

bool only_the_scene() {
  return only_task(game_scene_task);
}

std::vector<std::uint32_t> screen() {
  std::vector<std::uint32_t> pixels(platform::SCREEN_WIDTH * platform::SCREEN_HEIGHT);
  EXPECT_TRUE(platform::read_screen(pixels.data()));
  return pixels;
}

// The pixel's colour, 0 for black.
std::uint32_t at(const std::vector<std::uint32_t>& s, int x, int y) {
  EXPECT_TRUE(x >= 0 && x < platform::SCREEN_WIDTH && y >= 0 && y < platform::SCREEN_HEIGHT);
  if (x < 0 || x >= platform::SCREEN_WIDTH || y < 0 || y >= platform::SCREEN_HEIGHT) return 1;
  return s[y * platform::SCREEN_WIDTH + x] & 0xFFFFFFu;
}

// Columns left of `split` all black and right of it none black, or the other way round.
bool black_left_of(const std::vector<std::uint32_t>& s, int split) {
  for (int y = 0; y < platform::SCREEN_HEIGHT; y += 7) {
    for (int x = 0; x < platform::SCREEN_WIDTH; x += 3) {
      if ((at(s, x, y) == 0) != (x < split)) return false;
    }
  }
  return true;
}

using Transitions = SimTest;

// Stage 0's floor at its right end is row 26: standing, the hero's y is 810.
SimOptions near_stage_0_right_edge() {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.stage = 0;
  options.at_x = 2520.0f;
  options.at_y = 810.0f;
  return options;
}

TEST_F(Transitions, WalkingOffTheRightEdgeBuildsTheNeighbourHalfwayBehindTheBand) {
  Steps run(near_stage_0_right_edge(), "400 RIGHT\n", root_);
  ASSERT_TRUE(run.until([] { return top_task() == right_edge_task; }, 200));
  EXPECT_GT(player.x, 2528.0f);

  run.steps(49);
  EXPECT_EQ(transition_counter, 49);
  EXPECT_EQ(current_stage, 0);
  run.step();
  EXPECT_EQ(current_stage, 1);
  EXPECT_EQ(player.x, 32.0f);
  EXPECT_EQ(player.y, 810.0f);
  EXPECT_EQ(current_area, 1);

  // Held right all along, he has not moved while the band crossed.
  run.steps(49);
  EXPECT_EQ(player.x, 32.0f);
  EXPECT_EQ(top_task(), right_edge_task);
  run.step();
  EXPECT_TRUE(only_the_scene());
  EXPECT_EQ(transition_counter, 0);

  // He arrives on his feet and walks on into the new stage.
  run.steps(60);
  EXPECT_EQ(current_stage, 1);
  EXPECT_GT(player.x, 100.0f);
  EXPECT_EQ(player.on_ground, 1);
  EXPECT_GT(player.hp, 0);
}

TEST_F(Transitions, WalkingOffTheLeftEdgeEntersTheLeftNeighbourAtItsEntryPoint) {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.stage = 4;
  options.at_x = 40.0f;
  options.at_y = 266.0f;
  Steps run(options, "300 LEFT\n", root_);
  ASSERT_TRUE(run.until([] { return top_task() == left_edge_task; }, 100));
  run.steps(50);
  EXPECT_EQ(current_stage, 3);
  EXPECT_EQ(player.x, 2528.0f);
  EXPECT_EQ(player.y, 266.0f);
  run.steps(50);
  EXPECT_TRUE(only_the_scene());
  // Still walking left, he stays in stage 3: the entry point lies short of its edge test.
  run.steps(30);
  EXPECT_EQ(current_stage, 3);
  EXPECT_LT(player.x, 2528.0f);
}

// A jump or a fall that carries over the edge does not carry him through the new stage's
// floor: he lands on it.
TEST_F(Transitions, AJumpOverTheEdgeLandsOnTheNewStage) {
  Steps run(near_stage_0_right_edge(), "10 RIGHT\n15 RIGHT Z\n400 RIGHT\n", root_);
  ASSERT_TRUE(run.until([] { return current_stage == 1; }, 200));
  ASSERT_TRUE(run.until(only_the_scene, 100));
  run.steps(90);
  EXPECT_EQ(current_stage, 1);
  EXPECT_EQ(player.on_ground, 1);
  EXPECT_LT(player.y, 30 * TILE_SIZE - 3 * TILE_SIZE);
}

TEST_F(Transitions, TheBandSweepsAlongTheWalkAndTheNewStageShowsFromFrame51) {
  SimOptions options = near_stage_0_right_edge();
  options.draw_pixels = true;
  Steps run(options, "400 RIGHT\n", root_);
  ASSERT_TRUE(run.until([] { return top_task() == right_edge_task; }, 200));
  run.steps(25);  // k = 25: black from the left edge over half the screen
  EXPECT_TRUE(black_left_of(screen(), 320));
  run.steps(25);  // k = 50: all black
  EXPECT_TRUE(black_left_of(screen(), platform::SCREEN_WIDTH));
  run.steps(25);  // k = 75: withdrawn to the right half
  const std::vector<std::uint32_t> s = screen();
  EXPECT_EQ(at(s, 400, 100), 0u);
  EXPECT_NE(at(s, 100, 100), 0u);
  EXPECT_EQ(camera_x, 0);  // stage 1 is the one drawn
}

// Stage 4's door "ﾄ2" stands at (34, 8) on the floor of row 9.
SimOptions at_stage_4_door() {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.stage = 4;
  options.at_x = 1104.0f;
  options.at_y = 266.0f;
  return options;
}

TEST_F(Transitions, TheDoorIntoTheBossRoomAndTheExitDoorOut) {
  Steps run(at_stage_4_door(), "2\n1 UP\n230\n1 UP\n20\n1 UP\n230\n", root_);
  run.steps(3);
  ASSERT_EQ(top_task(), door_task);
  EXPECT_EQ(door_request.target_stage, 5);
  EXPECT_EQ(door_request.door_x, 34 * 32 + 16);
  EXPECT_EQ(door_request.door_y, 8 * 32 + 16);
  run.steps(99);  // k = 99
  EXPECT_EQ(current_stage, 4);
  EXPECT_STREQ(platform::current_music(), NORMAL_MUSIC);
  run.step();  // k = 100
  EXPECT_EQ(current_stage, 5);
  EXPECT_EQ(player.x, 140.0f);
  EXPECT_EQ(player.y, 394.0f);
  EXPECT_STREQ(platform::current_music(), BOSS_MUSIC);
  run.steps(100);
  EXPECT_TRUE(only_the_scene());
  EXPECT_EQ(camera_x, 0);
  EXPECT_EQ(camera_y, 0);

  // The exit door "ﾄ3" at (18, 12): nothing while the boss lives.
  player.x = 18 * 32 + 16;
  player.y = 394.0f;
  run.steps(31);  // the press at frame 234
  EXPECT_TRUE(only_the_scene());
  EXPECT_EQ(current_stage, 5);

  boss_defeated = 1;
  run.steps(21);  // the press at frame 255
  ASSERT_EQ(top_task(), door_task);
  run.steps(100);
  EXPECT_EQ(current_stage, 6);
  EXPECT_EQ(current_area, 2);
  EXPECT_EQ(player.x, 140.0f);
  EXPECT_EQ(player.y, 266.0f);
  EXPECT_STREQ(platform::current_music(), NORMAL_MUSIC);
  run.steps(100);
  EXPECT_TRUE(only_the_scene());
  EXPECT_EQ(player.on_ground, 1);
}

TEST_F(Transitions, TheIrisClosesOnTheDoorAndOpensOnTheHero) {
  SimOptions options = at_stage_4_door();
  options.draw_pixels = true;
  Steps run(options, "2\n1 UP\n200\n", root_);
  run.steps(3);
  ASSERT_EQ(top_task(), door_task);
  const int door_x = door_request.door_x - camera_x;
  const int door_y = door_request.door_y - camera_y;
  run.steps(50);  // k = 50: radius 49 x 6 = 294
  std::vector<std::uint32_t> s = screen();
  EXPECT_NE(at(s, door_x, door_y), 0u);
  EXPECT_EQ(at(s, door_x - 300, door_y), 0u);
  EXPECT_NE(at(s, door_x - 290, door_y), 0u);
  EXPECT_NE(at(s, door_x - 200, door_y - 200), 0u);
  EXPECT_EQ(at(s, door_x - 210, door_y - 210), 0u);

  run.steps(50);  // k = 100: closed
  EXPECT_TRUE(black_left_of(screen(), platform::SCREEN_WIDTH));
  run.steps(20);  // k = 120: radius 120 around the hero in the boss room
  s = screen();
  const int hero_x = 140 - camera_x;
  const int hero_y = 394 - camera_y;
  EXPECT_NE(at(s, hero_x + 100, hero_y - 50), 0u);
  EXPECT_EQ(at(s, hero_x + 125, hero_y), 0u);
  EXPECT_EQ(at(s, hero_x, hero_y - 122), 0u);
}

// Every replay under tests/replays/ that says what it reaches gets there, the hero alive, with
// its own seed and with another: the enemies' aim and the turrets' fans vary with the seed, and a
// way that works with one seed only is luck, not a way. The file's name says which stage and
// which way failed.
TEST_F(Transitions, EachReplayReachesWhatItSays) {
  constexpr std::uint32_t OTHER_SEED_OFFSET = 96;
  int replays = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(MORVIK_SOURCE_DIR "/tests/replays")) {
    if (!entry.is_regular_file()) continue;  // whole_game/ is played by its own test
    const std::string text = read_text_file(entry.path().string());
    ReplayHeader header = read_replay_header(text);
    if (!header.found) continue;
    ++replays;
    ASSERT_EQ(header.error, "") << entry.path().filename().string();
    const std::string what = header.reaches;
    const std::uint32_t own_seed = header.options.seed;
    for (std::uint32_t seed : {own_seed, own_seed + OTHER_SEED_OFFSET}) {
      SCOPED_TRACE(entry.path().filename().string() + " with seed " + std::to_string(seed));
      SimOptions options = header.options;
      options.seed = seed;
      Steps run(options, text, root_);
      EXPECT_TRUE(run.until([&] { return replay_reached(what); }, 100000))
          << "stopped on stage " << current_stage << " at " << player.x << ", " << player.y;
      EXPECT_GT(player.hp, 0);
    }
  }
  EXPECT_GE(replays, 2);
}

// A way through a stage: its replay, where it starts and the stage it must reach.
struct Way {
  const char* file;
  int stage;       // -1: a new game's start
  int from_stage;  // whose link gives the entry point; -1: a boss room's door
  bool from_left_neighbour;
  int reaches;  // -1: the game clear, which the treasure leads to
};

// Each way's replay starts where the game itself places the hero: at the entry point that the
// neighbour's link (or the door) gives, or at the new game's start. The replays themselves are
// played above.
void expect_replays_from_entry_points(const std::vector<Way>& ways) {
  for (const Way& way : ways) {
    SCOPED_TRACE(way.file);
    const std::string text =
        read_text_file(std::string(MORVIK_SOURCE_DIR "/tests/replays/") + way.file);
    ASSERT_FALSE(text.empty()) << "no replay";
    const ReplayHeader header = read_replay_header(text);
    ASSERT_TRUE(header.found);
    EXPECT_EQ(header.error, "");
    EXPECT_EQ(header.options.start, SimStart::NewGameNormal);
    EXPECT_TRUE(header.options.maps.empty()) << "a replay plays the built-in stages";
    EXPECT_EQ(header.reaches, way.reaches < 0 ? "clear" : "stage " + std::to_string(way.reaches));
    EXPECT_EQ(header.options.stage, way.stage);
    if (way.stage < 0) continue;
    // A stage entered from its left neighbour is entered through that neighbour's right link.
    // A door leads in front of a boss room's exit door, or beside the door of the first room of
    // the next area.
    EntryPoint entry = stage_table(way.stage)->boss_room ? EntryPoint{way.stage, 140, 394}
                                                         : EntryPoint{way.stage, 140, 266};
    if (way.from_stage >= 0) {
      const StageLinks& links = stage_table(way.from_stage)->links;
      entry = way.from_left_neighbour ? links.right : links.left;
    }
    EXPECT_EQ(entry.stage, way.stage);
    EXPECT_EQ(header.options.at_x, static_cast<float>(entry.x));
    EXPECT_EQ(header.options.at_y, static_cast<float>(entry.y));
  }
}

// Every way through the first area.
TEST_F(Transitions, EveryWayThroughTheFirstAreaHasAReplayFromItsEntryPoint) {
  expect_replays_from_entry_points({
      {"stage0_into_stage1.txt", -1, -1, false, 1},
      {"stage1_left_to_right.txt", 1, 0, true, 2},
      {"stage1_right_to_left.txt", 1, 2, false, 0},
      {"stage2_left_to_right.txt", 2, 1, true, 3},
      {"stage2_right_to_left.txt", 2, 3, false, 1},
      {"stage3_left_to_right.txt", 3, 2, true, 4},
      {"stage3_right_to_left.txt", 3, 4, false, 2},
      {"stage4_door_into_boss_room.txt", 4, 3, true, 5},
      {"stage5_boss_beaten_to_exit.txt", 5, -1, false, 6},
  });
}

// Every way through the second area.
TEST_F(Transitions, EveryWayThroughTheSecondAreaHasAReplayFromItsEntryPoint) {
  expect_replays_from_entry_points({
      {"stage6_door_to_stage7.txt", 6, -1, false, 7},
      {"stage7_left_to_right.txt", 7, 6, true, 8},
      {"stage7_right_to_left.txt", 7, 8, false, 6},
      {"stage8_left_to_right.txt", 8, 7, true, 9},
      {"stage8_right_to_left.txt", 8, 9, false, 7},
      {"stage9_left_to_right.txt", 9, 8, true, 10},
      {"stage9_right_to_left.txt", 9, 10, false, 8},
      {"stage10_left_to_right.txt", 10, 9, true, 11},
      {"stage10_right_to_left.txt", 10, 11, false, 9},
      {"stage11_left_to_boss_room.txt", 11, 10, true, 12},
      {"stage12_boss_beaten_to_exit.txt", 12, -1, false, 13},
  });
}

// Every way through the third area so far; its stages join as their designs land.
TEST_F(Transitions, EveryWayThroughTheThirdAreaHasAReplayFromItsEntryPoint) {
  expect_replays_from_entry_points({
      {"stage13_door_to_stage14.txt", 13, -1, false, 14},
      {"stage14_left_to_right.txt", 14, 13, true, 15},
      {"stage14_right_to_left.txt", 14, 15, false, 13},
      {"stage15_left_to_right.txt", 15, 14, true, 16},
      {"stage15_right_to_left.txt", 15, 16, false, 14},
      {"stage16_left_to_right.txt", 16, 15, true, 17},
      {"stage16_right_to_left.txt", 16, 17, false, 15},
      {"stage17_left_to_right.txt", 17, 16, true, 18},
      {"stage17_right_to_left.txt", 17, 18, false, 16},
      {"stage18_left_to_boss_room.txt", 18, 17, true, 19},
      {"stage19_boss_beaten_to_exit.txt", 19, -1, false, 20},
      {"stage20_treasure_to_clear.txt", 20, -1, false, -1},
  });
}

}  // namespace
