#include "actors/shots.h"

#include <gtest/gtest.h>

#include <cmath>

#include "player/attack_boxes.h"
#include "unit/actors/actors_fixture.h"

namespace {

using Shots = ActorsTest;

// Open air with a wall column at column 8, x 256..288.
class ShotsInARoom : public ActorsTest {
 protected:
  void SetUp() override {
    ActorsTest::SetUp();
    lay_out({
        "　　　　　　　　．　"_sj,
        "　　　　　　　　．　"_sj,
        "　　　　　　　　．　"_sj,
        "　　　　　　　　．　"_sj,
        "　　　　　　　　．　"_sj,
        "　　　　　　　　．　"_sj,
    });
  }
  static constexpr float WALL_X = 256.0f;
};

TEST_F(ShotsInARoom, BulletsFlyStraightAtTheirSpeed) {
  struct Case {
    int kind;
    float angle, speed;
  };
  const Case cases[] = {
      {SHOT_SMALL, 0.0f, 1.0f},  {SHOT_SPIRAL, 90.0f, 1.0f}, {SHOT_SPIRAL, 225.0f, 1.0f},
      {SHOT_FAST, 170.0f, 8.0f}, {SHOT_FAST, -20.0f, 8.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    init_shots();
    spawn_shot_speed(c.kind, 100.0f, 90.0f, c.angle, c.speed);
    float x = 100.0f, y = 90.0f;
    for (int k = 1; k <= 5; ++k) {
      update_shots();
      x = static_cast<float>(x + std::cos(aim_radians(c.angle)) * c.speed);
      y = static_cast<float>(y + std::sin(aim_radians(c.angle)) * c.speed);
      ASSERT_EQ(shots[0].kind, c.kind);
      EXPECT_EQ(shots[0].x, x);
      EXPECT_EQ(shots[0].y, y);
      EXPECT_EQ(shots[0].timer, k);
    }
  }
}

// Each bullet probes one unit step ahead of where it has moved to: one whose square comes within
// a pixel of the wall turns into its hit flash in that frame, which lasts 8 frames.
TEST_F(ShotsInARoom, AWallEndsABulletInItsHitFlash) {
  struct Case {
    int kind;
    float speed;
    float start_gap;  // from the bullet's square to the wall
    int flying_frames;
  };
  const Case cases[] = {
      {SHOT_SMALL, 1.0f, 2.0f, 0},
      {SHOT_SMALL, 1.0f, 2.5f, 1},
      {SHOT_SPIRAL, 1.0f, 10.5f, 9},
      {SHOT_FAST, 8.0f, 9.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.start_gap);
    init_shots();
    spawn_shot_speed(c.kind, WALL_X - 5.0f - c.start_gap, 100.0f, 0.0f, c.speed);
    for (int k = 0; k < c.flying_frames; ++k) {
      update_shots();
      ASSERT_EQ(shots[0].kind, c.kind) << "frame " << k + 1;
    }
    update_shots();
    ASSERT_EQ(shots[0].kind, c.kind + 1);
    EXPECT_EQ(shots[0].timer, 0);
    EXPECT_LT(shots[0].x + 5.0f, WALL_X);
    for (int k = 1; k <= 7; ++k) update_shots();
    EXPECT_TRUE(shots[0].active);
    EXPECT_EQ(shots[0].timer, 7);
    update_shots();
    EXPECT_FALSE(shots[0].active);
  }

  // A fast bullet is moved first and only then probed ahead, so one that lands inside the wall
  // is not seen by the probe.
  init_shots();
  spawn_shot_speed(SHOT_FAST, WALL_X - 5.0f - 9.5f, 100.0f, 0.0f, 8.0f);
  update_shots();
  update_shots();
  EXPECT_EQ(shots[0].kind, SHOT_FAST);
  EXPECT_GT(shots[0].x + 5.0f, WALL_X);
}

TEST_F(Shots, BulletsEndOutsideAWideMarginAroundTheScreen) {
  lay_out({"　"_sj});
  struct Case {
    float dx, dy;  // from the camera, at the start of the frame
    bool flies_on;
  };
  const Case cases[] = {
      {-199.0f, 100.0f, true},  {-200.0f, 100.0f, false}, {-199.9f, 100.0f, true},
      {839.0f, 100.0f, true},   {840.0f, 100.0f, false},  {100.0f, -199.0f, true},
      {100.0f, -200.0f, false}, {100.0f, 679.0f, true},   {100.0f, 680.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    init_shots();
    camera_x = 3000;
    camera_y = 1000;
    // Flying back toward the screen: only where it was at the start of the frame counts.
    spawn_shot(SHOT_SMALL, 3000.0f + c.dx, 1000.0f + c.dy, c.dx < 0 || c.dy < 0 ? 0.0f : 180.0f);
    update_shots();
    EXPECT_EQ(shots[0].kind, c.flies_on ? SHOT_SMALL : SHOT_SMALL_HIT);
  }
  // A bullet that never meets anything is done after 100000 frames.
  init_shots();
  camera_x = 0;
  camera_y = 0;
  spawn_shot(SHOT_SPIRAL, 100.0f, 100.0f, 0.0f);
  shots[0].timer = 99999;
  update_shots();
  EXPECT_TRUE(shots[0].active);
  update_shots();
  EXPECT_FALSE(shots[0].active);
}

TEST_F(Shots, AnExplosionScattersFiveDebrisThatDriftThroughEverything) {
  lay_out({"．．．"_sj, "．．．"_sj});
  camera_x = 100000;  // the debris care for neither terrain nor the screen
  spawn_shot(SHOT_SMALL, 20.0f, 20.0f, 0.0f);
  shots[0].kind = SHOT_SMALL_HIT;  // slot 0 taken, so the explosion lands in slot 1
  spawn_shot(SHOT_EXPLOSION, 48.0f, 40.0f, 0.0f);
  platform::seed_random(7);
  int speeds[5], angles[5];
  for (int i = 0; i < 5; ++i) {
    speeds[i] = platform::random_int(5);
    angles[i] = platform::random_int(360);
  }
  platform::seed_random(7);
  update_shots();
  EXPECT_FALSE(shots[1].active) << "the explosion is gone in its first update";
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const Shot& d = shots[2 + i];  // the explosion still held its slot while it spawned them
    ASSERT_TRUE(d.active);
    EXPECT_EQ(d.kind, SHOT_DEBRIS);
    EXPECT_EQ(d.speed, static_cast<float>(speeds[i] / 5.0));
    EXPECT_EQ(d.angle, static_cast<float>(aim_radians(angles[i])));
  }
  // Debris in slots after the explosion were already moved in this frame.
  EXPECT_EQ(shots[2].timer, 1);
  for (int k = 2; k <= 47; ++k) update_shots();
  EXPECT_EQ(count_shots(SHOT_DEBRIS), 5);
  EXPECT_EQ(shots[2].timer, 47);
  EXPECT_NEAR(shots[2].x, 48.0f + 47 * std::cos(shots[2].angle) * shots[2].speed, 0.001f);
  update_shots();
  EXPECT_EQ(count_shots(SHOT_DEBRIS), 0);
}

TEST_F(Shots, AFullTableDropsWhatDoesNotFit) {
  lay_out({"　"_sj});
  for (int i = 0; i < SHOT_CAPACITY - 4; ++i) spawn_shot(SHOT_SMALL_HIT, 0.0f, 0.0f, 0.0f);
  spawn_shot(SHOT_EXPLOSION, 10.0f, 10.0f, 0.0f);
  update_shots();
  EXPECT_EQ(count_shots(SHOT_DEBRIS), 3) << "only as many debris as free slots";
  for (int i = 0; i < 10; ++i) spawn_shot(SHOT_FAST, 0.0f, 0.0f, 0.0f);
  int active = 0;
  for (const Shot& s : shots) active += s.active ? 1 : 0;
  EXPECT_EQ(active, SHOT_CAPACITY);
}

TEST_F(Shots, TheHeroCatchesTheFirstFlyingBulletInsideHisBox) {
  lay_out({"　"_sj});
  player.y = 200.0f;
  spawn_shot(SHOT_SMALL_HIT, 100.0f, 200.0f, 0.0f);  // already spent: never caught again
  spawn_shot(SHOT_SPIRAL, 114.9f, 200.0f, 0.0f);
  spawn_shot(SHOT_FAST, 100.0f, 226.9f, 0.0f);
  spawn_shot(SHOT_SMALL, 100.0f, 200.0f, 0.0f);
  EXPECT_FALSE(projectile_hits_box(85.0f, 10.0f, 22.0f)) << "15 away is only touching";
  EXPECT_TRUE(projectile_hits_box(100.0f, 10.0f, 22.0f));
  EXPECT_EQ(shots[1].kind, SHOT_SPIRAL_HIT);
  EXPECT_EQ(shots[1].timer, 0);
  EXPECT_EQ(shots[2].kind, SHOT_FAST);
  EXPECT_EQ(shots[3].kind, SHOT_SMALL);
  EXPECT_TRUE(projectile_hits_box(100.0f, 10.0f, 22.0f));
  EXPECT_EQ(shots[2].kind, SHOT_FAST_HIT);
  EXPECT_EQ(shots[3].kind, SHOT_SMALL);
}

TEST_F(Shots, EachKindIsDrawnFromItsSheetInItsLayer) {
  lay_out({"　"_sj});
  camera_x = 10;
  camera_y = 20;
  struct Case {
    int kind, timer;
    const int* sheet;
    int cell;
    bool rotated, debris_layer;
  };
  const Case cases[] = {
      {SHOT_SMALL, 6, small_shot_cells, 2, false, false},
      {SHOT_SMALL_HIT, 5, small_shot_cells, 6, false, false},
      {SHOT_SPIRAL, 3, spiral_shot_cells, 3, true, false},
      {SHOT_SPIRAL_HIT, 7, spiral_shot_cells, 7, true, false},
      {SHOT_FAST, 4, fast_shot_cells, 0, true, false},
      {SHOT_FAST_HIT, 0, fast_shot_cells, 4, true, false},
      {SHOT_DEBRIS, 47, debris_cells, 7, false, true},
      {SHOT_DEBRIS, 11, debris_cells, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.timer);
    init_shots();
    spawn_shot(SHOT_EXPLOSION, 300.0f, 300.0f, 0.0f);  // never drawn
    spawn_shot(c.kind, 100.5f, 200.5f, 30.0f);
    shots[1].timer = c.timer;
    platform::reset_draw_record();
    draw_debris();
    EXPECT_EQ(platform::draw_record().pictures.total, c.debris_layer ? 1 : 0);
    draw_shots();
    const auto& pictures = platform::draw_record().pictures;
    ASSERT_EQ(pictures.total, 1);
    const platform::DrawnPicture& p = *pictures.newest(0);
    EXPECT_EQ(p.handle, c.sheet[c.cell]);
    EXPECT_TRUE(p.transparent);
    if (c.rotated) {
      EXPECT_EQ(p.kind, platform::PictureKind::Rotated);
      EXPECT_EQ(p.x, 90);
      EXPECT_EQ(p.y, 180);
      EXPECT_EQ(p.scale, 1.0);
      EXPECT_DOUBLE_EQ(p.angle, aim_radians(30.0));
    } else {
      EXPECT_EQ(p.kind, platform::PictureKind::Plain);
      EXPECT_EQ(p.x, 74);
      EXPECT_EQ(p.y, 164);
    }
  }
}

}  // namespace
