#include "player/terrain_shapes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "support/terrain_overlap.h"
#include "text/sjis.h"
#include "world/stage_map.h"

namespace {

constexpr float HALF_W = 12.0f;
constexpr float HALF_H = 22.0f;

struct Seg {
  float x0, y0, x1, y1;
  bool operator==(const Seg&) const = default;
};

struct Pt {
  float x, y;
  bool operator==(const Pt&) const = default;
};

void PrintTo(const Seg& s, std::ostream* os) {
  *os << "(" << s.x0 << "," << s.y0 << ")->(" << s.x1 << "," << s.y1 << ")";
}
void PrintTo(const Pt& p, std::ostream* os) {
  *os << "(" << p.x << "," << p.y << ")";
}

// Each test lays out its own small stage; the stage the other suites left is put back after.
class TerrainShapesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_map = std::make_unique<StageMap>(stage_map);
    saved_area = current_area;
    set = std::make_unique<CollisionSet>();
    set_mover_box(*set, -HALF_W, -HALF_H, HALF_W, HALF_H);
  }

  void TearDown() override {
    stage_map = *saved_map;
    current_area = saved_area;
  }

  // Rows as Shift-JIS, top row first, all of one width.
  void lay_out(std::initializer_list<const char*> rows, int area) {
    stage_map = StageMap{};
    int row = 0;
    for (const char* text : rows) std::strcpy(stage_map.rows[row++], text);
    stage_map.height = row;
    stage_map.width = static_cast<int>(std::strlen(*rows.begin()) / 2);
    current_area = area;
  }

  // A stage width x height filled with one code.
  void fill(int width, int height, TileCode code, int area) {
    stage_map = StageMap{};
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) {
        stage_map.rows[row][2 * col] = static_cast<char>(code >> 8);
        stage_map.rows[row][2 * col + 1] = static_cast<char>(code & 0xFF);
      }
    }
    stage_map.width = width;
    stage_map.height = height;
    current_area = area;
  }

  void build(float x, float y, float vx = 0.0f, float vy = 0.0f) {
    clear_obstacles(*set);
    build_terrain_shapes(*set, x, y, vx, vy);
  }

  std::vector<Seg> segments() const {
    std::vector<Seg> out;
    for (int i = 0; i < set->segment_count; ++i) {
      const CollisionSegment& s = set->segments[i];
      out.push_back({s.x, s.y, s.x + s.dx, s.y + s.dy});
      EXPECT_EQ(set->tags[i], 0);
    }
    return out;
  }

  std::vector<Pt> points() const {
    std::vector<Pt> out;
    for (int i = 0; i < set->point_count; ++i) out.push_back({set->points[i].x, set->points[i].y});
    return out;
  }

  std::unique_ptr<StageMap> saved_map;
  int saved_area = 0;
  std::unique_ptr<CollisionSet> set;
};

