#include "actors/gimmick_contacts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "actors/gimmicks.h"
#include "frame/input.h"
#include "platform/backend.h"
#include "player/attack_boxes.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/terrain_shapes.h"
#include "support/null_platform.h"
#include "support/terrain_overlap.h"
#include "text/sjis.h"
#include "world/stage_map.h"

namespace {

constexpr int KEY_Z = 44, KEY_LEFT = 203, KEY_RIGHT = 205;
const std::string DAMAGE_SOUND = "data/se/tackle1.mp3";

constexpr double DEGREE = 3.141592653589793 / 180.0;

// The hero's angle about a point, in degrees.
double angle_about(float cx, float cy) {
  return std::atan2(static_cast<double>(player.y - cy), static_cast<double>(player.x - cx)) /
         DEGREE;
}

double distance_to(float cx, float cy) {
  return std::hypot(static_cast<double>(player.x - cx), static_cast<double>(player.y - cy));
}

// The hero against the gimmicks, on small stages laid out by each test, with the scene's order
// of a frame: the gimmicks move, the terrain is built around him, he updates.
class GimmickContacts : public NullPlatformTest {
 protected:
  void SetUp() override {
    NullPlatformTest::SetUp();
    saved_map = std::make_unique<StageMap>(stage_map);
    saved_area = current_area;
    std::filesystem::create_directories(path("data/se"));
    write_file(DAMAGE_SOUND.c_str(), "sound");
    init_input();
    init_gimmicks();
    gimmick_riding = ride_gimmicks;
    player = PlayerState{};
    load_player_resources();
    player.hp = player.hp_max = 300;
    player.stamina = player.stamina_max = 300;
    player_attack_list.count = 0;
    enemy_attack_list.count = 0;
  }

  void TearDown() override {
    init_gimmicks();
    stage_map = *saved_map;
    current_area = saved_area;
    NullPlatformTest::TearDown();
  }

  // Rows as Shift-JIS, top row first, all of one width; the gimmick codes among them spawn.
  static void lay_out(std::initializer_list<const char*> rows) {
    stage_map = StageMap{};
    int row = 0;
    for (const char* text : rows) std::strcpy(stage_map.rows[row++], text);
    stage_map.height = row;
    stage_map.width = static_cast<int>(std::strlen(*rows.begin()) / 2);
    current_area = 1;
    init_gimmicks();
    scan_gimmicks();
  }

  // Open air, 16 x 16 tiles, with a floor along the bottom two rows (its top at y = 448).
  static void open_air() {
    lay_out({
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "　　　　　　　　　　　　　　　　"_sj,
        "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,
        "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,
    });
  }
  static constexpr float FLOOR_Y = 448.0f;

  static void place(float x, float y) {
    player.x = x;
    player.y = y;
    player.vx = player.vy = 0.0f;
  }

  void frame(std::initializer_list<int> keys = {}) {
    hold_keys(keys);
    update_input();
    platform::begin_frame_record();
    clear_obstacles(player_collision_set);
    update_gimmicks();
    player.on_ladder = 0;
    build_terrain_shapes(player_collision_set, player.x, player.y, player.vx, player.vy);
    update_player();
  }

  // The riding pass alone, on the outlines of this frame.
  static void contacts_only() {
    platform::begin_frame_record();
    clear_obstacles(player_collision_set);
    build_terrain_shapes(player_collision_set, player.x, player.y, player.vx, player.vy);
    ride_gimmicks();
  }

  // The riding pass alone, with no terrain anywhere.
  static void contacts_in_the_air() {
    clear_obstacles(player_collision_set);
    update_gimmick_contacts(mark_obstacles(player_collision_set));
  }

  static int damage_sounds() {
    int n = 0;
    for (int i = 0; i < platform::recorded_sound_count(); ++i) {
      if (DAMAGE_SOUND == platform::recorded_sound(i)) ++n;
    }
    return n;
  }

