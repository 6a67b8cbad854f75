/*
 * Turns SDL's key positions into one-byte DirectInput codes. A lookup first asks whether the key
 * is one of the punctuation keys; if so, the character the layout prints on it picks the code, and
 * when that character has none, or for any other key, the position decides. ScanCodeTable::rebuild
 * runs this lookup once for every SDL scancode and stores the results, so reading a key later is a
 * plain array index. The stored codes describe the layout at the time of the last rebuild, and are
 * all 0 before the first one.
 */
#include "platform/sdl/scan_codes.h"

#include <SDL_keyboard.h>

namespace platform {

namespace {

// Pairs a physical key with its code. Several positions may share a code (43 and 112 do), which is
// harmless because the search runs from scancode to code; a scancode listed twice would only ever
// use its first entry.
struct Position {
  SDL_Scancode scancode;
  // Extended keys reach past 127, so the byte must be unsigned: left Ctrl is 29 and right Ctrl is
  // 29 + 128 = 157.
  std::uint8_t code;
};

// DirectInput's codes are the PC keyboard's set-1 scan codes, with 0x80 added for the
// extended (E0-prefixed) keys.
constexpr Position POSITIONS[] = {
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_1, 2},
    {SDL_SCANCODE_2, 3},
    {SDL_SCANCODE_3, 4},
    {SDL_SCANCODE_4, 5},
    {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},
    {SDL_SCANCODE_7, 8},
    {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10},
    {SDL_SCANCODE_0, 11},
    {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},
    {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16},
    {SDL_SCANCODE_W, 17},
    {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},
    {SDL_SCANCODE_T, 20},
    {SDL_SCANCODE_Y, 21},
    {SDL_SCANCODE_U, 22},
    {SDL_SCANCODE_I, 23},
    {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},
    {SDL_SCANCODE_LEFTBRACKET, 26},
    {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_LCTRL, 29},
    {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_S, 31},
    {SDL_SCANCODE_D, 32},
    {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34},
    {SDL_SCANCODE_H, 35},
    {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, 37},
    {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39},
    {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41},
    {SDL_SCANCODE_LSHIFT, 42},
    {SDL_SCANCODE_BACKSLASH, 43},
    {SDL_SCANCODE_NONUSHASH, 43},  // the same key position on ISO boards
    {SDL_SCANCODE_Z, 44},
    {SDL_SCANCODE_X, 45},
    {SDL_SCANCODE_C, 46},
    {SDL_SCANCODE_V, 47},
    {SDL_SCANCODE_B, 48},
    {SDL_SCANCODE_N, 49},
    {SDL_SCANCODE_M, 50},
    {SDL_SCANCODE_COMMA, 51},
    {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},
    {SDL_SCANCODE_RSHIFT, 54},
    {SDL_SCANCODE_KP_MULTIPLY, 55},
    {SDL_SCANCODE_LALT, 56},
    {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_CAPSLOCK, 58},
    {SDL_SCANCODE_F1, 59},
    {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},
    {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},
    {SDL_SCANCODE_F7, 65},
    {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},
    {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_NUMLOCKCLEAR, 69},
    {SDL_SCANCODE_SCROLLLOCK, 70},
    {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_PLUS, 78},
    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_NONUSBACKSLASH, 86},
    {SDL_SCANCODE_F11, 87},
    {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_F13, 100},
    {SDL_SCANCODE_F14, 101},
    {SDL_SCANCODE_F15, 102},
    {SDL_SCANCODE_INTERNATIONAL2, 112},  // katakana/hiragana: KANA
    {SDL_SCANCODE_LANG3, 112},
    {SDL_SCANCODE_LANG4, 112},
    {SDL_SCANCODE_INTERNATIONAL1, 115},  // ro
    {SDL_SCANCODE_INTERNATIONAL4, 121},  // henkan: CONVERT
    {SDL_SCANCODE_INTERNATIONAL5, 123},  // muhenkan: NO CONVERT
    {SDL_SCANCODE_INTERNATIONAL3, 125},  // yen, printed as a backslash in Japanese fonts
    {SDL_SCANCODE_KP_EQUALS, 141},
    {SDL_SCANCODE_LANG5, 148},  // zenkaku/hankaku: KANJI
    {SDL_SCANCODE_KP_ENTER, 156},
    {SDL_SCANCODE_RCTRL, 157},
    {SDL_SCANCODE_KP_COMMA, 179},
    {SDL_SCANCODE_KP_DIVIDE, 181},
    {SDL_SCANCODE_PRINTSCREEN, 183},
    {SDL_SCANCODE_RALT, 184},
    {SDL_SCANCODE_PAUSE, 197},
    {SDL_SCANCODE_HOME, 199},
    {SDL_SCANCODE_UP, 200},
    {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_LEFT, 203},
    {SDL_SCANCODE_RIGHT, 205},
    {SDL_SCANCODE_END, 207},
    {SDL_SCANCODE_DOWN, 208},
    {SDL_SCANCODE_PAGEDOWN, 209},
    {SDL_SCANCODE_INSERT, 210},
    {SDL_SCANCODE_DELETE, 211},
    {SDL_SCANCODE_LGUI, 219},
    {SDL_SCANCODE_RGUI, 220},
    {SDL_SCANCODE_APPLICATION, 221},
    {SDL_SCANCODE_POWER, 222},
    {SDL_SCANCODE_SLEEP, 223},
};

