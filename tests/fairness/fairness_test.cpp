#include "fairness/fairness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/sim_fixture.h"

namespace {

// The game fair to a player who has never seen it, in short: morvik_fairness's measures over a
// few seeds of the enemies' dice. The tool gives the long form (forty seeds, the whole-game runs
// and the timing of every press).
constexpr std::uint32_t SEEDS = 8;
// What a stretch between two save points may cost in the median seed, of the hero's 300: the
// rest is his margin, and the food in the chests is a reward, not a requirement.
constexpr int STRETCH_LIMIT = 200;

// Places not yet mended, each at what it costs today: it may get better, never worse, and
// leaves this list once it is fair.
struct CostlyStretch {
  const char* route;
  int first_stage, last_stage;
  int median;  // hit points in the median seed today
};
const CostlyStretch COSTLY_STRETCHES[] = {
    {"the game, start to treasure", 0, 4, 380},
    {"the game, start to treasure", 15, 18, 340},
    {"back from stage 18 to 13", 17, 15, 240},
    {"back from stage 4 to 0", 3, 0, 240},
};

// Ways that do not yet hold on every seed, each with the seeds of 1..SEEDS it holds on today.
struct LuckyWay {
  const char* way;
  int seeds_held;
};
const LuckyWay LUCKY_WAYS[] = {
    {"stage17_left_to_right.txt", 6},
};

// A landing out of view at take-off: where it is and how far out of view it lies today.
struct BlindDrop {
  const char* way;
  int stage;
  int from_col, from_row;
  int below;
};
const BlindDrop BLIND_DROPS[] = {
    {"stage0_into_stage1.txt", 0, 32, 22, 14},     {"stage0_into_stage1.txt", 0, 58, 19, 13},
    {"stage14_left_to_right.txt", 14, 59, 11, 46}, {"stage16_left_to_right.txt", 16, 25, 10, 110},
    {"stage2_right_to_left.txt", 2, 9, 12, 228},   {"stage7_left_to_right.txt", 7, 22, 8, 120},
    {"stage8_right_to_left.txt", 8, 72, 18, 46},
};

#ifdef MORVIK_SANITIZED
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

class Fairness : public SimTest {
 protected:
  void SetUp() override {
    if (SANITIZED) GTEST_SKIP() << "measured in the plain build";
    SimTest::SetUp();
  }
  void TearDown() override {
    if (!SANITIZED) SimTest::TearDown();
  }

  // Every stage way under tests/replays/ (the whole-game runs are measured by the tool), played
  // on seeds 1..SEEDS once for all the tests here.
  static void SetUpTestSuite() {
    if (SANITIZED) return;
    char templ[] = "/tmp/morvik-fairness-XXXXXX";
    const std::string dir = mkdtemp(templ);
    std::filesystem::create_directory(dir + "/save");
    std::filesystem::create_directory_symlink(MORVIK_BUILD_DIR "/data", dir + "/data");
    for (const auto& entry :
         std::filesystem::directory_iterator(MORVIK_SOURCE_DIR "/tests/replays")) {
      if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
      Way way;
      std::string error;
      if (!read_way(entry.path().string(), &way, &error)) continue;
      for (std::uint32_t seed = 1; seed <= SEEDS; ++seed) {
        for (const auto& saved : std::filesystem::directory_iterator(dir + "/save"))
          std::filesystem::remove(saved.path());
        const WayRun run = play_way(way, "", seed, dir);
        legs_[way.name].push_back({run.reached, legs_of(run)});
        if (seed == 1) blind_[way.name] = blind_landings(run);
      }
    }
    std::filesystem::remove_all(dir);
  }
  static void TearDownTestSuite() {
    legs_.clear();
    blind_.clear();
  }

  static std::map<std::string, std::vector<SeedLegs>> legs_;
  static std::map<std::string, std::vector<BlindLanding>> blind_;
};

std::map<std::string, std::vector<SeedLegs>> Fairness::legs_;
std::map<std::string, std::vector<BlindLanding>> Fairness::blind_;

// Each stretch between save points, chained from the ways a player takes one after the other,
// leaves the hero a margin without eating.
TEST_F(Fairness, EveryStretchBetweenSavePointsLeavesAMargin) {
  int measured = 0;
  for (const Route& route : ROUTES) {
    const std::vector<StretchCost> stretches = stretches_along(route, legs_);
    EXPECT_FALSE(stretches.empty()) << route.name << ": a way of it has no replay";
    for (const StretchCost& st : stretches) {
      ++measured;
      int limit = STRETCH_LIMIT;
      for (const CostlyStretch& c : COSTLY_STRETCHES)
        if (route.name == std::string(c.route) && st.first_stage == c.first_stage &&
            st.last_stage == c.last_stage)
          limit = c.median;
      EXPECT_LE(median_of(st.damage), limit)
          << route.name << ", stages " << st.first_stage << " to " << st.last_stage
          << ": worst seed " << largest_of(st.damage) << ", a way failed on " << st.failed;
    }
  }
  EXPECT_GE(measured, 10);
}

// No way depends on the enemies' dice: each reaches its end on every seed tried.
TEST_F(Fairness, EveryWayHoldsWhateverTheEnemiesDo) {
  ASSERT_FALSE(legs_.empty());
  for (const auto& [name, runs] : legs_) {
    int reached = 0;
    for (const SeedLegs& run : runs) reached += run.reached;
    int needed = static_cast<int>(SEEDS);
    for (const LuckyWay& l : LUCKY_WAYS)
      if (name == l.way) needed = l.seeds_held;
    EXPECT_GE(reached, needed) << name;
  }
}

// Where a way drops or jumps, the camera shows the landing at take-off.
TEST_F(Fairness, EveryLandingIsInViewAtTakeOff) {
  for (const auto& [name, drops] : blind_) {
    for (const BlindLanding& b : drops) {
      const int col = static_cast<int>(b.from_x) / 32, row = static_cast<int>(b.from_y) / 32;
      bool known = false;
      for (const BlindDrop& d : BLIND_DROPS)
        known = known || (name == d.way && b.stage == d.stage && col == d.from_col &&
                          row == d.from_row && b.below <= d.below && b.above == 0);
      EXPECT_TRUE(known) << name << ": stage " << b.stage << ", from (" << col << ", " << row
                         << ") to (" << static_cast<int>(b.to_x) / 32 << ", "
                         << static_cast<int>(b.to_y) / 32 << "), " << b.below
                         << " px below the view, " << b.above << " above";
    }
  }
}

}  // namespace
