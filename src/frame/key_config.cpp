/*
 * Ties each logical button to a keyboard key or a joypad input, and keeps that table as text
 * between runs. key_assignments is the shared state: loading and detection write it, while
 * evaluation, description and saving read it. Defaults have to be set before loading, because
 * loading replaces only the rows it can parse. assignment_value uses the live device state as it
 * stands, so read_live_devices must have run first; input_changed and detect_new_input refresh it
 * themselves and compare it with the neutral state.
 */
#include "frame/key_config.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/live_devices.h"
#include "platform/platform.h"
#include "text/sjis.h"

namespace {

constexpr const char* KEY_CONFIG_PATH = "save/keyconfig.dat";
constexpr const char* FIELD_NAMES[4] = {"PadNo", "DirectInputType", "SubInfo0", "SubInfo1"};
// The names and their order must match FIELD_NAMES, or the parser refuses what was saved here.
constexpr const char* KEY_CONFIG_LINE =
    "PadNo = %d  DirectInputType = %d  SubInfo0 = %d  SubInfo1 = %d \n";

// The values 0..5 index the axes in axis_value, including the unnamed 1..4. The range test in
// assignment_value relies on Pov and Button following directly after them.
enum InputType { AxisX = 0, AxisRz = 5, Pov = 6, Button = 7, Keyboard = 8 };

// Two keys serve two rows each: 208 is both Down and Shield, 200 both Up and Examine, so one press
// raises both buttons.
constexpr KeyAssignment DEFAULT_ASSIGNMENTS[KEY_ASSIGNMENT_ROWS] = {
    {0, Keyboard, 203, 0},  // Left: LEFT
    {0, Keyboard, 205, 0},  // Right: RIGHT
    {0, Keyboard, 200, 0},  // Up: UP
    {0, Keyboard, 208, 0},  // Down: DOWN
    {0, Keyboard, 44, 0},   // DecideJump: Z
    {0, Keyboard, 45, 0},   // CancelAttack: X
    {0, Keyboard, 208, 0},  // Shield: DOWN
    {0, Keyboard, 200, 0},  // Examine: UP
    {0, Keyboard, 30, 0},   // Item: A
};

// Reads one line of at most cap-1 bytes; the rest of a longer line is skipped, so a garbage
// line always takes exactly one row. False at the end of the file.
bool read_line(std::FILE* f, char* line, int cap) {
  // c is an int so that a 0xFF byte is not taken for the end of the file. A last line without a
  // newline still counts, and so does an empty line, which uses up a row.
  int n = 0, c = 0;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (n < cap - 1) line[n++] = static_cast<char>(c);
  }
  line[n] = 0;
  return any;
}

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal number with an optional sign after optional white space. One too large for 32 bits
// reads as the nearest 32-bit value: outside every table, so its row reads as never pressed
// like any other out-of-range row, and never wraps round onto a real key.
bool read_number(const char*& p, std::int32_t* out) {
  while (is_space(*p)) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (*p < '0' || *p > '9') return false;
  std::int64_t magnitude = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Stops growing once past the 32-bit range, so the 64-bit value cannot overflow, while the
    // remaining digits are still consumed. "4294967299" ends as 2147483647, where a plain cast
    // would have given 3, a real scan code.
    if (magnitude <= INT32_MAX) magnitude = magnitude * 10 + (*p - '0');
  }
  const std::int64_t v = negative ? -magnitude : magnitude;
  *out = static_cast<std::int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
  return true;
}

// One line of the file: "PadNo = a  DirectInputType = b  SubInfo0 = c  SubInfo1 = d", spaces
// around the names and '=' as many as there are, anything after the last number ignored.
bool parse_assignment(const char* line, KeyAssignment* a) {
  // Fields are stored as they are read, so a line that fails halfway leaves the target partly
  // filled; callers pass a scratch copy.
  std::int32_t* const fields[4] = {&a->PadNo, &a->DirectInputType, &a->SubInfo0, &a->SubInfo1};
  const char* p = line;
  for (int i = 0; i < 4; ++i) {
    // White space is skipped only before the later names: the line itself has to begin with
    // "PadNo".
    if (i > 0) {
      while (is_space(*p)) ++p;
    }
    const std::size_t n = std::strlen(FIELD_NAMES[i]);
    if (std::strncmp(p, FIELD_NAMES[i], n) != 0) return false;
    p += n;
    while (is_space(*p)) ++p;
    // At the end of the text this compares the zero and returns, so p is never read beyond it.
    if (*p++ != '=') return false;
    if (!read_number(p, fields[i])) return false;
  }
  return true;
}

