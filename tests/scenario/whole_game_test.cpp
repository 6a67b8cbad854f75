#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "player/player.h"
#include "support/replay_files.h"
#include "support/sim_fixture.h"
#include "support/sim_steps.h"
#include "world/stage_map.h"

namespace {

// The whole-game replays, from the title to the game clear and back, live in a folder of their
// own: besides where they end, they check their milestones on the way.
constexpr const char* WHOLE_GAME_FOLDER = MORVIK_SOURCE_DIR "/tests/replays/whole_game";

// As with the stage replays, the seed + 96 run shows that the way does not hang on the enemies'
// luck.
constexpr std::uint32_t OTHER_SEED_OFFSET = 96;

using WholeGame = SimTest;

// Plays the run from a root without save files, checking each milestone at its frame. The first
// milestone missed says where the run went wrong; the ones after it would only repeat it.
void play_whole_game(const std::string& text, const ReplayHeader& header,
                     const std::vector<Milestone>& milestones, std::uint32_t seed,
                     const std::string& root) {
  for (const auto& saved : std::filesystem::directory_iterator(root + "/save"))
    std::filesystem::remove(saved.path());
  SimOptions options = header.options;
  options.seed = seed;
  Steps run(options, text, root);
  int frame = 0;
  bool alive = true;
  for (const Milestone& m : milestones) {
    while (alive && frame < m.frame) {
      alive = run.step();
      ++frame;
    }
    ASSERT_EQ(frame, m.frame) << "the run ended before milestone " << m.frame << " " << m.name;
    const std::vector<std::string> failed = failed_checks(m);
    for (const std::string& check : failed)
      ADD_FAILURE() << "frame " << m.frame << ": " << m.name << ": " << check;
    if (!failed.empty()) return;
  }
  const std::string what = header.reaches;
  EXPECT_TRUE(run.until([&] { return replay_reached(what); }, 100000))
      << "stopped on stage " << current_stage << " at " << player.x << ", " << player.y;
  if (what != "title") {
    EXPECT_GT(player.hp, 0);
  }
}

// Each run passes its milestones in order and reaches what its header says, with its own seed
// and with another. A failure names the milestone, so that a change that breaks the game's flow
// anywhere says where.
TEST_F(WholeGame, EachRunPassesItsMilestonesAndReachesItsEnd) {
  int runs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(WHOLE_GAME_FOLDER)) {
    // Pictures of a run (its contact sheet) lie beside it.
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string text = read_text_file(entry.path().string());
    const ReplayHeader header = read_replay_header(text);
    ASSERT_TRUE(header.found);
    ASSERT_EQ(header.error, "");
    std::vector<Milestone> milestones;
    std::string error;
    ASSERT_TRUE(read_milestones(text, &milestones, &error)) << error;
    EXPECT_FALSE(milestones.empty()) << "a whole-game run checks its way";
    ++runs;
    for (std::uint32_t seed : {header.options.seed, header.options.seed + OTHER_SEED_OFFSET}) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      play_whole_game(text, header, milestones, seed, root_);
    }
  }
  EXPECT_GE(runs, 1);
}

// The milestone lines are read strictly: a mistyped check fails instead of passing unseen.
TEST(Milestones, AreReadInOrderAndAMistypedCheckFails) {
  std::vector<Milestone> ms;
  std::string error;
  ASSERT_TRUE(
      read_milestones("10\n# milestone 5 title: only title_task\n"
                      "# milestone 12 after boss 1: stage 6, hp > 0, item[3] >= 1\n",
                      &ms, &error))
      << error;
  ASSERT_EQ(ms.size(), 2u);
  EXPECT_EQ(ms[1].frame, 12);
  EXPECT_EQ(ms[1].name, "after boss 1");
  EXPECT_EQ(ms[1].checks, (std::vector<std::string>{"stage 6", "hp > 0", "item[3] >= 1"}));

  for (const char* bad : {"# milestone 9 x: stage 1\n# milestone 9 y: stage 2\n",
                          "# milestone x: stage 1\n", "# milestone 4 nothing:\n"}) {
    std::vector<Milestone> none;
    EXPECT_FALSE(read_milestones(bad, &none, &error)) << bad;
  }

  Milestone m;
  m.checks = {"stage ~ 3", "hp > 0 0", "flag[100] = 0", "level = 1", "stage"};
  EXPECT_EQ(failed_checks(m).size(), m.checks.size());
}

}  // namespace
