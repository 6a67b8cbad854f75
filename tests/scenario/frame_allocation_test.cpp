#include <gtest/gtest.h>

#include "support/allocation_counter.h"
#include "support/sim_fixture.h"

namespace {

using FrameAllocations = SimTest;

// Once the game has started, a frame allocates nothing: every record is a fixed pool.
TEST_F(FrameAllocations, TheTitleLoopAllocatesNothing) {
  SimOptions options;
  options.root = root_;
  std::string error;
  ASSERT_TRUE(parse_script("30 DOWN\n5\n40 UP\n30 X\n30 LEFT RIGHT\n", &options.script, &error));
  SimSession session;
  ASSERT_TRUE(session.open(options, &error)) << error;
  session.step();  // the first frame may warm caches such as the glyphs of the menu
  const auto before = allocations_so_far();
  while (session.step()) {
  }
  EXPECT_EQ(allocations_so_far() - before, 0u);
  session.close();
}

}  // namespace

namespace {

TEST_F(FrameAllocations, PlayAllocatesNothing) {
  SimOptions options;
  options.root = root_;
  options.start = SimStart::NewGameNormal;
  std::string error;
  ASSERT_TRUE(
      parse_script("120 RIGHT\n15 RIGHT Z\n10 RIGHT\n1 RIGHT Z\n40 RIGHT\n20 X\n30 DOWN\n"
                   "200 RIGHT Z\n100 LEFT\n",
                   &options.script, &error));
  SimSession session;
  ASSERT_TRUE(session.open(options, &error)) << error;
  session.step();
  const auto before = allocations_so_far();
  while (session.step()) {
  }
  EXPECT_EQ(allocations_so_far() - before, 0u);
  session.close();
}

}  // namespace
