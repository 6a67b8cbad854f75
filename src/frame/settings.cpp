#include "frame/settings.h"

#include <cstdio>

#include "platform/platform.h"

namespace {
constexpr const char* SETTINGS_PATH = "save/config.dat";
}

// Before the file is read the fields hold 0, 1, 1; a file shorter than 12 bytes overwrites
// only its leading fields.
Settings settings{0, 1, 1};

void load_settings() {
  std::FILE* f = platform::open_file(SETTINGS_PATH, "rb");
  if (f == nullptr) {
    settings = Settings{0, 0, 255};
    return;
  }
  unsigned char bytes[12];
  const std::size_t n = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  std::int32_t* fields[3] = {&settings.full_screen, &settings.music_volume,
                             &settings.effect_volume};
  for (std::size_t i = 0; i < 3 && (i + 1) * 4 <= n; ++i) {
    const unsigned char* b = bytes + i * 4;
    *fields[i] = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
        static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
  }
  // A partial last field overwrites only the bytes the file has, as a raw read over the record
  // would.
  const std::size_t whole = n / 4;
  if (whole < 3 && n % 4 != 0) {
    auto value = static_cast<std::uint32_t>(*fields[whole]);
    for (std::size_t k = 0; k < n % 4; ++k) {
      value &= ~(0xFFu << (8 * k));
      value |= static_cast<std::uint32_t>(bytes[whole * 4 + k]) << (8 * k);
    }
    *fields[whole] = static_cast<std::int32_t>(value);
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
