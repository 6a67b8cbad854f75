// Any bytes as save/config.dat: the settings are the file's first twelve bytes as three
// little-endian numbers, or the defaults for a shorter file, and what the options menu writes
// back reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "frame/settings.h"
#include "fuzz_root.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  use_fuzz_root_once();
  put_root_file("save/config.dat", data, size);
  settings = Settings{0, 1, 1};
  load_settings();
  if (size < 12) {
    if (settings.full_screen != 0 || settings.music_volume != 0 || settings.effect_volume != 255)
      std::abort();
  } else {
    const std::int32_t fields[3] = {settings.full_screen, settings.music_volume,
                                    settings.effect_volume};
    for (int i = 0; i < 3; ++i) {
      std::uint32_t want = 0;
      for (int k = 3; k >= 0; --k) want = want << 8 | data[i * 4 + k];
      if (static_cast<std::uint32_t>(fields[i]) != want) std::abort();
    }
  }
  const Settings read = settings;
  save_settings();
  settings = Settings{0, 1, 1};
  load_settings();
  if (settings.full_screen != read.full_screen || settings.music_volume != read.music_volume ||
      settings.effect_volume != read.effect_volume)
    std::abort();
  return 0;
}
