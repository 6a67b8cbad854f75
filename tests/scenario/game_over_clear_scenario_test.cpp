#include <gtest/gtest.h>

#include <string>

#include "dialogue/inventory.h"
#include "frontend/title.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "scene/closing_scenes.h"
#include "scene/game_scene.h"
#include "scene/new_game.h"
#include "support/sim_fixture.h"
#include "support/sim_steps.h"
#include "world/camera.h"
#include "world/save_record.h"
#include "world/stage_map.h"

namespace {

using ClosingScenes = SimTest;

SimOptions a_new_game() {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  return options;
}

// The picture laid over the frozen world, last of the frame's pictures.
int last_picture() {
  const platform::DrawnPicture* p = platform::draw_record().pictures.newest(0);
  return p != nullptr ? p->handle : platform::INVALID_HANDLE;
}

TEST_F(ClosingScenes, AtZeroHitPointsTheHeroLiesUnderTheGameOverUntilTheTitle) {
  // Keys pressed through the whole scene change nothing: only the count ends it.
  Steps run(a_new_game(), "30 RIGHT\n250 Z X UP RIGHT\n", root_);
  run.steps(30);
  const float x = player.x;
  const int camera = camera_x;
  player.hp = 0;
  // The scene gives way at once; the rest of its frame lays the hero down where the last hit
  // struck.
  run.step();
  EXPECT_EQ(player.mode, PLAYER_MODE_DEAD);
  EXPECT_TRUE(only_task(game_over_task));
  EXPECT_STREQ(platform::current_music(), GAME_OVER_MUSIC);
  for (int frame = 1; frame < GAME_OVER_FRAMES; ++frame) {
    platform::reset_draw_record();
    run.step();
    ASSERT_TRUE(only_task(game_over_task)) << frame;
  }
  EXPECT_NE(gameover_picture, platform::INVALID_HANDLE);
  EXPECT_EQ(last_picture(), gameover_picture);
  EXPECT_EQ(player.x, x);
  EXPECT_EQ(camera_x, camera);
  EXPECT_EQ(player.hp, 0);

  run.step();  // the 200th frame
  EXPECT_TRUE(only_task(title_task));
  EXPECT_EQ(platform::current_music(), nullptr);
  EXPECT_EQ(player.mode, PLAYER_MODE_NORMAL);
}

// Nothing of the game that ended reaches the next one.
TEST_F(ClosingScenes, ANewGameAfterTheGameOverStartsClean) {
  // Die, wait for the title, then はじめから and NormalMode.
  Steps run(a_new_game(), "230\n1 Z\n2\n1 Z\n30\n", root_);
  run.steps(5);
  event_flags[2] = 1;
  add_item(ITEM_OTORO);
  player.invulnerable_timer = 120;
  player.hp = 0;
  ASSERT_TRUE(run.until([] { return only_task(title_task); }, 220));
  run.steps(235 - 5 - 2 - 200);
  ASSERT_TRUE(only_task(game_scene_task));
  EXPECT_EQ(event_flags[2], 0);
  EXPECT_EQ(item_count[ITEM_OTORO], 0);
  EXPECT_EQ(player.hp, NORMAL_START_HP);
  EXPECT_EQ(player.x, NEW_GAME_X);
  EXPECT_EQ(current_stage, 0);
  EXPECT_EQ(player.invulnerable_timer, 0);
  run.steps(30);
  EXPECT_EQ(player.mode, PLAYER_MODE_NORMAL);
  EXPECT_EQ(player.on_ground, 1);
}

TEST_F(ClosingScenes, TheGameClearShowsItsPictureForItsTimeThenTheTitle) {
  Steps run(a_new_game(), "400 Z X\n", root_);
  run.steps(10);
  start_game_clear();
  EXPECT_TRUE(only_task(game_clear_task));
  EXPECT_STREQ(platform::current_music(), GAME_CLEAR_MUSIC);
  for (int frame = 1; frame < GAME_CLEAR_FRAMES; ++frame) {
    platform::reset_draw_record();
    run.step();
    ASSERT_TRUE(only_task(game_clear_task)) << frame;
  }
  EXPECT_NE(last_picture(), platform::INVALID_HANDLE);
  EXPECT_NE(last_picture(), gameover_picture);
  run.step();
  EXPECT_TRUE(only_task(title_task));
  EXPECT_EQ(platform::current_music(), nullptr);
}

}  // namespace
