#include "frame/display_settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/window_scale.h"

namespace {

constexpr const char* DISPLAY_PATH = "save/display.txt";
// Far more than the file ever holds; what lies beyond is not read.
constexpr std::size_t MAX_FILE_BYTES = 4096;

// The line's value after `key` and the spaces that follow it, or nullptr when the line is
// about another setting. `line` runs to `end`.
const char* value_of(const char* line, const char* end, const char* key) {
  const std::size_t n = std::strlen(key);
  if (static_cast<std::size_t>(end - line) <= n || std::strncmp(line, key, n) != 0 ||
      (line[n] != ' ' && line[n] != '\t')) {
    return nullptr;
  }
  const char* value = line + n;
  while (value < end && (*value == ' ' || *value == '\t')) ++value;
  return value;
}

void read_line(const char* line, const char* end, DisplaySettings* out) {
  // Trailing spaces and a CR from a file edited elsewhere are not part of the value.
  while (end > line && (end[-1] == '\r' || end[-1] == ' ' || end[-1] == '\t')) --end;
  char value[16];
  auto copy_value = [&](const char* from) {
    const std::size_t n = static_cast<std::size_t>(end - from);
    if (n == 0 || n >= sizeof value) return false;
    std::memcpy(value, from, n);
    value[n] = 0;
    return true;
  };
  if (const char* v = value_of(line, end, "window_scale"); v && copy_value(v)) {
    char* stop = nullptr;
    const long scale = std::strtol(value, &stop, 10);
    if (*stop == 0 && value[0] >= '0' && value[0] <= '9' && scale >= 1 &&
        scale <= platform::MAX_WINDOW_SCALE) {
      out->window_scale = static_cast<int>(scale);
    }
  } else if (const char* l = value_of(line, end, "language"); l && copy_value(l)) {
    Language language;
    if (parse_language_code(value, language)) out->language = language;
  }
}

}  // namespace

DisplaySettings display_settings = DEFAULT_DISPLAY_SETTINGS;

DisplaySettings parse_display_settings(const char* text, std::size_t size) {
  DisplaySettings settings = DEFAULT_DISPLAY_SETTINGS;
  const char* end = text + size;
  for (const char* line = text; line < end;) {
    const char* line_end = static_cast<const char*>(std::memchr(line, '\n', end - line));
    if (line_end == nullptr) line_end = end;
    read_line(line, line_end, &settings);
    line = line_end + 1;
  }
  return settings;
}

void load_display_settings() {
  static char text[MAX_FILE_BYTES];
  std::FILE* f = platform::open_file(DISPLAY_PATH, "rb");
  const std::size_t n = f != nullptr ? std::fread(text, 1, sizeof text, f) : 0;
  if (f != nullptr) std::fclose(f);
  display_settings = parse_display_settings(text, n);
  set_language(display_settings.language);
}

void save_display_settings() {
  char text[128];
  int n = 0;
  // A window size never chosen is left out: the game goes on taking the largest that fits,
  // also on a larger display.
  if (display_settings.window_scale > 0)
    n = std::snprintf(text, sizeof text, "window_scale %d\n", display_settings.window_scale);
  n += std::snprintf(text + n, sizeof text - n, "language %s\n",
                     language_code(display_settings.language));
  platform::write_whole_file(DISPLAY_PATH, text, static_cast<std::size_t>(n));
}
