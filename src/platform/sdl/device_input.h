// The live keyboard and joypads.
#pragma once

#include <SDL_events.h>

#include "platform/backend.h"
#include "platform/sdl/scan_codes.h"

namespace platform {

class DeviceInput final : public InputDevice {
 public:
  // Needs SDL's joystick subsystem.
  void open();
  void get_keyboard_state(std::uint8_t keys[256]) override;
  int joypad_count() override;
  void get_joypad_state(int slot, JoypadState* state) override;
  void release() override;

  // Key releases, layout changes and pads plugged in or out.
  void handle_event(const SDL_Event& event);
  // A key the window used for itself (the full-screen switch) stays hidden from the game
  // until it is released, so Alt+Enter does not also confirm a menu.
  void hide_until_released(SDL_Scancode scancode);

 private:
  ScanCodeTable table_;
  bool hidden_[SDL_NUM_SCANCODES]{};
  bool open_ = false;
};

DeviceInput& device_input();

}  // namespace platform
