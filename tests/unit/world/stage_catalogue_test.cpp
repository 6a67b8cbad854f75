/*
 * Loads one stage per test into the global stage_map and compares what was built with expectations
 * held in tables here. The stage number is the test parameter: the fixture's SetUp calls
 * load_stage with it, and the test bodies then only read the map through tile_at, so they depend
 * on stage_map and current_area as that load left them. Large stages are compared with a sparse
 * listing plus terrain counts, small rooms with full rows rebuilt by given_rows. Two further tests
 * sweep the lanes of lifts and crushers, using the same collision rule as the test of the hero's
 * arrival points.
 */
#include "world/stage_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "support/entry_points.h"
#include "support/null_platform.h"
#include "world/stage_map.h"
#include "world/tile_codes.h"

// Every stage checked against the catalogue: size and links, whole rows, the signs, chests,
// characters, enemies and gimmicks at their places, the exact terrain counts, and every entry
// point standing the hero on the ground. The large stages are listed by these; the small rooms
// are given whole, row by row.

namespace {

// Each number here needs an entry in LARGE_LISTINGS, or WholeRowsAsListed fails for it. Together
// with SMALL_STAGES this splits ALL_STAGES without overlap, so a new stage goes into ALL_STAGES
// and into one of the two.
const std::vector<int> LARGE_STAGES = {0, 1, 2, 3, 7, 8, 9, 10, 14, 15, 16, 17};
// These are the numbers given_rows can build: 20 by 15 boss rooms and 40 by 20 rooms.
const std::vector<int> SMALL_STAGES = {4, 5, 6, 11, 12, 13, 18, 19, 20};
const std::vector<int> ALL_STAGES = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                     11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

bool designed(int n) {
  return stage_is_designed(n);
}

// The expected link on a side that leads nowhere. The coordinates matter too, because
// SizeAndLinksAsListed compares x and y even when the stage is -1.
constexpr EntryPoint NONE{-1, 0, 0};

// Width and height are in tiles, while the links hold a stage number and a position in pixels.
struct Frame {
  int width, height;
  EntryPoint left, right;
};

// Indexed by stage number, so the order of the rows is the key. Neighbours mirror each other: the
// right link of stage 0 names stage 1 at x 32, near its left edge, and the left link of stage 1
// names stage 0 at x 2528, near the far end.
const Frame FRAMES[STAGE_COUNT] = {
    {80, 30, NONE, {1, 32, 810}},
    {90, 30, {0, 2528, 810}, {2, 32, 810}},
    {80, 30, {1, 2848, 714}, {3, 32, 266}},
    {80, 30, {2, 2528, 266}, {4, 32, 266}},
    {40, 20, {3, 2528, 266}, NONE},
    {20, 15, {4, 1248, 266}, NONE},
    {40, 20, NONE, {7, 32, 618}},
    {80, 30, {6, 1248, 266}, {8, 32, 842}},
    {80, 31, {7, 2528, 618}, {9, 32, 2090}},
    {30, 70, {8, 2528, 586}, {10, 32, 266}},
    {80, 30, {9, 928, 426}, {11, 32, 266}},
    {40, 20, {10, 2528, 266}, NONE},
    {20, 15, NONE, NONE},
    {40, 20, NONE, {14, 32, 618}},
    {80, 30, {13, 1248, 266}, {15, 32, 810}},
    {80, 31, {14, 2528, 586}, {16, 32, 298}},
    {30, 70, {15, 2528, 810}, {17, 32, 266}},
    {80, 30, {16, 928, 2090}, {18, 32, 266}},
    {40, 20, {17, 2528, 266}, NONE},
    {20, 15, NONE, NONE},
    {40, 20, NONE, NONE},
};

// Whole rows: 'E' empty space, 'G' ground, 'B' blocks, rows first..last.
struct WholeRows {
  // WholeRowsAsListed tests for 'E' and then 'G' and takes any other letter as blocks.
  char kind;
  // Both ends are included, so a single row is written with the same number twice, as in {'G', 29,
  // 29}.
  int first, last;
};

// One expected tile in map coordinates, counted from zero at the top left, column first as in
// tile_at.
struct Placed {
  TileCode code;
  int col, row;
};

// How often a terrain code occurs in the whole stage; the positions are not checked, so moving a
// spike within a stage keeps its count right.
struct Count {
  TileCode code;
  int count;
};

// Found by its stage number, not by its place in the list. Ground and blocks are checked only
// where they fill whole rows; elsewhere a swap between ground, block and empty space goes
// unnoticed by the listing.
struct Listing {
  int stage;
  std::vector<WholeRows> whole;
  std::vector<Placed> tiles;   // interactive tiles and actors, and nothing else of theirs
  std::vector<Count> terrain;  // exact counts; terrain not listed does not occur
  // Pins down the position that a count leaves open. Stage 7 is 80 tiles wide and lists 80 spikes
  // with row 24 full, so no spike can lie anywhere else.
  int full_spike_row;          // -1: none
};

// clang-format off
const std::vector<Listing> LARGE_LISTINGS = {
    {0, {{'E', 0, 17}, {'G', 29, 29}},
     {{tile_code("ｶ1"), 9, 24}, {tile_code("ｶ2"), 12, 27}, {tile_code("ｶ3"), 20, 25}, {tile_code("ｶ4"), 62, 25}, {tile_code("ｶ6"), 25, 20}, {tile_code("00"), 23, 20}, {tile_code("爺"), 6, 24}, {tile_code("ハ"), 70, 25}, {tile_code("ハ"), 72, 25}, {tile_code("ハ"), 74, 25}},
     {{tile_code("梯"), 6}, {tile_code("ス"), 9}, {tile_code("針"), 15}, {tile_code("＼"), 2}, {tile_code("Ｃ"), 2}, {tile_code("Ｄ"), 2}, {tile_code("＊"), 3}}, -1},
    {1, {{'E', 0, 7}, {'E', 17, 17}, {'G', 27, 29}},
     {{tile_code("ｶ5"), 12, 21}, {tile_code("02"), 29, 8}, {tile_code("キ"), 82, 22}, {tile_code("キ"), 84, 22}, {tile_code("キ"), 86, 22}, {tile_code("ア"), 56, 18}, {tile_code("ア"), 24, 20}, {tile_code("ア"), 69, 22}, {tile_code("右"), 27, 20}},
     {{tile_code("梯"), 9}, {tile_code("ス"), 3}, {tile_code("針"), 14}, {tile_code("／"), 7}, {tile_code("＼"), 3}, {tile_code("Ｃ"), 1}, {tile_code("Ｄ"), 1}, {tile_code("Ｅ"), 2}, {tile_code("Ｆ"), 2}, {tile_code("＊"), 3}, {tile_code("**"), 1}}, -1},
    {2, {{'E', 0, 4}, {'G', 28, 29}},
     {{tile_code("01"), 27, 25}, {tile_code("ハ"), 29, 13}, {tile_code("キ"), 47, 13}, {tile_code("キ"), 49, 13}, {tile_code("キ"), 51, 13}, {tile_code("イ"), 75, 5}, {tile_code("イ"), 76, 5}, {tile_code("イ"), 67, 6}, {tile_code("イ"), 68, 6}, {tile_code("イ"), 62, 7}, {tile_code("イ"), 11, 23}, {tile_code("イ"), 10, 24}, {tile_code("上"), 8, 22}},
     {{tile_code("針"), 9}, {tile_code("／"), 3}, {tile_code("＼"), 12}, {tile_code("Ｃ"), 3}, {tile_code("Ｄ"), 3}, {tile_code("Ｅ"), 2}, {tile_code("Ｆ"), 2}, {tile_code("//"), 10}, {tile_code("＊"), 12}, {tile_code("**"), 4}}, -1},
    {3, {{'G', 0, 2}, {'G', 16, 29}, {'E', 4, 6}},
     {{tile_code("宝"), 47, 15}, {tile_code("キ"), 14, 8}, {tile_code("キ"), 19, 8}, {tile_code("キ"), 38, 8}, {tile_code("キ"), 41, 8}, {tile_code("弾"), 7, 3}, {tile_code("弾"), 27, 3}, {tile_code("弾"), 48, 3}, {tile_code("弾"), 72, 3}},
     {{tile_code("針"), 1}}, -1},
    {7, {{'E', 10, 12}, {'E', 14, 14}, {'E', 21, 23}, {'E', 26, 29}, {'B', 25, 25}},
     {{tile_code("ﾀ1"), 28, 8}, {tile_code("ﾀ5"), 37, 19}, {tile_code("紳"), 2, 19}, {tile_code("ｷ2"), 27, 18}, {tile_code("ｷ2"), 33, 18}, {tile_code("ｷ2"), 47, 18}, {tile_code("ｷ2"), 53, 18}, {tile_code("ｷ2"), 15, 19}, {tile_code("ｷ2"), 30, 19}, {tile_code("ｷ2"), 41, 19}, {tile_code("ｷ2"), 43, 19}, {tile_code("ｷ2"), 45, 19}, {tile_code("ｷ2"), 50, 19}, {tile_code("ｷ2"), 59, 19}, {tile_code("ｷ2"), 64, 19}, {tile_code("ｷ2"), 66, 19}, {tile_code("ｷ2"), 68, 19}, {tile_code("イ"), 37, 15}, {tile_code("イ"), 63, 15}, {tile_code("イ"), 72, 19}, {tile_code("Ａ"), 7, 6}, {tile_code("落"), 11, 9}, {tile_code("落"), 15, 9}, {tile_code("落"), 19, 9}},
     {{tile_code("針"), 80}, {tile_code("Ｃ"), 2}, {tile_code("Ｄ"), 2}, {tile_code("Ｅ"), 2}, {tile_code("Ｆ"), 2}}, 24},
    {8, {{'E', 0, 18}, {'E', 24, 24}, {'E', 28, 28}, {'B', 30, 30}},
     {{tile_code("イ"), 15, 20}, {tile_code("Ａ"), 47, 20}, {tile_code("Ａ"), 29, 21}, {tile_code("Ａ"), 23, 22}, {tile_code("Ａ"), 30, 22}, {tile_code("Ａ"), 55, 25}, {tile_code("上"), 69, 26}, {tile_code("回"), 51, 26}, {tile_code("転"), 59, 26}, {tile_code("傾"), 34, 19}, {tile_code("傾"), 9, 25}, {tile_code("傾"), 25, 25}},
     {{tile_code("梯"), 3}, {tile_code("針"), 80}}, 29},
    {9, {{'G', 66, 69}},
     {{tile_code("ﾀ3"), 22, 27}, {tile_code("ﾀ4"), 1, 25}, {tile_code("キ"), 24, 13}, {tile_code("キ"), 18, 32}, {tile_code("キ"), 19, 32}, {tile_code("キ"), 18, 52}, {tile_code("キ"), 19, 52}, {tile_code("イ"), 4, 25}, {tile_code("イ"), 5, 25}, {tile_code("Ａ"), 7, 14}, {tile_code("Ａ"), 7, 19}, {tile_code("Ａ"), 7, 39}, {tile_code("Ａ"), 7, 59}},
     {{tile_code("梯"), 10}, {tile_code("針"), 1}, {tile_code("／"), 4}, {tile_code("＼"), 2}, {tile_code("Ｃ"), 4}, {tile_code("Ｄ"), 5}, {tile_code("Ｅ"), 2}, {tile_code("Ｆ"), 2}}, -1},
    {10, {{'G', 0, 2}, {'G', 10, 29}, {'E', 4, 5}},
     {{tile_code("ｷ2"), 20, 8}, {tile_code("ｷ2"), 37, 8}, {tile_code("ｷ2"), 48, 8}, {tile_code("Ａ"), 69, 6}, {tile_code("Ａ"), 46, 7}, {tile_code("潰"), 6, 3}, {tile_code("潰"), 31, 3}, {tile_code("潰"), 56, 3}, {tile_code("ﾂ2"), 15, 3}, {tile_code("ﾂ2"), 41, 3}, {tile_code("ﾂ2"), 61, 3}},
     {{tile_code("針"), 14}}, -1},
    {14, {{'B', 23, 25}, {'E', 26, 29}},
     {{tile_code("ﾀ1"), 39, 18}, {tile_code("女"), 6, 19}, {tile_code("ｷ2"), 53, 6}, {tile_code("ｷ2"), 54, 7}, {tile_code("ｷ2"), 55, 8}, {tile_code("ｷ2"), 49, 18}, {tile_code("ｷ2"), 55, 18}, {tile_code("ｷ2"), 61, 18}, {tile_code("ｷ2"), 67, 18}, {tile_code("ｷ2"), 73, 18}, {tile_code("イ"), 63, 15}, {tile_code("Ａ"), 22, 13}, {tile_code("Ａ"), 17, 15}, {tile_code("Ａ"), 12, 17}},
     {{tile_code("針"), 24}, {tile_code("／"), 1}, {tile_code("＼"), 8}, {tile_code("Ｅ"), 4}, {tile_code("Ｆ"), 5}}, -1},
    {15, {{'E', 0, 12}, {'E', 21, 21}, {'E', 24, 24}, {'B', 13, 16}, {'B', 28, 30}},
     {{tile_code("Ｓ"), 72, 25}, {tile_code("潰"), 30, 20}, {tile_code("潰"), 68, 20}, {tile_code("剣"), 7, 23}, {tile_code("剣"), 14, 23}, {tile_code("剣"), 17, 23}, {tile_code("剣"), 35, 23}, {tile_code("剣"), 43, 23}, {tile_code("剣"), 50, 23}, {tile_code("剣"), 56, 23}},
     {}, -1},
    {16, {{'G', 66, 69}},
     {{tile_code("ﾀ4"), 5, 9}, {tile_code("ﾀ5"), 28, 33}, {tile_code("キ"), 7, 16}, {tile_code("キ"), 14, 16}, {tile_code("キ"), 14, 32}, {tile_code("キ"), 18, 32}, {tile_code("キ"), 19, 32}, {tile_code("キ"), 24, 33}, {tile_code("キ"), 26, 33}, {tile_code("キ"), 16, 47}, {tile_code("キ"), 17, 47}, {tile_code("キ"), 18, 47}, {tile_code("キ"), 14, 52}, {tile_code("キ"), 15, 52}, {tile_code("キ"), 16, 52}, {tile_code("キ"), 17, 52}, {tile_code("キ"), 18, 52}, {tile_code("キ"), 19, 52}, {tile_code("キ"), 24, 52}, {tile_code("キ"), 27, 53}, {tile_code("キ"), 9, 65}, {tile_code("キ"), 11, 65}, {tile_code("キ"), 13, 65}, {tile_code("キ"), 15, 65}, {tile_code("キ"), 17, 65}, {tile_code("キ"), 19, 65}, {tile_code("キ"), 21, 65}, {tile_code("キ"), 23, 65}, {tile_code("キ"), 25, 65}, {tile_code("キ"), 27, 65}, {tile_code("ｷ2"), 13, 9}, {tile_code("ｷ2"), 17, 9}, {tile_code("ｷ2"), 4, 25}, {tile_code("ｷ2"), 23, 25}, {tile_code("ｷ2"), 2, 45}, {tile_code("Ａ"), 7, 39}, {tile_code("Ａ"), 7, 57}, {tile_code("Ａ"), 6, 59}, {tile_code("Ａ"), 2, 61}, {tile_code("剣"), 3, 14}, {tile_code("剣"), 10, 14}, {tile_code("剣"), 18, 14}},
     {{tile_code("／"), 15}, {tile_code("＼"), 3}, {tile_code("Ｃ"), 4}, {tile_code("Ｄ"), 4}, {tile_code("Ｅ"), 1}, {tile_code("Ｆ"), 1}}, -1},
    {17, {{'G', 0, 2}, {'G', 9, 29}, {'E', 4, 5}},
     {{tile_code("ハ"), 73, 8}, {tile_code("ｷ2"), 20, 8}, {tile_code("ｷ2"), 33, 8}, {tile_code("ｷ2"), 44, 8}, {tile_code("Ａ"), 69, 6}, {tile_code("Ａ"), 46, 7}, {tile_code("弾"), 10, 3}, {tile_code("弾"), 21, 3}, {tile_code("弾"), 22, 3}, {tile_code("弾"), 34, 3}, {tile_code("弾"), 48, 3}, {tile_code("弾"), 63, 3}, {tile_code("弾"), 68, 3}, {tile_code("弾"), 74, 3}, {tile_code("潰"), 6, 3}, {tile_code("潰"), 29, 3}, {tile_code("潰"), 54, 3}, {tile_code("ﾂ2"), 14, 3}, {tile_code("ﾂ2"), 39, 3}, {tile_code("ﾂ2"), 59, 3}},
     {}, -1},
};
// clang-format on

constexpr TileCode G = TILE_GROUND;
constexpr TileCode B = TILE_BLOCK;
constexpr TileCode E = TILE_EMPTY;

// The codes that are terrain besides ground and blocks; the listings count them exactly.
constexpr TileCode COUNTED_TERRAIN[] = {
    TILE_SLOPE_RISING_RIGHT,
    TILE_SLOPE_RISING_LEFT,
    TILE_GENTLE_FALL_UPPER,
    TILE_GENTLE_FALL_LOWER,
    TILE_GENTLE_RISE_LOWER,
    TILE_GENTLE_RISE_UPPER,
    TILE_CEILING_WEDGE,
    TILE_SLOPE_FILL,
    TILE_DECORATION,
    TILE_ONE_WAY,
    TILE_COLLISION_POINT,
    TILE_LADDER,
    TILE_SPIKES,
};

// Ground and blocks are not in the list, so a caller that wants to pass over all terrain has to
// test for those two itself.
bool counted_terrain(TileCode code) {
  for (TileCode t : COUNTED_TERRAIN) {
    if (t == code) return true;
  }
  return false;
}

// What the hero's body cannot stand inside.
bool collides(TileCode code) {
  // Ladders, spikes, decoration and slope fill are left out, so the hero may overlap them. The
  // ceiling wedge counts only in area 1, which makes the answer depend on current_area: the stage
  // has to be loaded before this is called.
  return code == G || code == B || code == TILE_ONE_WAY || code == TILE_COLLISION_POINT ||
         code == TILE_SLOPE_RISING_RIGHT || code == TILE_SLOPE_RISING_LEFT ||
         code == TILE_GENTLE_FALL_UPPER || code == TILE_GENTLE_FALL_LOWER ||
         code == TILE_GENTLE_RISE_LOWER || code == TILE_GENTLE_RISE_UPPER ||
         (code == TILE_CEILING_WEDGE && current_area == 1);
}

// Reads the loaded map, so the result has stage_map.width tiles and can be compared as a whole
// with a vector of expected codes.
std::vector<TileCode> map_row(int row) {
  std::vector<TileCode> tiles;
  for (int col = 0; col < stage_map.width; ++col) tiles.push_back(tile_at(col, row));
  return tiles;
}

// A stretch of equal tiles, the unit in which line spells out a row.
struct Run {
  TileCode code;
  int count;
};

// Expands runs from left to right: {{G, 1}, {E, 18}, {G, 1}} becomes 20 tiles with ground at
// columns 0 and 19. The counts have to add up to the stage's width, since a row of another length
// never equals map_row.
std::vector<TileCode> line(std::initializer_list<Run> runs) {
  std::vector<TileCode> tiles;
  for (const Run& run : runs) tiles.insert(tiles.end(), run.count, run.code);
  return tiles;
}

// The small rooms as the catalogue gives them, row by row.
std::vector<std::vector<TileCode>> given_rows(int n) {
  // Rows are appended from top to bottom, so the order of the push_back calls decides each row's
  // number. A boss room gets 3 + 10 + 2 = 15 rows, the other rooms 3 + 5 + 2 + 10 = 20.
  std::vector<std::vector<TileCode>> rows;
  if (is_boss_room(n)) {
    rows.assign(3, line({{G, 20}}));
    // Rows 3 to 12 are the open room between two walls one tile thick.
    for (int r = 3; r <= 12; ++r) rows.push_back(line({{G, 1}, {E, 18}, {G, 1}}));
    rows.push_back(line({{G, 20}}));
    rows.push_back(line({{G, 20}}));
    // The vectors are indexed row first, the reverse of tile_at. This is row 12, column 18: the
    // lowest open row, right beside the right wall.
    rows[12][18] = TILE_EXIT_DOOR;
    if (n == 5) {
      rows[3][9] = TILE_TURRET;
      rows[11][15] = TILE_BOSS_1;
      // Replaces the ground row pushed above instead of adding one, so the room keeps its 15 rows.
      rows[13] = line({{G, 1}, {B, 18}, {G, 1}});
    } else {
      // Stage 5 was handled above, so of the boss rooms listed in SMALL_STAGES only 12 and 19 get
      // here.
      rows[8][14] = n == 12 ? TILE_BOSS_2 : TILE_BOSS_3;
    }
    return rows;
  }
  rows.assign(3, line({{G, 40}}));
  for (int r = 3; r <= 7; ++r) rows.push_back(line({{E, 40}}));
  // Every case pushes exactly two rows, numbers 8 and 9; the loop after the switch counts on that
  // when it starts at 10.
  switch (n) {
    case 4:
      // The runs add up to 40 tiles. The save point lands at column 17 between blocks at 15 and
      // 19, and the boss door at column 34.
      rows.push_back(line({{E, 15},
                           {B, 1},
                           {E, 1},
                           {TILE_SAVE_POINT, 1},
                           {E, 1},
                           {B, 1},
                           {E, 14},
                           {TILE_BOSS_DOOR, 1},
                           {E, 5}}));
      // The ground tiles at columns 15 and 19 lie directly under the two blocks of the row above.
      rows.push_back(line({{B, 15}, {G, 1}, {B, 3}, {G, 1}, {B, 20}}));
      break;
    case 6:
    case 13:
      // Here the save point is at column 19 between ground at 17 and 21, two columns further right
      // than in the rooms with a boss door.
      rows.push_back(
          line({{E, 17}, {G, 1}, {E, 1}, {TILE_SAVE_POINT, 1}, {E, 1}, {G, 1}, {E, 18}}));
      rows.push_back(line({{G, 40}}));
      break;
    case 11:
    case 18:
      rows.push_back(line({{E, 15},
                           {G, 1},
                           {E, 1},
                           {TILE_SAVE_POINT, 1},
                           {E, 1},
                           {G, 1},
                           {E, 14},
                           {TILE_BOSS_DOOR, 1},
                           {E, 5}}));
      rows.push_back(line({{G, 40}}));
      break;
    default:  // 20, the treasure room
      // The treasure is at column 18, off centre between the ground tiles at 15 and 20.
      rows.push_back(line({{E, 15}, {G, 1}, {E, 2}, {TILE_TREASURE, 1}, {E, 1}, {G, 1}, {E, 19}}));
      rows.push_back(line({{G, 40}}));
      break;
  }
  for (int r = 10; r <= 19; ++r) rows.push_back(line({{G, 40}}));
  return rows;
}

// The base of all suites here; the parameter is the number of the stage to load.
class Stage : public NullPlatformTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    NullPlatformTest::SetUp();
    // load_stage looks at the stage being left, for instance when it chooses the music, so every
    // test starts from the same one. This has to come before the load, which overwrites
    // current_stage.
    current_stage = 0;
    load_stage(GetParam());
  }
};

