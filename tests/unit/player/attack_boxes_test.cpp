/*
 * Covers the list of attack boxes that targets are probed against, the catching of flying shots by
 * a box, and the hook through which the hero's projectile test reaches that catching. The list and
 * shot tests build their own local data. The last test writes the globals player and
 * flying_shot_catcher, so it has to clear the hook again when done.
 */
#include "player/attack_boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "player/player.h"

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

// One box of half size 10 x 6 at (100, 50), probed with a box of half size 5 x 4: they overlap
// while |dx| < 15 and |dy| < 10, strictly.
TEST(AttackBoxes, OverlapIsStrictOnBothAxes) {
  const struct {
    float cx, cy;
    bool found;
  } cases[] = {
      {100.0f, 50.0f, true},  {114.9f, 50.0f, true}, {115.0f, 50.0f, false},
      {85.0f, 50.0f, false},  {85.1f, 59.9f, true},  {100.0f, 60.0f, false},
      {100.0f, 40.0f, false}, {100.0f, 40.1f, true}, {300.0f, 50.0f, false},
  };
  AttackList list;
  push_attack_box(list, 100.0f, 50.0f, 10.0f, 6.0f, 10, 30);
  for (const auto& c : cases) {
    // -7 is neither a valid index nor the usual -1, so a search that writes the index on failure
    // shows up.
    int index = -7;
    EXPECT_EQ(find_overlapping_box(list, c.cx, c.cy, 5.0f, 4.0f, index), c.found)
        << c.cx << "," << c.cy;
    EXPECT_EQ(index, c.found ? 0 : -7) << "the index is left alone when nothing is found";
  }
}

// The probe is 5 pixels from both boxes centred at 100,100 and overlaps each. The answer is 1, not
// 0, because the index is the position in the list, counting the box that was passed over.
TEST(AttackBoxes, FirstPushedOverlappingBoxWins) {
  AttackList list;
  push_attack_box(list, 500.0f, 500.0f, 10.0f, 10.0f, 99, 99);  // elsewhere
  push_attack_box(list, 100.0f, 100.0f, 10.0f, 10.0f, 10, 30);
  push_attack_box(list, 100.0f, 100.0f, 40.0f, 40.0f, 50, 90);
  int index = -1;
  ASSERT_TRUE(find_overlapping_box(list, 105.0f, 100.0f, 1.0f, 1.0f, index));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list.boxes[index].damage, 10);
  EXPECT_EQ(list.boxes[index].stun, 30);

  // Resetting the count is all it takes to empty the list. The old entries stay in the array, so
  // the search must stop at count.
  list.count = 0;
  EXPECT_FALSE(find_overlapping_box(list, 105.0f, 100.0f, 1.0f, 1.0f, index))
      << "an emptied list holds nothing";
}

TEST(AttackBoxes, FillingTheListReportsOnceAndDropsTheRest) {
  AttackList list;
  CaptureStdout();
  for (int i = 0; i < 99; ++i) push_attack_box(list, float(i), 0.0f, 1.0f, 1.0f, 1, 1);
  EXPECT_EQ(GetCapturedStdout(), "");

  // The push that fills the last slot prints the message, and its box is still stored. Later
  // pushes are dropped silently. Each phase needs its own capture, because reading the captured
  // output ends it.
  CaptureStdout();
  push_attack_box(list, 99.0f, 0.0f, 1.0f, 1.0f, 1, 1);
  EXPECT_EQ(GetCapturedStdout(), "error attackobjmax");
  EXPECT_EQ(list.count, ATTACK_LIST_CAPACITY);

  CaptureStdout();
  push_attack_box(list, 1000.0f, 0.0f, 1.0f, 1.0f, 7, 7);
  EXPECT_EQ(GetCapturedStdout(), "");
  EXPECT_EQ(list.count, ATTACK_LIST_CAPACITY);
  EXPECT_EQ(list.boxes[ATTACK_LIST_CAPACITY - 1].x, 99.0f);
}

