#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/enemies.h"
#include "actors/shots.h"
#include "player/attack_boxes.h"
#include "player/player.h"
#include "scenario/actors_scenario.h"
#include "world/camera.h"

namespace {

using EnemyScenario = ActorScenario;

const char* const EXPLOSION_SOUND = "data/se/baku011.wav";

int debris_count() {
  int n = 0;
  for (const Shot& s : shots) n += s.active && s.kind == SHOT_DEBRIS ? 1 : 0;
  return n;
}

// A new game starts with stage 0's three walkers; the hero waits for them and punches, and each
// one dies in the two frames his blow overlaps it.
TEST_F(EnemyScenario, TheHeroPunchesStageZerosWalkersOneByOne) {
  std::string script = "20\n";
  for (int i = 0; i < 20; ++i) script += "1 X\n29\n";
  open("", 0, 2200.0f, 809.0f, script);
  const float spawn_x[] = {2256.0f, 2320.0f, 2384.0f};
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_TRUE(enemies[slot].active);
    EXPECT_EQ(enemies[slot].kind, ENEMY_WALKER);
    EXPECT_EQ(enemies[slot].x, spawn_x[slot]);
    EXPECT_EQ(enemies[slot].y, 800.0f);
    EXPECT_EQ(enemies[slot].hp, 10);
  }
  EXPECT_FALSE(enemies[3].active);

  int deaths[3] = {0, 0, 0};
  for (int frame = 1; frame <= 600; ++frame) {
    int hp_before[3];
    for (int slot = 0; slot < 3; ++slot)
      hp_before[slot] = enemies[slot].active ? enemies[slot].hp : 0;
    const int debris_before = debris_count();
    step();
    for (int slot = 0; slot < 3; ++slot) {
      if (hp_before[slot] <= 0) continue;
      SCOPED_TRACE(testing::Message() << "walker " << slot << ", frame " << frame);
      if (enemies[slot].active && enemies[slot].hp < hp_before[slot]) {
        EXPECT_EQ(hp_before[slot], 10) << "one more overlapping frame kills it";
        EXPECT_EQ(enemies[slot].hp, 2);
      }
      if (!enemies[slot].active) {
        deaths[slot] = frame;
        EXPECT_EQ(hp_before[slot], 2);
        EXPECT_TRUE(played(EXPLOSION_SOUND));
        EXPECT_EQ(debris_count(), debris_before + 5);
      }
    }
    for (int slot = 0; slot < 3; ++slot) {
      // Debris of a walker dead for 47 frames are in their last frame; at 48 they are gone.
      if (deaths[slot] != 0 && frame == deaths[slot] + 46) {
        EXPECT_GE(debris_count(), 5);
      }
      if (deaths[slot] != 0 && frame == deaths[slot] + 47) {
        EXPECT_EQ(debris_count(), 0);
      }
    }
  }
  for (int slot = 0; slot < 3; ++slot) EXPECT_GT(deaths[slot], 0) << "walker " << slot;
  EXPECT_EQ(player.hp, 300) << "none came close enough to strike";
}

TEST_F(EnemyScenario, AWalkerAgainstAWallKeepsPushing) {
  open("enemy_walker_wall.txt", 0, 500.0f, 201.0f);
  step(250);
  const Enemy& walker = enemies[0];
  // Against the wall's face at x 32 its box stays within a pixel of it, stepping half a pixel in
  // and being set back a pixel off it in turn.
  int thrusts = 0;
  for (int frame = 0; frame < 160; ++frame) {
    step();
    EXPECT_GE(walker.x - 12.0f, 32.5f);
    EXPECT_LE(walker.x - 12.0f, 33.0f);
    EXPECT_EQ(walker.facing, 0);
    thrusts += enemy_attack_list.count;
  }
  EXPECT_EQ(thrusts, 16) << "still thrusting 8 frames in every 80";
}

