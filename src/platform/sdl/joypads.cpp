/*
 * Holds open SDL joysticks in a fixed table of slots and converts their readings to DirectInput's
 * ranges. Opening a pad records where each axis rests, and read_joypad() later measures trigger
 * travel from that end. Unplugging empties a slot without moving the others; close_joypads()
 * resets the whole table.
 */
#include "platform/sdl/joypads.h"

#include <SDL_joystick.h>

#include "platform/backend.h"

namespace platform {

namespace {

constexpr int READ_AXES = 8;  // six axes and two sliders

struct Slot {
  SDL_Joystick* joystick;
  SDL_JoystickID id;
  // Stays true after the pad is pulled out, so joypad_slots() does not shrink.
  bool ever_used;
  int rest[READ_AXES];  // trigger_rest of each axis
};

Slot slots[MAX_PADS];

void open_device(int device_index) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  // SDL also announces pads present at start-up as added, so one may arrive here twice.
  for (const Slot& s : slots) {
    if (s.joystick && s.id == id) return;  // already open
  }
  for (Slot& s : slots) {
    if (s.joystick) continue;
    s.joystick = SDL_JoystickOpen(device_index);
    if (!s.joystick) return;
    s.id = SDL_JoystickInstanceID(s.joystick);
    s.ever_used = true;
    for (int a = 0; a < READ_AXES; ++a) {
      Sint16 initial = 0;
      const bool known = SDL_JoystickGetAxisInitialState(s.joystick, a, &initial) == SDL_TRUE;
      // An axis whose initial state SDL does not know is treated as centred.
      s.rest[a] = known ? trigger_rest(initial) : 0;
    }
    return;
  }
}

}  // namespace

int direct_input_axis(int sdl_axis) {
  // Multiplying first keeps the precision: 16384 gives 500, and -32768 truncates to -1000.
  const int v = sdl_axis * 1000 / 32767;
  return v < -1000 ? -1000 : v > 1000 ? 1000 : v;
}

int trigger_rest(int initial_sdl_axis) {
  // A stick is centred when a pad is opened; only a trigger sits this close to an end.
  constexpr int NEAR_END = 32000;
  if (initial_sdl_axis <= -NEAR_END) return -32768;
  if (initial_sdl_axis >= NEAR_END) return 32767;
  return 0;
}

int direct_input_trigger(int sdl_axis, int rest) {
  if (rest == 0) return direct_input_axis(sdl_axis);
  // Full travel is 65535. From a rest of -32768, a reading of 0 gives 32768 * 1000 / 65535 = 500
  // and 32767 gives 1000; from 32767 the results run down to -1000.
  const int travel = sdl_axis - rest;  // from the resting end
  const int v = travel * 1000 / 65535;
  return v < -1000 ? -1000 : v > 1000 ? 1000 : v;
}

int direct_input_pov(int sdl_hat) {
  switch (sdl_hat) {
    case SDL_HAT_UP:
      return 0;
    case SDL_HAT_RIGHTUP:
      return 4500;
    case SDL_HAT_RIGHT:
      return 9000;
    case SDL_HAT_RIGHTDOWN:
      return 13500;
    case SDL_HAT_DOWN:
      return 18000;
    case SDL_HAT_LEFTDOWN:
      return 22500;
    case SDL_HAT_LEFT:
      return 27000;
    case SDL_HAT_LEFTUP:
      return 31500;
    default:
      return -1;
  }
}

void open_joypads() {
  const int n = SDL_NumJoysticks();
  for (int i = 0; i < n; ++i) open_device(i);
}

void handle_joypad_event(const SDL_Event& event) {
  if (event.type == SDL_JOYDEVICEADDED) {
    // Here `which` is a device index, but in a removal event it is the instance id, hence the
    // comparison with s.id below.
    open_device(event.jdevice.which);
  } else if (event.type == SDL_JOYDEVICEREMOVED) {
    for (Slot& s : slots) {
      if (s.joystick && s.id == event.jdevice.which) {
        SDL_JoystickClose(s.joystick);
        s.joystick = nullptr;
      }
    }
  }
}

int joypad_slots() {
  int count = 0;
  for (int i = 0; i < MAX_PADS; ++i) {
    // Gaps count too: with slot 0 unplugged and slot 1 in use, the result is 2.
    if (slots[i].ever_used) count = i + 1;
  }
  return count;
}

void read_joypad(int slot, JoypadState* state) {
  *state = neutral_joypad();
  if (slot < 0 || slot >= MAX_PADS || !slots[slot].joystick) return;
  SDL_Joystick* js = slots[slot].joystick;
  std::int32_t* axes[READ_AXES] = {&state->x,  &state->y,  &state->z,         &state->rx,
                                   &state->ry, &state->rz, &state->slider[0], &state->slider[1]};
  const int axis_count = SDL_JoystickNumAxes(js);
  // Axes the pad lacks keep their neutral value, as do hats and buttons below.
  for (int a = 0; a < READ_AXES && a < axis_count; ++a) {
    *axes[a] = direct_input_trigger(SDL_JoystickGetAxis(js, a), slots[slot].rest[a]);
  }
  const int hats = SDL_JoystickNumHats(js);
  for (int h = 0; h < PAD_POVS && h < hats; ++h) {
    state->pov[h] = direct_input_pov(SDL_JoystickGetHat(js, h));
  }
  const int buttons = SDL_JoystickNumButtons(js);
  for (int b = 0; b < PAD_BUTTONS && b < buttons; ++b) {
    state->buttons[b] = SDL_JoystickGetButton(js, b) ? 128 : 0;
  }
}

void close_joypads() {
  for (Slot& s : slots) {
    if (s.joystick) SDL_JoystickClose(s.joystick);
    s = Slot{};
  }
}

}  // namespace platform