// catch_flying_shot accepts this local type, so it is generic over the shot type and can use only
// these five members. Reading another one there would stop this test from compiling.
struct Shot {
  bool active;
  int kind;
  float x, y;
  int timer;
};

// Flying shots are caught within the box widened by 5 on each side (strictly); a caught shot
// turns into its hit animation from its first frame. Box: centre (200, 100), half 10 x 20.
TEST(AttackBoxes, CatchingFlyingShots) {
  // The limits are 10 + 5 = 15 across and 20 + 5 = 25 down, so 214.9,124.9 is caught while 215
  // across or 125 down is not.
  const struct {
    const char* name;
    Shot shot;
    bool caught;
    int kind_after;
  } cases[] = {
      {"small", {true, SHOT_SMALL, 200.0f, 100.0f, 9}, true, SHOT_SMALL_HIT},
      {"spiral", {true, SHOT_SPIRAL, 214.9f, 124.9f, 9}, true, SHOT_SPIRAL_HIT},
      {"fast", {true, SHOT_FAST, 185.1f, 75.1f, 9}, true, SHOT_FAST_HIT},
      {"just outside across", {true, SHOT_SMALL, 215.0f, 100.0f, 9}, false, SHOT_SMALL},
      {"just outside down", {true, SHOT_SMALL, 200.0f, 125.0f, 9}, false, SHOT_SMALL},
      {"already hit", {true, SHOT_SMALL_HIT, 200.0f, 100.0f, 3}, false, SHOT_SMALL_HIT},
      {"debris", {true, 10, 200.0f, 100.0f, 9}, false, 10},
      {"explosion", {true, 11, 200.0f, 100.0f, 9}, false, 11},
      {"inactive slot", {false, SHOT_SMALL, 200.0f, 100.0f, 9}, false, SHOT_SMALL},
  };
  for (const auto& c : cases) {
    // The shot is changed in place, so each case works on a copy and c.shot keeps the original
    // timer for the comparison below.
    Shot shots[1] = {c.shot};
    EXPECT_EQ(catch_flying_shot(shots, 1, 200.0f, 100.0f, 10.0f, 20.0f), c.caught) << c.name;
    EXPECT_EQ(shots[0].kind, c.kind_after) << c.name;
    EXPECT_EQ(shots[0].timer, c.caught ? 0 : c.shot.timer) << c.name;
  }
}

// Slot 2 sits exactly on the centre, yet slot 1, one pixel off, is taken: slot order decides, not
// distance.
TEST(AttackBoxes, OnlyTheFirstShotInSlotOrderIsUsedUp) {
  Shot shots[4] = {{true, SHOT_SMALL, 900.0f, 100.0f, 4},
                   {true, SHOT_SPIRAL, 201.0f, 100.0f, 4},
                   {true, SHOT_SMALL, 200.0f, 100.0f, 4},
                   {false, SHOT_SMALL, 200.0f, 100.0f, 4}};
  EXPECT_TRUE(catch_flying_shot(shots, 4, 200.0f, 100.0f, 10.0f, 20.0f));
  EXPECT_EQ(shots[0].kind, SHOT_SMALL);
  EXPECT_EQ(shots[1].kind, SHOT_SPIRAL_HIT);
  EXPECT_EQ(shots[2].kind, SHOT_SMALL);
}

// The hero's test is always at his own height, whatever box is asked about.
TEST(AttackBoxes, ProjectileTestUsesTheHerosHeight) {
  // Static storage lets the lambda write this without a capture.
  static float asked_y;
  flying_shot_catcher = [](float, float cy, float, float) {
    asked_y = cy;
    return true;
  };
  player.y = 321.5f;
  // None of the three arguments is 321.5, so the height the hook records can only come from
  // player.y.
  EXPECT_TRUE(projectile_hits_box(10.0f, 13.0f, 20.0f));
  EXPECT_EQ(asked_y, 321.5f);
  // The hook is global and would outlive this test. With no hook installed the answer is false.
  flying_shot_catcher = nullptr;
  EXPECT_FALSE(projectile_hits_box(10.0f, 13.0f, 20.0f));
}

}  // namespace