TEST_F(EnemyScenario, AStalkerTurnsTheFrameTheHeroCrossesItsX) {
  open("enemy_stalker.txt", 0, 100.0f, 201.0f, "200 RIGHT\n");
  const Enemy& stalker = enemies[0];
  int crossed = 0;
  for (int frame = 1; frame <= 200 && crossed == 0; ++frame) {
    const bool hero_right_of_it = player.x >= stalker.x;
    const int facing_before = stalker.facing;
    step();
    if (hero_right_of_it) {
      crossed = frame;
      EXPECT_EQ(facing_before, 0);
      EXPECT_EQ(stalker.facing, 1);
    } else {
      EXPECT_EQ(stalker.facing, 0);
    }
  }
  EXPECT_GT(crossed, 0);
}

// On a platform between a wall and a ledge the patroller paces to and fro and never falls: the
// wall turns it before it touches; the ledge turns it where its box is at the edge, and in that
// frame it stands.
TEST_F(EnemyScenario, APatrollerPacesBetweenAWallAndALedge) {
  open("enemy_patroller.txt", 0, 100.0f, 329.0f);
  const Enemy& patroller = enemies[0];
  constexpr float WALL = 512.0f, LEDGE = 192.0f;
  int wall_turns = 0, ledge_turns = 0;
  step();
  const float standing_y = patroller.y;
  for (int frame = 2; frame <= 2600; ++frame) {
    const int facing = patroller.facing;
    const float x = patroller.x;
    step();
    ASSERT_NEAR(patroller.y, standing_y, 1.0f) << "frame " << frame;
    if (facing == 1 && patroller.facing == 0) {
      ++wall_turns;
      EXPECT_LT(patroller.x + 12.0f, WALL);
      EXPECT_GT(patroller.x + 12.0f, WALL - 2.0f);
    }
    if (facing == 0 && patroller.facing == 1) {
      ++ledge_turns;
      EXPECT_EQ(patroller.x, x) << "stands still in the frame it turns";
      EXPECT_LE(patroller.x + 12.0f, LEDGE + 1.0f);
      EXPECT_GT(patroller.x + 12.0f, LEDGE - 0.01f);
      EXPECT_EQ(patroller.aux_timer, 0);
    }
  }
  EXPECT_GE(wall_turns, 2);
  EXPECT_GE(ledge_turns, 2);
}

TEST_F(EnemyScenario, AFlyerDriftsUpByAPixelAndAFifthEveryCycle) {
  open("enemy_flyer.txt", 0, 100.0f, 425.0f);
  const Enemy& flyer = enemies[0];
  const float start_y = flyer.y;
  for (int cycle = 1; cycle <= 6; ++cycle) {
    step(80);
    EXPECT_NEAR(flyer.y, start_y - 1.2f * cycle, 0.01f);
    EXPECT_EQ(flyer.x, 400.0f);
  }
}

// Far off screen the turret still fires its fans; their shots start outside the area where
// shots fly and end at once, out of sight.
TEST_F(EnemyScenario, ATurretFarOffScreenFiresShotsThatEndAtOnce) {
  open("enemy_turret_far.txt", 0, 100.0f, 425.0f);
  std::vector<int> volleys;
  for (int frame = 1; frame <= 350; ++frame) {
    step();
    int flying = 0, flashes = 0, fresh = 0;
    for (const Shot& s : shots) {
      if (!s.active) continue;
      flying += s.kind == SHOT_SMALL ? 1 : 0;
      flashes += s.kind == SHOT_SMALL_HIT ? 1 : 0;
      fresh += s.kind == SHOT_SMALL_HIT && s.timer == 0 ? 1 : 0;
    }
    EXPECT_EQ(flying, 0);
    if (fresh != 0) {
      volleys.push_back(frame);
      EXPECT_EQ(fresh, 5);
    }
    const bool in_flash = !volleys.empty() && frame - volleys.back() < 8;
    EXPECT_EQ(flashes, in_flash ? 5 : 0) << "frame " << frame;
  }
  EXPECT_EQ(volleys, (std::vector<int>{2, 172, 342}));
}

