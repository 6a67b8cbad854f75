/*
 * Checks how held keys and pads become the counters and directions that the game reads. Each test
 * sets the devices, calls update_input once for each frame, and then looks at the shared counters.
 * A button or direction counts 1 on its first frame, goes on while held and returns to 0 when let
 * go; steps and repeats are derived from those counts.
 */
#include "frame/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/key_config.h"
#include "support/null_platform.h"

namespace {

// Keyboard scan codes, used as indexes into the 256-entry key table.
constexpr int KEY_X = 45, KEY_LEFT = 203, KEY_RIGHT = 205, KEY_UP = 200, KEY_DOWN = 208;

class Input : public NullPlatformTest {
 protected:
  // No key file has been written, so init_input falls back to the default assignments, which the
  // tests rely on: X is CancelAttack.
  void SetUp() override {
    NullPlatformTest::SetUp();
    init_input();
  }
};

TEST_F(Input, HoldCountersRepeatFromSixtyEveryThirdFrame) {
  hold_keys({KEY_X});
  std::vector<int> counters, repeats;
  for (int frame = 1; frame <= 70; ++frame) {
    update_input();
    counters.push_back(button_counter[CancelAttack]);
    if (pressed_or_repeated(CancelAttack)) repeats.push_back(frame);
  }
  EXPECT_EQ(counters[0], 1);
  EXPECT_EQ(counters[61], 62);
  // After 62 the counter drops back to 60 instead of growing, and each 60 is a repeat: frames 60,
  // 63, 66 and 69.
  EXPECT_EQ((std::vector<int>(counters.begin() + 62, counters.end())),
            (std::vector<int>{60, 61, 62, 60, 61, 62, 60, 61}));
  EXPECT_EQ(repeats, (std::vector<int>{1, 60, 63, 66, 69}));
  EXPECT_EQ(key_counter[KEY_X], counters.back());
  hold_keys({});
  update_input();
  EXPECT_EQ(button_counter[CancelAttack], 0);
}

TEST_F(Input, DirectionCodes) {
  struct Case {
    std::vector<int> keys;
    int code;
    int horizontal;
    int vertical;
  };
  // Opposite keys cancel out: up, down and left together give plain left. Up counts as 1
  // vertically and down as -1.
  const Case cases[] = {
      {{KEY_UP, KEY_LEFT}, DirUpLeft, -1, 1},         {{KEY_LEFT, KEY_RIGHT}, DirNone, 0, 0},
      {{KEY_UP, KEY_DOWN, KEY_LEFT}, DirLeft, -1, 0}, {{KEY_DOWN, KEY_RIGHT}, DirDownRight, 1, -1},
      {{KEY_UP, KEY_LEFT, KEY_RIGHT}, DirUp, 0, 1},   {{}, DirNone, 0, 0},
  };
  for (const Case& c : cases) {
    std::uint8_t keys[256] = {};
    for (int k : c.keys) keys[k] = 1;
    // One frame with nothing held brings the direction counter back to 0, so that each case starts
    // at 1.
    hold_keys({});
    update_input();
    platform::set_scripted_keyboard(keys);
    update_input();
    EXPECT_EQ(dir_code, c.code);
    EXPECT_EQ(dir_counter, c.code == DirNone ? 0 : 1);
    EXPECT_EQ(horizontal_step(), c.horizontal);
    EXPECT_EQ(vertical_step(), c.vertical);
  }
}

TEST_F(Input, TurningKeepsCountingAndAConsumedPressContinuesFromTwo) {
  hold_keys({KEY_UP});
  update_input();
  hold_keys({KEY_UP, KEY_LEFT});
  update_input();
  EXPECT_EQ(dir_code, DirUpLeft);
  EXPECT_EQ(dir_counter, 2);
  // At a count of 2 the direction is held but gives no step, even though left was only just added.
  EXPECT_EQ(vertical_step(), 0);

  hold_keys({KEY_X});
  update_input();
  ASSERT_TRUE(pressed(CancelAttack));
  // Consuming moves the counter from 1 to 2, so the key still held reads 3 on the next frame and
  // is not a new press.
  consume(CancelAttack);
  EXPECT_FALSE(pressed(CancelAttack));
  update_input();
  EXPECT_EQ(button_counter[CancelAttack], 3);
}

TEST_F(Input, PadAssignmentsAndTheirBoundsAgainstBadRows) {
  pads[0].x = -1000;
  pads[0].pov[0] = 9000;
  pads[0].buttons[3] = 128;
  set_pads(1);
  struct Case {
    KeyAssignment row;
    int value;
  };
  // Rows are pad, input type and two details. A held button or matching POV gives a full 1000,
  // like an axis pushed all the way; a row that points outside the tables gives 0.
  const Case cases[] = {
      {{0, 0, -1, 0}, 1000},                          // X axis to the left
      {{0, 0, 1, 0}, 0},                              // the other side of it
      {{0, 6, 0, 9000}, 1000},                        // POV 0 at 90 degrees
      {{0, 6, 0, 0}, 0},       {{0, 7, 3, 0}, 1000},  // button 3
      {{1, 7, 3, 0}, 0},                              // pad 1 is not connected: at rest
      {{16, 7, 3, 0}, 0},                             // no such pad slot
      {{-1, 7, 3, 0}, 0},      {{0, 7, 32, 0}, 0},    // no such button
      {{0, 6, 4, 9000}, 0},                           // no such POV
      {{0, 8, 256, 0}, 0},                            // no such scan code
      {{0, 8, -5, 0}, 0},      {{0, 9, 0, 0}, 0},     // no such input type
  };
  update_input();
  for (const Case& c : cases) {
    EXPECT_EQ(assignment_value(c.row), c.value)
        << c.row.PadNo << " " << c.row.DirectInputType << " " << c.row.SubInfo0;
  }
}

TEST_F(Input, NoPadMeansOnlyTheKeyboardCounts) {
  // Set after init_input, which would otherwise replace these rows.
  key_assignments[DecideJump] = {0, 7, 0, 0};
  key_assignments[CancelAttack] = {0, 8, KEY_X, 0};
  hold_keys({KEY_X});
  update_input();
  EXPECT_EQ(button_counter[DecideJump], 0);
  EXPECT_EQ(button_counter[CancelAttack], 1);
}

}  // namespace
