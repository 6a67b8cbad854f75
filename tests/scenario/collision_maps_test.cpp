#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/sim_fixture.h"

namespace {

const std::string V_POCKETS = MORVIK_SOURCE_DIR "/tests/maps/collision_v_pockets.txt";
const std::string WEDGE = MORVIK_SOURCE_DIR "/tests/maps/collision_wedge.txt";

struct Spot {
  float x, y;
};

// The hero's position after every frame of the last traced run.
std::vector<Spot> hero_path(const std::vector<std::string>& lines) {
  std::vector<Spot> path;
  for (const std::string& line : lines) {
    const std::size_t at = line.find("\"player\": {");
    Spot s{};
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) continue;
    EXPECT_EQ(std::sscanf(line.c_str() + at, "\"player\": {\"x\": %f, \"y\": %f", &s.x, &s.y), 2);
    path.push_back(s);
  }
  return path;
}

using CollisionMapScenario = SimTest;

// Stage 0 from tests/maps/collision_v_pockets.txt: on a floor whose top is at y = 128, a 45-degree
// slope at each end goes down into a pocket against the wall beside it. Walked into, each pocket
// holds the hero on its two sides, where his 24-pixel-wide box fits: his feet 24 pixels above
// the pocket's foot at y = 160, never lower, and never in the wall.
TEST_F(CollisionMapScenario, TheHeroStandsInAVPocketOnItsSides) {
  struct Case {
    const char* what;
    const char* script;
    float wall_x;  // the wall's face; the hero stays on this side of it
    int side;      // -1: the wall is to his left
  };
  const Case cases[] = {
      {"walking left down a slope rising to the right", "200 LEFT\n", 32.0f, -1},
      {"walking right down a slope rising to the left", "200 RIGHT\n", 608.0f, 1},
      {"sliding left, jumping into the pocket", "60 LEFT\n20 LEFT Z\n120 LEFT\n", 32.0f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimOptions options;
    options.start = SimStart::NewGameNormal;
    options.maps.push_back({0, V_POCKETS});
    options.stage = 0;
    options.at_x = 320;
    options.at_y = 106;
    options.trace_path = trace();
    run(c.script, options);
    float lowest_feet = 0.0f;
    float nearest_wall = 1000.0f;
    for (const Spot& s : hero_path(trace_lines())) {
      lowest_feet = std::max(lowest_feet, s.y + 22.0f);
      nearest_wall = std::min(nearest_wall, (c.wall_x - (s.x + c.side * 12.0f)) * c.side);
    }
    EXPECT_LE(lowest_feet, 136.0f + 0.05f);
    EXPECT_GT(lowest_feet, 132.0f) << "down in the pocket";
    EXPECT_GE(nearest_wall, 0.0f);
  }
}

// Stage 0 from tests/maps/collision_wedge.txt: a ceiling wedge ("//", tile column 10, row 3) one
// tile above the floor, whose top is at y = 160. Walking into it, the hero's head meets its
// slanted edge, which runs from (320, 96) to (352, 128); he is held back there and his feet stay
// on the floor.
TEST_F(CollisionMapScenario, ACeilingWedgeHoldsTheHeroBackOnTheFloor) {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.maps.push_back({0, WEDGE});
  options.stage = 0;
  options.at_x = 200;
  options.at_y = 138;
  options.trace_path = trace();
  run("150 RIGHT\n30\n60 RIGHT\n", options);
  const std::vector<Spot> path = hero_path(trace_lines());
  ASSERT_EQ(path.size(), 240u);
  for (const Spot& s : path) {
    EXPECT_LE(s.y + 22.0f, 160.0f) << "x " << s.x;
    const float head = s.y - 22.0f;
    EXPECT_LE(s.x + 12.0f, 320.0f + (head - 96.0f)) << "the head inside the wedge";
  }
  EXPECT_GT(path.back().x + 12.0f, 320.0f + (path.back().y - 22.0f - 96.0f) - 1.5f)
      << "walked up to the wedge";
}

}  // namespace