// Within 49 pixels left of the screen an enemy acts; one pixel further it waits.
TEST_F(EnemyScenario, AnEnemyFiftyPixelsLeftOfTheScreenIsFrozen) {
  struct Case {
    float hero_x;
    int dx;  // of the flyer, once the camera follows the hero
    bool live;
  };
  const Case cases[] = {{1000.0f, -50, false}, {999.0f, -49, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    open("enemy_live_area.txt", 0, c.hero_x, 425.0f);
    step();  // the camera follows the hero at the end of the first frame
    const Enemy& flyer = enemies[0];
    ASSERT_EQ(static_cast<int>(flyer.x) - camera_x, c.dx);
    const float y = flyer.y;
    const int timer = flyer.timer;
    step(30);
    EXPECT_EQ(flyer.y != y, c.live);
    EXPECT_EQ(flyer.timer != timer, c.live);
    session.close();
    opened = false;
  }
}

// The runner's state lists the active enemies and shots by slot.
TEST_F(EnemyScenario, TheRunnersStateListsEnemiesAndShots) {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.frames = 1;
  options.print_state = true;
  const std::string state = run("", options);
  EXPECT_NE(state.find("\"enemies\": [{\"slot\": 0, \"kind\": 100, \"x\": 2256, \"y\": 800, "
                       "\"hp\": 10}, {\"slot\": 1, \"kind\": 100, \"x\": 2320, \"y\": 800, "
                       "\"hp\": 10}, {\"slot\": 2, \"kind\": 100, \"x\": 2384, \"y\": 800, "
                       "\"hp\": 10}], \"shots\": []"),
            std::string::npos)
      << state;

  options.maps.push_back({0, MORVIK_SOURCE_DIR "/tests/maps/shot_turret.txt"});
  options.stage = 0;
  options.at_x = 200.0f;
  options.at_y = 425.0f;
  options.frames = 2;
  const std::string firing = run("", options);
  EXPECT_NE(firing.find("\"enemies\": [{\"slot\": 0, \"kind\": 104, \"x\": 336, \"y\": 432, "),
            std::string::npos)
      << firing;
  EXPECT_NE(firing.find("\"shots\": [{\"slot\": 0, \"kind\": 1, \"x\": "), std::string::npos);
  EXPECT_NE(firing.find("{\"slot\": 4, \"kind\": 1, \"x\": "), std::string::npos);
}

// A stalker's strike costs the hero 60 hit points and leaves him 100 frames of safety; with
// the shield raised toward it the strike meets the shield and throws him back instead.
TEST_F(EnemyScenario, AStalkersStrikeHurtsTheHeroUnlessHisShieldMeetsIt) {
  struct Case {
    const char* script;
    bool shield;
  };
  const Case cases[] = {{"120\n", false}, {"120 DOWN\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shield ? "shield" : "no shield");
    open("enemy_stalker.txt", 0, 300.0f, 201.0f, c.script);
    int blocks = 0, wounds = 0;
    for (int frame = 1; frame <= 120; ++frame) {
      const int hp = player.hp;
      step();
      if (played("data/se/sword-clash1.mp3")) ++blocks;
      if (played("data/se/tackle1.mp3")) {
        ++wounds;
        EXPECT_EQ(player.hp, hp - 60);
        EXPECT_EQ(player.invulnerable_timer, 100 - 1) << "his drawing counts it down at once";
      }
    }
    EXPECT_EQ(wounds, c.shield ? 0 : 1);
    EXPECT_GE(blocks, c.shield ? 1 : 0);
    EXPECT_EQ(player.hp, c.shield ? 300 : 240);
    session.close();
    opened = false;
  }
}

}  // namespace