  std::unique_ptr<StageMap> saved_map;
  int saved_area = 0;
};

// ---- Lifts ------------------------------------------------------------------------------

TEST_F(GimmickContacts, ARisingLiftTakesOnlyFeetWithinAPixelOfItsTop) {
  struct Case {
    const char* what;
    float feet;  // his feet's depth below the lift's top
    bool snapped;
  };
  const Case cases[] = {
      {"two pixels above", -2.0f, false},
      {"just over a pixel above", -1.1f, false},
      {"a pixel above", -0.9f, true},
      {"on it", 0.0f, true},
      {"a little inside", 0.9f, true},
      {"more than a pixel inside", 1.1f, false},
      {"beside it, halfway down", 16.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    init_gimmicks();
    spawn_gimmick(GIMMICK_RISING_LIFT, 100, 200);
    place(110, 200 - 22 + c.feet);
    player.vy = 3.0f;
    player.on_ground = 0;
    contacts_in_the_air();
    if (c.snapped) {
      EXPECT_EQ(player.y, 178.0f);
      EXPECT_EQ(player.vy, -0.1f);
      EXPECT_EQ(player.on_ground, 1);
    } else {
      EXPECT_EQ(player.y, 200 - 22 + c.feet);
      EXPECT_EQ(player.vy, 3.0f);
      EXPECT_EQ(player.on_ground, 0);
    }
  }
  // Not over it: the side edges are exclusive.
  init_gimmicks();
  spawn_gimmick(GIMMICK_RISING_LIFT, 100, 200);
  place(88, 178);
  contacts_in_the_air();
  EXPECT_EQ(player.on_ground, 0);
}

// Standing on a rising lift he goes up and down with it, whole cycles long, his feet always on
// its top: never through it, never a pixel of jitter.
TEST_F(GimmickContacts, ARiderGoesRoundWholeCyclesOfARisingLift) {
  open_air();
  spawn_gimmick(GIMMICK_RISING_LIFT, 192, 352);
  place(208, 352 - 22);
  frame();
  for (int i = 0; i < 2100; ++i) {
    frame();
    ASSERT_NEAR(player.y, gimmicks[0].y - 22, 1e-3) << "frame " << i;
    ASSERT_EQ(player.on_ground, 1) << "frame " << i;
    ASSERT_EQ(player.x, 208.0f);
  }
}

// With his feet below its top he walks through it; coming down from above he lands on it.
TEST_F(GimmickContacts, ALiftIsPassedFromBesideAndLandedOnFromAbove) {
  open_air();
  // Its top 16 pixels above the floor, where he stands.
  spawn_gimmick(GIMMICK_SLIDING_LIFT, 200, FLOOR_Y - 16);
  gimmicks[0].timer = 300;  // on its way back, towards him
  place(150, FLOOR_Y - 23);
  for (int i = 0; i < 90; ++i) frame({KEY_RIGHT});
  EXPECT_GT(player.x, 300.0f) << "walked through";
  EXPECT_NEAR(player.y, FLOOR_Y - 23, 0.5);

  init_gimmicks();
  spawn_gimmick(GIMMICK_RISING_LIFT, 192, 300);
  place(208, 200);
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_NEAR(player.y, gimmicks[0].y - 22, 1e-3);
  EXPECT_EQ(player.on_ground, 1);
}

TEST_F(GimmickContacts, ASlidingLiftCarriesItsRider) {
  open_air();
  spawn_gimmick(GIMMICK_SLIDING_LIFT, 100, 300);
  place(116, 300 - 23);
  for (int i = 0; i < 600; ++i) {
    const float offset = player.x - gimmicks[0].x;
    frame();
    ASSERT_FLOAT_EQ(player.x - gimmicks[0].x, offset) << "frame " << i;
    ASSERT_EQ(player.on_ground, 1) << "frame " << i;
    ASSERT_NEAR(player.y, 300 - 23, 1.0) << "frame " << i;
  }
  EXPECT_FLOAT_EQ(gimmicks[0].x, 100.0f) << "a whole cycle, there and back";
}

// ---- The falling floor ----------------------------------------------------------------

// Wherever it hangs above the floor, riding it down ends with him standing on the floor, never
// set into it (where he would fall through the top row of ground).
TEST_F(GimmickContacts, AFallingFloorTakesItsRiderDownToTheGround) {
  for (float gap = 0.0f; gap <= 200.0f; gap += 1.25f) {
    SCOPED_TRACE("floor " + std::to_string(gap) + " above the ground");
    open_air();
    const float top = FLOOR_Y - 16.0f - gap;
    spawn_gimmick(GIMMICK_FALLING_FLOOR, 256, top + 8);
    place(256, top - 23);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(gimmicks[0].rider_flag, 1);
    EXPECT_GT(gimmicks[0].y, FLOOR_Y + 100) << "it falls on through the ground";
    EXPECT_NEAR(player.y, FLOOR_Y - 23, 0.5);
    EXPECT_EQ(player.on_ground, 1);
  }
}

TEST_F(GimmickContacts, AHeroJumpingUpIntoAFallingFloorIsPutOnTop) {
  spawn_gimmick(GIMMICK_FALLING_FLOOR, 200, 200);
  place(220, 220);  // his head in its underside
  player.vy = -4.5f;
  contacts_in_the_air();
  EXPECT_EQ(player.y, 200 - 8 - 22);
  EXPECT_EQ(player.vy, 0.0f);
  EXPECT_EQ(player.on_ground, 1);
  EXPECT_EQ(gimmicks[0].rider_flag, 1);
}

// ---- Rotating bars ---------------------------------------------------------------------

TEST_F(GimmickContacts, AStandingRiderTurnsWithHisBar) {
  struct Case {
    const char* what;
    int kind;
    int timer;
    double step;  // degrees a frame
  };
  const Case cases[] = {
      {"clockwise", GIMMICK_ROTATING_BAR, 0, 0.5}, {"anticlockwise", GIMMICK_COUNTER_BAR, 4, -0.5},
      // Its angle jumps from 0.5 back to 180 degrees in the third frame; he must not notice.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_air();
    spawn_gimmick(c.kind, 256, 200);
    gimmicks[0].timer = c.timer;
    place(286, 200 - 8 - 23);
    const double radius = distance_to(256, 200);
    for (int i = 0; i < 8; ++i) {
      const double before = angle_about(256, 200);
      frame();
      ASSERT_EQ(player.on_ground, 1) << "frame " << i;
      ASSERT_EQ(gimmicks[0].rider_flag, 1) << "frame " << i;
      EXPECT_NEAR(angle_about(256, 200) - before, c.step, 0.001) << "frame " << i;
      EXPECT_NEAR(distance_to(256, 200), radius, 0.01) << "frame " << i;
    }
  }
}

// Inside a bar he is pushed out by two pixels on the side he is on and turned with it.
TEST_F(GimmickContacts, ABarPushesOutTheSideHeIsOn) {
  struct Case {
    const char* what;
    int kind;
    int timer;
    float y;
    float push;
    bool standing;
  };
  const Case cases[] = {
      {"above a level bar", GIMMICK_ROTATING_BAR, 0, 200 - 20, -2, true},
      {"below a level bar", GIMMICK_ROTATING_BAR, 0, 200 + 20, 2, false},
      {"above a bar upside down", GIMMICK_ROTATING_BAR, 360, 200 - 20, -2, true},
      {"below a bar upside down", GIMMICK_COUNTER_BAR, 360, 200 + 20, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    init_gimmicks();
    spawn_gimmick(c.kind, 256, 200);
    gimmicks[0].timer = c.timer;
    place(256, c.y);
    player.on_ground = 0;
    contacts_in_the_air();
    EXPECT_NEAR(distance_to(256, 200), std::fabs(c.y + c.push - 200), 1e-3);
    EXPECT_NEAR(player.y, c.y + c.push, 0.01);
    EXPECT_EQ(player.on_ground, c.standing ? 1 : 0);
    EXPECT_EQ(gimmicks[0].rider_flag, 1);
  }
}

// ---- The seesaw -----------------------------------------------------------------------

TEST_F(GimmickContacts, ARiderTipsTheSeesawByHisDistanceFromThePivot) {
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side > 0 ? "right" : "left");
    open_air();
    spawn_gimmick(GIMMICK_SEESAW, 256, 200);
    place(256 + side * 100, 200 - 8 - 23);
    const double r = distance_to(256, 200);
    frame();
    EXPECT_NEAR(gimmicks[0].vx, side * r * 0.0003, 1e-6);
    EXPECT_EQ(gimmicks[0].rider_flag, 1);
    EXPECT_EQ(gimmicks[0].timer, side > 0 ? 1 : -1);
    EXPECT_EQ(player.on_ground, 1);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_GT(side * gimmicks[0].vy, 1.0f) << "his side goes down";
  }
}

// ---- Crushers and the pillar ------------------------------------------------------------

// Standing under a crusher, he is crushed once, thrown clear to the side he stood on, and keeps
// his footing afterwards; invulnerability does not save him.
TEST_F(GimmickContacts, ACrusherCrushesAHeroOnTheFloorOnce) {
  for (const int protection : {0, 200}) {
    for (const float side : {10.0f, -10.0f}) {
      SCOPED_TRACE("invulnerable for " + std::to_string(protection) + ", side " +
                   std::to_string(side));
      open_air();
      // Its face comes down to the floor at the bottom of its stroke.
      spawn_gimmick(GIMMICK_CRUSHER, 256, FLOOR_Y - 192);
      place(256 + side, FLOOR_Y - 23);
      player.hp = 300;
      player.invulnerable_timer = protection;
      int crushes = 0;
      for (int i = 0; i < 300; ++i) {
        const int hp = player.hp;
        frame();
        crushes += damage_sounds();
        if (player.hp != hp) {
          EXPECT_EQ(hp - player.hp, 80);
          EXPECT_EQ(player.invulnerable_timer, 300);
          EXPECT_EQ(player.x - gimmicks[0].x, side > 0 ? 78.0f : -78.0f);
          EXPECT_NEAR(player.y, gimmicks[0].y + 11.0f + player.vy, 1e-3);
        }
      }
      EXPECT_EQ(crushes, 1);
      EXPECT_EQ(player.hp, 220);
      EXPECT_NEAR(player.y, FLOOR_Y - 23, 0.5);
    }
  }
}

TEST_F(GimmickContacts, ACrusherLiftsAHeroOnItsHeadAndPushesHimOffItsShaft) {
  open_air();
  spawn_gimmick(GIMMICK_CRUSHER_LOWERED, 256, FLOOR_Y - 192);  // rising first
  place(300, gimmicks[0].y - 32 - 23);
  for (int i = 0; i < 40; ++i) {
    frame();
    ASSERT_EQ(player.y, gimmicks[0].y - 32 - 22) << "frame " << i;
    ASSERT_EQ(player.on_ground, 1);
  }
  place(250, gimmicks[0].y - 100);
  contacts_only();
  EXPECT_EQ(player.x, 228.0f);
  EXPECT_EQ(player.hp, 300);
}

// Lifted on the head into a ceiling, he is crushed against it and thrown clear.
TEST_F(GimmickContacts, ACrusherCrushesAHeroOnItsHeadAgainstTheCeiling) {
  open_air();
  for (int col = 0; col < 16; ++col) std::memcpy(&stage_map.rows[5][2 * col], "Ｂ"_sj, 2);
  spawn_gimmick(GIMMICK_CRUSHER_LOWERED, 256, 100);  // its head's face at 292, rising
  place(300, 292 - 32 - 23);
  int crushes = 0;
  for (int i = 0; i < 60; ++i) {
    const int hp = player.hp;
    frame();
    crushes += damage_sounds();
    if (player.hp != hp) {
      EXPECT_EQ(player.x, 256 + 78.0f);
      EXPECT_EQ(player.y, gimmicks[0].y - 43);
    }
    ASSERT_GE(player.y - 22, 192.0f) << "never into the ceiling, frame " << i;
  }
  EXPECT_EQ(crushes, 1);
  EXPECT_EQ(player.hp, 220);
}

TEST_F(GimmickContacts, ThePillarPushesAlwaysAndCutsOnlyWhenHeIsNotProtected) {
  struct Case {
    const char* what;
    float x, y;
    int protection;
    float pushed_to;
    bool cut;
  };
  const Case cases[] = {
      {"into the pillar", 250, 200, 0, 228, true},
      {"into the pillar, protected", 262, 200, 100, 284, false},
      {"in the blades", 300, 250, 0, 300, true},
      {"past the blades", 316, 250, 0, 316, false},
      {"above the blades, beside the spike", 300, 290, 0, 300, false},
      {"on the spike", 276, 310, 0, 276, true},
      {"past the spike", 276, 318, 0, 276, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    init_gimmicks();
    spawn_gimmick(GIMMICK_SLIDING_PILLAR, 256, 200);
    place(c.x, c.y);
    player.hp = 300;
    player.invulnerable_timer = c.protection;
    contacts_only();
    EXPECT_EQ(player.x, c.pushed_to);
    EXPECT_EQ(player.hp, c.cut ? 220 : 300);
    EXPECT_EQ(damage_sounds(), c.cut ? 1 : 0);
    EXPECT_EQ(player.invulnerable_timer, c.cut ? 300 : c.protection);
  }
}

// On a ladder the gimmicks still push and carry him.
TEST_F(GimmickContacts, TheLadderModeMeetsTheGimmicksToo) {
  open_air();
  spawn_gimmick(GIMMICK_SLIDING_PILLAR, 256, 200);
  place(250, 200);
  player.on_ladder = 1;
  clear_obstacles(player_collision_set);
  build_terrain_shapes(player_collision_set, player.x, player.y, player.vx, player.vy);
  update_player();
  EXPECT_EQ(player.mode, PLAYER_MODE_LADDER);
  EXPECT_EQ(player.x, 228.0f);
  EXPECT_EQ(player.hp, 220);
}

// ---- Never into the ground ---------------------------------------------------------------

// However a gimmick pushes, carries or turns him, he never ends a frame inside solid ground;
// where it presses him against the ground he stays on it.
class GimmicksAgainstTheTerrain : public GimmickContacts {
 protected:
  // Runs the frames, failing at the first one that leaves him inside the terrain.
  void run_outside_the_terrain(int frames, std::initializer_list<int> keys = {}) {
    for (int i = 0; i < frames; ++i) {
      frame(keys);
      ASSERT_FALSE(hero_inside_terrain(player.x, player.y))
          << "frame " << i << " at (" << player.x << ", " << player.y << ")";
    }
  }

  // Ground tiles over the open air: columns first..last of rows top..bottom.
  static void fill(int first, int last, int top, int bottom) {
    for (int row = top; row <= bottom; ++row) {
      for (int col = first; col <= last; ++col) {
        std::memcpy(&stage_map.rows[row][2 * col], "Ｂ"_sj, 2);
      }
    }
  }
};

// A crusher whose face comes down closer to the floor than his height (the deep stages have
// them 32 pixels and 0 pixels over it): under the head he is crushed once, thrown clear, and
// stands on the floor beside it.
TEST_F(GimmicksAgainstTheTerrain, ACrusherOverALowFloorCrushesAndSetsHimDownBeside) {
  // It moves 4 pixels a frame: the gaps cover every way its face can meet his head.
  for (const float gap : {32.0f, 31.0f, 30.0f, 29.0f, 16.0f, 0.0f}) {
    for (const float side : {10.0f, -10.0f}) {
      SCOPED_TRACE("face " + std::to_string(gap) + " over the floor, side " + std::to_string(side));
      open_air();
      spawn_gimmick(GIMMICK_CRUSHER, 256, FLOOR_Y - gap - CRUSHER_HEIGHT);
      place(256 + side, FLOOR_Y - 23);
      player.hp = 300;
      player.invulnerable_timer = 0;
      int crushes = 0;
      for (int i = 0; i < 300; ++i) {
        run_outside_the_terrain(1);
        crushes += damage_sounds();
      }
      EXPECT_EQ(crushes, 1);
      EXPECT_EQ(player.hp, 220);
      EXPECT_EQ(player.x - gimmicks[0].x, side > 0 ? 78.0f : -78.0f);
      EXPECT_NEAR(player.y, FLOOR_Y - 23, 0.5);
      EXPECT_EQ(player.on_ground, 1);
    }
  }
}

// Bars and the seesaw turning through a hero who stands on the floor push him against it, never
// into it; once they have passed he walks away.
TEST_F(GimmicksAgainstTheTerrain, TurningPlanksSweepOverHimWithoutBurying) {
  struct Case {
    const char* what;
    int kind;
    float gimmick_y;  // above the floor
    float hero_dx;    // from the pivot
    int frames;
  };
  const Case cases[] = {
      // Level, the bars clear his head; their ends sweep down into the floor, through him.
      {"a bar whose end sweeps into the floor", GIMMICK_ROTATING_BAR, 60, 40, 1440},
      {"a bar turning the other way", GIMMICK_COUNTER_BAR, 60, -40, 1440},
      {"a seesaw hung low, over one end", GIMMICK_SEESAW, 40, 100, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_air();
    spawn_gimmick(c.kind, 256, FLOOR_Y - c.gimmick_y);
    place(256 + c.hero_dx, FLOOR_Y - 23);
    run_outside_the_terrain(c.frames);
    // A plank sweeping down over him as he walks off drags him back until it has passed.
    const int away = c.hero_dx > 0 ? KEY_RIGHT : KEY_LEFT;
    for (int i = 0; i < 300 && std::fabs(player.x - 256) < 140.0f; ++i) {
      run_outside_the_terrain(1, {away});
    }
    EXPECT_GE(std::fabs(player.x - 256), 140.0f) << "walked clear";
    run_outside_the_terrain(30);
    EXPECT_NEAR(player.y, FLOOR_Y - 23, 0.5);
    EXPECT_EQ(player.on_ground, 1);
  }
}

// What a gimmick carries or shoves stops at a wall or a ceiling.
TEST_F(GimmicksAgainstTheTerrain, CarriesAndShovesStopAtWallsAndCeilings) {
  // A sliding lift passing 12 pixels under the foot of a wall: the rider is held at the wall and
  // the lift slides on without him.
  open_air();
  fill(8, 9, 0, 8);  // its face at x 256, its foot at y 288
  spawn_gimmick(GIMMICK_SLIDING_LIFT, 64, 300);
  place(80, 300 - 23);
  for (int i = 0; i < 300; ++i) {
    run_outside_the_terrain(1);
    ASSERT_LE(player.x + 12, 256.0f) << "frame " << i;
  }

  // The bladed pillar shoving him into a wall that leaves him less room than his width.
  open_air();
  fill(12, 13, 0, 13);  // its face at x 384
  spawn_gimmick(GIMMICK_SLIDING_PILLAR, 100, FLOOR_Y - 64);
  place(150, FLOOR_Y - 23);
  for (int i = 0; i < 300; ++i) {
    run_outside_the_terrain(1);
    ASSERT_LE(player.x + 12, 384.0f) << "frame " << i;
  }

  // A rising lift taking its rider up under a low ceiling.
  open_air();
  fill(0, 15, 0, 4);  // its underside at y 160
  spawn_gimmick(GIMMICK_RISING_LIFT, 192, 400);
  place(208, 400 - 22);
  for (int i = 0; i < 1000; ++i) {
    run_outside_the_terrain(1);
    ASSERT_GE(player.y - 22, 160.0f) << "frame " << i;
  }
}

// Dropping onto a falling floor he lands on its top at once and rides it down: on the ground
// every frame, so a jump pressed then is a jump from the ground, not his air jump.
TEST_F(GimmicksAgainstTheTerrain, AHeroLandingOnAFallingFloorStandsOnItAtOnce) {
  for (const float drop : {40.0f, 100.0f, 7.0f}) {
    SCOPED_TRACE("dropped from " + std::to_string(drop));
    open_air();
    spawn_gimmick(GIMMICK_FALLING_FLOOR, 256, 300);
    place(256, 300 - 8 - 22 - drop);
    for (int i = 0; i < 100 && gimmicks[0].rider_flag == 0; ++i) frame();
    ASSERT_EQ(gimmicks[0].rider_flag, 1);
    for (int i = 0; i < 10; ++i) {
      ASSERT_NEAR(player.y + 22, gimmicks[0].y - 8, 1.0) << "frame " << i;
      ASSERT_EQ(player.on_ground, 1) << "frame " << i;
      frame();
    }
    frame({KEY_Z});
    EXPECT_LT(player.vy, 0.0f);
    EXPECT_EQ(player.air_jump_used, 0);
  }
}

}  // namespace