// Every "Ｐ" adds exactly one point at its tile's centre, so a stage full of them shows which
// tiles were looked at, and in which order.
TEST_F(TerrainShapesTest, ScanWindow) {
  struct Case {
    const char* what;
    float x, y, vx, vy;
    int first_col, last_col, first_row, last_row;  // last < first: nothing
  };
  // The stage is 20 x 15 tiles, 640 x 480 pixels; its rows hold two more tiles and there are two
  // more rows than that, which must not be read.
  const Case cases[] = {
      {"at rest", 100, 100, 0, 0, 1, 4, 1, 5},
      {"at the left edge", 5, 100, 0, 0, 0, 2, 1, 5},
      {"left edge truncated toward zero", 30, 100, 0, 0, 0, 3, 1, 5},
      {"at the top edge", 100, 10, 0, 0, 1, 4, 0, 3},
      {"at the bottom-right corner", 635, 475, 0, 0, 18, 19, 13, 14},
      {"moving at 5", 100, 100, 3, 4, 1, 5, 1, 5},
      {"rising at 20", 100, 100, 0, -20, 1, 6, 0, 5},
      {"right of the stage", 2000, 100, 0, 0, 1, 0, 1, 5},
      {"left of the stage", -500, 100, 0, 0, 1, 0, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fill(22, 17, tile_code("Ｐ"), 1);
    stage_map.width = 20;
    stage_map.height = 15;
    build(c.x, c.y, c.vx, c.vy);
    std::vector<Pt> expected;
    for (int col = c.first_col; col <= c.last_col; ++col) {
      for (int row = c.first_row; row <= c.last_row; ++row) {
        expected.push_back({32.0f * col + 16.0f, 32.0f * row + 16.0f});
      }
    }
    EXPECT_EQ(points(), expected);
    EXPECT_EQ(set->segment_count, 0);
  }
}

// The outline each code gives, from a tile whose top-left corner is at (64, 64), with the body
// above it so that the one-way platform counts too.
TEST_F(TerrainShapesTest, TileOutlines) {
  struct Case {
    const char* code;
    const char* row;  // the tile at column 2
    int area;
    std::vector<Seg> segments;
    std::vector<Pt> points;
  };
  const std::vector<Seg> box = {
      {64, 64, 96, 64}, {96, 64, 96, 96}, {96, 96, 64, 96}, {64, 96, 64, 64}};
  const std::vector<Pt> corners = {{64, 64}, {96, 64}, {96, 96}, {64, 96}};
  const Case cases[] = {
      {"Ｂ", "　　Ｂ　　"_sj, 1, box, corners},
      {"． in area 3", "　　．　　"_sj, 3, box, corners},
      {"ス", "　　ス　　"_sj, 2, box, corners},
      {"Ｐ", "　　Ｐ　　"_sj, 1, {}, {{80, 80}}},
      {"／",
       "　　／　　"_sj,
       1,
       {{96, 64, 96, 96}, {96, 96, 64, 96}, {64, 96, 96, 64}},
       {{96, 64}, {64, 96}}},
      {"＼",
       "　　＼　　"_sj,
       2,
       {{64, 64, 96, 96}, {96, 96, 64, 96}, {64, 96, 64, 64}},
       {{64, 64}, {96, 96}}},
      {"Ｃ",
       "　　Ｃ　　"_sj,
       1,
       {{64, 64, 96, 80}, {96, 80, 96, 96}, {96, 96, 64, 96}, {64, 96, 64, 64}},
       {{64, 64}, {96, 80}, {96, 96}, {64, 96}}},
      {"Ｄ",
       "　　Ｄ　　"_sj,
       1,
       {{64, 80, 96, 96}, {96, 96, 64, 96}, {64, 96, 64, 80}},
       {{64, 80}, {96, 96}, {64, 96}}},
      {"Ｅ",
       "　　Ｅ　　"_sj,
       3,
       {{64, 96, 96, 80}, {96, 80, 96, 96}, {96, 96, 64, 96}},
       {{64, 96}, {96, 80}, {96, 96}}},
      {"Ｆ",
       "　　Ｆ　　"_sj,
       1,
       {{64, 80, 96, 64}, {96, 64, 96, 96}, {96, 96, 64, 96}, {64, 96, 64, 80}},
       {{64, 80}, {96, 64}, {96, 96}, {64, 96}}},
      {"// in area 1",
       "　　//　　"_sj,
       1,
       {{64, 64, 96, 64}, {96, 64, 96, 96}, {96, 96, 64, 64}},
       {{64, 64}, {96, 96}}},
      {"// in area 2", "　　//　　"_sj, 2, {}, {}},
      {"// in area 3", "　　//　　"_sj, 3, {}, {}},
      {"Ｂ in area 0", "　　Ｂ　　"_sj, 0, {}, {}},
      {"Ｂ in area 4", "　　Ｂ　　"_sj, 4, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    lay_out({"　　　　　"_sj, "　　　　　"_sj, c.row, "　　　　　"_sj}, c.area);
    build(80.0f, 30.0f);
    EXPECT_EQ(segments(), c.segments);
    EXPECT_EQ(points(), c.points);
  }
}

// Ladders, spikes, decoration, signs, chests, doors, actors and codes the game does not know
// are not terrain.
TEST_F(TerrainShapesTest, CodesThatAreNotTerrain) {
  const char* rows[] = {"梯針＊**"_sj, "ｶ1宝ﾀ2ﾄ2"_sj, "ハ爺上ﾂ2"_sj, "xx亜ＡＱ"_sj};
  for (int i = 0; i < 4; ++i) {
    for (int area = 1; area <= 3; ++area) {
      SCOPED_TRACE(testing::Message() << "row " << i << " in area " << area);
      lay_out({rows[i], rows[i], rows[i], rows[i]}, area);
      build(64.0f, 64.0f);
      EXPECT_EQ(set->segment_count, 0);
      EXPECT_EQ(set->point_count, 0);
    }
  }
}

// The one-way platform is there only while the body's bottom is strictly above its top.
TEST_F(TerrainShapesTest, OneWayPlatformNeedsTheBodyAbove) {
  struct Case {
    const char* what;
    float bottom;  // the body's bottom; the platform's top is at 64
    bool solid;
  };
  const Case cases[] = {
      {"a pixel above", 63.0f, true},       {"a hair above", 63.99f, true},
      {"level with the top", 64.0f, false}, {"beside it", 80.0f, false},
      {"under it", 120.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lay_out({"　　　　　"_sj, "　　　　　"_sj, "　　ス　　"_sj, "　　　　　"_sj}, 1);
    build(80.0f, c.bottom - HALF_H);
    EXPECT_EQ(set->segment_count, c.solid ? 4 : 0);
    EXPECT_EQ(set->point_count, c.solid ? 4 : 0);
  }
}

// A fast body in dense terrain fills the actor set to its capacity and no further; what fits
// is the start of the window, in scan order.
TEST_F(TerrainShapesTest, AFullSetKeepsWhatFits) {
  fill(20, 15, tile_code("Ｂ"), 1);
  CollisionSet& actors = actor_collision_set;
  clear_obstacles(actors);
  build_terrain_shapes(actors, 300.0f, 200.0f, 20.0f, 0.0f);
  EXPECT_EQ(actors.segment_count, ACTOR_SET_SEGMENT_CAPACITY);
  EXPECT_EQ(actors.point_count, 6 * 6 * 4) << "points have room of their own";
  // At 20 pixels a frame the window starts at column 7, row 3.
  EXPECT_EQ(actors.segments[0].x, 7 * 32.0f);
  EXPECT_EQ(actors.segments[0].y, 3 * 32.0f);
  clear_obstacles(actors);
}

// A few frames of a body under gravity (0.3 a frame up to 8) walking at a steady speed, with
// the terrain rebuilt around it every frame as the game does.
class TerrainWalkTest : public TerrainShapesTest {
 protected:
  struct Body {
    float x, y, vx, vy;
  };

  Body run(Body b, int frames, float walk, bool gravity = true) {
    for (int f = 0; f < frames; ++f) {
      build(b.x, b.y, b.vx, b.vy);
      if (gravity && b.vy < 8.0f) b.vy += 0.3f;
      b.vx = walk;
      move_and_slide(*set, b.x, b.y, b.vx, b.vy);
    }
    return b;
  }

  static bool inside_terrain(const Body& b) { return hero_inside_terrain(b.x, b.y); }

  // Standing: resting on the stand-off, between touching and one pixel above.
  static void expect_standing_on(const Body& b, float floor_y) {
    const float gap = floor_y - (b.y + HALF_H);
    EXPECT_GT(gap, 0.0f);
    EXPECT_LE(gap, 1.0f + 1e-4f);
  }
};

TEST_F(TerrainWalkTest, SlopesCarryABodyBetweenLevels) {
  struct Case {
    const char* what;
    const char* slope_row;
    float start_x, start_floor, walk;
    float end_x_at_least, end_x_at_most, end_floor;
  };
  // Lower ground's top at y = 128, upper ground's top at 96 (and 112 halfway up a half slope).
  const Case cases[] = {
      {"up a slope rising to the right", "　　　　／ＢＢＢＢ"_sj, 48, 128, 2.0f, 200, 1e9f, 96},
      {"down a slope rising to the right", "　　　　／ＢＢＢＢ"_sj, 250, 96, -2.0f, -1e9f, 100,
       128},
      {"up a slope rising to the left", "ＢＢＢＢ＼　　　　"_sj, 250, 128, -2.0f, -1e9f, 100, 96},
      {"down a slope rising to the left", "ＢＢＢＢ＼　　　　"_sj, 48, 96, 2.0f, 200, 1e9f, 128},
      {"up a half slope", "　　　ＥＦＢＢＢＢ"_sj, 48, 128, 2.0f, 200, 1e9f, 96},
      {"down a half slope", "ＢＢＢＣＤ　　　　"_sj, 48, 96, 2.0f, 200, 1e9f, 128},
      {"up a half slope to the left", "ＢＢＢＣＤ　　　　"_sj, 250, 128, -2.0f, -1e9f, 80, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lay_out({"　　　　　　　　　"_sj, "　　　　　　　　　"_sj, "　　　　　　　　　"_sj, c.slope_row,
             "ＢＢＢＢＢＢＢＢＢ"_sj},
            1);
    const Body end = run({c.start_x, c.start_floor - HALF_H - 1.0f, 0.0f, 0.0f}, 90, c.walk);
    EXPECT_GE(end.x, c.end_x_at_least);
    EXPECT_LE(end.x, c.end_x_at_most);
    expect_standing_on(end, c.end_floor);
  }
}

TEST_F(TerrainWalkTest, OneWayPlatform) {
  // The platform's top is at y = 96 (columns 2 and 3); the ground's at 160.
  const auto lay_out_platform = [&] {
    lay_out({"　　　　　　"_sj, "　　　　　　"_sj, "　　　　　　"_sj, "　　スス　　"_sj,
             "　　　　　　"_sj, "ＢＢＢＢＢＢ"_sj},
            1);
  };
  {
    SCOPED_TRACE("landing from above");
    lay_out_platform();
    expect_standing_on(run({96.0f, 30.0f, 0.0f, 0.0f}, 40, 0.0f), 96.0f);
  }
  {
    SCOPED_TRACE("jumping up through it from below, then landing on it");
    lay_out_platform();
    const Body rising = run({96.0f, 137.0f, 0.0f, -6.5f}, 10, 0.0f, false);
    ASSERT_LT(rising.y + HALF_H, 96.0f);
    expect_standing_on(run(rising, 60, 0.0f), 96.0f);
  }
  {
    SCOPED_TRACE("walking through it from the side");
    lay_out_platform();
    const Body walked = run({20.0f, 137.0f, 0.0f, 0.0f}, 60, 2.0f);
    EXPECT_NEAR(walked.x, 140.0f, 1e-3);
    expect_standing_on(walked, 160.0f);
  }
}

// The ceiling wedge is solid in area 1 only: a body rising into it is stopped there and passes
// through it elsewhere.
TEST_F(TerrainWalkTest, CeilingWedgeOnlyInAreaOne) {
  for (int area = 1; area <= 3; ++area) {
    SCOPED_TRACE(area);
    lay_out({"　　　　　"_sj, "　　//　　"_sj, "　　　　　"_sj, "　　　　　"_sj, "　　　　　"_sj},
            area);
    const Body rising = run({88.0f, 110.0f, 0.0f, -4.0f}, 5, 0.0f, false);
    if (area == 1) {
      EXPECT_GT(rising.y, 64.0f + HALF_H) << "stopped below the wedge";
    } else {
      EXPECT_FLOAT_EQ(rising.y, 90.0f);
    }
  }
}

// A wall in the map's first or last column still stops a body: the window is clamped to the
// map, not cut short.
TEST_F(TerrainWalkTest, WallsAtTheMapsEdges) {
  lay_out({"Ｂ　　　　　Ｂ"_sj, "Ｂ　　　　　Ｂ"_sj, "Ｂ　　　　　Ｂ"_sj, "ＢＢＢＢＢＢＢ"_sj}, 2);
  const Body left = run({50.0f, 73.0f, 0.0f, 0.0f}, 20, -2.0f);
  EXPECT_NEAR(left.x, 32.0f + HALF_W + 1.0f, 1e-4);
  expect_standing_on(left, 96.0f);
  const Body right = run({170.0f, 73.0f, 0.0f, 0.0f}, 20, 2.0f);
  EXPECT_NEAR(right.x, 192.0f - HALF_W - 1.0f, 1e-4);
  expect_standing_on(right, 96.0f);
}

// A slope whose foot meets the side of a block is a V-shaped pocket, and a ceiling wedge one tile
// above a floor leaves a gap the hero's head runs into. Walked into at any pace, from any start,
// neither ever takes the hero inside the terrain; in the pocket he comes to stand on its sides.
TEST_F(TerrainWalkTest, PocketsAndWedgesNeverSwallowTheBody) {
  struct Case {
    const char* what;
    const char* row;  // row 4; rows 5 and 6 are ground, rows 0 to 3 open but for the wedge
    float start_x, start_y, walk;
    bool pocket;  // ends standing in a pocket at the start of the row's slope
  };
  // In every row the tiles at columns 2 and 3 make the pocket or hold the wedge; the hero walks
  // in from a tile or two away.
  const Case cases[] = {
      {"into a pocket of a 45-degree slope, walking left", "ＢＢＢ／ＢＢＢＢ"_sj, 200, 105, -2.0f,
       true},
      {"into a pocket of a 45-degree slope, walking right", "ＢＢＢＢ＼ＢＢＢ"_sj, 56, 105, 2.0f,
       true},
      {"into a pocket of a gentle slope, walking left", "ＢＢＢＥＦＢＢＢ"_sj, 232, 105, -2.0f,
       true},
      {"into a pocket of a gentle slope, walking right", "ＢＢＢＣＤＢＢＢ"_sj, 24, 105, 2.0f,
       true},
      {"falling into a pocket from high up", "ＢＢＢ／ＢＢＢＢ"_sj, 112, 10, 0.0f, true},
      {"into a ceiling wedge over a floor", "　　　　　　　　"_sj, 24, 137, 2.0f, false},
  };
  for (const Case& c : cases) {
    for (int phase = 0; phase < 16; ++phase) {
      SCOPED_TRACE(testing::Message() << c.what << ", starting " << phase << "/16 px along");
      const bool wedge = !c.pocket;
      lay_out({"　　　　　　　　"_sj, "　　　　　　　　"_sj, "　　　　　　　　"_sj,
               wedge ? "　　　　//　　　"_sj : "　　　　　　　　"_sj, c.row, "ＢＢＢＢＢＢＢＢ"_sj,
               "ＢＢＢＢＢＢＢＢ"_sj},
              1);
      Body b = {c.start_x + static_cast<float>(phase) / 16.0f, c.start_y, 0.0f, 0.0f};
      bool swallowed = false;
      for (int frame = 0; frame < 150 && !swallowed; ++frame) {
        b = run(b, 1, c.walk);
        swallowed = inside_terrain(b);
        EXPECT_FALSE(swallowed) << "frame " << frame << " at (" << b.x << ", " << b.y << ")";
      }
      if (c.pocket) {
        EXPECT_GT(b.y + HALF_H, 128.0f) << "down in the pocket";
        EXPECT_TRUE(probe_contact(*set, b.x, b.y, 0.0f, 2.0f).contact) << "standing";
      } else {
        // Held back by the wedge's slanted edge, which is at x = 147 at the height of his head.
        EXPECT_GT(b.x + HALF_W, 145.0f) << "walked up to the wedge";
        expect_standing_on(b, 160.0f);
      }
    }
  }
}

}  // namespace
