/*
 * Checks that scripted keyboard and pad state set through the platform is read back unchanged, and
 * that switching to the null backends clears it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

TEST(ScriptedInput, HoldsWhatTheScriptSetsAndNothingElse) {
  platform::use_null_backends();
  std::uint8_t keys[256] = {};
  keys[203] = 1;
  keys[44] = 1;
  platform::set_scripted_keyboard(keys);
  platform::JoypadState pads[2] = {platform::neutral_joypad(), platform::neutral_joypad()};
  pads[1].x = -1000;
  pads[1].pov[0] = 9000;
  pads[1].buttons[3] = 128;
  platform::set_scripted_pads(2, pads);

  std::uint8_t read[256];
  platform::get_keyboard_state(read);
  EXPECT_EQ(std::memcmp(read, keys, sizeof keys), 0);
  ASSERT_EQ(platform::joypad_count(), 2);
  platform::JoypadState p{};
  platform::get_joypad_state(1, &p);
  EXPECT_EQ(p.x, -1000);
  EXPECT_EQ(p.pov[0], 9000);
  EXPECT_EQ(p.buttons[3], 128);

  // Slots past the connected pads, or past any pad at all, read as a pad at rest.
  for (const int slot : {2, platform::MAX_PADS, -1, 1000}) {
    // A stale value, to show that the call overwrites the state even for a slot without a pad.
    p.x = 55;
    platform::get_joypad_state(slot, &p);
    EXPECT_EQ(p.x, 0) << slot;
    EXPECT_EQ(p.pov[0], -1) << slot;
  }
  // A null destination must be tolerated.
  platform::get_joypad_state(0, nullptr);

  // A count beyond the limit is cut to MAX_PADS, and null pad data is accepted.
  platform::set_scripted_pads(99, nullptr);
  EXPECT_EQ(platform::joypad_count(), platform::MAX_PADS);
  platform::use_null_backends();
  EXPECT_EQ(platform::joypad_count(), 0);
  platform::get_keyboard_state(read);
  EXPECT_EQ(read[203], 0);
}

}  // namespace
