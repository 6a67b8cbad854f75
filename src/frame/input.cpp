#include "frame/input.h"

#include <cstring>

#include "frame/key_config.h"
#include "frame/live_devices.h"

std::uint8_t key_counter[256];
std::uint8_t button_counter[BUTTON_COUNT];
std::uint8_t dir_code;
std::uint8_t dir_counter;

namespace {

std::uint16_t button_flags;

// Every hold counter follows one rule: 1 on the press, counting up while held, and from 63 on
// back to 60, so press-or-repeat (1 or 60) fires on the first frame, the 60th and every third
// frame after.
void advance(std::uint8_t& counter, bool on) {
  if (!on) {
    counter = 0;
    return;
  }
  const int next = counter + 1;
  counter = static_cast<std::uint8_t>(next >= 63 ? 60 : next);
}

void evaluate_assignments() {
  read_live_devices();
  button_flags = 0;
  for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row) {
    if (assignment_value(key_assignments[row]) > 0) button_flags |= 1u << row;
  }
}

bool bit(ButtonId b) {
  return (button_flags >> b) & 1u;
}

void advance_direction() {
  const bool l = bit(Left), r = bit(Right), u = bit(Up), d = bit(Down);
  const bool only_left = l && !r, only_right = r && !l;
  DirCode code = DirNone;
  if (u && !d)
    code = only_left ? DirUpLeft : only_right ? DirUpRight : DirUp;
  else if (d && !u)
    code = only_left ? DirDownLeft : only_right ? DirDownRight : DirDown;
  else if (only_left)
    code = DirLeft;
  else if (only_right)
    code = DirRight;
  // Turning from one direction to another keeps counting: no new press.
  dir_code = code;
  advance(dir_counter, code != DirNone);
}

bool step_fires() {
  return dir_counter == 1 || dir_counter == 60;
}

}  // namespace

void init_input() {
  std::memset(live_keys, 0, sizeof live_keys);
  dir_code = DirNone;
  dir_counter = 0;
  std::memset(button_counter, 0, sizeof button_counter);
  update_input();
  take_rest_state();
  // Rows that a damaged or short file cannot fill keep the default assignments.
  set_default_key_config();
  load_key_config();
}

void update_input() {
  evaluate_assignments();
  std::uint8_t keys[256];
  platform::get_keyboard_state(keys);
  for (int i = 0; i < 256; ++i) advance(key_counter[i], keys[i] == 1);
  for (int b = 0; b < BUTTON_COUNT; ++b) {
    advance(button_counter[b], bit(static_cast<ButtonId>(b)));
  }
  advance_direction();
}

int horizontal_step() {
  if (!step_fires()) return 0;
  if (dir_code == DirDownRight || dir_code == DirRight || dir_code == DirUpRight) return 1;
  if (dir_code == DirUpLeft || dir_code == DirLeft || dir_code == DirDownLeft) return -1;
  return 0;
}

int vertical_step() {
  if (!step_fires()) return 0;
  if (dir_code == DirUp || dir_code == DirUpLeft || dir_code == DirUpRight) return 1;
  if (dir_code == DirDownLeft || dir_code == DirDown || dir_code == DirDownRight) return -1;
  return 0;
}
