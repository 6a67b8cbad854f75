// The three player settings kept in save/config.dat between runs.
#pragma once

#include <cstdint>

struct Settings {
  std::int32_t full_screen;    // non-zero: full screen at start-up
  std::int32_t music_volume;   // 0 off, 255 on
  std::int32_t effect_volume;  // 0 off, 255 on
};

extern Settings settings;

void load_settings();
void save_settings();