// axis must be 0..5; there is no check here.
std::int32_t axis_value(const platform::JoypadState& pad, int axis) {
  const std::int32_t axes[6] = {pad.x, pad.y, pad.z, pad.rx, pad.ry, pad.rz};
  return axes[axis];
}

int sign(std::int32_t v) {
  return v < 0 ? -1 : 1;
}

}  // namespace

KeyAssignment key_assignments[KEY_ASSIGNMENT_ROWS];
// The row that detect_new_input overwrites. It is used as an index unchecked, so it has to stay
// within 0..8.
int key_config_entry;

// Four names a line, in the order the table is searched.
// clang-format off
const KeyName KEY_NAMES[KEY_NAME_COUNT] = {
    {14, "BACK"}, {15, "TAB"}, {28, "ENTER"}, {42, "L SHIFT"},
    {54, "R SHIFT"}, {29, "L CONTROL"}, {157, "R CONTROL"}, {1, "ESCAPE"},
    {57, "SPACE"}, {201, "PAGE UP"}, {209, "PAGE DOWN"}, {207, "END"},
    {199, "HOME"}, {203, "LEFT"}, {200, "UP"}, {205, "RIGHT"},
    {208, "DOWN"}, {210, "INSERT"}, {211, "DELETE"}, {12, "-"},
    {125, "\\"}, {144, "^"}, {52, "."}, {53, "/"},
    {56, "L ALT"}, {184, "R ALT"}, {70, "SCROLL LOCK"}, {39, ";"},
    {146, ":"}, {26, "["}, {27, "]"}, {145, "@"},
    {43, "BACK SLASH"}, {51, ","}, {148, "KANJI"}, {121, "CONVERT"},
    {123, "NO CONVERT"}, {112, "KANA"}, {221, "APPS"}, {58, "CAPS LOCK"},
    {183, "PRINT SCREEN"}, {197, "PAUSE BREAK"}, {219, "L WIN"}, {220, "R WIN"},
    {69, "NUM LOCK"}, {82, "NUMPAD 0"}, {79, "NUMPAD 1"}, {80, "NUMPAD 2"},
    {81, "NUMPAD 3"}, {75, "NUMPAD 4"}, {76, "NUMPAD 5"}, {77, "NUMPAD 6"},
    {71, "NUMPAD 7"}, {72, "NUMPAD 8"}, {73, "NUMPAD 9"}, {55, "NUMPAD *"},
    {78, "NUMPAD +"}, {74, "NUMPAD -"}, {83, "NUMPAD ."}, {181, "NUMPAD /"},
    {156, "NUMPAD ENTER"}, {59, "F1"}, {60, "F2"}, {61, "F3"},
    {62, "F4"}, {63, "F5"}, {64, "F6"}, {65, "F7"},
    {66, "F8"}, {67, "F9"}, {68, "F10"}, {87, "F11"},
    {88, "F12"}, {30, "A"}, {48, "B"}, {46, "C"},
    {32, "D"}, {18, "E"}, {33, "F"}, {34, "G"},
    {35, "H"}, {23, "I"}, {36, "J"}, {37, "K"},
    {38, "L"}, {50, "M"}, {49, "N"}, {24, "O"},
    {25, "P"}, {16, "Q"}, {19, "R"}, {31, "S"},
    {20, "T"}, {22, "U"}, {47, "V"}, {17, "W"},
    {45, "X"}, {21, "Y"}, {44, "Z"}, {11, "0"},
    {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"},
    {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"},
    {10, "9"},
};
// clang-format on

void set_default_key_config() {
  for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row)
    key_assignments[row] = DEFAULT_ASSIGNMENTS[row];
}

bool load_key_config() {
  std::FILE* f = platform::open_file(KEY_CONFIG_PATH, "r");
  if (f == nullptr) return false;
  char line[256];
  for (int row = 0; row < KEY_ASSIGNMENT_ROWS && read_line(f, line, sizeof line); ++row) {
    KeyAssignment a{};
    // A line that does not parse still takes its row: if the third line is damaged, row 2 keeps
    // its earlier value and the fourth line still fills row 3.
    if (parse_assignment(line, &a)) key_assignments[row] = a;
  }
  std::fclose(f);
  return true;
}

void save_key_config() {
  // Nine lines of at most 100 bytes each (four numbers of 11 characters).
  char text[KEY_ASSIGNMENT_ROWS * 128];
  int length = 0;
  for (const KeyAssignment& a : key_assignments) {
    length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length),
                            KEY_CONFIG_LINE, a.PadNo, a.DirectInputType, a.SubInfo0, a.SubInfo1);
  }
  platform::write_whole_file(KEY_CONFIG_PATH, text, static_cast<std::size_t>(length));
}

