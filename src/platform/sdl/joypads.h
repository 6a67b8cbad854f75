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
// A trigger rests at one end of its axis, where SDL found it when the pad was opened; the game
// reads it as DirectInput shows a pad's triggers: 0 at rest, up to 1000 (or down to -1000 for
// one resting at the top end) pressed fully. Otherwise a pad plugged in after the game had
// taken its rest state would look pressed for ever, and the key-configuration screen would
// wait for it to be let go.
int direct_input_trigger(int sdl_axis, int rest);
// The end an axis rests at when it is a trigger: -32768 or 32767; 0 for a centred axis.
int trigger_rest(int initial_sdl_axis);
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
