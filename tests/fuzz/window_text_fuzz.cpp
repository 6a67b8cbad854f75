// Any bytes as a window text: the copy keeps at most 999 bytes and never a first byte without
// its second, and typing it to the end stays inside the text and the four lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dialogue/window_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the window (talk or choice, plain or beside a face) and the language.
  const TextKind kind = (data[0] & 1) != 0 ? TextKind::Choice : TextKind::Talk;
  const int width = (data[0] & 2) != 0 ? 17 : WINDOW_LINE_CHARS;
  const Language language = (data[0] & 4) != 0 ? Language::En : Language::Ja;
  std::vector<char> text(data + 1, data + size);
  text.push_back(0);

  static WindowTyping typing;
  start_typing(typing, text.data(), kind, language);
  const std::size_t length = std::strlen(typing.text);
  if (length > WINDOW_TEXT_BYTES - 1) std::abort();
  for (int steps = 0; !typing.end; ++steps) {
    // Every step moves on by at least one byte or ends the text.
    if (steps > WINDOW_TEXT_BYTES) std::abort();
    typing.wait = false;
    typing.stop = false;
    type_step(typing, width, kind);
    if (typing.read < 0 || static_cast<std::size_t>(typing.read) > length) std::abort();
    if (typing.line < 0 || typing.line >= WINDOW_LINES) std::abort();
    if (typing.column < 0 || typing.column >= 2 * width) std::abort();
    for (const auto& line : typing.lines) {
      if (line[WINDOW_LINE_BYTES - 1] != 0) std::abort();
    }
  }
  return 0;
}
