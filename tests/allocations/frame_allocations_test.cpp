// Once the game has started, a frame allocates nothing: every record is a fixed pool, so a long
// game never grows and never waits on the heap. Each case warms up for a frame or so (first
// visits may fill caches), then counts every operator new over a long stretch of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "actors/enemies.h"
#include "actors/shots.h"
#include "allocations/allocation_counter.h"
#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "player/player.h"
#include "support/sim_fixture.h"
#include "text/sjis.h"

namespace {

using FrameAllocations = SimTest;

std::string replay(const char* name) {
  std::ifstream in(std::string(MORVIK_SOURCE_DIR "/tests/replays/") + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A player mashing: runs of 1-40 frames holding a random mix of the moves, the same for a seed.
std::string mash(int frames, std::uint32_t seed) {
  static const char* const MOVES[] = {"LEFT", "RIGHT", "Z", "X", "DOWN", "UP"};
  static const int PERCENT[] = {30, 45, 35, 30, 10, 10};
  std::uint32_t r = seed * 2654435761u + 1;
  auto next = [&r](std::uint32_t n) {
    r = r * 1664525u + 1013904223u;
    return (r >> 8) % n;
  };
  std::string script;
  for (int done = 0; done < frames;) {
    const int run = 1 + static_cast<int>(next(40));
    script += std::to_string(run);
    bool horizontal = false;
    for (int m = 0; m < 6; ++m) {
      if (m == 1 && horizontal) continue;
      if (next(100) >= static_cast<std::uint32_t>(PERCENT[m])) continue;
      horizontal = horizontal || m == 0;
      script += std::string(" ") + MOVES[m];
    }
    script += "\n";
    done += run;
  }
  return script;
}

struct Stretch {
  const char* what;
  SimStart start;
  int stage;  // -1: where the start leaves the game
  float x, y;
  std::string script;
  const char* map = nullptr;  // under tests/maps/, played as the stage
  bool keep_alive = false;    // hit points topped up after every frame, so play goes on
};

// Steps through the stretch after one frame of warm-up; returns the allocations counted.
std::uint64_t count_allocations(const Stretch& s, const std::string& root, int* frames) {
  SimOptions options;
  options.root = root;
  options.start = s.start;
  options.stage = s.stage;
  options.at_x = s.x;
  options.at_y = s.y;
  if (s.map)
    options.maps.push_back({s.stage, std::string(MORVIK_SOURCE_DIR "/tests/maps/") + s.map});
  std::string error;
  EXPECT_TRUE(parse_script(s.script, &options.script, &error)) << error;
  SimSession session;
  EXPECT_TRUE(session.open(options, &error)) << error;
  session.step();
  const std::uint64_t before = allocations_so_far();
  while (session.step()) {
    if (s.keep_alive) player.hp = player.hp_max;
  }
  const std::uint64_t counted = allocations_so_far() - before;
  *frames = session.frame();
  session.close();
  return counted;
}

TEST_F(FrameAllocations, PlayAllocatesNothing) {
  const Stretch stretches[] = {
      {"the title and its menus", SimStart::Title, -1, 0, 0,
       "30 DOWN\n5\n40 UP\n30 X\n30 LEFT RIGHT\n"},
      {"across stage 0", SimStart::NewGameNormal, -1, 0, 0,
       "120 RIGHT\n15 RIGHT Z\n10 RIGHT\n1 RIGHT Z\n40 RIGHT\n20 X\n30 DOWN\n200 RIGHT Z\n100 "
       "LEFT\n"},
      {"riding lifts", SimStart::NewGameNormal, 0, 158, 100,
       "200 RIGHT\n20 RIGHT Z\n300 RIGHT\n100 LEFT Z\n", "gimmick_lifts.txt"},
      {"tipping the seesaw and the bars", SimStart::NewGameNormal, 0, 158, 100,
       "200 RIGHT\n20 RIGHT Z\n300 RIGHT\n100 LEFT Z\n", "gimmick_turning.txt"},
      {"among crushers and pillars", SimStart::NewGameNormal, 0, 158, 100,
       "200 RIGHT\n20 RIGHT Z\n300 RIGHT\n100 LEFT Z\n", "gimmick_crushing.txt"},
      // The busiest designed stages, mashed through for minutes of play: their enemies,
      // turrets' fans and gimmicks, and whatever edge they lead over.
      {"stage 16 mashed", SimStart::NewGameNormal, 16, 32, 298, mash(6000, 16), nullptr, true},
      {"stage 17 mashed", SimStart::NewGameNormal, 17, 32, 266, mash(6000, 17), nullptr, true},
      // Over the edge into stage 17, through the door into boss room 19, and from the treasure
      // through the ending and the game clear back to the title.
      {"the edge change into stage 17", SimStart::NewGameNormal, 16, 32, 298,
       replay("stage16_left_to_right.txt") + "300\n"},
      {"the door change into boss room 19", SimStart::NewGameNormal, 18, 32, 266,
       replay("stage18_left_to_boss_room.txt") + "300\n"},
      {"the treasure, the game clear and the title", SimStart::NewGameNormal, 20, 140, 266,
       replay("stage20_treasure_to_clear.txt") + "400\n"},
  };
  for (const Stretch& s : stretches) {
    int frames = 0;
    EXPECT_EQ(count_allocations(s, root_, &frames), 0u)
        << s.what << ", over " << frames << " frames";
  }
}

// Boss 3's whole pattern, both sides, three times over: spirals, breath, dashes and the table
// of shots full, the hero shielding at the door and kept alive.
TEST_F(FrameAllocations, TheBusiestFightAllocatesNothing) {
  constexpr int CYCLE = 500;
  SimOptions options;
  options.root = root_;
  options.start = SimStart::NewGameNormal;
  options.stage = 19;
  options.at_x = 140;
  options.at_y = 394;
  std::string error;
  ASSERT_TRUE(parse_script(std::to_string(6 * CYCLE) + " DOWN\n", &options.script, &error));
  SimSession session;
  ASSERT_TRUE(session.open(options, &error)) << error;
  session.step();
  const std::uint64_t before = allocations_so_far();
  int most_shots = 0, side_changes = 0, last_side = -1;
  while (session.step()) {
    player.hp = player.hp_max;
    int flying = 0;
    for (const Shot& s : shots) flying += s.active ? 1 : 0;
    most_shots = std::max(most_shots, flying);
    for (const Enemy& e : enemies) {
      if (!e.active || e.kind != ENEMY_BOSS_3) continue;
      side_changes += last_side >= 0 && e.side != last_side ? 1 : 0;
      last_side = e.side;
    }
  }
  EXPECT_EQ(allocations_so_far() - before, 0u);
  EXPECT_GE(side_changes, 5) << "the boss kept to one side: its whole pattern never ran";
  EXPECT_GE(most_shots, 100) << "the shot table never filled up";
  session.close();
}

void ignore_choice(int) {}

// Windows typing, waiting and scrolling, the queue and the item grid run on fixed records.
TEST_F(FrameAllocations, TalkingAndTheItemGridAllocateNothing) {
  SimOptions options;
  options.root = root_;
  options.start = SimStart::NewGameNormal;
  std::string error;
  ASSERT_TRUE(parse_script("60\n1 Z\n30\n1 Z\n30\n1 A\n5\n70 RIGHT\n20 DOWN\n1 X\n",
                           &options.script, &error))
      << error;
  SimSession session;
  ASSERT_TRUE(session.open(options, &error)) << error;
  ASSERT_TRUE(session.step());
  const auto before = allocations_so_far();
  queue_talk_face("一;二;三;四;五;あいうえおかきくけこさしすせそたちつてとなにぬBE"_sj, TALK_X,
                  TALK_Y, TALK_WIDTH, TALK_HEIGHT, 1);
  queue_talk("どうする？S"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  queue_choice_instant("はい;いいえBE"_sj, 400, 300, 160, 72, 2, ignore_choice);
  while (session.step()) {
  }
  EXPECT_EQ(allocations_so_far() - before, 0u);
  session.close();
}

}  // namespace
