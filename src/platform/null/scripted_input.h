// Input as a script holds it: the headless runner and the tests set the keyboard and the pads
// each frame, and the game reads them through the same calls as live devices.
#pragma once

#include "platform/backend.h"

namespace platform {

class ScriptedInput final : public InputDevice {
 public:
  void get_keyboard_state(std::uint8_t keys[256]) override;
  int joypad_count() override { return pad_count_; }
  void get_joypad_state(int slot, JoypadState* state) override;
  void release() override;

  void set_keyboard(const std::uint8_t keys[256]);
  void set_pads(int count, const JoypadState* pads);

 private:
  std::uint8_t keys_[256]{};
  JoypadState pads_[MAX_PADS]{};
  int pad_count_ = 0;
};

ScriptedInput& scripted_input();

}  // namespace platform
