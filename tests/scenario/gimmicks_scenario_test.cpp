#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "actors/gimmicks.h"
#include "player/player.h"
#include "support/sim_fixture.h"

namespace {

const std::string LIFTS = MORVIK_SOURCE_DIR "/tests/maps/gimmick_lifts.txt";
const std::string TURNING = MORVIK_SOURCE_DIR "/tests/maps/gimmick_turning.txt";
const std::string CRUSHING = MORVIK_SOURCE_DIR "/tests/maps/gimmick_crushing.txt";
// A crusher whose face comes down to 32 pixels over the ground, less than the hero's height.
const std::string CRUSHER_LOW = MORVIK_SOURCE_DIR "/tests/maps/gimmick_crusher_low.txt";

// The number after "key": that follows `anchor` in a JSON line.
double number_after(const std::string& json, const std::string& anchor, const std::string& key) {
  const std::size_t from = json.find(anchor);
  EXPECT_NE(from, std::string::npos) << anchor;
  const std::string needle = "\"" + key + "\": ";
  const std::size_t at = json.find(needle, from);
  EXPECT_NE(at, std::string::npos) << key;
  return std::strtod(json.c_str() + at + needle.size(), nullptr);
}

double hero_y(const std::string& line) {
  return number_after(line, "\"player\"", "y");
}

double gimmick(const std::string& line, int slot, const std::string& key) {
  return number_after(line, "{\"slot\": " + std::to_string(slot) + ", \"kind\"", key);
}

class GimmickScenario : public SimTest {
 protected:
  std::string play(const std::string& map, float x, float y, int frames,
                   const std::string& script = "", bool with_trace = false) {
    SimOptions options;
    options.start = SimStart::NewGameNormal;
    options.maps.push_back({0, map});
    options.stage = 0;
    options.at_x = x;
    options.at_y = y;
    options.frames = frames;
    options.print_state = true;
    if (with_trace) options.trace_path = trace();
    return run(script, options);
  }
};

// The lift rises 300 pixels in 500 frames and is back after 1000; the hero standing on it goes
// with it the whole way, his feet on its top in every frame.
TEST_F(GimmickScenario, ARisingLiftCarriesItsRiderThroughWholeCycles) {
  play(LIFTS, 112, 394, 2000, "", true);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), 2000u);
  EXPECT_NEAR(gimmick(lines[499], 0, "y"), 416 - 300, 0.05);
  EXPECT_NEAR(gimmick(lines[999], 0, "y"), 416, 0.05);
  EXPECT_NEAR(gimmick(lines[1999], 0, "y"), 416, 0.05);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_NEAR(hero_y(lines[i]), gimmick(lines[i], 0, "y") - 22, 1e-3) << "frame " << i + 1;
    ASSERT_EQ(json_int(lines[i], "on_ground"), 1) << "frame " << i + 1;
  }
}

TEST_F(GimmickScenario, ASlidingLiftCarriesItsRider) {
  play(LIFTS, 272, 361, 200);
  EXPECT_FLOAT_EQ(gimmicks[1].x, 456.0f);
  EXPECT_FLOAT_EQ(player.x, 472.0f);
  EXPECT_NEAR(player.y, 361, 1.0);
  EXPECT_EQ(player.on_ground, 1);
}

// One frame on it is enough: it falls away for good, faster and faster, and he falls after it
// to the ground.
TEST_F(GimmickScenario, AFallingFloorTouchedOnceFallsForGood) {
  const std::string state = play(LIFTS, 576, 169, 150, "1\n1 Z\n", true);
  const std::vector<std::string> lines = trace_lines();
  EXPECT_EQ(gimmick(lines[0], 2, "rider_flag"), 1);
  double speed = 0;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const double vy = gimmick(lines[i], 2, "vy");
    EXPECT_GT(vy, speed) << "frame " << i + 1;
    speed = vy;
  }
  EXPECT_GT(gimmicks[2].y, 480 + 1000);
  EXPECT_NEAR(player.y, 480 - 23, 0.5);
  EXPECT_EQ(player.on_ground, 1);
  EXPECT_NE(state.find("{\"slot\": 2, \"kind\": 3, "), std::string::npos) << state;
}

