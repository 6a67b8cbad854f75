#include "world/tile_drawing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/backend.h"
#include "support/null_platform.h"
#include "scene/game_scene.h"
#include "world/camera.h"
#include "scene/new_game.h"
#include "world/save_record.h"
#include "world/stage_map.h"
#include "world/tile_codes.h"

namespace {

constexpr int NONE = -1;
// Every test flag that should not matter holds a value that hides a chest, so a chest reading
// the wrong flag draws nothing.
constexpr int UNRELATED_FLAG = 7;

class TileDrawing : public NullPlatformTest {
 protected:
  void SetUp() override {
    NullPlatformTest::SetUp();
    std::filesystem::create_directories(path("data/image"));
    write_file("data/image/zimen.bmp", "sheet");
    write_file("data/image/treasure.bmp", "sheet");
    load_tile_sheets();
    for (int& flag : event_flags) flag = UNRELATED_FLAG;
    boss_defeated = 0;
    camera_x = 0;
    camera_y = 0;
  }

  // An empty stage of the given size in the given area.
  void make_stage(int width, int height, int area, TileCode fill = TILE_EMPTY) {
    std::memset(&stage_map, 0, sizeof stage_map);
    stage_map.width = width;
    stage_map.height = height;
    current_area = area;
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) put(col, row, fill);
    }
  }

  void put(int col, int row, TileCode code) {
    stage_map.rows[row][2 * col] = static_cast<char>(code >> 8);
    stage_map.rows[row][2 * col + 1] = static_cast<char>(code & 0xFF);
  }

  // Draws the tiles once and returns how many pictures were drawn.
  int draw() {
    platform::reset_draw_record();
    draw_tiles();
    return platform::draw_record().pictures.total;
  }

  // The back-th latest picture drawn, counting from 0.
  static const platform::DrawnPicture& drawn(int back) {
    return *platform::draw_record().pictures.newest(back);
  }
};

struct CellCase {
  int area;
  TileCode code;
  int cell;  // NONE: nothing is drawn
};

// Each area's own look, and the codes an area does not know.
const CellCase CELL_CASES[] = {
    {1, TILE_GROUND, 6},
    {1, TILE_BLOCK, 0},
    {2, TILE_GROUND, 24},
    {2, TILE_BLOCK, 24},
    {3, TILE_GROUND, 32},
    {3, TILE_BLOCK, 32},
    {1, TILE_SLOPE_RISING_RIGHT, 1},
    {2, TILE_SLOPE_RISING_RIGHT, 30},
    {3, TILE_SLOPE_RISING_RIGHT, 38},
    {1, TILE_SLOPE_RISING_LEFT, 13},
    {2, TILE_SLOPE_RISING_LEFT, 31},
    {3, TILE_SLOPE_RISING_LEFT, 39},
    {1, TILE_GENTLE_FALL_UPPER, 20},
    {1, TILE_GENTLE_FALL_LOWER, 21},
    {1, TILE_GENTLE_RISE_LOWER, 22},
    {1, TILE_GENTLE_RISE_UPPER, 23},
    {2, TILE_GENTLE_FALL_UPPER, 26},
    {2, TILE_GENTLE_RISE_UPPER, 29},
    {3, TILE_GENTLE_FALL_LOWER, 35},
    {3, TILE_GENTLE_RISE_LOWER, 36},
    {1, TILE_CEILING_WEDGE, 12},
    {2, TILE_CEILING_WEDGE, NONE},
    {3, TILE_CEILING_WEDGE, NONE},
    {1, TILE_SLOPE_FILL, 19},
    {3, TILE_SLOPE_FILL, NONE},
    {1, TILE_DECORATION, 7},
    {2, TILE_DECORATION, NONE},
    {1, TILE_ONE_WAY, 9},
    {3, TILE_ONE_WAY, 9},
    {2, TILE_LADDER, 3},
    {3, TILE_SPIKES, 4},
    {2, TILE_SAVE_POINT, 17},
    {1, TILE_SIGN_1, 5},
    {3, TILE_SIGN_5, 5},
    {1, TILE_SIGN_7, 5},
    {2, TILE_SIGN_6, NONE},
    {3, TILE_SIGN_7, NONE},
    // Invisible, actors, chests the area does not have, and codes outside the legend.
    {1, TILE_COLLISION_POINT, NONE},
    {1, TILE_WALKER, NONE},
    {3, TILE_BOSS_3, NONE},
    {1, TILE_ELDER, NONE},
    {2, TILE_CHEST_02, NONE},
    {1, TILE_CHEST_TA1, NONE},
    {1, tile_code("あ"), NONE},
    {2, tile_code("ZZ"), NONE},
};

TEST_F(TileDrawing, EachCodeDrawsItsAreasCellAtItsTile) {
  for (const CellCase& c : CELL_CASES) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " code 0x" << std::hex << c.code);
    make_stage(4, 4, c.area);
    put(2, 1, c.code);
    if (c.cell == NONE) {
      EXPECT_EQ(draw(), 0);
      EXPECT_EQ(platform::draw_record().skipped_pictures, 0);
      continue;
    }
    ASSERT_EQ(draw(), 1);
    EXPECT_EQ(drawn(0).handle, tile_sheet[c.cell]);
    EXPECT_EQ(drawn(0).x, 64);
    EXPECT_EQ(drawn(0).y, 32);
    EXPECT_EQ(drawn(0).kind, platform::PictureKind::Plain);
    EXPECT_TRUE(drawn(0).transparent);
  }
}

