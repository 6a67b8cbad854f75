/*
 * Pins the platform's random generator: its exact sequences, its inclusive range and its handling
 * of odd bounds. The generator is one global state, so each test seeds or resets it before
 * drawing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

// Reseeds the shared generator, so whatever sequence was under way is lost.
std::vector<int> draws(std::uint32_t seed, int n, int count) {
  platform::seed_random(seed);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(platform::random_int(n));
  return out;
}

// Replays and the runner's --seed rely on one sequence for a seed on every machine and
// build: these values pin the generator.
TEST(Random, SeedGivesTheSameSequenceEverywhere) {
  EXPECT_EQ(draws(1, 999, 8), (std::vector<int>{328, 417, 28, 458, 251, 600, 489, 283}));
  EXPECT_EQ(draws(12345, 1000000, 4), (std::vector<int>{328636, 736954, 782496, 566486}));
  EXPECT_EQ(draws(7, 99, 50), draws(7, 99, 50));
  EXPECT_NE(draws(7, 99, 50), draws(8, 99, 50));
}

TEST(Random, NullBackendsStartFromSeedOne) {
  // Moves the generator away from its starting state, so the test passes only if the reset really
  // happens.
  platform::seed_random(99);
  platform::random_int(10);
  platform::use_null_backends();
  std::vector<int> after_reset;
  // Drawn directly, since draws() would reseed and hide a missing reset.
  for (int i = 0; i < 8; ++i) after_reset.push_back(platform::random_int(999));
  EXPECT_EQ(after_reset, draws(1, 999, 8));
}

TEST(Random, RangeIsZeroToNInclusive) {
  struct Case {
    int n;
    bool every_value_seen;  // small ranges: 0 and n both come up
  };
  const Case cases[] = {{0, true}, {1, true}, {2, true}, {6, true}, {359, false}, {INT_MAX, false}};
  platform::seed_random(3);
  for (const Case& c : cases) {
    // Large ranges get an empty vector, which also avoids computing INT_MAX + 1.
    std::vector<int> seen(c.every_value_seen ? c.n + 1 : 0, 0);
    for (int i = 0; i < 2000; ++i) {
      const int v = platform::random_int(c.n);
      // ASSERT stops the test before an out-of-range v could index seen.
      ASSERT_GE(v, 0) << "n=" << c.n;
      ASSERT_LE(v, c.n) << "n=" << c.n;
      if (c.every_value_seen) ++seen[v];
    }
    for (int v = 0; v < static_cast<int>(seen.size()); ++v) {
      EXPECT_GT(seen[v], 0) << "n=" << c.n << " never gave " << v;
    }
  }
}

TEST(Random, NegativeBoundGivesZero) {
  platform::seed_random(5);
  EXPECT_EQ(platform::random_int(-1), 0);
  EXPECT_EQ(platform::random_int(INT_MIN), 0);
}

}  // namespace
