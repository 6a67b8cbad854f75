#include "player/collision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

// The hero's box: 24 x 44 around his position.
constexpr float HALF_W = 12.0f;
constexpr float HALF_H = 22.0f;

struct Body {
  float x, y, vx, vy;
};

class CollisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set = std::make_unique<CollisionSet>();
    set_mover_box(*set, -HALF_W, -HALF_H, HALF_W, HALF_H);
  }

  // A clockwise outline as the terrain builds it: its edges as segments, then its corners as
  // points.
  void add_outline(std::initializer_list<CollisionPoint> corners) {
    const CollisionPoint* c = corners.begin();
    const int n = static_cast<int>(corners.size());
    for (int i = 0; i < n; ++i) {
      const CollisionPoint& next = c[(i + 1) % n];
      add_segment(*set, c[i].x, c[i].y, next.x - c[i].x, next.y - c[i].y);
    }
    for (int i = 0; i < n; ++i) add_point(*set, c[i].x, c[i].y);
  }

  void add_block(float x0, float y0, float x1, float y1) {
    add_outline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  }

  // A floor of 32-pixel tiles, each its own outline, with its top at y = 320.
  void add_tiled_floor(int tiles) {
    for (int i = 0; i < tiles; ++i) add_block(32.0f * i, 320.0f, 32.0f * i + 32.0f, 352.0f);
  }

  Body moved(Body b) {
    move_and_slide(*set, b.x, b.y, b.vx, b.vy);
    return b;
  }

  std::unique_ptr<CollisionSet> set;
};

constexpr float FLOOR_Y = 320.0f;

TEST_F(CollisionTest, NothingInReachMovesByTheWholeVelocityAndKeepsIt) {
  add_block(200.0f, 200.0f, 264.0f, 264.0f);
  for (const Body v : {Body{0, 0, 3.0f, -2.5f}, Body{0, 0, -7.0f, 0.0f}, Body{0, 0, 0.0f, 0.0f}}) {
    const Body after = moved({100.0f, 100.0f, v.vx, v.vy});
    EXPECT_FLOAT_EQ(after.x, 100.0f + v.vx);
    EXPECT_FLOAT_EQ(after.y, 100.0f + v.vy);
    EXPECT_FLOAT_EQ(after.vx, v.vx);
    EXPECT_FLOAT_EQ(after.vy, v.vy);
  }
}