// The two subclasses add nothing of their own. They exist because a parameterized suite is tied to
// its fixture's name, and each needs its own list of stages.
class LargeStage : public Stage {};
class SmallStage : public Stage {};

// Test names may hold only letters, digits and underscores and must be unique within a suite,
// which the stage number ensures: 7 gives stage_7.
std::string stage_name(const ::testing::TestParamInfo<int>& info) {
  return "stage_" + std::to_string(info.param);
}

TEST_P(Stage, SizeAndLinksAsListed) {
  const int n = GetParam();
  const Frame& frame = FRAMES[n];
  EXPECT_EQ(stage_map.width, frame.width);
  EXPECT_EQ(stage_map.height, frame.height);
  // Both arrays keep the order left, right, so one index picks the matching pair.
  const EntryPoint* built[] = {&stage_map.links.left, &stage_map.links.right};
  const EntryPoint* listed[] = {&frame.left, &frame.right};
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side == 0 ? "left" : "right");
    EXPECT_EQ(built[side]->stage, listed[side]->stage);
    EXPECT_EQ(built[side]->x, listed[side]->x);
    EXPECT_EQ(built[side]->y, listed[side]->y);
  }
  for (int row = 0; row < stage_map.height; ++row) {
    // A tile takes two bytes, so a row 80 tiles wide is 160 bytes long. As strlen stops at the
    // first zero byte, a gap inside a row fails here as well as a short or overlong row.
    EXPECT_EQ(std::strlen(stage_map.rows[row]), static_cast<std::size_t>(2 * frame.width))
        << "row " << row;
  }
}

