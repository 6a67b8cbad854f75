/*
 * Checks what a continued game starts with: the state a save point left in save/save.dat, or a
 * fresh normal game when nothing was saved. The first test plays one run up to the save, then
 * opens a second on the same root directory and compares. The last goes through the title's keys
 * instead of the start option. Step counts follow the scripts' frame counts, so the two must
 * change together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialogue/inventory.h"
#include "dialogue/message_window.h"
#include "frontend/title.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "scene/game_scene.h"
#include "scene/new_game.h"
#include "support/sim_fixture.h"
#include "support/sim_steps.h"
#include "world/save_record.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"
#include "world/tile_drawing.h"

namespace {

// Stage 4 as a room 20 x 15 with the chest "01" at (3, 11) and a save point at (8, 11), both on
// the floor of row 12.
const std::string CHEST_AND_SAVE = MORVIK_SOURCE_DIR "/tests/maps/flow_chest_save.txt";
// The hero's y is 22 pixels above his feet: row 12's top is 12 * 32 = 384, which gives 362.
constexpr float FLOOR_Y = 12 * 32 - 22;

using Continuing = SimTest;

bool draws_cell(int handle) {
  const auto& pictures = platform::draw_record().pictures;
  for (int i = 0; i < pictures.kept(); ++i) {
    if (pictures.newest(i)->handle == handle) return true;
  }
  return false;
}

TEST_F(Continuing, RestoresWhatTheSavePointKeptWithFullHitPoints) {
  float saved_x = 0, saved_y = 0;
  {
    SimOptions options;
    options.start = SimStart::NewGameEasy;
    options.maps.push_back({4, CHEST_AND_SAVE});
    options.stage = 4;
    options.at_x = 3 * 32 + 16;
    options.at_y = FLOOR_Y;
    // The chest, its text closed with Z, then the save point.
    Steps run(options, "2\n1 UP\n20\n1 Z\n10\n1 UP\n10\n", root_);
    // UP falls on frame 3 and Z on frame 24; 2 + 1 + 20 + 1 frames and one more make 25.
    run.steps(25);
    ASSERT_EQ(event_flags[3], 1);
    ASSERT_EQ(item_count[ITEM_OTORO], 1);
    // Stops after frame 34, because the script's second UP is frame 35 and the hero must be at the
    // save point by then.
    run.steps(9);
    player.x = 8 * 32 + 16;
    // Lowered so that the refill to 1000 shows in the UP frame itself.
    player.hp = 10;
    run.step();
    saved_x = player.x;
    saved_y = player.y;
    EXPECT_EQ(player.hp, 1000);
    run.steps(10);
    ASSERT_TRUE(std::filesystem::exists(path("save/save.dat")));
  }

  SimOptions options;
  options.start = SimStart::Continue;
  options.maps.push_back({4, CHEST_AND_SAVE});
  Steps run(options, "30\n", root_);
  // Without this, a closed chest drawn during the first run could still be found below.
  platform::reset_draw_record();
  run.step();
  EXPECT_TRUE(only_task(game_scene_task));
  EXPECT_EQ(current_stage, 4);
  EXPECT_EQ(saved_x, player.x);
  EXPECT_NEAR(saved_y, player.y, 1.0f);
  EXPECT_EQ(easy_mode, 1);
  EXPECT_EQ(player.hp, 1000);
  EXPECT_EQ(player.hp_max, 1000);
  EXPECT_EQ(event_flags[3], 1);
  EXPECT_EQ(item_count[ITEM_OTORO], 1);
  EXPECT_EQ(held_kinds, 1);
  // The chest taken draws open.
  EXPECT_TRUE(draws_cell(tile_sheet[15]));
  EXPECT_FALSE(draws_cell(tile_sheet[14]));
  EXPECT_STREQ(platform::current_music(), NORMAL_MUSIC);
}

TEST_F(Continuing, WithoutASaveANormalGameStartsOnStageZeroWithNothing) {
  SimOptions options;
  options.start = SimStart::Continue;
  run("", options);
  EXPECT_TRUE(only_task(game_scene_task));
  EXPECT_EQ(current_stage, 0);
  EXPECT_EQ(player.x, NEW_GAME_X);
  EXPECT_EQ(easy_mode, 0);
  EXPECT_EQ(player.hp, NORMAL_START_HP);
  EXPECT_EQ(held_kinds, 0);
  for (int flag : event_flags) EXPECT_EQ(flag, 0);
}

// "つづきから" is the title's second entry.
TEST_F(Continuing, TheTitlesSecondEntryContinues) {
  Steps run(SimOptions{}, "1 DOWN\n1\n1 Z\n3\n", root_);
  run.steps(2);
  EXPECT_EQ(title_cursor, 1);
  run.step();
  EXPECT_TRUE(only_task(game_scene_task));
  EXPECT_EQ(current_stage, 0);
}

}  // namespace
