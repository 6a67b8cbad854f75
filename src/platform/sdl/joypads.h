// Joypads through SDL's joystick API in DirectInput's shape. Slots follow connection order and
// stay with their pad: a pad pulled out leaves its slot reading neutral (so the other pads and
// the key assignments keep their numbers), and the next pad plugged in takes the first empty
// slot.
#pragma once

#include <SDL_events.h>

#include "platform/platform.h"

namespace platform {

// DirectInput's ranges from SDL's: axes -32768..32767 to -1000..1000, hats to POV angles.
int direct_input_axis(int sdl_axis);
int direct_input_pov(int sdl_hat);

// Opens every pad already connected, in device order. Needs SDL's joystick subsystem.
void open_joypads();
// Picks up pads plugged in and notes pads pulled out.
void handle_joypad_event(const SDL_Event& event);
// Slots in use or left by a pad pulled out: the highest such slot + 1.
int joypad_slots();
void read_joypad(int slot, JoypadState* state);
void close_joypads();

}  // namespace platform
