/*
 * Plays the three boss fights frame by frame and checks attacks, movement, damage, death and
 * drawing against worked-out values. A test enters a room, notes the boss's state, advances a
 * frame and compares the shot, enemy, sound or picture tables with what that state calls for. The
 * tests share the game's global tables, so enter_room has to come first, and another call to it
 * replaces the boss of the one before.
 */
#include "actors/bosses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "actors/shots.h"
#include "unit/actors/actors_fixture.h"
#include "world/stage_catalogue.h"

namespace {

// The hero where the door of a boss room puts him, standing on its floor.
constexpr float HERO_X = 140.0f;
constexpr float HERO_Y = 393.0f;

// A boss room as the game builds it, with the boss alone in the enemy table (the hills' room
// has a turret too) and the hero standing at its door.
class Bosses : public ActorsTest {
 protected:
  // The reference points into the global enemy table, so it stands for this boss until the next
  // enter_room fills the table again. The camera is put back to the origin as well, because a test
  // may have moved it. With no boss found the failure is recorded and slot 0 returned, so that the
  // caller still has something valid to refer to.
  Enemy& enter_room(int stage) {
    load_stage(stage);
    init_enemies();
    init_shots();
    scan_enemies();
    camera_x = 0;
    camera_y = 0;
    player.x = HERO_X;
    player.y = HERO_Y;
    for (Enemy& e : enemies) {
      if (e.active && !is_boss(e.kind)) e.active = false;
    }
    for (Enemy& e : enemies) {
      if (e.active) return e;
    }
    ADD_FAILURE() << "no boss in stage " << stage;
    return enemies[0];
  }

  // One frame with the shot table emptied first, so that every shot found after it was made in
  // it (and has flown one step).
  void fresh_frame() {
    for (Shot& s : shots) s.active = false;
    frame();
  }

