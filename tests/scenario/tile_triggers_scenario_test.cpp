#include <gtest/gtest.h>

#include <string>

#include "player/player.h"
#include "support/sim_fixture.h"
#include "support/sim_steps.h"

namespace {

// A ladder in column 7 from the floor of row 12 up to a ledge of blocks (columns 3 to 6) whose
// top is row 6: standing on the floor y is 362, on the ledge 170.
const std::string LADDER = MORVIK_SOURCE_DIR "/tests/maps/flow_ladder.txt";

using TileTriggerPlay = SimTest;

TEST_F(TileTriggerPlay, TheHeroClimbsALadderUpOntoTheLedgeAndBackDown) {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.maps.push_back({0, LADDER});
  options.stage = 0;
  options.at_x = 7 * 32 + 16;
  options.at_y = 362.0f;
  Steps run(options, "140 UP\n40 LEFT\n40 RIGHT\n150 DOWN\n", root_);

  run.steps(60);
  EXPECT_EQ(player.mode, PLAYER_MODE_LADDER);
  EXPECT_NEAR(player.y, 362.0f - 59 * 1.5f, 1.5f);  // 1.5 pixels a frame, no gravity
  EXPECT_EQ(player.x, 7 * 32 + 16);
  run.steps(80);
  run.steps(40);  // off the top of the ladder and onto the ledge
  EXPECT_EQ(player.mode, PLAYER_MODE_NORMAL);
  EXPECT_EQ(player.on_ground, 1);
  EXPECT_NEAR(player.y, 170.0f, 1.0f);
  EXPECT_LT(player.x, 7 * 32 - 12);

  run.steps(40);  // back over the ladder, then down it
  EXPECT_LT(player.y, 200.0f);
  run.steps(150);
  EXPECT_EQ(player.mode, PLAYER_MODE_LADDER);
  EXPECT_NEAR(player.y, 362.0f, 1.0f);
  EXPECT_EQ(player.hp, 300);
}

}  // namespace
