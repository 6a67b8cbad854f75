// The terrain tiles of the tile sheet against the outlines the hero collides with: in every
// area, each solid code's cell is drawn over exactly the inside of its outline, so what the
// player sees is what he stands on. A pixel whose centre lies within one pixel of the outline
// may go either way; deeper inside it must be drawn, further out it must be transparent.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "player/collision.h"
#include "player/terrain_shapes.h"
#include "world/stage_map.h"
#include "world/tile_codes.h"

namespace {

struct Point {
  double x, y;
};

struct TerrainCase {
  int area;
  TileCode code;
  const char* label;
  int cell;  // the tile sheet cell the area draws the code with
};

const TerrainCase TERRAIN_CASES[] = {
    {1, TILE_BLOCK, "Ｂ", 0},
    {1, TILE_GROUND, "．", 6},
    {1, TILE_SLOPE_RISING_RIGHT, "／", 1},
    {1, TILE_SLOPE_RISING_LEFT, "＼", 13},
    {1, TILE_GENTLE_FALL_UPPER, "Ｃ", 20},
    {1, TILE_GENTLE_FALL_LOWER, "Ｄ", 21},
    {1, TILE_GENTLE_RISE_LOWER, "Ｅ", 22},
    {1, TILE_GENTLE_RISE_UPPER, "Ｆ", 23},
    {1, TILE_CEILING_WEDGE, "//", 12},
    {2, TILE_BLOCK, "Ｂ", 24},
    {2, TILE_GROUND, "．", 24},
    {2, TILE_SLOPE_RISING_RIGHT, "／", 30},
    {2, TILE_SLOPE_RISING_LEFT, "＼", 31},
    {2, TILE_GENTLE_FALL_UPPER, "Ｃ", 26},
    {2, TILE_GENTLE_FALL_LOWER, "Ｄ", 27},
    {2, TILE_GENTLE_RISE_LOWER, "Ｅ", 28},
    {2, TILE_GENTLE_RISE_UPPER, "Ｆ", 29},
    {3, TILE_BLOCK, "Ｂ", 32},
    {3, TILE_GROUND, "．", 32},
    {3, TILE_SLOPE_RISING_RIGHT, "／", 38},
    {3, TILE_SLOPE_RISING_LEFT, "＼", 39},
    {3, TILE_GENTLE_FALL_UPPER, "Ｃ", 34},
    {3, TILE_GENTLE_FALL_LOWER, "Ｄ", 35},
    {3, TILE_GENTLE_RISE_LOWER, "Ｅ", 36},
    {3, TILE_GENTLE_RISE_UPPER, "Ｆ", 37},
};

CollisionSet scratch_set;

// The outline the game builds for `code` alone in the middle of a 3x3 stage, relative to the
// tile's top-left corner. The body sits above the tile.
std::vector<Point> game_outline(int area, TileCode code) {
  std::memset(&stage_map, 0, sizeof stage_map);
  stage_map.width = 3;
  stage_map.height = 3;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      TileCode c = (row == 1 && col == 1) ? code : TILE_EMPTY;
      stage_map.rows[row][2 * col] = static_cast<char>(c >> 8);
      stage_map.rows[row][2 * col + 1] = static_cast<char>(c & 0xFF);
    }
  current_area = area;
  scratch_set.segment_capacity = PLAYER_SET_SEGMENT_CAPACITY;
  clear_obstacles(scratch_set);
  build_terrain_shapes(scratch_set, 48.0f, 0.0f, 0.0f, 0.0f);
  std::vector<Point> outline;
  for (int i = 0; i < scratch_set.segment_count; ++i)
    outline.push_back({scratch_set.segments[i].x - 32.0, scratch_set.segments[i].y - 32.0});
  return outline;
}

bool inside(const std::vector<Point>& poly, Point p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point &a = poly[i], &b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

double distance_to_outline(const std::vector<Point>& poly, Point p) {
  double best = 1e9;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point &a = poly[j], &b = poly[i];
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
  }
  return best;
}

class TerrainTiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string path = std::string(MORVIK_BUILD_DIR) + "/data/image/zimen.bmp";
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    ASSERT_NE(loaded, nullptr) << path << ": " << SDL_GetError();
    sheet_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  static void TearDownTestSuite() {
    SDL_FreeSurface(sheet_);
    sheet_ = nullptr;
  }

  static bool drawn(int cell, int x, int y) {
    int px = (cell % 6) * 32 + x, py = (cell / 6) * 32 + y;
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(sheet_->pixels) + static_cast<size_t>(py) * sheet_->pitch);
    return (row[px] & 0xFFFFFF) != 0;
  }

  static SDL_Surface* sheet_;
};

SDL_Surface* TerrainTiles::sheet_ = nullptr;

TEST_F(TerrainTiles, EachSolidTileIsDrawnAlongItsOutline) {
  ASSERT_NE(sheet_, nullptr);
  for (const TerrainCase& c : TERRAIN_CASES) {
    SCOPED_TRACE("area " + std::to_string(c.area) + " " + c.label + " cell " +
                 std::to_string(c.cell));
    std::vector<Point> outline = game_outline(c.area, c.code);
    ASSERT_GE(outline.size(), 3u) << "the game gives this tile no outline";
    int holes = 0, strays = 0;
    std::string first;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        Point centre{x + 0.5, y + 0.5};
        if (distance_to_outline(outline, centre) <= 1.0) continue;
        bool want = inside(outline, centre);
        if (drawn(c.cell, x, y) == want) continue;
        (want ? holes : strays)++;
        if (first.empty()) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    EXPECT_EQ(holes, 0) << "transparent inside the outline, first at " << first;
    EXPECT_EQ(strays, 0) << "drawn outside the outline, first at " << first;
  }
}

// A one-way platform is solid only to a hero coming down onto it, so it shows the top he lands
// on, whole, and stays open below, where he jumps through: a ledge, not a crate. Nothing of it
// reaches outside its tile.
TEST_F(TerrainTiles, AOneWayPlatformShowsItsTopAndIsOpenBelow) {
  ASSERT_NE(sheet_, nullptr);
  constexpr int ONE_WAY_CELL = 9;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 32; ++x) EXPECT_TRUE(drawn(ONE_WAY_CELL, x, y)) << x << ", " << y;
  int open = 0;
  for (int y = 8; y < 32; ++y)
    for (int x = 0; x < 32; ++x) open += !drawn(ONE_WAY_CELL, x, y);
  EXPECT_GT(open, 24 * 32 * 3 / 4) << "the space under the plank is mostly filled";
  for (int y = 20; y < 32; ++y)
    for (int x = 0; x < 32; ++x) EXPECT_FALSE(drawn(ONE_WAY_CELL, x, y)) << x << ", " << y;
}

}  // namespace
