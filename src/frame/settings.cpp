#include "frame/settings.h"

#include <cstdio>

#include "platform/platform.h"

namespace {
constexpr const char* SETTINGS_PATH = "save/config.dat";
}

// Before the file is read the fields hold 0, 1, 1.
Settings settings{0, 1, 1};

void load_settings() {
  // A file too short to hold the three values is no file, as a short save file is: read over
  // the start-up values it would leave the game with practically no sound (1 of 255), and the
  // options menu would write that back. A longer file's first twelve bytes count.
  std::FILE* f = platform::open_file(SETTINGS_PATH, "rb");
  unsigned char bytes[12];
  const std::size_t n = f != nullptr ? std::fread(bytes, 1, sizeof bytes, f) : 0;
  if (f != nullptr) std::fclose(f);
  if (n < sizeof bytes) {
    settings = Settings{0, 0, 255};
    return;
  }
  std::int32_t* fields[3] = {&settings.full_screen, &settings.music_volume,
                             &settings.effect_volume};
  for (std::size_t i = 0; i < 3; ++i) {
    const unsigned char* b = bytes + i * 4;
    *fields[i] = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
        static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
  }
}

void save_settings() {
  unsigned char bytes[12];
  const std::int32_t values[3] = {settings.full_screen, settings.music_volume,
                                  settings.effect_volume};
  for (int i = 0; i < 3; ++i) {
    const auto v = static_cast<std::uint32_t>(values[i]);
    for (int k = 0; k < 4; ++k) bytes[i * 4 + k] = static_cast<unsigned char>(v >> (8 * k));
  }
  platform::write_whole_file(SETTINGS_PATH, bytes, sizeof bytes);
}
