// Any bytes as save/display.txt's contents: what is read is a size the game can offer and a
// language it speaks, and what it writes back reads as the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/display_settings.h"
#include "platform/window_scale.h"

namespace {
char written[256];
std::size_t written_size = 0;
}  // namespace

// The file system, stood in for: the writer's bytes are kept to be read again.
namespace platform {
std::FILE* open_file(const char*, const char*) {
  return nullptr;
}
bool write_whole_file(const char*, const void* bytes, std::size_t size) {
  if (size > sizeof written) std::abort();
  std::memcpy(written, bytes, size);
  written_size = size;
  return true;
}
}  // namespace platform

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const DisplaySettings read = parse_display_settings(reinterpret_cast<const char*>(data), size);
  if (read.window_scale < 0 || read.window_scale > platform::MAX_WINDOW_SCALE) std::abort();
  if (read.language != Language::Ja && read.language != Language::En) std::abort();
  display_settings = read;
  save_display_settings();
  const DisplaySettings again = parse_display_settings(written, written_size);
  if (again.window_scale != read.window_scale || again.language != read.language) std::abort();
  return 0;
}