// Gives 0 for not pressed, 1000 for a held key, button or POV direction, and the deflection itself
// for an axis. The button evaluation only asks whether the result is above 0.
int assignment_value(const KeyAssignment& a) {
  // A row naming a pad, scan code, POV or button that cannot exist reads as never pressed,
  // so a damaged file can never make the game read outside its tables.
  const int type = a.DirectInputType;
  if (type == Keyboard) {
    if (a.SubInfo0 < 0 || a.SubInfo0 > 255) return 0;
    return live_keys[a.SubInfo0] != 0 ? 1000 : 0;
  }
  if (type < AxisX || type > Button) return 0;
  if (a.PadNo < 0 || a.PadNo >= platform::MAX_PADS) return 0;
  const platform::JoypadState& pad = live_pads[a.PadNo];
  if (type == Pov) {
    if (a.SubInfo0 < 0 || a.SubInfo0 >= platform::PAD_POVS) return 0;
    // Only the exact angle matches: a row stored with 9000 reads 0 while the POV reports 4500.
    return pad.pov[a.SubInfo0] == a.SubInfo1 ? 1000 : 0;
  }
  if (type == Button) {
    if (a.SubInfo0 < 0 || a.SubInfo0 >= platform::PAD_BUTTONS) return 0;
    return pad.buttons[a.SubInfo0] == 128 ? 1000 : 0;
  }
  const std::int32_t v = axis_value(pad, type);
  // SubInfo0 picks the half of the axis: at v = -600 a row with -1 gives 600 and a row with 1
  // gives 0.
  if (a.SubInfo0 == -1) return v < 0 ? -v : 0;
  if (a.SubInfo0 == 1) return v > 0 ? v : 0;
  return 0;
}

bool input_changed() {
  read_live_devices();
  const int pads = connected_pad_count();
  for (int p = 0; p < pads; ++p) {
    const platform::JoypadState& live = live_pads[p];
    const platform::JoypadState& n = neutral_pads[p];
    bool same = live.x == n.x && live.y == n.y && live.z == n.z && live.rx == n.rx &&
                live.ry == n.ry && live.rz == n.rz && live.slider[0] == n.slider[0] &&
                live.slider[1] == n.slider[1];
    for (int i = 0; i < platform::PAD_POVS; ++i) same = same && live.pov[i] == n.pov[i];
    for (int i = 0; i < platform::PAD_BUTTONS; ++i) same = same && live.buttons[i] == n.buttons[i];
    if (!same) return true;
  }
  for (int i = 0; i < 256; ++i) {
    // Any difference counts, so letting go of a key that was down in the neutral state is a change
    // too.
    if (live_keys[i] != neutral_keys[i]) return true;
  }
  return false;
}

