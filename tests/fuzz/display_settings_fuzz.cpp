// Any bytes as save/display.txt: what is read is a size the game can offer and a language it
// speaks, and what the options menu writes back reads as the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "frame/display_settings.h"
#include "fuzz_root.h"
#include "platform/window_scale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  use_fuzz_root_once();
  put_root_file("save/display.txt", data, size);
  load_display_settings();
  const DisplaySettings read = display_settings;
  if (read.window_scale < 0 || read.window_scale > platform::MAX_WINDOW_SCALE) std::abort();
  if (read.language != Language::Ja && read.language != Language::En) std::abort();
  save_display_settings();
  display_settings = DEFAULT_DISPLAY_SETTINGS;
  load_display_settings();
  if (display_settings.window_scale != read.window_scale ||
      display_settings.language != read.language)
    std::abort();
  return 0;
}
