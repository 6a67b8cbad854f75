/*
 * Turns SDL's keyboard and joystick state into what the game reads. Window events keep the
 * scan-code table and the hidden keys current, while the getters poll SDL when called. Before
 * open() and after release(), the keyboard reads as all up and the pads as neutral.
 */
#include "platform/sdl/device_input.h"

#include <SDL_keyboard.h>

#include <cstring>

#include "platform/sdl/joypads.h"

namespace platform {

DeviceInput& device_input() {
  static DeviceInput input;
  return input;
}

void DeviceInput::open() {
  table_.rebuild();
  std::memset(hidden_, 0, sizeof hidden_);
  open_joypads();
  open_ = true;
}

void DeviceInput::get_keyboard_state(std::uint8_t keys[256]) {
  std::memset(keys, 0, 256);
  if (!open_) return;
  int count = 0;
  const Uint8* down = SDL_GetKeyboardState(&count);
  if (count > SDL_NUM_SCANCODES) count = SDL_NUM_SCANCODES;
  for (int s = 0; s < count; ++s) {
    // A table entry of 0 is skipped, so keys[0] stays 0. Keys are only set here, so two SDL keys
    // sharing an entry cannot cancel each other.
    if (down[s] && !hidden_[s] && table_[s] != 0) keys[table_[s]] = 1;
  }
}

int DeviceInput::joypad_count() {
  return open_ ? joypad_slots() : 0;
}

void DeviceInput::get_joypad_state(int slot, JoypadState* state) {
  if (open_)
    read_joypad(slot, state);
  else
    *state = neutral_joypad();
}

void DeviceInput::release() {
  if (open_) close_joypads();
  open_ = false;
}

void DeviceInput::handle_event(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYUP:
      if (event.key.keysym.scancode < SDL_NUM_SCANCODES) hidden_[event.key.keysym.scancode] = false;
      break;
    case SDL_KEYMAPCHANGED:
      table_.rebuild();
      break;
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
      if (open_) handle_joypad_event(event);
      break;
    default:
      break;
  }
}

// The mark lasts until that key's SDL_KEYUP or the next open().
void DeviceInput::hide_until_released(SDL_Scancode scancode) {
  if (scancode >= 0 && scancode < SDL_NUM_SCANCODES) hidden_[scancode] = true;
}

}  // namespace platform