TEST_P(Stage, EveryEntryPointStandsTheHeroOnTheGround) {
  const int n = GetParam();
  if (!designed(n)) GTEST_SKIP() << "stage " << n << " is a stand-in until its design lands";
  int checked = 0;
  for (const Entry& entry : all_entry_points()) {
    if (entry.stage != n) continue;
    SCOPED_TRACE("arriving from " + entry.from);
    ++checked;
    // An entry's y is the middle of the hero's box, which reaches 22 pixels up and down and 12 to
    // either side. With y 810 the feet are at 832, the first pixel row below him.
    const int x = entry.x, y = entry.y, feet = entry.y + 22;
    ASSERT_EQ(feet % TILE_SIZE, 0) << "the feet are not on a tile's top edge";
    // These are assertions because the lookups below turn x into columns, which must lie inside
    // the map.
    ASSERT_GE(x - 12, 0);
    ASSERT_LE(x + 12, stage_map.width * TILE_SIZE);
    // Only the tile under the hero's middle has to carry him, and only plain ground or a block
    // will do: a slope or a one-way tile is refused.
    const TileCode below = tile_at(x / TILE_SIZE, feet / TILE_SIZE);
    EXPECT_TRUE(below == G || below == B) << "no ground under the hero";
    // The box excludes its right and bottom edges, hence x + 11 and feet - 1. At x 32 it covers
    // pixels 20 to 43; going on to feet itself would count the floor he stands on as an obstacle.
    for (int col = (x - 12) / TILE_SIZE; col <= (x + 11) / TILE_SIZE; ++col) {
      for (int row = (y - 22) / TILE_SIZE; row <= (feet - 1) / TILE_SIZE; ++row) {
        EXPECT_FALSE(collides(tile_at(col, row)))
            << "the hero arrives inside (" << col << ", " << row << ")";
      }
    }
  }
  // Without this a stage that no entry point leads to would pass with nothing checked.
  EXPECT_GT(checked, 0) << "no way into stage " << n;
}

