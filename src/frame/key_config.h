// The nine logical buttons' bindings to keyboard keys, pad buttons, POVs or axis directions,
// kept in save/keyconfig.dat as nine text lines.
#pragma once

#include <cstdint>

struct KeyAssignment {
  std::int32_t PadNo;            // pad slot 0..15, -1 for the keyboard
  std::int32_t DirectInputType;  // 0..5 axes X Y Z Rx Ry Rz, 6 POV, 7 button, 8 keyboard
  std::int32_t SubInfo0;         // axis side -1/1, POV number, button number or scan code
  std::int32_t SubInfo1;         // POV angle in hundredths of a degree
};

constexpr int KEY_ASSIGNMENT_ROWS = 9;

struct KeyName {
  int code;
  const char* name;
};
constexpr int KEY_NAME_COUNT = 109;
extern const KeyName KEY_NAMES[KEY_NAME_COUNT];

extern KeyAssignment key_assignments[KEY_ASSIGNMENT_ROWS];
// Row being captured by the key-configuration screen.
extern int key_config_entry;

void set_default_key_config();
bool load_key_config();
void save_key_config();
// Both read the devices into the live state first (frame/live_devices.h) and compare it with
// the rest state: anything moved away from rest; the input to bind to key_config_entry's row.
bool input_changed();
bool detect_new_input();
// The row's short English description, at most 255 bytes, in static storage.
const char* describe_assignment(int row);
// Some assignment binds this keyboard key (by scan code): the key then belongs to the player's
// button and to nothing else the game would read from it.
bool key_is_assigned(int scan_code);
// The value (0..1000) an assignment reads from the live devices.
int assignment_value(const KeyAssignment& a);