TEST_F(GimmickScenario, AFallingFloorSetsItsRiderDownOnTheGround) {
  play(LIFTS, 576, 169, 150);
  EXPECT_EQ(gimmicks[2].rider_flag, 1);
  EXPECT_NEAR(player.y, 480 - 23, 0.5);
  EXPECT_EQ(player.on_ground, 1);
}

// Standing still on a bar he turns with it, half a degree a frame, clockwise on the bar that
// counts up and anticlockwise on the one that counts down (and jumps from 0 to 180 degrees in
// its first frame).
TEST_F(GimmickScenario, RidersTurnWithTheirBars) {
  struct Case {
    const char* what;
    float cx, cy;
    double turn;
  };
  for (const Case& c : {Case{"clockwise", 128, 224, 4.0}, Case{"anticlockwise", 384, 224, -4.0}}) {
    SCOPED_TRACE(c.what);
    play(TURNING, c.cx + 30, c.cy - 31, 8);
    const double turned = (std::atan2(player.y - c.cy, player.x - c.cx) - std::atan2(-31.0, 30.0)) *
                          180 / std::numbers::pi;
    EXPECT_NEAR(turned, c.turn, 0.01);
    EXPECT_NEAR(std::hypot(player.x - c.cx, player.y - c.cy), std::hypot(30.0, 31.0), 0.01);
    EXPECT_EQ(player.on_ground, 1);
  }
}

TEST_F(GimmickScenario, TheSeesawStaysLevelAloneAndTipsUnderARider) {
  play(TURNING, 100, 457, 600);
  EXPECT_EQ(gimmicks[2].vy, 0.0f);
  EXPECT_EQ(gimmicks[2].vx, 0.0f);

  play(TURNING, 740, 257, 1);
  EXPECT_NEAR(gimmicks[2].vx, std::hypot(100.0, 31.0) * 0.0003, 1e-6);
  play(TURNING, 740, 257, 120);
  EXPECT_GT(gimmicks[2].vy, 10.0f) << "tipped towards him";
  EXPECT_EQ(player.on_ground, 1);
}

// The crusher falls first and the lowered one rises first; under the first, with the floor
// beneath him, the hero is crushed once.
TEST_F(GimmickScenario, ACrusherCrushesOnceAndThrowsTheHeroClear) {
  const std::string state = play(CRUSHING, 170, 425, 200, "", true);
  const std::vector<std::string> lines = trace_lines();
  EXPECT_EQ(gimmick(lines[0], 0, "y"), 256 + 4);
  EXPECT_EQ(gimmick(lines[0], 1, "y"), 448 - 2);
  int hits = 0;
  for (const std::string& line : lines) {
    if (line.find("tackle1.mp3") != std::string::npos) ++hits;
  }
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(player.hp, 220);
  EXPECT_NEAR(player.x, 160 + 78, 0.01);
  EXPECT_NEAR(player.y, 448 - 23, 0.5);
}

// Under a crusher that comes down lower than his height he is crushed once and set down on the
// ground beside it, never pressed into the ground (where he would stay for good).
TEST_F(GimmickScenario, ALowCrusherCrushesAndSetsTheHeroDownBesideIt) {
  play(CRUSHER_LOW, 522, 394, 400, "", true);
  int hits = 0;
  for (const std::string& line : trace_lines()) {
    if (line.find("tackle1.mp3") != std::string::npos) ++hits;
    ASSERT_LE(hero_y(line) + 22, 416.0) << "into the ground: " << line.substr(0, 40);
  }
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(player.hp, 220);
  EXPECT_EQ(player.x, 512 + 78.0f);
  EXPECT_NEAR(player.y, 416 - 23, 0.5);
  EXPECT_EQ(player.on_ground, 1);
}

// The pillar's blades cut him once; while he is protected it only shoves him along.
TEST_F(GimmickScenario, ThePillarCutsOnceAndThenPushes) {
  play(CRUSHING, 700, 425, 200);
  EXPECT_EQ(player.hp, 220);
  EXPECT_NEAR(player.x, gimmicks[2].x + 28, 0.01);
  EXPECT_GT(player.invulnerable_timer, 0);
}

}  // namespace