TEST_F(TileDrawing, DoorsStandTwoTilesHighAndTheExitDoorWaitsForTheBoss) {
  struct DoorCase {
    int area;
    TileCode code;
    bool boss_defeated;
    bool drawn;
  };
  const DoorCase cases[] = {
      {1, TILE_WARP_DOOR, false, true}, {2, TILE_BOSS_DOOR, false, true},
      {3, TILE_BOSS_DOOR, true, true},  {1, TILE_EXIT_DOOR, false, false},
      {2, TILE_EXIT_DOOR, true, true},  {3, TILE_EXIT_DOOR, true, true},
  };
  for (const DoorCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " code 0x" << std::hex << c.code);
    make_stage(4, 4, c.area);
    put(1, 2, c.code);
    boss_defeated = c.boss_defeated ? 1 : 0;
    if (!c.drawn) {
      EXPECT_EQ(draw(), 0);
      continue;
    }
    ASSERT_EQ(draw(), 2);
    EXPECT_EQ(drawn(1).handle, tile_sheet[8]);
    EXPECT_EQ(drawn(1).x, 32);
    EXPECT_EQ(drawn(1).y, 64);
    EXPECT_EQ(drawn(0).handle, tile_sheet[2]);
    EXPECT_EQ(drawn(0).x, 32);
    EXPECT_EQ(drawn(0).y, 32);
  }
}

TEST_F(TileDrawing, ChestsShowTheirOwnFlagClosedOpenOrNotAtAll) {
  struct ChestCase {
    int area;
    TileCode code;
    int flag;
  };
  // The same code reads a different flag in different areas.
  const ChestCase chests[] = {
      {1, TILE_CHEST_HO, 0},   {1, TILE_TREASURE, 1},   {1, TILE_CHEST_00, 2},
      {2, TILE_CHEST_01, 3},   {1, TILE_CHEST_02, 4},   {2, TILE_CHEST_TA1, 5},
      {3, TILE_CHEST_TA1, 8},  {2, TILE_TREASURE, 1},   {3, TILE_CHEST_TA3, 7},
      {2, TILE_CHEST_TA4, 10}, {3, TILE_CHEST_TA4, 11}, {2, TILE_CHEST_TA5, 14},
      {3, TILE_CHEST_TA5, 12},
  };
  for (const ChestCase& c : chests) {
    for (int value : {0, 1, 2, -1}) {
      SCOPED_TRACE(testing::Message() << "area " << c.area << " code 0x" << std::hex << c.code
                                      << std::dec << " flag value " << value);
      make_stage(3, 3, c.area);
      put(1, 1, c.code);
      for (int& flag : event_flags) flag = UNRELATED_FLAG;
      event_flags[c.flag] = value;
      if (value != 0 && value != 1) {
        EXPECT_EQ(draw(), 0);
        continue;
      }
      ASSERT_EQ(draw(), 1);
      EXPECT_EQ(drawn(0).handle, tile_sheet[value == 0 ? 14 : 15]);
      EXPECT_EQ(drawn(0).x, 32);
      EXPECT_EQ(drawn(0).y, 32);
    }
  }
}

TEST_F(TileDrawing, TheTreasureSpansItsTileAndTheThreeAboveAndLeft) {
  make_stage(4, 4, 3);
  put(2, 3, TILE_TREASURE);
  for (int value : {0, 1, 2}) {
    SCOPED_TRACE(value);
    event_flags[1] = value;
    if (value == 2) {
      EXPECT_EQ(draw(), 0);
      continue;
    }
    ASSERT_EQ(draw(), 1);
    EXPECT_EQ(drawn(0).handle, treasure_sheet[value]);
    EXPECT_EQ(drawn(0).x, 32);
    EXPECT_EQ(drawn(0).y, 64);
    EXPECT_TRUE(drawn(0).transparent);
  }
}

TEST_F(TileDrawing, OnlyTheTilesTheCameraShowsAreVisited) {
  struct WindowCase {
    int width, height;
    int camera_x, camera_y;
    int tiles;               // pictures drawn
    int last_col, last_row;  // the last tile drawn: right column, bottom row
  };
  const WindowCase cases[] = {
      // 22 x 17: one more tile than the screen each way.
      {40, 20, 0, 0, 22 * 17, 21, 16},
      // Scrolled to the far corner: the window is cut at the stage's last column and row.
      {40, 20, 640, 160, 20 * 15, 39, 19},
      // Part of a tile scrolled in.
      {80, 30, 16, 40, 22 * 17, 21, 17},
      // A stage smaller than the screen, centred: every tile, shifted right and down.
      {18, 13, -32, -32, 18 * 13, 17, 12},
      {2, 2, -288, -208, 4, 1, 1},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.width << "x" << c.height << " camera " << c.camera_x << "," << c.camera_y);
    make_stage(c.width, c.height, 2, TILE_GROUND);
    camera_x = c.camera_x;
    camera_y = c.camera_y;
    ASSERT_EQ(draw(), c.tiles);
    EXPECT_EQ(drawn(0).x, 32 * c.last_col - c.camera_x);
    EXPECT_EQ(drawn(0).y, 32 * c.last_row - c.camera_y);
  }
  // The first tile drawn is the top-left one, also when the camera lies left of the stage.
  const platform::DrawnPicture& first = drawn(3);
  EXPECT_EQ(first.x, 288);
  EXPECT_EQ(first.y, 208);
}

}  // namespace
