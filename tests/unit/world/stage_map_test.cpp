#include "world/stage_map.h"

#include <gtest/gtest.h>

#include <cstring>

#include "world/tile_codes.h"

namespace {

// The codes against the bytes the legend gives for them: a look-alike character (a half-width
// "ｽ" for "ス", "/" for "／", a katakana "ハ" for another) compiles but means another tile.
TEST(TileCodes, AreTheLegendsBytes) {
  const struct {
    TileCode code;
    TileCode bytes;
  } CASES[] = {
      {TILE_EMPTY, 0x8140},
      {TILE_GROUND, 0x8144},
      {TILE_BLOCK, 0x8261},
      {TILE_SLOPE_RISING_RIGHT, 0x815E},
      {TILE_SLOPE_RISING_LEFT, 0x815F},
      {TILE_GENTLE_FALL_UPPER, 0x8262},
      {TILE_GENTLE_FALL_LOWER, 0x8263},
      {TILE_GENTLE_RISE_LOWER, 0x8264},
      {TILE_GENTLE_RISE_UPPER, 0x8265},
      {TILE_CEILING_WEDGE, 0x2F2F},
      {TILE_SLOPE_FILL, 0x8196},
      {TILE_DECORATION, 0x2A2A},
      {TILE_ONE_WAY, 0x8358},
      {TILE_COLLISION_POINT, 0x826F},
      {TILE_LADDER, 0x92F2},
      {TILE_SPIKES, 0x906A},
      {TILE_SIGN_1, 0xB631},
      {TILE_SIGN_7, 0xB637},
      {TILE_SAVE_POINT, 0x8272},
      {TILE_WARP_DOOR, 0xC431},
      {TILE_BOSS_DOOR, 0xC432},
      {TILE_EXIT_DOOR, 0xC433},
      {TILE_CHEST_HO, 0x95F3},
      {TILE_CHEST_00, 0x3030},
      {TILE_CHEST_01, 0x3031},
      {TILE_CHEST_02, 0x3032},
      {TILE_CHEST_TA1, 0xC031},
      {TILE_TREASURE, 0xC032},
      {TILE_CHEST_TA5, 0xC035},
      {TILE_WALKER, 0x836E},
      {TILE_STALKER, 0x834C},
      {TILE_PATROLLER, 0xB732},
      {TILE_GUNNER, 0x8341},
      {TILE_TRIPLE_GUNNER, 0x8343},
      {TILE_FLYER, 0x8260},
      {TILE_TURRET, 0x9265},
      {TILE_BOSS_1, 0x837B},
      {TILE_BOSS_2, 0x4253},
      {TILE_BOSS_3, 0x4233},
      {TILE_ELDER, 0x96EA},
      {TILE_GENTLEMAN, 0x9061},
      {TILE_GIRL, 0x8F97},
      {TILE_RISING_LIFT, 0x8FE3},
      {TILE_SLIDING_LIFT, 0x8945},
      {TILE_ROTATING_BAR, 0x89F1},
      {TILE_ROTATING_BAR_TURNED, 0x935D},
      {TILE_COUNTER_BAR, 0x89F4},
      {TILE_COUNTER_BAR_TURNED, 0x8EFC},
      {TILE_SEESAW, 0x8C58},
      {TILE_FALLING_FLOOR, 0x978E},
      {TILE_CRUSHER, 0x92D7},
      {TILE_CRUSHER_LOWERED, 0xC232},
      {TILE_SLIDING_PILLAR, 0x8C95},
  };
  for (const auto& c : CASES) EXPECT_EQ(c.code, c.bytes) << std::hex << c.bytes;
}

class TileAt : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&stage_map, 0, sizeof stage_map);
    stage_map.width = 4;
    stage_map.height = 2;
    std::strcpy(stage_map.rows[0], "ｶ1．ﾄ2Ｂ"_sj);
    std::strcpy(stage_map.rows[1], "ハ00　ｷ2"_sj);
    // Bytes beyond the stage's right edge and below its last row, as a wider stage could
    // leave them: nothing may read them as tiles.
    std::strcpy(stage_map.rows[0] + 8, "ＢＢ"_sj);
    std::strcpy(stage_map.rows[2], "ＢＢＢＢ"_sj);
  }
};

// A tile is always two bytes, whether one two-byte character or two one-byte ones, so a
// half-width pair never shifts the tiles after it.
TEST_F(TileAt, ReadsTwoByteAndHalfWidthPairTilesAlike) {
  const struct {
    int col, row;
    TileCode code;
  } CASES[] = {
      {0, 0, TILE_SIGN_1}, {1, 0, TILE_GROUND},   {2, 0, TILE_BOSS_DOOR}, {3, 0, TILE_BLOCK},
      {0, 1, TILE_WALKER}, {1, 1, TILE_CHEST_00}, {2, 1, TILE_EMPTY},     {3, 1, TILE_PATROLLER},
  };
  for (const auto& c : CASES) {
    EXPECT_EQ(tile_at(c.col, c.row), c.code) << "(" << c.col << ", " << c.row << ")";
  }
}

TEST_F(TileAt, OutsideTheGridReadsAsEmptySpace) {
  const struct {
    int col, row;
  } CASES[] = {{-1, 0}, {0, -1}, {4, 0}, {5, 0}, {0, 2}, {3, 2}, {-100, 1000}};
  for (const auto& c : CASES) {
    EXPECT_EQ(tile_at(c.col, c.row), TILE_EMPTY) << "(" << c.col << ", " << c.row << ")";
  }
}

}  // namespace
