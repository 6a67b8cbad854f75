/*
 * Holds one keyboard and a set of pads that stay as last set until they are set again or released.
 * Setters copy the whole state in and getters copy it out, so the script's arrays need not outlive
 * the call.
 */
#include "platform/null/scripted_input.h"

#include <cstring>

namespace platform {

JoypadState neutral_joypad() {
  JoypadState s{};
  // A neutral direction is -1, so zero-filling alone would not do.
  for (auto& p : s.pov) p = -1;
  return s;
}

ScriptedInput& scripted_input() {
  static ScriptedInput input;
  return input;
}

void ScriptedInput::get_keyboard_state(std::uint8_t keys[256]) {
  std::memcpy(keys, keys_, sizeof keys_);
}

void ScriptedInput::get_joypad_state(int slot, JoypadState* state) {
  if (!state) return;
  *state = slot >= 0 && slot < pad_count_ ? pads_[slot] : neutral_joypad();
}

void ScriptedInput::set_keyboard(const std::uint8_t keys[256]) {
  // Null releases every key.
  if (keys)
    std::memcpy(keys_, keys, sizeof keys_);
  else
    std::memset(keys_, 0, sizeof keys_);
}

void ScriptedInput::set_pads(int count, const JoypadState* pads) {
  pad_count_ = count < 0 ? 0 : count > MAX_PADS ? MAX_PADS : count;
  for (int i = 0; i < MAX_PADS; ++i) {
    // Pads beyond the count become neutral, so nothing stays held from an earlier call.
    pads_[i] = pads && i < pad_count_ ? pads[i] : neutral_joypad();
  }
}

void ScriptedInput::release() {
  std::memset(keys_, 0, sizeof keys_);
  set_pads(0, nullptr);
}

void set_scripted_keyboard(const std::uint8_t keys[256]) {
  scripted_input().set_keyboard(keys);
}

void set_scripted_pads(int count, const JoypadState* pads) {
  scripted_input().set_pads(count, pads);
}

}  // namespace platform