// Fills the chosen row from whatever differs from the neutral state. Later matches overwrite
// earlier ones: within a pad a button beats a POV and a POV beats an axis, and a changed key beats
// every pad. When nothing is found the row stays as it was.
bool detect_new_input() {
  KeyAssignment& target = key_assignments[key_config_entry];
  bool found = false, axis_found = false;
  std::int32_t strongest = 0;
  read_live_devices();
  const int pads = connected_pad_count();
  for (int p = 0; p < pads; ++p) {
    const platform::JoypadState& live = live_pads[p];
    const platform::JoypadState& n = neutral_pads[p];
    for (int axis = 0; axis < 6; ++axis) {
      const std::int32_t v = axis_value(live, axis);
      // An axis resting off centre is ignored while it stays at its neutral value. One that reads
      // 0 has no direction to store.
      if (v == axis_value(n, axis) || v == 0) continue;
      const std::int32_t m = v < 0 ? -v : v;
      // The strongest deflection wins across axes and pads: 300 on pad 0 and then -800 on pad 1
      // stores pad 1 with direction -1. On a tie the first one stays.
      if (!axis_found || m > strongest) {
        target = {p, axis, sign(v), 0};
        strongest = m;
        axis_found = found = true;
      }
    }
    for (int i = 0; i < platform::PAD_POVS; ++i) {
      // -1 is a centred POV, so releasing one is not taken as an assignment.
      if (live.pov[i] != -1 && live.pov[i] != n.pov[i]) {
        target = {p, Pov, i, live.pov[i]};
        found = true;
      }
    }
    for (int i = 0; i < platform::PAD_BUTTONS; ++i) {
      // Only a button that is now down counts, not one released since the neutral state.
      if (live.buttons[i] == 128 && live.buttons[i] != n.buttons[i]) {
        target = {p, Button, i, 0};
        found = true;
      }
    }
  }
  for (int i = 0; i < 256; ++i) {
    if (live_keys[i] != neutral_keys[i]) {
      // Keyboard rows are evaluated by SubInfo0 alone, so the pad number is a filler and SubInfo1
      // may keep its former value.
      target.PadNo = -1;
      target.DirectInputType = Keyboard;
      target.SubInfo0 = i;
      found = true;
    }
  }
  return found;
}

// The text lives in one static buffer that the next call overwrites, so use or copy it before
// describing another row. The row must be 0..8.
const char* describe_assignment(int row) {
  static char text[256];
  const KeyAssignment& a = key_assignments[row];
  char pad[64];
  std::snprintf(pad, sizeof pad, "Pad No.%d", a.PadNo);
  // The first two are empty because those axes are worded as directions in their own cases below.
  static const char* const AXIS_SUFFIX[6] = {"", "", "Z", "Rx", "Ry", "Rz"};
  const bool positive = a.SubInfo0 > 0;
  switch (a.DirectInputType) {
    case Keyboard: {
      const char* name = "UNKNOWN";
      for (const KeyName& k : KEY_NAMES) {
        if (k.code == a.SubInfo0) {
          name = k.name;
          break;
        }
      }
      std::snprintf(text, sizeof text, "Key %s", name);
      break;
    }
    case 0:
      std::snprintf(text, sizeof text, "%s %s", pad, positive ? "RIGHT" : "LEFT");
      break;
    case 1:
      std::snprintf(text, sizeof text, "%s %s", pad, positive ? "DOWN" : "UP");
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      std::snprintf(text, sizeof text, "%s %s%s", pad, positive ? "+" : "-",
                    AXIS_SUFFIX[a.DirectInputType]);
      break;
    case Pov:
      // The angle is stored in hundredths of a degree: 9000 is shown as 90.
      std::snprintf(text, sizeof text, "%s POV %d Angle %d°"_sj, pad, a.SubInfo0, a.SubInfo1 / 100);
      break;
    case Button:
      std::snprintf(text, sizeof text, "%s BUTTON %d", pad, a.SubInfo0);
      break;
    default:
      // Without this, an unknown type would show the text left from the previous call.
      text[0] = 0;
      break;
  }
  return text;
}

bool key_is_assigned(int scan_code) {
  // The type test matters because SubInfo0 is also a button number or a direction: a row for pad
  // button 1 must not count as scan code 1.
  for (const KeyAssignment& a : key_assignments)
    if (a.DirectInputType == Keyboard && a.SubInfo0 == scan_code) return true;
  return false;
}