TEST_P(LargeStage, WholeRowsAsListed) {
  const int n = GetParam();
  for (const Listing& listing : LARGE_LISTINGS) {
    if (listing.stage != n) continue;
    for (const WholeRows& whole : listing.whole) {
      const TileCode code = whole.kind == 'E' ? E : whole.kind == 'G' ? G : B;
      for (int row = whole.first; row <= whole.last; ++row) {
        EXPECT_EQ(map_row(row), std::vector<TileCode>(stage_map.width, code)) << "row " << row;
      }
    }
    return;
  }
  // Reached only when the loop found no entry, since a match returns; it keeps LARGE_STAGES and
  // LARGE_LISTINGS in step.
  FAIL() << "stage " << n << " is not listed";
}

// Works in both directions: each listed tile must be in the map, and each tile in the map must be
// listed, be counted terrain, or be ground, block or empty. So an extra enemy fails just as a
// missing one does.
TEST_P(LargeStage, TilesActorsAndTerrainAsListed) {
  const int n = GetParam();
  if (!designed(n)) GTEST_SKIP() << "stage " << n << " is a stand-in until its design lands";
  const Listing* listing = nullptr;
  for (const Listing& l : LARGE_LISTINGS) {
    if (l.stage == n) listing = &l;
  }
  ASSERT_NE(listing, nullptr);

  // One flag per tile, row after row: column 9 of row 24 in a stage 80 wide has index 24 * 80 + 9
  // = 1929.
  std::vector<bool> listed_here(stage_map.width * stage_map.height, false);
  for (const Placed& p : listing->tiles) {
    EXPECT_EQ(tile_at(p.col, p.row), p.code) << "at (" << p.col << ", " << p.row << ")";
    // Marked even when the code there is wrong, so a misplaced tile is reported by the line above
    // and not a second time as unlisted.
    listed_here[p.row * stage_map.width + p.col] = true;
  }
  for (int col = 0; col < stage_map.width; ++col) {
    for (int row = 0; row < stage_map.height; ++row) {
      const TileCode code = tile_at(col, row);
      if (code == E || code == G || code == B || counted_terrain(code)) continue;
      EXPECT_TRUE(listed_here[row * stage_map.width + col])
          << "unlisted code " << std::hex << code << std::dec << " at (" << col << ", " << row
          << ")";
    }
  }

  for (TileCode terrain : COUNTED_TERRAIN) {
    // Stays zero for terrain the listing leaves out, which turns an omission into the demand that
    // it does not occur.
    int expected = 0;
    for (const Count& c : listing->terrain) {
      if (c.code == terrain) expected = c.count;
    }
    int found = 0;
    for (int col = 0; col < stage_map.width; ++col) {
      // The comparison adds one for a match and zero otherwise.
      for (int row = 0; row < stage_map.height; ++row) found += tile_at(col, row) == terrain;
    }
    EXPECT_EQ(found, expected) << "terrain " << std::hex << terrain;
  }
  if (listing->full_spike_row >= 0) {
    EXPECT_EQ(map_row(listing->full_spike_row),
              std::vector<TileCode>(stage_map.width, TILE_SPIKES));
  }
}

