#include "player/gimmick_contacts.h"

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
#include "text/sjis.h"
#include "world/stage_map.h"

namespace {

constexpr int KEY_Z = 44, KEY_RIGHT = 205;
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
    add_gimmick_outlines(player_collision_set);
    update_gimmick_contacts();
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
    update_gimmick_contacts();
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
  update_gimmick_contacts();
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
  update_gimmick_contacts();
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
    update_gimmick_contacts();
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

}  // namespace
