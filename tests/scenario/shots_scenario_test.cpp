#include <gtest/gtest.h>

#include <map>
#include <string>

#include "actors/shots.h"
#include "player/player.h"
#include "scenario/actors_scenario.h"

namespace {

using ShotScenario = ActorScenario;

const char* const BLOCK_SOUND = "data/se/sword-clash1.mp3";
const char* const DAMAGE_SOUND = "data/se/tackle1.mp3";

// A turret at the hero's height, 136 pixels to his right, fires its first fan in frame 2; the
// bullet aimed at him arrives about 110 frames later, the others end on the walls and floor.
TEST_F(ShotScenario, TheRaisedShieldStopsABulletTheBodyTakesForty) {
  struct Case {
    const char* script;
    bool shield;
  };
  // The shield lasts about 145 frames on full stamina.
  const Case cases[] = {{"140 DOWN\n", true}, {"140\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shield ? "shield" : "no shield");
    open("shot_turret.txt", 0, 200.0f, 425.0f, c.script);
    int blocks = 0, wounds = 0;
    for (int frame = 1; frame <= 140; ++frame) {
      step();
      if (played(BLOCK_SOUND)) ++blocks;
      if (played(DAMAGE_SOUND)) {
        ++wounds;
        EXPECT_EQ(player.hp, 260);
        EXPECT_EQ(player.invulnerable_timer, 0) << "a bullet leaves him open to the next";
      }
      EXPECT_EQ(player.guarding, c.shield ? 1 : 0);
    }
    EXPECT_EQ(blocks, c.shield ? 1 : 0);
    EXPECT_EQ(wounds, c.shield ? 0 : 1);
    EXPECT_EQ(player.hp, c.shield ? 300 : 260);
    session.close();
    opened = false;
  }
}

// The fan's two low bullets end on the floor and flash for 8 frames; the one the shield catches
// turns in the hero's update, before the shots' own step of that frame, so its flash shows 7.
TEST_F(ShotScenario, ABulletMeetingTheFloorFlashesForEightFrames) {
  open("shot_turret.txt", 0, 200.0f, 425.0f, "140 DOWN\n");
  struct Flash {
    int frame;
    int lasts;
  };
  std::map<int, Flash> flashes;  // by slot
  int previous_kind[SHOT_CAPACITY] = {};
  for (int frame = 1; frame <= 140; ++frame) {
    step();
    for (int slot = 0; slot < SHOT_CAPACITY; ++slot) {
      const Shot& s = shots[slot];
      const int kind = s.active ? s.kind : 0;
      if (previous_kind[slot] == SHOT_SMALL && kind == SHOT_SMALL_HIT) {
        flashes[slot] = Flash{frame, played(BLOCK_SOUND) ? 7 : 8};
      }
      if (flashes.count(slot) != 0) {
        const int age = frame - flashes[slot].frame;
        if (age < flashes[slot].lasts) {
          EXPECT_EQ(kind, SHOT_SMALL_HIT) << "slot " << slot << ", frame " << frame;
        } else if (age == flashes[slot].lasts) {
          EXPECT_EQ(kind, 0) << "slot " << slot << ", frame " << frame;
        }
      }
      previous_kind[slot] = kind;
    }
  }
  int on_the_floor = 0;
  for (const auto& [slot, flash] : flashes) on_the_floor += flash.lasts == 8 ? 1 : 0;
  EXPECT_EQ(on_the_floor, 2);
  EXPECT_EQ(flashes.size(), 3u);
}

}  // namespace
