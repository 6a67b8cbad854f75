#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "support/null_platform.h"
#include "world/camera.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"

namespace {

constexpr const char* OTHER_MUSIC = "data/bgm/other.wav";

class StageLoading : public NullPlatformTest {
 protected:
  void SetUp() override {
    NullPlatformTest::SetUp();
    std::filesystem::create_directories(path("data/bgm"));
    for (const char* music : {NORMAL_MUSIC, BOSS_MUSIC, OTHER_MUSIC}) write_file(music, "tune");
    current_stage = 0;
  }

  static std::string music() {
    const char* playing = platform::current_music();
    return playing != nullptr ? playing : "(none)";
  }
};

// The boss theme starts in a boss room and gives way to the normal theme only through the
// boss room's exit door; every other change keeps whatever is playing.
TEST_F(StageLoading, SwitchesMusicOnlyIntoAndOutOfBossRooms) {
  const struct {
    int from, to;
    const char* expected;
  } CASES[] = {
      {4, 5, BOSS_MUSIC},     {11, 12, BOSS_MUSIC},   {18, 19, BOSS_MUSIC}, {5, 6, NORMAL_MUSIC},
      {12, 13, NORMAL_MUSIC}, {19, 20, NORMAL_MUSIC}, {5, 4, OTHER_MUSIC},  {0, 1, OTHER_MUSIC},
      {3, 4, OTHER_MUSIC},    {6, 7, OTHER_MUSIC},    {4, 6, OTHER_MUSIC},  {5, 21, OTHER_MUSIC},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE("stage " + std::to_string(c.from) + " to " + std::to_string(c.to));
    platform::play_music(OTHER_MUSIC);
    current_stage = c.from;
    load_stage(c.to);
    EXPECT_EQ(music(), c.expected);
    EXPECT_EQ(current_stage, c.to);
  }
}

// What building a stage sets besides its map: the area, the sky, and the extras of the boss
// rooms and of the two stages whose camera starts at the top.
TEST_F(StageLoading, SetsAreaBackgroundAndExtrasOfEachStage) {
  for (int n = 0; n < STAGE_COUNT; ++n) {
    SCOPED_TRACE("stage " + std::to_string(n));
    platform::set_background_color(0, 0, 0);
    boss_defeated = 1;
    camera_y = 123;
    current_area = 0;
    load_stage(n);
    EXPECT_EQ(current_area, n <= 5 ? 1 : n <= 12 ? 2 : 3);
    const platform::Color sky = platform::draw_state().background;
    EXPECT_EQ(sky.r, 70);
    EXPECT_EQ(sky.g, 200);
    EXPECT_EQ(sky.b, 200);
    EXPECT_EQ(boss_defeated, (n == 5 || n == 12 || n == 19) ? 0 : 1);
    EXPECT_EQ(camera_y, (n == 10 || n == 17) ? 0 : 123);
  }
}

// A narrow stage built over a wide one: no byte of the wide one stays behind its rows, below
// its last row, or in its links.
TEST_F(StageLoading, LeavesNothingOfThePreviousStage) {
  load_stage(1);  // 90 x 30
  load_stage(4);  // 40 x 20
  for (int row = 0; row < MAX_STAGE_ROWS; ++row) {
    const char* bytes = stage_map.rows[row];
    const std::size_t expected = row < 20 ? 80 : 0;
    ASSERT_EQ(std::strlen(bytes), expected) << "row " << row;
    for (std::size_t i = expected; i < sizeof stage_map.rows[row]; ++i) {
      ASSERT_EQ(bytes[i], 0) << "row " << row << " byte " << i;
    }
  }
  EXPECT_EQ(stage_map.links.right.stage, -1);
}

TEST_F(StageLoading, ANumberOutsideTheCatalogueLeavesTheMapEmpty) {
  for (int n : {21, 100, -1}) {
    SCOPED_TRACE("stage " + std::to_string(n));
    load_stage(0);
    load_stage(n);
    EXPECT_EQ(current_stage, n);
    for (int row = 0; row < MAX_STAGE_ROWS; ++row) EXPECT_EQ(stage_map.rows[row][0], 0);
    for (const EntryPoint& link : {stage_map.links.left, stage_map.links.right}) {
      EXPECT_EQ(link.stage, -1);
      EXPECT_EQ(link.x, 0);
      EXPECT_EQ(link.y, 0);
    }
    EXPECT_EQ(stage_table(n), nullptr);
  }
}

}  // namespace
