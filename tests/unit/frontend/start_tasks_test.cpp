// The title and the difficulty box start play only through the tasks the scene registers with
// them at start-up: they push exactly what was registered, and nothing when nothing was.
#include "frontend/start_tasks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "frame/task_list.h"
#include "frontend/difficulty.h"
#include "frontend/title.h"
#include "scene/game_loop.h"
#include "scene/new_game.h"
#include "support/null_platform.h"
#include "world/save_record.h"

namespace {

constexpr int DOWN = 208, Z = 44;

int new_game_starts = 0;
int continue_starts = 0;
// Stand-ins for the scene's set-ups: they count their start and stay on the list.
void fake_new_game(int phase) {
  if (phase == Start) ++new_game_starts;
}
void fake_continue(int phase) {
  if (phase == Start) ++continue_starts;
}

class StartTasksTest : public NullPlatformTest {
 protected:
  void SetUp() override {
    NullPlatformTest::SetUp();
    std::filesystem::create_directory_symlink(MORVIK_BUILD_DIR "/data", root_ + "/data");
    new_game_starts = continue_starts = 0;
    start_game();
    frame({});
  }
  void TearDown() override {
    // Later tests find the game's own registration, as after start_game.
    register_start_tasks({new_game_task, continue_task});
    NullPlatformTest::TearDown();
  }
  void frame(std::initializer_list<int> keys) {
    hold_keys(keys);
    platform::begin_frame_record();
    run_frame();
  }
  void tap(int key) {
    frame({key});
    frame({});
  }
};

TEST_F(StartTasksTest, StartUpRegistersTheScenesSetUps) {
  EXPECT_EQ(start_tasks().new_game, new_game_task);
  EXPECT_EQ(start_tasks().continue_game, continue_task);
  ASSERT_EQ(task_count(), 1);
  EXPECT_EQ(task_at(0), title_task);
}

TEST_F(StartTasksTest, TheDifficultyBoxPushesTheRegisteredNewGameInItsMode) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    start_game();
    register_start_tasks({fake_new_game, fake_continue});
    new_game_starts = 0;
    frame({});
    tap(Z);  // はじめから
    ASSERT_EQ(task_count(), 2);
    ASSERT_EQ(task_at(1), difficulty_task);
    if (mode == 1) tap(DOWN);
    tap(Z);
    EXPECT_EQ(new_game_starts, 1);
    EXPECT_EQ(continue_starts, 0);
    ASSERT_EQ(task_count(), 1);
    EXPECT_EQ(task_at(0), fake_new_game);
    EXPECT_EQ(easy_mode, mode);
  }
}

TEST_F(StartTasksTest, ContinuePushesTheRegisteredContinue) {
  register_start_tasks({fake_new_game, fake_continue});
  tap(DOWN);
  tap(Z);  // つづきから
  EXPECT_EQ(continue_starts, 1);
  EXPECT_EQ(new_game_starts, 0);
  ASSERT_EQ(task_count(), 1);
  EXPECT_EQ(task_at(0), fake_continue);
}

TEST_F(StartTasksTest, WithNothingRegisteredTheTitleStays) {
  register_start_tasks({});
  tap(DOWN);
  tap(Z);  // つづきから: nothing to push
  ASSERT_EQ(task_count(), 1);
  EXPECT_EQ(task_at(0), title_task);
  EXPECT_EQ(title_cursor, 1);
  tap(DOWN);  // back to はじめから, wrapping round the four items
  tap(DOWN);
  tap(DOWN);
  ASSERT_EQ(title_cursor, 0);
  tap(Z);  // the box opens; its confirm has nothing to push
  ASSERT_EQ(task_count(), 2);
  tap(Z);
  ASSERT_EQ(task_count(), 2);
  EXPECT_EQ(task_at(0), title_task);
  EXPECT_EQ(task_at(1), difficulty_task);
}

}  // namespace
