#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "actors/bosses.h"
#include "actors/shots.h"
#include "player/player.h"
#include "scenario/actors_scenario.h"
#include "world/stage_map.h"

namespace {

using BossScenario = ActorScenario;

Enemy* boss() {
  for (Enemy& e : enemies) {
    if (e.active && is_boss(e.kind)) return &e;
  }
  return nullptr;
}

// Through the door of each boss room: each boss dashes left at the end of its first cycle and
// back right at the end of the second.
TEST_F(BossScenario, EachBossCrossesItsRoomAndBackInTwoCycles) {
  struct Case {
    int stage;
    float home_x, dash_end_x;
  };
  const Case cases[] = {
      {5, 512.0f, 512.0f - 49 * 8}, {12, 480.0f, 480.0f - 39 * 8}, {19, 480.0f, 480.0f - 39 * 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    open("", c.stage, 140.0f, 394.0f);
    ASSERT_NE(boss(), nullptr);
    const Enemy& b = *boss();
    EXPECT_EQ(b.x, c.home_x);
    step_unharmed(490);
    EXPECT_FLOAT_EQ(b.x, c.dash_end_x);
    step_unharmed(500);
    EXPECT_FLOAT_EQ(b.x, c.home_x);
    EXPECT_EQ(b.timer, 490);
    session.close();
    opened = false;
  }
}

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(BossScenario, TheSameSeedAndScriptGiveTheSameFight) {
  const std::string script = "60 RIGHT\n15 RIGHT Z\n1 X\n40\n80 LEFT\n200 DOWN\n100 RIGHT Z\n";
  std::string traces[3];
  const std::uint32_t seeds[] = {5, 5, 6};
  for (int run_index = 0; run_index < 3; ++run_index) {
    SimOptions options;
    options.start = SimStart::NewGameEasy;
    options.stage = 19;
    options.at_x = 140.0f;
    options.at_y = 394.0f;
    options.seed = seeds[run_index];
    options.trace_path = trace();
    run(script, options);
    traces[run_index] = read_all(trace());
  }
  EXPECT_GT(traces[0].size(), 100000u);
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_NE(traces[0], traces[2]) << "the patterns draw on the random generator";
}

// With its last hit points left, a boss falls to the hero's blow: the room's flag is set in that
// frame and the explosions are left behind.
TEST_F(BossScenario, ABossKilledByTheHerosBlowOpensItsRoom) {
  struct Case {
    int stage;
    float hero_x;
    const char* script;  // a punch, jumping up to the big ones' hearts
    int debris;
  };
  const Case cases[] = {
      {5, 470.0f, "1 X\n60\n", 5},
      {12, 440.0f, "1 Z X\n14 Z\n60\n", 50},
      {19, 440.0f, "1 Z X\n14 Z\n60\n", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    open("", c.stage, c.hero_x, 393.0f, c.script);
    ASSERT_NE(boss(), nullptr);
    Enemy& b = *boss();
    b.hp = 1;
    int died = 0;
    for (int frame = 1; frame <= 60 && died == 0; ++frame) {
      step();
      if (!b.active) {
        died = frame;
        EXPECT_EQ(boss_defeated, 1);
        EXPECT_TRUE(played("data/se/baku011.wav"));
        int debris = 0;
        for (const Shot& s : shots) debris += s.active && s.kind == SHOT_DEBRIS ? 1 : 0;
        EXPECT_GE(debris, c.debris);
      } else {
        EXPECT_EQ(boss_defeated, 0);
      }
    }
    EXPECT_GT(died, 10) << "killed by the blow, which lands from the attack's twelfth frame";
    step(30);
    EXPECT_EQ(boss_defeated, 1);
    session.close();
    opened = false;
  }
}

}  // namespace
