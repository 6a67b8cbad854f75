#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "player/player.h"
#include "support/sim_fixture.h"
#include "world/stage_map.h"

namespace {

// Input scripts that prove a stage can be crossed, replayed through the runner with everything
// in the stage live. Each names where it starts and the edge it must reach.
struct Replay {
  const char* script;  // under tests/replays/
  int stage;
  float x, y;
  bool rightwards;
};

const Replay REPLAYS[] = {
    {"stage0_into_stage1.txt", 0, 100.0f, 778.0f, true},
};

std::string read_replay(const char* name) {
  std::ifstream in(std::string(MORVIK_SOURCE_DIR "/tests/replays/") + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using Replays = SimTest;

TEST_F(Replays, EachCrossesItsStage) {
  for (const Replay& replay : REPLAYS) {
    SCOPED_TRACE(replay.script);
    const std::string script = read_replay(replay.script);
    ASSERT_FALSE(script.empty());
    SimOptions options;
    options.root = root_;
    options.start = SimStart::NewGameNormal;
    options.stage = replay.stage;
    options.at_x = replay.x;
    options.at_y = replay.y;
    std::string error;
    ASSERT_TRUE(parse_script(script, &options.script, &error)) << error;
    SimSession session;
    ASSERT_TRUE(session.open(options, &error)) << error;
    bool arrived = false;
    while (!arrived && session.step()) {
      // Past the edge threshold, or already carried into the neighbouring stage.
      const float edge = replay.rightwards ? stage_map.width * TILE_SIZE - TILE_SIZE : TILE_SIZE;
      arrived =
          current_stage != replay.stage || (replay.rightwards ? player.x > edge : player.x < edge);
    }
    EXPECT_TRUE(arrived) << "stopped at x " << player.x << ", y " << player.y;
    EXPECT_GT(player.hp, 0);
    session.close();
  }
}

}  // namespace
