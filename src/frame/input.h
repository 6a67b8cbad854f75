// Input state: once a frame the keyboard and joypads become the nine logical buttons, each
// with a hold counter (1 on the press, then 2..62, then 60, 61, 62 repeating), plus a counter
// per keyboard scan code and an eight-way direction. Readers act on a press (1) or on
// press-or-repeat (1 or 60), and consume a press by setting its counter to 2.
#pragma once

#include <cstdint>

#include "platform/platform.h"

enum ButtonId { Left, Right, Up, Down, DecideJump, CancelAttack, Shield, Examine, Item };
constexpr int BUTTON_COUNT = 9;

// Counter-clockwise from up.
enum DirCode : std::uint8_t {
  DirNone = 0,
  DirUp,
  DirUpLeft,
  DirLeft,
  DirDownLeft,
  DirDown,
  DirDownRight,
  DirRight,
  DirUpRight
};

// DirectInput scan codes the game tests directly.
constexpr int KEY_ESCAPE = 1;
constexpr int KEY_ENTER = 28;

extern std::uint8_t key_counter[256];
extern std::uint8_t button_counter[BUTTON_COUNT];  // indexed by ButtonId
extern std::uint8_t dir_code;
extern std::uint8_t dir_counter;

void init_input();
void update_input();
int horizontal_step();
int vertical_step();

inline bool pressed(ButtonId b) {
  return button_counter[b] == 1;
}
inline bool pressed_or_repeated(ButtonId b) {
  return button_counter[b] == 1 || button_counter[b] == 60;
}
inline void consume(ButtonId b) {
  button_counter[b] = 2;
}
