#include <gtest/gtest.h>

#include <cmath>

#include "player/player.h"
#include "support/entry_points.h"
#include "support/sim_fixture.h"

namespace {

using EntryPointScenario = SimTest;

// Stage 16's lowest storey is a crowd of stalkers, and one of them stands a tile and a half from
// the way in from stage 17: it reaches the hero within the second this test waits. The arrival
// is still fair (he can jump over it or punch it at once, as the climb's replay does), so there
// only the terrain's part of the promise is held.
bool enemy_waits_at(const Entry& entry) {
  return entry.stage == 16 && entry.from == "the left edge of stage 17";
}

// The hero arriving anywhere, with the real controller and terrain, stands still on the ground
// for a second: no fall, no slide, no push out of a wall, and nothing hurts him.
TEST_F(EntryPointScenario, EveryEntryPointHoldsTheHeroStill) {
  int checked = 0;
  for (const Entry& entry : all_entry_points()) {
    if (!stage_is_designed(entry.stage)) continue;
    SCOPED_TRACE("stage " + std::to_string(entry.stage) + " from " + entry.from);
    SimOptions options;
    options.start = SimStart::NewGameNormal;
    options.stage = entry.stage;
    options.at_x = static_cast<float>(entry.x);
    options.at_y = static_cast<float>(entry.y);
    options.frames = 60;
    run("", options);
    EXPECT_EQ(player.on_ground, 1);
    EXPECT_EQ(player.x, static_cast<float>(entry.x));
    EXPECT_LE(std::fabs(player.y - static_cast<float>(entry.y)), 1.0f);
    if (!enemy_waits_at(entry)) {
      EXPECT_EQ(player.hp, player.hp_max);
    }
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

// The first press of the jump button lifts the hero as any jump does, also where his box's
// edge lies exactly on a tile's corner (the doors' entry points, as at (140, 394) in the boss
// rooms).
TEST_F(EntryPointScenario, TheFirstJumpFromEveryEntryPointLifts) {
  for (const Entry& entry : all_entry_points()) {
    if (!stage_is_designed(entry.stage)) continue;
    SCOPED_TRACE("stage " + std::to_string(entry.stage) + " from " + entry.from);
    SimOptions options;
    options.start = SimStart::NewGameNormal;
    options.stage = entry.stage;
    options.at_x = static_cast<float>(entry.x);
    options.at_y = static_cast<float>(entry.y);
    run("1 Z\n", options);
    EXPECT_EQ(player.vy, -4.5f);
    EXPECT_EQ(player.y, static_cast<float>(entry.y) - 4.5f);
  }
}

TEST_F(EntryPointScenario, ANewGameStartsAtTheFootOfStageZero) {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.frames = 1;
  options.print_state = true;
  const std::string state = run("", options);
  for (const char* expected :
       {"\"tasks\": [\"game_scene_task\"]", "\"stage\": 0", "\"camera\": [0, 480]",
        "\"x\": 100, \"y\": 778", "\"hp\": 300, \"hp_max\": 300, \"stamina\": 300",
        "\"on_ground\": 1", "\"music\": \"data/bgm/BGM074-100119-urarakanahirusagari-wav.wav\""}) {
    EXPECT_NE(state.find(expected), std::string::npos) << expected;
  }
  options.start = SimStart::NewGameEasy;
  run("", options);
  EXPECT_EQ(player.hp_max, 1000);
}

}  // namespace