// Every tile of the rectangle (pixels, right and bottom exclusive) is free of terrain the hero
// collides with.
void expect_clear_of_terrain(int left, int top, int right, int bottom, const char* what) {
  // A lane may begin above or left of the map, and the lower bound of zero drops that part. The
  // right and bottom edges are exclusive, so one is subtracted before dividing; otherwise a box
  // ending exactly on a tile border would take in the next tile.
  for (int col = std::max(0, left / TILE_SIZE); col <= (right - 1) / TILE_SIZE; ++col) {
    for (int row = std::max(0, top / TILE_SIZE); row <= (bottom - 1) / TILE_SIZE; ++row) {
      EXPECT_FALSE(collides(tile_at(col, row)))
          << what << " meets terrain at (" << col << ", " << row << ")";
    }
  }
}

// A lift's lane is clear of terrain over its whole travel: the lift's own box, and above it the
// hero's box standing anywhere on it (his box may overhang either end by up to 24 pixels).
// Terrain in the lane would scrape the rider off the lift or press him into the ground.
TEST_P(LargeStage, EveryLiftsLaneIsClearOfTerrain) {
  constexpr int RISE = 300;   // a rising lift's travel above its tile
  constexpr int SLIDE = 300;  // a sliding lift's travel right of its tile
  constexpr int OVERHANG = 24;
  // Twice the 22 pixels between the hero's middle and his feet in the arrival test.
  constexpr int HERO_HEIGHT = 44;
  for (int col = 0; col < stage_map.width; ++col) {
    for (int row = 0; row < stage_map.height; ++row) {
      const TileCode code = tile_at(col, row);
      if (code != TILE_RISING_LIFT && code != TILE_SLIDING_LIFT) continue;
      SCOPED_TRACE("lift at (" + std::to_string(col) + ", " + std::to_string(row) + ")");
      const int x = col * TILE_SIZE, y = row * TILE_SIZE;
      // One of the two distances is always zero, so the same two boxes serve both kinds of lift.
      const int rise = code == TILE_RISING_LIFT ? RISE : 0;
      const int slide = code == TILE_SLIDING_LIFT ? SLIDE : 0;
      // The box covers all positions of the lift at once. For a rising lift whose tile starts at y
      // 640 it runs from 340 down to the tile's lower edge.
      expect_clear_of_terrain(x, y - rise, x + TILE_SIZE + slide, y + TILE_SIZE, "the lift");
      // For that lift at x 320 the rider's box starts at x 320 - 24 = 296 and y 640 - 300 - 44 =
      // 296. It ends at the top of the lift's tile, so ground level with a lift at rest is not
      // taken for an obstacle to the rider.
      expect_clear_of_terrain(x - OVERHANG, y - rise - HERO_HEIGHT,
                              x + TILE_SIZE + slide + OVERHANG, y, "its rider");
    }
  }
}

