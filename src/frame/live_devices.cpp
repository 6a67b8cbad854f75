#include "frame/live_devices.h"

#include <cstdint>
#include <cstdlib>

#include "platform/backend.h"

platform::JoypadState live_pads[platform::MAX_PADS];
platform::JoypadState neutral_pads[platform::MAX_PADS];
std::uint8_t live_keys[256];
std::uint8_t neutral_keys[256];

namespace {

// Towards the centre only: a stick held over when the rest state was taken comes to rest where
// it is let go, while any push away from rest still reads as one. (Sliders stay where they
// were: they do not spring back, so there is no "let go" to learn from.)
void settle_axis(std::int32_t& rest, std::int32_t live) {
  if (std::llabs(live) < std::llabs(rest)) rest = live;
}

void settle_pad(platform::JoypadState& rest, const platform::JoypadState& live) {
  settle_axis(rest.x, live.x);
  settle_axis(rest.y, live.y);
  settle_axis(rest.z, live.z);
  settle_axis(rest.rx, live.rx);
  settle_axis(rest.ry, live.ry);
  settle_axis(rest.rz, live.rz);
  for (int i = 0; i < platform::PAD_POVS; ++i) {
    if (live.pov[i] == -1) rest.pov[i] = -1;
  }
  for (int i = 0; i < platform::PAD_BUTTONS; ++i) {
    if (live.buttons[i] != 128) rest.buttons[i] = live.buttons[i];
  }
}

}  // namespace

int connected_pad_count() {
  const int n = platform::joypad_count();
  return n < 0 ? 0 : n > platform::MAX_PADS ? platform::MAX_PADS : n;
}

void read_live_devices() {
  const int pads = connected_pad_count();
  for (int p = 0; p < pads; ++p) platform::get_joypad_state(p, &live_pads[p]);
  // A pad pulled out reads as at rest rather than frozen in its last state, so a button held
  // while its pad was unplugged does not stay held; a POV bound to angle 0 is not "pressed" by
  // a slot that never had a pad.
  for (int p = pads; p < platform::MAX_PADS; ++p) live_pads[p] = platform::neutral_joypad();
  platform::get_keyboard_state(live_keys);
  for (int p = 0; p < platform::MAX_PADS; ++p) settle_pad(neutral_pads[p], live_pads[p]);
  for (int i = 0; i < 256; ++i) {
    if (live_keys[i] == 0) neutral_keys[i] = 0;
  }
}

void take_rest_state() {
  const int pads = connected_pad_count();
  for (int p = 0; p < pads; ++p) neutral_pads[p] = live_pads[p];
  // A pad plugged in later compares against a pad at rest, not against zeros (a POV of 0
  // would read as pushed up).
  for (int p = pads; p < platform::MAX_PADS; ++p) neutral_pads[p] = platform::neutral_joypad();
  for (int i = 0; i < 256; ++i) neutral_keys[i] = live_keys[i];
}