// The floor is made of separate tiles, so their inner edges and corner points are there to
// snag a body that sits too low; the one-pixel stand-off is what keeps walking smooth.
TEST_F(CollisionTest, BodyNearAFloor) {
  struct Case {
    const char* what;
    float x, gap, vx, vy;  // gap: pixels between the body's bottom and the floor line
    float gap_after, vx_after, vy_after;
  };
  const Case cases[] = {
      {"walking one pixel above", 50.0f, 1.0f, 2.0f, 0.0f, 1.0f, 2.0f, 0.0f},
      {"walking left one pixel above", 70.0f, 1.0f, -2.0f, 0.0f, 1.0f, -2.0f, 0.0f},
      {"walking across a tile joint", 62.0f, 0.5f, 2.0f, 0.0f, 0.5f, 2.0f, 0.0f},
      {"creeping a quarter pixel above", 64.0f, 0.25f, -0.1f, 0.0f, 0.25f, -0.1f, 0.0f},
      {"gravity within the gap", 50.0f, 1.0f, 0.0f, 0.3f, 0.7f, 0.0f, 0.3f},
      {"gravity reaching the floor", 50.0f, 0.1f, 0.0f, 0.3f, 1.0f, 0.0f, 0.0f},
      {"walking while settling", 62.0f, 0.1f, 2.0f, 0.3f, 1.0f, 2.0f, 0.0f},
      {"falling at 5", 50.0f, 2.0f, 0.0f, 5.0f, 1.0f, 0.0f, 0.0f},
      {"falling at 5 while walking", 50.0f, 2.0f, 1.5f, 5.0f, 1.0f, 1.5f, 0.0f},
      {"falling onto a joint", 64.0f, 3.0f, -1.0f, 8.2f, 1.0f, -1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_obstacles(*set);
    add_tiled_floor(5);
    const float y = FLOOR_Y - HALF_H - c.gap;
    const Body after = moved({c.x, y, c.vx, c.vy});
    EXPECT_NEAR(after.x, c.x + c.vx, 1e-4);
    EXPECT_NEAR(FLOOR_Y - (after.y + HALF_H), c.gap_after, 1e-4);
    EXPECT_NEAR(after.vx, c.vx_after, 1e-5);
    EXPECT_NEAR(after.vy, c.vy_after, 1e-5);
  }
}

// A solid block is stopped at by the body's corners (a vertex against a segment); a lone point
// is stopped at by the body's sides (a point against an edge). Either way the body ends one
// pixel off and loses the speed that went into the obstacle.
TEST_F(CollisionTest, RunningIntoAnObstacleStopsOnePixelShort) {
  struct Case {
    const char* what;
    bool lone_point;
    Body start;
    float x_after, y_after;
  };
  // The block spans 200..264 both ways; the point sits at (232, 232).
  const Case cases[] = {
      {"block from the left", false, {185.0f, 232.0f, 5.0f, 0.0f}, 187.0f, 232.0f},
      {"block from the right", false, {279.0f, 232.0f, -5.0f, 0.0f}, 277.0f, 232.0f},
      {"block from above", false, {232.0f, 175.0f, 0.0f, 5.0f}, 232.0f, 177.0f},
      {"block from below", false, {232.0f, 289.0f, 0.0f, -5.0f}, 232.0f, 287.0f},
      {"point from the left", true, {217.0f, 232.0f, 5.0f, 0.0f}, 219.0f, 232.0f},
      {"point from the right", true, {247.0f, 232.0f, -5.0f, 0.0f}, 245.0f, 232.0f},
      {"point from above", true, {232.0f, 207.0f, 0.0f, 5.0f}, 232.0f, 209.0f},
      {"point from below", true, {232.0f, 257.0f, 0.0f, -5.0f}, 232.0f, 255.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_obstacles(*set);
    if (c.lone_point) {
      add_point(*set, 232.0f, 232.0f);
    } else {
      add_block(200.0f, 200.0f, 264.0f, 264.0f);
    }
    const Body after = moved(c.start);
    EXPECT_NEAR(after.x, c.x_after, 1e-4);
    EXPECT_NEAR(after.y, c.y_after, 1e-4);
    EXPECT_NEAR(after.vx, 0.0f, 1e-5);
    EXPECT_NEAR(after.vy, 0.0f, 1e-5);
  }
}

// Only front faces count: a body put inside an outline, or over a lone point, walks out of it
// freely.
TEST_F(CollisionTest, BackFacesLetABodyOut) {
  for (const bool lone_point : {false, true}) {
    SCOPED_TRACE(lone_point ? "over a lone point" : "inside a block");
    clear_obstacles(*set);
    if (lone_point) {
      add_point(*set, 232.0f, 232.0f);
    } else {
      add_block(200.0f, 200.0f, 264.0f, 264.0f);
    }
    for (const Body v : {Body{0, 0, 40.0f, 0.0f}, Body{0, 0, -40.0f, 0.0f}, Body{0, 0, 0.0f, 40.0f},
                         Body{0, 0, 0.0f, -40.0f}}) {
      const Body after = moved({232.0f, 232.0f, v.vx, v.vy});
      EXPECT_FLOAT_EQ(after.x, 232.0f + v.vx);
      EXPECT_FLOAT_EQ(after.y, 232.0f + v.vy);
      EXPECT_FLOAT_EQ(after.vx, v.vx);
      EXPECT_FLOAT_EQ(after.vy, v.vy);
    }
  }
}

// Walking along a floor into a slope: the foremost bottom corner stops one pixel off the slope
// and the rest of the step slides up along it; the returned velocity loses its part along the
// slope's normal, so it points along the slope.
TEST_F(CollisionTest, WalkingIntoASlopeSlidesUpIt) {
  struct Case {
    const char* what;
    CollisionPoint slope[3];  // clockwise
    int face;                 // the slope's face runs from slope[face] to the next corner
    float x, vx;
    float vx_after, vy_after;
  };
  const Case cases[] = {
      {"45 degrees up to the right", {{128, 288}, {128, 320}, {96, 320}}, 2, 83.5f, 2, 1, -1},
      {"45 degrees up to the left", {{96, 288}, {128, 320}, {96, 320}}, 0, 140.5f, -2, -1, -1},
      {"half slope up to the right", {{96, 320}, {128, 304}, {128, 320}}, 0, 85, 2, 1.6f, -0.8f},
      {"half slope up to the left", {{96, 304}, {128, 320}, {96, 320}}, 0, 139, -2, -1.6f, -0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_obstacles(*set);
    add_tiled_floor(8);
    add_outline({c.slope[0], c.slope[1], c.slope[2]});
    const float y = FLOOR_Y - HALF_H - 1.0f;
    const Body after = moved({c.x, y, c.vx, 0.0f});
    EXPECT_NEAR(after.vx, c.vx_after, 1e-5);
    EXPECT_NEAR(after.vy, c.vy_after, 1e-5);
    EXPECT_LT(after.y, y) << "the body climbed";

    // The leading bottom corner sits one pixel out from the face, measured along its normal.
    const CollisionPoint from = c.slope[c.face];
    const CollisionPoint to = c.slope[(c.face + 1) % 3];
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float corner_x = after.x + (c.vx > 0 ? HALF_W : -HALF_W);
    const float corner_y = after.y + HALF_H;
    const float off = ((corner_x - from.x) * dy - (corner_y - from.y) * dx) / length;
    EXPECT_NEAR(off, 1.0f, 1e-3);
  }
}

// A body placed with its feet exactly on the floor and a bottom corner exactly on a tile joint
// or a lone point (every door's entry point) jumps and walks off freely: starting on a surface
// and moving away from it, or along it past a corner, is no contact. Moving into the floor from
// there still is one.
TEST_F(CollisionTest, LeavingASurfaceItStartsOnIsNoContact) {
  enum Fixture { TILED_FLOOR, LONE_POINT };
  struct Case {
    const char* what;
    Fixture fixture;
    float x, vx, vy;
    bool stopped;
  };
  // The floor's tiles join at x = 32, 64, ...; the lone point is at (64, 320).
  const Case cases[] = {
      {"jumping, bottom-left corner on a joint", TILED_FLOOR, 76.0f, 0.0f, -4.5f, false},
      {"jumping, bottom-right corner on a joint", TILED_FLOOR, 52.0f, 0.0f, -4.5f, false},
      {"jumping to the right from a joint", TILED_FLOOR, 76.0f, 2.0f, -4.5f, false},
      {"jumping to the left from a joint", TILED_FLOOR, 52.0f, -2.0f, -6.5f, false},
      {"jumping off a lone point under the right corner", LONE_POINT, 52.0f, 0.0f, -4.5f, false},
      {"jumping off a lone point under the left corner", LONE_POINT, 76.0f, 0.0f, -4.5f, false},
      {"pressing down into the floor on a joint", TILED_FLOOR, 76.0f, 0.0f, 0.3f, true},
      {"walking on from a joint", TILED_FLOOR, 76.0f, 2.0f, 0.0f, false},
      {"walking back from a joint", TILED_FLOOR, 76.0f, -2.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_obstacles(*set);
    if (c.fixture == TILED_FLOOR) {
      add_tiled_floor(5);
    } else {
      add_point(*set, 64.0f, FLOOR_Y);
    }
    const float y = FLOOR_Y - HALF_H;
    const Body after = moved({c.x, y, c.vx, c.vy});
    if (c.stopped) {
      EXPECT_EQ(after.vy, 0.0f);
      EXPECT_LT(after.y, y) << "one pixel off the surface";
    } else {
      EXPECT_EQ(after.x, c.x + c.vx);
      EXPECT_EQ(after.y, y + c.vy);
      EXPECT_EQ(after.vx, c.vx);
      EXPECT_EQ(after.vy, c.vy);
    }
  }
}

// The one-pixel stand-off from a surface is not taken where it would carry the body into a
// second surface close by; the body stays outside both and what is left of its motion still
// slides along the first.
TEST_F(CollisionTest, TheStandOffNeverCarriesTheBodyIntoAnotherSurface) {
  struct Outline {
    CollisionPoint corners[4];
    int count;
  };
  struct Case {
    const char* what;
    Outline first, second;
    Body start;
    float x_at_most;  // how far he may get along his way
  };
  const Outline wall = {{{32, 128}, {64, 128}, {64, 160}, {32, 160}}, 4};
  const Outline slope_up_right = {{{96, 128}, {96, 160}, {64, 160}}, 3};
  const Outline wedge = {{{96, 64}, {128, 64}, {128, 96}}, 3};
  const Outline floor = {{{0, 128}, {256, 128}, {256, 160}, {0, 160}}, 4};
  const Case cases[] = {
      // In the pocket between a wall and a slope rising from its foot, the left corner half a
      // pixel from the wall and the right one a fifth of a pixel above the slope: the push off
      // the wall would drive the right corner into the slope.
      {"a foot pushed off a wall into a slope",
       wall,
       slope_up_right,
       {76.5f, 113.3f, -2.0f, 0.0f},
       76.5f},
      // The head meets a ceiling wedge's slanted edge with the feet 0.3 pixels above the floor:
      // the push off the wedge, down and back, would drive the feet into the floor.
      {"feet pushed off a ceiling wedge into the floor",
       wedge,
       floor,
       {103.2f, 105.7f, 2.0f, 0.0f},
       104.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_obstacles(*set);
    for (const Outline* o : {&c.first, &c.second}) {
      if (o->count == 3) {
        add_outline({o->corners[0], o->corners[1], o->corners[2]});
      } else {
        add_outline({o->corners[0], o->corners[1], o->corners[2], o->corners[3]});
      }
    }
    const Body after = moved(c.start);
    EXPECT_LE(after.x, c.x_at_most);
    for (const Outline* o : {&c.first, &c.second}) {
      CollisionSet one;
      set_mover_box(one, -HALF_W, -HALF_H, HALF_W, HALF_H);
      for (int i = 0; i < o->count; ++i) {
        const CollisionPoint& a = o->corners[i];
        const CollisionPoint& b = o->corners[(i + 1) % o->count];
        add_segment(one, a.x, a.y, b.x - a.x, b.y - a.y);
        add_point(one, a.x, a.y);
      }
      EXPECT_FALSE(point_set_overlaps(one, after.x, after.y)) << "inside terrain";
    }
  }
}

// A slope running into a wall is a pocket: a fall into it meets the slope, the wall, then the
// slope again. After the third contact the body gives up its velocity and its sideways motion,
// and still takes what is left of the fall where nothing is in the way, so that it settles.
TEST_F(CollisionTest, ThirdContactInAPocketStopsTheBody) {
  const auto build = [&] {
    clear_obstacles(*set);
    add_outline({{32, 96}, {64, 128}, {32, 128}});  // slope falling to the right
    add_block(64, 32, 96, 128);                     // wall on its right
    add_block(0, 128, 128, 160);                    // floor
  };
  build();
  const Body slow = moved({50.0f, 70.0f, 0.0f, 16.0f});
  build();
  const Body fast = moved({50.0f, 70.0f, 0.0f, 30.0f});

  for (const Body& b : {slow, fast}) {
    EXPECT_EQ(b.vx, 0.0f);
    EXPECT_EQ(b.vy, 0.0f);
    EXPECT_LE(b.x + HALF_W, 64.0f) << "still left of the wall";
  }
  // One pixel off the wall after the second contact, then pushed one pixel out from the slope
  // by the third, which is sqrt(1/2) to the right.
  EXPECT_NEAR(slow.x, 64.0f - HALF_W - 1.0f + std::sqrt(0.5f), 1e-3);
  EXPECT_NEAR(fast.x, slow.x, 1e-3) << "the sideways position comes from the pocket";
  // The third contact leaves the bottom-left corner one pixel above the slope along its normal,
  // sqrt(2) pixels straight above it. The slow fall has less than that left and takes it; the
  // rest of the fast one would end inside the slope, and is not taken.
  const auto above_slope = [](const Body& b) { return (b.x - HALF_W) + 64.0f - (b.y + HALF_H); };
  EXPECT_NEAR(above_slope(fast), std::sqrt(2.0f), 1e-3);
  EXPECT_GT(above_slope(slow), 0.0f);
  EXPECT_GT(slow.y, fast.y) << "the rest of the slow fall is applied";
}

// Landing with the bottom-left corner exactly on a slope's top corner hits the slope's face
// (a vertex against a segment) and its corner point (a point against the bottom edge) at the
// same moment. The segment wins, so the body slides down the slope instead of landing flat.
TEST_F(CollisionTest, ATieBetweenTheSweepsGoesToTheSegment) {
  add_outline({{96, 96}, {128, 128}, {96, 128}});  // slope falling to the right
  const float x = 96.0f + HALF_W;
  const float y = 96.0f - HALF_H - 2.0f;
  const VertexSweep by_vertex = sweep_mover_vertices(*set, x, y, 0.0f, 4.0f);
  const PointSweep by_point = sweep_obstacle_points(*set, x, y, 0.0f, 4.0f);
  ASSERT_EQ(by_vertex.segment, 0);
  ASSERT_EQ(by_vertex.vertex, 3);
  ASSERT_EQ(by_point.point, 0);
  ASSERT_EQ(by_vertex.t, by_point.s);

  const Body after = moved({x, y, 0.0f, 4.0f});
  EXPECT_NEAR(after.vx, 2.0f, 1e-5);
  EXPECT_NEAR(after.vy, 2.0f, 1e-5);
  EXPECT_GT(after.x, x);
}

// Within one sweep the earlier vertex, then the earlier segment, wins a tie; that decides which
// surface's normal a body meeting two at once is turned by.
TEST_F(CollisionTest, WithinASweepTheEarlierVertexAndSegmentWin) {
  add_segment(*set, 0, 100, 200, 0);  // two floors along the same line
  add_segment(*set, 0, 100, 200, 0);
  const VertexSweep hit = sweep_mover_vertices(*set, 100.0f, 70.0f, 0.0f, 10.0f);
  EXPECT_FLOAT_EQ(hit.t, 0.8f);
  EXPECT_EQ(hit.vertex, 2) << "bottom-right comes before bottom-left";
  EXPECT_EQ(hit.segment, 0);

  const VertexSweep none = sweep_mover_vertices(*set, 100.0f, 70.0f, 0.0f, 5.0f);
  EXPECT_EQ(none.t, NO_HIT);
  EXPECT_EQ(none.segment, -1);
  EXPECT_EQ(none.vertex, -1);
  const PointSweep no_point = sweep_obstacle_points(*set, 100.0f, 70.0f, 0.0f, 5.0f);
  EXPECT_EQ(no_point.s, NO_HIT);
  EXPECT_EQ(no_point.edge, -1);
  EXPECT_EQ(no_point.point, -1);
}

TEST_F(CollisionTest, ProbeContact) {
  enum Fixture { FLOOR_BLOCK, LONE_POINT, WALL_ON_THE_RIGHT };
  struct Case {
    const char* what;
    Fixture fixture;
    float x, y, dx, dy;
    bool contact;
    int tag;
  };
  // The block's top is at y = 320 and its left side at x = 400 for the wall; the point is at
  // (200, 320).
  const Case cases[] = {
      {"standing on a block", FLOOR_BLOCK, 100, 297, 0, 2, true, 0},
      {"standing on a block's edge", FLOOR_BLOCK, 140, 297, 0, 2, true, 0},
      {"ground further than the probe", FLOOR_BLOCK, 100, 295.5f, 0, 2, false, -1},
      {"probe shorter than the gap", FLOOR_BLOCK, 100, 297, 0, 0.5f, false, -1},
      {"looking up from the ground", FLOOR_BLOCK, 100, 297, 0, -2, false, -1},
      {"inside the block", FLOOR_BLOCK, 100, 360, 0, 2, false, -1},
      {"standing on a lone point", LONE_POINT, 200, 297, 0, 2, true, -1},
      {"a lone point out of reach", LONE_POINT, 200, 295, 0, 2, false, -1},
      {"a wall ahead, up and to the right", WALL_ON_THE_RIGHT, 387.5f, 300, 1, -5, true, 0},
      {"a wall behind", WALL_ON_THE_RIGHT, 387.5f, 300, -1, -5, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_obstacles(*set);
    switch (c.fixture) {
      case FLOOR_BLOCK:
        add_block(0, 320, 140, 420);
        break;
      case LONE_POINT:
        add_point(*set, 200, 320);
        break;
      case WALL_ON_THE_RIGHT:
        add_block(400, 200, 432, 400);
        break;
    }
    const Contact result = probe_contact(*set, c.x, c.y, c.dx, c.dy);
    EXPECT_EQ(result.contact, c.contact);
    EXPECT_EQ(result.tag, c.tag);
  }
}

// Contacts a hair past the end of the motion or of a segment still count, so that a body
// resting exactly at the probe's reach, or with its corner exactly at a ledge, is not lost to
// rounding. Near the origin a float resolves far finer than that slack.
TEST_F(CollisionTest, ContactsWithinTheSlackCount) {
  struct Case {
    const char* what;
    float x, gap;
    bool contact;
    int tag;
  };
  // A tile's top edge, from x = -22 to 10 at y = 0.
  const Case cases[] = {
      {"ground exactly at the reach", 0.0f, 2.0f, true, 0},
      {"ground a hundred-thousandth beyond", 0.0f, 2.00001f, true, 0},
      {"ground a ten-thousandth beyond", 0.0f, 2.0001f, false, -1},
      {"corner a millionth past the ledge", 22.000002f, 1.0f, true, 0},
      {"corner a thousandth past the ledge", 22.001f, 1.0f, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_obstacles(*set);
    add_segment(*set, -22.0f, 0.0f, 32.0f, 0.0f);
    const Contact result = probe_contact(*set, c.x, -HALF_H - c.gap, 0.0f, 2.0f);
    EXPECT_EQ(result.contact, c.contact);
    EXPECT_EQ(result.tag, c.tag);
  }
}

TEST_F(CollisionTest, ProbeReportsTheTouchedSegmentsTag) {
  add_block(0, 320, 140, 352);
  set->tags[0] = 7;  // the top edge
  EXPECT_EQ(probe_contact(*set, 100, 297, 0, 2).tag, 7);
}

// The rotating bars ask whether the hero's box meets a bar: a corner of either inside the
// other. A bar can cross the box's middle with neither, which is not reported.
TEST_F(CollisionTest, PointSetOverlaps) {
  struct Case {
    const char* what;
    float x, y;
    bool overlaps;
  };
  // A bar 128 long and 16 thick from (100, 200) to (228, 216).
  const Case cases[] = {
      {"a foot on the bar", 150, 180, true},
      {"standing one pixel above", 150, 177, false},
      {"touching the bar's top exactly", 150, 178, false},
      {"far away", 400, 400, false},
      {"the bar's end inside the box", 230, 208, true},
      {"the bar through the box's middle", 150, 208, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_obstacles(*set);
    add_block(100, 200, 228, 216);
    EXPECT_EQ(point_set_overlaps(*set, c.x, c.y), c.overlaps);
  }

  clear_obstacles(*set);
  EXPECT_TRUE(point_set_overlaps(*set, 0, 0)) << "an empty outline holds everything";
}

TEST(CollisionSets, CapacitiesOfTheGamesSets) {
  struct Case {
    CollisionSet* set;
    int segments;
  };
  for (const Case c : {Case{&player_collision_set, 1000}, Case{&actor_collision_set, 100},
                       Case{&gimmick_probe_set, 10}}) {
    CollisionSet& s = *c.set;
    clear_obstacles(s);
    for (int i = 0; i < c.segments + 5; ++i) add_segment(s, float(i), 0, 1, 0);
    for (int i = 0; i < COLLISION_POINT_CAPACITY + 5; ++i) add_point(s, float(i), 0);
    EXPECT_EQ(s.segment_count, c.segments);
    EXPECT_EQ(s.point_count, COLLISION_POINT_CAPACITY);
    EXPECT_EQ(s.segments[c.segments - 1].x, float(c.segments - 1)) << "the first ones are kept";
    EXPECT_EQ(s.points[COLLISION_POINT_CAPACITY - 1].x, float(COLLISION_POINT_CAPACITY - 1));
    if (c.segments < MAX_SET_SEGMENT_CAPACITY) {
      EXPECT_EQ(s.segments[c.segments].x, 0.0f) << "nothing written past the capacity";
    }
    clear_obstacles(s);
    EXPECT_EQ(s.segment_count, 0);
    EXPECT_EQ(s.point_count, 0);
  }
}

TEST(CollisionSets, ClearingKeepsTheMover) {
  const auto holder = std::make_unique<CollisionSet>();
  CollisionSet& s = *holder;
  set_mover_box(s, -12, -30, 12, 32);
  add_segment(s, 0, 0, 1, 0);
  clear_obstacles(s);
  ASSERT_EQ(s.mover_vertex_count, 4);
  EXPECT_EQ(s.mover_vertices[2].x, 12.0f);
  EXPECT_EQ(s.mover_vertices[2].y, 32.0f);
  EXPECT_EQ(s.mover_edge_count, 4);
  EXPECT_EQ(s.edge_start[3], 3);
  EXPECT_EQ(s.edge_end[3], 0);
}

}  // namespace
