/*
 * Types a window's text into a small grid of lines, one step per call. start_typing copies the
 * text and resets the state, then repeated type_step calls advance the read position, fill the
 * lines and raise the end, wait and stop flags. type_step does not test those flags itself, so
 * pausing and closing are up to the caller.
 */
#include "dialogue/window_text.h"

#include <cstring>

namespace {

bool is_control(char c, TextKind kind) {
  return c == ';' || c == 'B' || c == 'C' || c == 'E' || (c == 'S' && kind == TextKind::Talk);
}

void clear_lines(WindowTyping& t) {
  std::memset(t.lines, 0, sizeof t.lines);
  t.line = 0;
  t.column = 0;
}

// A fifth line scrolls the window: the first line goes, the others move up one.
void next_line(WindowTyping& t) {
  t.column = 0;
  if (++t.line < WINDOW_LINES) return;
  for (int i = 1; i < WINDOW_LINES; ++i) std::memcpy(t.lines[i - 1], t.lines[i], WINDOW_LINE_BYTES);
  std::memset(t.lines[WINDOW_LINES - 1], 0, WINDOW_LINE_BYTES);
  // Stays on the last line, so writes never leave the array.
  t.line = WINDOW_LINES - 1;
}

// Bytes of the step at s: a control letter, a marked letter, or a character.
int step_bytes(const char* s, TextKind kind, Language language) {
  if (is_control(s[0], kind)) return 1;
  if (language == Language::En && s[0] == LITERAL_MARK) return 2;
  return character_bytes(s, language);
}

}  // namespace

void copy_window_text(char (&to)[WINDOW_TEXT_BYTES], const char* from, TextKind kind,
                      Language language) {
  int n = 0;
  if (from != nullptr) {
    while (from[n] != 0) {
      const int size = step_bytes(&from[n], kind, language);
      if (size == 2 && from[n + 1] == 0) break;
      // One byte is kept for the zero: at n = 998 a two-byte character is cut, while a control
      // letter still fits.
      if (n + size > WINDOW_TEXT_BYTES - 1) break;
      to[n] = from[n];
      if (size == 2) to[n + 1] = from[n + 1];
      n += size;
    }
  }
  to[n] = 0;
}

void start_typing(WindowTyping& typing, const char* text, TextKind kind, Language language) {
  copy_window_text(typing.text, text, kind, language);
  typing.language = language;
  typing.read = 0;
  typing.end = false;
  typing.wait = false;
  typing.stop = false;
  clear_lines(typing);
}

bool type_step(WindowTyping& t, int line_width, TextKind kind) {
  if (line_width < 1 || line_width > WINDOW_LINE_CHARS) line_width = WINDOW_LINE_CHARS;
  const char c = t.text[t.read];
  if (c == 0) {
    t.end = true;
    return false;
  }
  if (is_control(c, kind)) {
    // Moving on first lets typing resume behind a "B" or "S". The zero above is not passed, so
    // further calls keep reporting the end.
    ++t.read;
    switch (c) {
      case ';':
        next_line(t);
        break;
      case 'B':
        t.wait = true;
        break;
      case 'C':
        clear_lines(t);
        break;
      case 'E':
        t.end = true;
        break;
      case 'S':
        t.stop = true;
        break;
    }
    return false;
  }
  // The copy never leaves a first byte without its second, so both are inside the text.
  const int columns = 2 * line_width;
  if (t.language == Language::En && c == LITERAL_MARK) {
    t.lines[t.line][t.column++] = t.text[t.read + 1];
    t.read += 2;
  } else {
    const int size = character_bytes(&t.text[t.read], t.language);
    // With a width of 17 there are 34 columns: at column 33 a two-byte character wraps first.
    if (t.column + size > columns) next_line(t);
    for (int i = 0; i < size; ++i) t.lines[t.line][t.column++] = t.text[t.read++];
  }
  // Wraps as soon as the line is full, so a ";" right after a full line leaves an empty one.
  if (t.column >= columns) next_line(t);
  if (t.text[t.read] == 0) t.end = true;
  return true;
}