  // The pointers lead into the shot table itself, so they are to be used before the next frame
  // changes it.
  static std::vector<const Shot*> made(int kind) {
    std::vector<const Shot*> out;
    for (const Shot& s : shots) {
      if (s.active && s.kind == kind) out.push_back(&s);
    }
    return out;
  }
};

// The 1000 frames are two cycles of 500. The first holds a dash to the left, the second the dash
// back, so position, direction and timer must all end where they began.
TEST_F(Bosses, Boss1FiresTenAimedShotsThenDashesLeftThenRight) {
  Enemy& boss = enter_room(5);
  ASSERT_EQ(boss.kind, ENEMY_BOSS_1);
  std::vector<int> shot_frames;
  float x_after_first_dash = 0.0f;
  for (int k = 1; k <= 1000; ++k) {
    // Aim, position and timer are taken before the frame, because the frame acts on these values
    // and then changes them.
    const float aim = angle_to_player(boss.x, boss.y);
    const float x_before = boss.x;
    const int timer = boss.timer;
    fresh_frame();
    for (const Shot* s : made(SHOT_SMALL)) {
      shot_frames.push_back(k);
      EXPECT_LE(std::fabs(s->angle - aim), 6.0f);
    }
    // Timers 431 to 479 make 49 dashing frames of 8 pixels each.
    const bool dashing = timer > 430 && timer < 480;
    const float step = !dashing ? 0.0f : k < 500 ? -8.0f : 8.0f;
    ASSERT_FLOAT_EQ(boss.x, x_before + step) << "frame " << k;
    if (k == 480) x_after_first_dash = boss.x;
  }
  std::vector<int> want;
  for (int cycle = 0; cycle < 2; ++cycle) {
    // A shot due at timer t shows up in frame t + 1, as the timer starts at 0 and frames count
    // from 1. That gives 2, 32, ... 272 in the first cycle and 502, ... 772 in the second, ten in
    // each.
    for (int t = 1; t < 300; t += 30) want.push_back(500 * cycle + t + 1);
  }
  EXPECT_EQ(shot_frames, want);
  // 512 - 49 * 8 = 120, the left end of the crossing.
  EXPECT_FLOAT_EQ(x_after_first_dash, 512.0f - 49 * 8.0f);
  EXPECT_FLOAT_EQ(boss.x, 512.0f);
  EXPECT_EQ(boss.dash_right, 0);
  EXPECT_EQ(boss.timer, 0);
  EXPECT_EQ(boss.facing, 0) << "facing the hero on its left";
  EXPECT_NEAR(boss.y, 416.0f - 33.0f, 1.0f) << "standing on the floor";
}

TEST_F(Bosses, Boss2SpraysAHundredSpiralShotsFromAMuzzleThatTurnsWithIt) {
  Enemy& boss = enter_room(12);
  ASSERT_EQ(boss.kind, ENEMY_BOSS_2);
  int spirals = 0;
  for (int k = 1; k <= 500; ++k) {
    const float x = boss.x, y = boss.y;
    fresh_frame();
    const int spin = boss.facing;
    // It turns one degree a frame, and the angle is not wrapped: it runs past 360 up to 500.
    ASSERT_EQ(spin, k);
    for (const Shot* s : made(SHOT_SPIRAL)) {
      ++spirals;
      // Shots leave at a right angle to the spin, give or take 8 degrees.
      EXPECT_GE(s->angle, spin + 82.0f);
      EXPECT_LE(s->angle, spin + 98.0f);
      const float theta = static_cast<float>(aim_radians(spin));
      const auto cs = static_cast<float>(std::cos(static_cast<double>(theta)));
      const auto sn = static_cast<float>(std::sin(static_cast<double>(theta)));
      // This is the muzzle offset (-74, 2) turned by the spin: at spin 90 it becomes about (-2,
      // -74). The shot has already flown one step of length 1 when it is seen, hence the cosine
      // and sine added below. The comparison is exact, so the float and double conversions here
      // are part of what is expected; simplifying them could change the last bit.
      const float x0 = x - 74.0f * cs - 2.0f * sn;
      const float y0 = y - 74.0f * sn + 2.0f * cs;
      EXPECT_EQ(s->x, static_cast<float>(x0 + std::cos(aim_radians(s->angle))));
      EXPECT_EQ(s->y, static_cast<float>(y0 + std::sin(aim_radians(s->angle))));
    }
    if (k == 431) {
      EXPECT_EQ(boss.x, 480.0f) << "no dash before timer 431";
    }
  }
  EXPECT_EQ(spirals, 100);
  // 39 steps of 8 pixels bring it from 480 to 168 by the end of frame 500.
  EXPECT_EQ(boss.x, 480.0f - 39 * 8.0f);
  EXPECT_EQ(boss.y, 288.0f) << "no gravity";
}

TEST_F(Bosses, Boss3SpiralsThenBreathesFastShotsAndChangesSidesAtTimer470) {
  Enemy& boss = enter_room(19);
  ASSERT_EQ(boss.kind, ENEMY_BOSS_3);
  struct Cycle {
    int spirals = 0, fast = 0;
    // The limits start outside the range of the angles, so the first fast shot replaces both.
    float min_angle = 1000, max_angle = -1000;
  } cycles[2];
  for (int k = 1; k <= 1000; ++k) {
    const int timer = boss.timer;
    const int side = boss.side;
    const float x = boss.x;
    fresh_frame();
    // Frames 1 to 500 fall in cycle 0 and 501 to 1000 in cycle 1.
    Cycle& c = cycles[(k - 1) / 500];
    c.spirals += static_cast<int>(made(SHOT_SPIRAL).size());
    for (const Shot* s : made(SHOT_FAST)) {
      ++c.fast;
      c.min_angle = std::min(c.min_angle, s->angle);
      c.max_angle = std::max(c.max_angle, s->angle);
      // The mouth is 58 pixels from the centre, to the left on side 0 and to the right on side 1.
      // A fast shot has moved 8 pixels from it by the time it is seen.
      const float mouth = side == 0 ? x - 58.0f : x + 58.0f;
      EXPECT_FLOAT_EQ(s->x, mouth + static_cast<float>(std::cos(aim_radians(s->angle)) * 8.0));
      EXPECT_EQ(s->speed, 8.0f);
    }
    // Timers 181 to 399 are 219 frames with one fast shot each, which is the total checked after
    // the loop.
    const bool breathing = timer > 180 && timer < 400;
    EXPECT_EQ(boss.hit_state, breathing ? BOSS_BREATHING : 0);
    EXPECT_EQ(made(SHOT_FAST).size(), breathing ? 1u : 0u) << "timer " << timer;
    if (timer == 469) {
      EXPECT_EQ(boss.side, side);
    }
    if (timer == 470) {
      EXPECT_EQ(boss.side, 1 - side);
    }
  }
  for (const Cycle& c : cycles) {
    EXPECT_EQ(c.spirals, 60);
    EXPECT_EQ(c.fast, 219);
  }
  // In the first cycle the breath goes left, within 20 degrees of 180; in the second it goes
  // right, within 20 degrees of 0.
  EXPECT_GE(cycles[0].min_angle, 160.0f);
  EXPECT_LE(cycles[0].max_angle, 200.0f);
  EXPECT_GE(cycles[1].min_angle, -20.0f);
  EXPECT_LE(cycles[1].max_angle, 20.0f);
  // 720 degrees at two a frame are 360 turning frames, 180 in each cycle.
  EXPECT_EQ(boss.facing, 720) << "two degrees a frame while it spirals";
  EXPECT_EQ(boss.side, 0);
}

// The hurt timer is the blow's stun, and it runs down only while the boss is near the screen.
TEST_F(Bosses, ABlowLeavesABossUnhurtableForItsStun) {
  Enemy& boss = enter_room(5);
  blow(boss.x, boss.y, 5.0f, 5.0f, 8, 30);
  std::vector<int> hurt_frames;
  for (int k = 1; k <= 70; ++k) {
    // The same attack box stays in the list for all 70 frames and is kept centred on the boss, so
    // what spaces out the hits is the hurt timer and not a miss.
    player_attack_list.boxes[0].x = boss.x;
    player_attack_list.boxes[0].y = boss.y;
    const int hp = boss.hp;
    frame();
    if (boss.hp < hp) {
      hurt_frames.push_back(k);
      EXPECT_EQ(boss.hp, hp - 8);
      EXPECT_EQ(boss.hit_state, BOSS_HIT);
      EXPECT_EQ(boss.aux_timer, 30);
    } else {
      EXPECT_EQ(boss.hit_state, 0);
    }
  }
  // A hit sets the timer to 30, the next 30 frames run it down, and the one after can hurt again:
  // a period of 31.
  EXPECT_EQ(hurt_frames, (std::vector<int>{1, 32, 63}));

  camera_x = static_cast<int>(boss.x) + 50;  // out of sight: frozen, hurt timer included
  // The last hit was in frame 63, seven frames ago, so the timer is still running and a freeze can
  // be told from a timer already at rest.
  const int frozen = boss.aux_timer;
  for (int k = 0; k < 10; ++k) frame();
  EXPECT_EQ(boss.aux_timer, frozen);
  EXPECT_EQ(boss.hp, 100 - 3 * 8);

  // Boss 3 adds the hit to its breathing.
  Enemy& dragon = enter_room(19);
  // Timer 200 lies inside the breathing span of 181 to 399, so both states are due in the same
  // frame.
  dragon.timer = 200;
  // blow adds to the list, so the old box has to be dropped first.
  player_attack_list.count = 0;
  blow(dragon.x, dragon.y, 5.0f, 5.0f, 10, 30);
  frame();
  EXPECT_EQ(dragon.hit_state, BOSS_BREATHING + BOSS_HIT);
  EXPECT_EQ(dragon.hp, 190);
}

TEST_F(Bosses, ADeadBossBurstsAndOpensItsRoom) {
  struct Case {
    int stage;
    int explosions;
  };
  const Case cases[] = {{5, 1}, {12, 10}, {19, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Enemy& boss = enter_room(c.stage);
    boss.hp = 1;
    // Debris is counted by kind over the whole table, so leftovers from the case before would
    // spoil the count.
    for (Shot& s : shots) s.active = false;
    player_attack_list.count = 0;
    blow(boss.x, boss.y, 5.0f, 5.0f, 1);
    const float x = boss.x, y = boss.y;
    EXPECT_EQ(boss_defeated, 0);
    frame();
    EXPECT_FALSE(boss.active);
    EXPECT_EQ(boss_defeated, 1);
    // One sound is expected however many explosions there are, ten for the bigger bosses included.
    EXPECT_EQ(sounds(), std::vector<std::string>{EXPLOSION_SOUND});
    const std::vector<const Shot*> debris = made(SHOT_DEBRIS);
    // Five pieces for each explosion: 5 for boss 1, 50 for the others.
    EXPECT_EQ(static_cast<int>(debris.size()), 5 * c.explosions);
    for (const Shot* d : debris) {
      EXPECT_LE(std::fabs(d->x - x), 81.0f);
      EXPECT_LE(std::fabs(d->y - y), 81.0f);
    }
    for (int k = 0; k < 60; ++k) frame();
    EXPECT_EQ(boss_defeated, 1) << "until the next set-up";
    init_enemies();
    EXPECT_EQ(boss_defeated, 0);
  }
}

// Bosses 2 and 3 are 256 pixels across, while the terrain around a body is looked up in a window
// sized for the hero: their dashes are what could carry them out of the room.
TEST_F(Bosses, EveryBossStaysInsideItsRoomThroughItsCycles) {
  for (int stage : {5, 12, 19}) {
    SCOPED_TRACE(stage);
    Enemy& boss = enter_room(stage);
    const bool big = boss.kind != ENEMY_BOSS_1;
    // The bigger bosses have no pixel to spare on the right: at x = 480 the edge is at 480 + 128 =
    // 608, exactly the wall. Boss 1's box is not symmetrical in height, 30 up and 32 down.
    const float half_width = big ? 128.0f : 31.0f;
    const float top = big ? -128.0f : -30.0f;
    const float bottom = big ? 128.0f : 32.0f;
    float min_x = boss.x, max_x = boss.x;
    // Boss 1 needs two cycles to dash across and back, so six give it three round trips.
    for (int k = 0; k < 6 * BOSS_CYCLE; ++k) {
      fresh_frame();
      ASSERT_TRUE(boss.active);
      min_x = std::min(min_x, boss.x);
      max_x = std::max(max_x, boss.x);
      // Inside the walls (x 32..608) and between the ceiling (96) and the floor (416).
      ASSERT_GE(boss.x - half_width, 32.0f) << "frame " << k;
      ASSERT_LE(boss.x + half_width, 608.0f) << "frame " << k;
      ASSERT_GE(boss.y + top, 96.0f) << "frame " << k;
      ASSERT_LE(boss.y + bottom, 416.0f) << "frame " << k;
    }
    // It keeps crossing the room, where the hero can reach it.
    EXPECT_LT(min_x, big ? 170.0f : 121.0f);
    // Boss 1 turns at 120 and 512, so 121 and 511 leave one pixel of slack at either end.
    EXPECT_GT(max_x, big ? 479.0f : 511.0f);
  }
}

TEST_F(Bosses, EachBossIsDrawnAsItsKindAndSideSay) {
  struct Case {
    int stage;
    int frame, facing, hit_state, side;
    const int* sheet;
    int cell;
    platform::PictureKind kind;
    double angle;
    bool mirrored;
  };
  // The fields are set by hand and drawn without running a frame, so an update cannot change them
  // first. Boss 1 is mirrored by its facing and boss 3 by its side, which also reverses the angle.
  // A hit changes the cell for boss 1, but boss 2 stays on cell 1.
  const Case cases[] = {
      {5, 1, 0, 0, 0, boss_1_cells, 1, platform::PictureKind::Plain, 0.0, false},
      {5, 0, 1, BOSS_HIT, 0, boss_1_cells, 2, platform::PictureKind::Mirrored, 0.0, true},
      {12, 1, 90, BOSS_HIT, 0, boss_2_cells, 1, platform::PictureKind::Rotated, aim_radians(90),
       false},
      {19, 0, 100, 3, 0, boss_3_cells, 3, platform::PictureKind::Rotated, aim_radians(100), false},
      {19, 0, 100, 2, 1, boss_3_cells, 2, platform::PictureKind::Rotated, aim_radians(-100), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stage << " " << c.side);
    Enemy& boss = enter_room(c.stage);
    boss.frame = c.frame;
    boss.facing = c.facing;
    boss.hit_state = c.hit_state;
    boss.side = c.side;
    // The fraction shows that positions are cut down and not rounded: with boss 1 at 512.75,
    // 512.75 - 32 + 64 = 544.75 is drawn at 544.
    boss.x += 0.75f;
    camera_x = -64;
    camera_y = -16;
    platform::reset_draw_record();
    draw_enemies();
    const auto& pictures = platform::draw_record().pictures;
    ASSERT_EQ(pictures.total, 1);
    const platform::DrawnPicture& p = *pictures.newest(0);
    EXPECT_EQ(p.handle, c.sheet[c.cell]);
    EXPECT_EQ(p.kind, c.kind);
    // A rotated picture carries mirroring as a flag, while an unrotated one has it as its kind;
    // either counts.
    EXPECT_EQ(p.mirrored || p.kind == platform::PictureKind::Mirrored, c.mirrored);
    if (c.kind == platform::PictureKind::Rotated) {
      // Rotated pictures are placed by the boss's centre, the others by a corner 32 left of it and
      // 31 above. The camera at (-64, -16) adds 64 and 16 to both.
      EXPECT_EQ(p.x, static_cast<int>(boss.x + 64));
      EXPECT_EQ(p.y, static_cast<int>(boss.y + 16));
      EXPECT_EQ(p.scale, 1.0);
      EXPECT_DOUBLE_EQ(p.angle, c.angle);
    } else {
      EXPECT_EQ(p.x, static_cast<int>(boss.x - 32 + 64));
      EXPECT_EQ(p.y, static_cast<int>(boss.y - 31 + 16));
    }
  }
}

}  // namespace
