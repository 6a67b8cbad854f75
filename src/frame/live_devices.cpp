#include "frame/live_devices.h"

#include <cstdint>

#include "platform/backend.h"

platform::JoypadState live_pads[platform::MAX_PADS];
platform::JoypadState neutral_pads[platform::MAX_PADS];
std::uint8_t live_keys[256];
std::uint8_t neutral_keys[256];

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
}

void take_rest_state() {
  const int pads = connected_pad_count();
  for (int p = 0; p < pads; ++p) neutral_pads[p] = live_pads[p];
  // A pad plugged in later compares against a pad at rest, not against zeros (a POV of 0
  // would read as pushed up).
  for (int p = pads; p < platform::MAX_PADS; ++p) neutral_pads[p] = platform::neutral_joypad();
  for (int i = 0; i < 256; ++i) neutral_keys[i] = live_keys[i];
}
