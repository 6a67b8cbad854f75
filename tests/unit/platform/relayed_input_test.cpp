#include <gtest/gtest.h>

#include <cstring>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

// A keyboard and pad that change between two reads, as live devices may within a frame.
class ChangingDevices final : public platform::InputDevice {
 public:
  void get_keyboard_state(std::uint8_t keys[256]) override {
    std::memset(keys, 0, 256);
    keys[reads_++ % 2 == 0 ? 203 : 205] = 1;
  }
  int joypad_count() override { return 1; }
  void get_joypad_state(int, platform::JoypadState* state) override {
    *state = platform::neutral_joypad();
    state->buttons[0] = 128;
  }
  void release() override {}

 private:
  int reads_ = 0;
};

// While the game records or replays, every read it makes in a frame sees the one input set
// for that frame, and the devices are read only by whoever relays them.
TEST(RelayedInput, GameReadsTheRelayedFrameAndTheDevicesStayOpen) {
  platform::use_null_backends();
  ChangingDevices devices;
  platform::install_devices(nullptr, nullptr, &devices);
  EXPECT_FALSE(platform::input_relayed());
  platform::relay_input(true);

  std::uint8_t keys[256];
  int pads = -1;
  platform::JoypadState pad_states[platform::MAX_PADS];
  platform::read_devices(keys, &pads, pad_states);
  EXPECT_EQ(keys[203], 1);
  EXPECT_EQ(pads, 1);
  EXPECT_EQ(pad_states[0].buttons[0], 128);
  EXPECT_EQ(pad_states[1].pov[0], -1);

  platform::set_scripted_keyboard(keys);
  for (int read = 0; read < 3; ++read) {
    std::uint8_t seen[256];
    platform::get_keyboard_state(seen);
    EXPECT_EQ(std::memcmp(seen, keys, sizeof seen), 0) << "read " << read;
  }
  EXPECT_EQ(platform::joypad_count(), 0);

  // Handed back (a replay that has run out): the game reads the devices again.
  platform::relay_input(false);
  std::uint8_t live[256];
  platform::get_keyboard_state(live);
  EXPECT_EQ(live[205], 1);
  EXPECT_EQ(platform::joypad_count(), 1);
  platform::use_null_backends();
  EXPECT_FALSE(platform::input_relayed());
}

}  // namespace
