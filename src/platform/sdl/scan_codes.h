// The keyboard as the game reads it: 256 bytes by DirectInput scan code. SDL names keys by
// their position (USB usage); DirectInput codes are positions too, except for the few keys a
// Japanese layout prints differently (^ @ :), which DirectInput reports with codes of their
// own. The key-name table of the key configuration names those, so the layout decides them.
#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>

namespace platform {

// DirectInput scan code of the key at `scancode`, when the current layout prints
// `layout_key` on it; 0 for keys the game cannot see.
std::uint8_t direct_input_code(SDL_Scancode scancode, SDL_Keycode layout_key);

// The whole table for the current keyboard layout, indexed by SDL scancode. Rebuilt when
// the layout changes.
class ScanCodeTable {
 public:
  void rebuild();
  std::uint8_t operator[](int scancode) const { return codes_[scancode]; }

 private:
  std::uint8_t codes_[SDL_NUM_SCANCODES]{};
};

}  // namespace platform
