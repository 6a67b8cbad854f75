// The text of a message window and how it types: Shift-JIS characters of two bytes with
// single-byte control letters mixed in, written one step at a time into four lines. The talk
// window and the choice window (message_window.h) and the message queue's copies of window
// texts share it. It knows nothing of drawing or input, so it can be tried on any bytes.
//
// Control letters: ";" next line, "B" wait, "C" clear, "E" end, and for the talk window "S"
// stop. In a Japanese text every other byte starts a two-byte character. An English text mixes
// in half-width characters of one byte, each half as wide as a full-width one, so a line holds
// twice as many of them; such a text writes a control letter meant as a letter after
// LITERAL_MARK (text/language.h). A zero byte met where a step begins ends the text as "E" does.
#pragma once

#include "text/language.h"

constexpr int WINDOW_TEXT_BYTES = 1000;  // 999 bytes and the terminating zero
constexpr int WINDOW_LINES = 4;
constexpr int WINDOW_LINE_CHARS = 20;
constexpr int WINDOW_LINE_BYTES = 2 * WINDOW_LINE_CHARS + 1;

// Which letters control a window: the choice window has no "S" (there it starts a character).
enum class TextKind { Talk, Choice };

// Copies a window text into WINDOW_TEXT_BYTES of storage. A text that does not fit is cut after
// the last whole character or control letter that does; a first byte of a character whose
// second byte is the terminating zero ends the text there, so typing never reads past the end.
// nullptr copies as an empty text. The language says how the bytes make characters.
void copy_window_text(char (&to)[WINDOW_TEXT_BYTES], const char* from, TextKind kind,
                      Language language = current_language());

// A window's text, its read position and its four lines.
struct WindowTyping {
  char text[WINDOW_TEXT_BYTES];
  int read;  // byte offset into text
  char lines[WINDOW_LINES][WINDOW_LINE_BYTES];
  Language language;  // how the text's bytes make characters
  int line;
  int column;  // where the next character goes, in half-width columns (bytes of the line)
  bool end;    // "E" or the end of the text was reached: the window closes next update
  bool wait;   // "B": typing pauses
  bool stop;   // "S" (talk window only): typing stops until released from outside
};

// Copies the text and starts typing it from the top of four empty lines.
void start_typing(WindowTyping& typing, const char* text, TextKind kind,
                  Language language = current_language());

// One typing step at the read position: a control letter, or one character written at the
// current line and column (the line is full after line_width full-width characters, or twice
// as many half-width ones; a full-width character that would stick out starts the next line).
// True when a character was written; the window then plays its text sound.
bool type_step(WindowTyping& typing, int line_width, TextKind kind);