// A crusher's head (128 pixels wide, centred on its tile's left edge) travels from its tile down
// 192 pixels and back, and meets nothing but the floor it slams onto: rock in its lane would have
// the head sink into the rock, and a ledge there is a trap that the head closes on.
TEST_P(LargeStage, EveryCrushersLaneIsClearOfTerrain) {
  constexpr int HALF_WIDTH = 64;
  constexpr int TRAVEL = 192;
  for (int col = 0; col < stage_map.width; ++col) {
    for (int row = 0; row < stage_map.height; ++row) {
      const TileCode code = tile_at(col, row);
      // Both kinds are checked over the same lane, measured from the tile that holds the code.
      if (code != TILE_CRUSHER && code != TILE_CRUSHER_LOWERED) continue;
      SCOPED_TRACE("crusher at (" + std::to_string(col) + ", " + std::to_string(row) + ")");
      const int x = col * TILE_SIZE, y = row * TILE_SIZE;
      // The lane is centred on x, so no tile width is added on the right. Its lower edge is
      // exclusive: from y 96 it covers pixels 96 to 287, and a floor starting at 288 is left out.
      expect_clear_of_terrain(x - HALF_WIDTH, y, x + HALF_WIDTH, y + TRAVEL, "its head");
    }
  }
}

TEST_P(SmallStage, RowsAsGiven) {
  const std::vector<std::vector<TileCode>> rows = given_rows(GetParam());
  // Stops the test on a mismatch, because the loop indexes rows by the map's height.
  ASSERT_EQ(static_cast<int>(rows.size()), stage_map.height);
  for (int row = 0; row < stage_map.height; ++row) {
    EXPECT_EQ(map_row(row), rows[row]) << "row " << row;
  }
}

// Tests written for Stage do not run again for its subclasses, so the size, link and arrival
// checks reach the large and small stages only through this full list.
INSTANTIATE_TEST_SUITE_P(Catalogue, Stage, ::testing::ValuesIn(ALL_STAGES), stage_name);
INSTANTIATE_TEST_SUITE_P(Catalogue, LargeStage, ::testing::ValuesIn(LARGE_STAGES), stage_name);
INSTANTIATE_TEST_SUITE_P(Catalogue, SmallStage, ::testing::ValuesIn(SMALL_STAGES), stage_name);

}  // namespace
