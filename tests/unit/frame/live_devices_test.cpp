#include "frame/live_devices.h"

#include <gtest/gtest.h>

#include "frame/input.h"
#include "frame/key_config.h"
#include "support/null_platform.h"

namespace {

constexpr int KEY_A = 30, KEY_X = 45;

using LiveDevices = NullPlatformTest;

// Every kind of input held while the rest state is taken (init_input): once let go it is at
// rest, so the key screen's wait for everything to be let go ends, and nothing is captured from
// the letting go; pressed again it is a press like any other.
TEST_F(LiveDevices, AnInputHeldWhenTheRestStateIsTakenIsAtRestOnceLetGo) {
  struct Case {
    const char* what;
    void (*hold)(platform::JoypadState& pad);
    bool key;
    int captured_type;  // DirectInputType
  };
  const Case cases[] = {
      {"button", [](platform::JoypadState& pad) { pad.buttons[3] = 128; }, false, 7},
      {"POV", [](platform::JoypadState& pad) { pad.pov[1] = 9000; }, false, 6},
      {"stick", [](platform::JoypadState& pad) { pad.x = -1000; }, false, 0},
      {"trigger", [](platform::JoypadState& pad) { pad.rz = 700; }, false, 5},
      {"key", nullptr, true, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::JoypadState held = platform::neutral_joypad();
    if (c.hold) c.hold(held);
    pads[0] = held;
    set_pads(1);
    if (c.key) hold_keys({KEY_A});
    init_input();
    EXPECT_FALSE(input_changed());  // held as the rest state was taken: that is rest for now

    pads[0] = platform::neutral_joypad();
    set_pads(1);
    hold_keys({});
    update_input();
    EXPECT_FALSE(input_changed());
    key_config_entry = 0;
    set_default_key_config();
    EXPECT_FALSE(detect_new_input());

    // Held again: a change from rest, and the input captured.
    pads[0] = held;
    set_pads(1);
    if (c.key) hold_keys({KEY_A});
    update_input();
    EXPECT_TRUE(input_changed());
    EXPECT_TRUE(detect_new_input());
    EXPECT_EQ(key_assignments[0].DirectInputType, c.captured_type);
    hold_keys({});
  }
}

// A stick resting a little off centre (drift) is its rest: it reads as no change, and only a
// move back towards the centre becomes the rest; a push away from it still counts.
TEST_F(LiveDevices, TheRestStateOnlyEverMovesTowardsTheCentre) {
  pads[0].y = 30;
  pads[0].slider[0] = 500;
  set_pads(1);
  init_input();
  EXPECT_FALSE(input_changed());
  pads[0].y = 10;
  set_pads(1);
  read_live_devices();
  EXPECT_EQ(neutral_pads[0].y, 10);
  pads[0].y = 400;
  set_pads(1);
  EXPECT_TRUE(input_changed());
  EXPECT_EQ(neutral_pads[0].y, 10);
  // A slider does not spring back: where it stood is where it rests.
  pads[0].y = 10;
  pads[0].slider[0] = 0;
  set_pads(1);
  EXPECT_TRUE(input_changed());
  EXPECT_EQ(neutral_pads[0].slider[0], 500);
}

// The keyboard and pads as the frame reads them: absent slots at rest.
TEST_F(LiveDevices, TheFrameReadsConnectedPadsAndTheKeyboard) {
  pads[1].buttons[0] = 128;
  set_pads(2);
  hold_keys({KEY_X});
  init_input();
  EXPECT_EQ(connected_pad_count(), 2);
  EXPECT_EQ(live_pads[1].buttons[0], 128);
  EXPECT_EQ(live_keys[KEY_X], 1);
  EXPECT_EQ(live_pads[2].pov[0], -1);
  EXPECT_EQ(neutral_pads[2].pov[0], -1);
  set_pads(1);
  read_live_devices();
  EXPECT_EQ(live_pads[1].buttons[0], 0);  // pulled out: at rest
  EXPECT_EQ(neutral_pads[1].buttons[0], 0);
}

}  // namespace