// The punctuation keys of the main block: DirectInput gives them the code of what the layout
// prints on them. Letters and every other key stay positional.
constexpr SDL_Scancode PRINTED_KEYS[] = {
    SDL_SCANCODE_MINUS,        SDL_SCANCODE_EQUALS,     SDL_SCANCODE_LEFTBRACKET,
    SDL_SCANCODE_RIGHTBRACKET, SDL_SCANCODE_BACKSLASH,  SDL_SCANCODE_NONUSHASH,
    SDL_SCANCODE_SEMICOLON,    SDL_SCANCODE_APOSTROPHE, SDL_SCANCODE_GRAVE,
    SDL_SCANCODE_COMMA,        SDL_SCANCODE_PERIOD,     SDL_SCANCODE_SLASH,
};

struct Printed {
  // The key's unshifted character, as SDL keycodes carry no modifiers. A US semicolon key
  // therefore matches the semicolon entry (39), not the colon one.
  SDL_Keycode key;
  std::uint8_t code;
};

// 144, 145 and 146 appear in no POSITIONS entry, so a key gets one of them only through this
// table.
constexpr Printed PRINTED_CODES[] = {
    {SDLK_MINUS, 12},     {SDLK_EQUALS, 13}, {SDLK_LEFTBRACKET, 26}, {SDLK_RIGHTBRACKET, 27},
    {SDLK_SEMICOLON, 39}, {SDLK_QUOTE, 40},  {SDLK_BACKQUOTE, 41},   {SDLK_BACKSLASH, 43},
    {SDLK_COMMA, 51},     {SDLK_PERIOD, 52}, {SDLK_SLASH, 53},       {SDLK_CARET, 144},
    {SDLK_AT, 145},       {SDLK_COLON, 146},
};

std::uint8_t positional_code(SDL_Scancode scancode) {
  for (const Position& p : POSITIONS) {
    if (p.scancode == scancode) return p.code;
  }
  // No entry uses 0, so it can stand for "no code".
  return 0;
}

}  // namespace

// Example: on a Japanese layout the key at SDL_SCANCODE_LEFTBRACKET prints @, so it yields 145
// instead of its positional 26. With a US layout the same key prints [ and yields 26 by either
// route.
std::uint8_t direct_input_code(SDL_Scancode scancode, SDL_Keycode layout_key) {
  for (SDL_Scancode printed : PRINTED_KEYS) {
    // For a scancode outside PRINTED_KEYS the loop runs out without looking at layout_key: the key
    // at SDL_SCANCODE_Q stays 16 even where the layout prints A on it.
    if (printed != scancode) continue;
    for (const Printed& p : PRINTED_CODES) {
      if (p.key == layout_key) return p.code;
    }
  }
  // Also reached by a punctuation key whose character has no entry, such as a German ö at
  // SDL_SCANCODE_SEMICOLON, which keeps 39.
  return positional_code(scancode);
}

void ScanCodeTable::rebuild() {
  // Covers the whole array, including numbers that name no key, so no code from an earlier layout
  // survives.
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
    const auto scancode = static_cast<SDL_Scancode>(s);
    // SDL_GetKeyFromScancode answers from SDL's current keymap, so a rebuild made before SDL has
    // taken up a new layout would store the old one's codes.
    codes_[s] = direct_input_code(scancode, SDL_GetKeyFromScancode(scancode));
  }
}

}  // namespace platform
