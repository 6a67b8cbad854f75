#include "platform/sdl/scan_codes.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <string>

#include "frame/key_config.h"

namespace {

using platform::direct_input_code;

// What SDL reports as printed on the punctuation keys of a US layout.
SDL_Keycode us_layout(SDL_Scancode s) {
  switch (s) {
    case SDL_SCANCODE_MINUS:
      return SDLK_MINUS;
    case SDL_SCANCODE_EQUALS:
      return SDLK_EQUALS;
    case SDL_SCANCODE_LEFTBRACKET:
      return SDLK_LEFTBRACKET;
    case SDL_SCANCODE_RIGHTBRACKET:
      return SDLK_RIGHTBRACKET;
    case SDL_SCANCODE_BACKSLASH:
      return SDLK_BACKSLASH;
    case SDL_SCANCODE_SEMICOLON:
      return SDLK_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE:
      return SDLK_QUOTE;
    case SDL_SCANCODE_GRAVE:
      return SDLK_BACKQUOTE;
    case SDL_SCANCODE_COMMA:
      return SDLK_COMMA;
    case SDL_SCANCODE_PERIOD:
      return SDLK_PERIOD;
    case SDL_SCANCODE_SLASH:
      return SDLK_SLASH;
    default:
      return SDL_SCANCODE_TO_KEYCODE(s);
  }
}

// ... and on a Japanese (JIS) layout.
SDL_Keycode jis_layout(SDL_Scancode s) {
  switch (s) {
    case SDL_SCANCODE_EQUALS:
      return SDLK_CARET;
    case SDL_SCANCODE_LEFTBRACKET:
      return SDLK_AT;
    case SDL_SCANCODE_RIGHTBRACKET:
      return SDLK_LEFTBRACKET;
    case SDL_SCANCODE_BACKSLASH:
      return SDLK_RIGHTBRACKET;
    case SDL_SCANCODE_APOSTROPHE:
      return SDLK_COLON;
    default:
      return us_layout(s);
  }
}

// Every key the key configuration can name is reachable from some key on a US or a Japanese
// keyboard: a key missing here could never be bound or pressed.
TEST(ScanCodes, EveryNamedKeyIsReachable) {
  for (const KeyName& k : KEY_NAMES) {
    bool reachable = false;
    for (int s = 0; s < SDL_NUM_SCANCODES && !reachable; ++s) {
      const auto sc = static_cast<SDL_Scancode>(s);
      reachable = direct_input_code(sc, us_layout(sc)) == k.code ||
                  direct_input_code(sc, jis_layout(sc)) == k.code;
    }
    EXPECT_TRUE(reachable) << "no key gives " << k.code << " (" << k.name << ")";
  }
}

TEST(ScanCodes, KeysTheGameUsesByDefault) {
  struct Case {
    SDL_Scancode scancode;
    int us, jis;
  };
  const Case cases[] = {
      {SDL_SCANCODE_LEFT, 203, 203},
      {SDL_SCANCODE_RIGHT, 205, 205},
      {SDL_SCANCODE_UP, 200, 200},
      {SDL_SCANCODE_DOWN, 208, 208},
      {SDL_SCANCODE_Z, 44, 44},
      {SDL_SCANCODE_X, 45, 45},
      {SDL_SCANCODE_A, 30, 30},
      {SDL_SCANCODE_RETURN, 28, 28},
      {SDL_SCANCODE_KP_ENTER, 156, 156},
      {SDL_SCANCODE_ESCAPE, 1, 1},
      {SDL_SCANCODE_T, 20, 20},
      {SDL_SCANCODE_S, 31, 31},
      {SDL_SCANCODE_W, 17, 17},
      {SDL_SCANCODE_KP_0, 82, 82},
      {SDL_SCANCODE_F12, 88, 88},
      {SDL_SCANCODE_RCTRL, 157, 157},
      {SDL_SCANCODE_EQUALS, 13, 144},
      {SDL_SCANCODE_LEFTBRACKET, 26, 145},
      {SDL_SCANCODE_APOSTROPHE, 40, 146},
      {SDL_SCANCODE_RIGHTBRACKET, 27, 26},
      {SDL_SCANCODE_INTERNATIONAL3, 125, 125},
      // Keys the game cannot see.
      {SDL_SCANCODE_UNKNOWN, 0, 0},
      {SDL_SCANCODE_AUDIOMUTE, 0, 0},
  };
  for (const Case& c : cases) {
    const std::string name = SDL_GetScancodeName(c.scancode);
    EXPECT_EQ(direct_input_code(c.scancode, us_layout(c.scancode)), c.us) << name;
    EXPECT_EQ(direct_input_code(c.scancode, jis_layout(c.scancode)), c.jis) << name;
  }
}

// A layout that prints a letter on a punctuation key (say a German ü on [) keeps the
// key's position code: only the printed characters the table knows move a key.
TEST(ScanCodes, UnknownPrintedCharacterKeepsThePosition) {
  EXPECT_EQ(direct_input_code(SDL_SCANCODE_LEFTBRACKET, 0xFC), 26);
  EXPECT_EQ(direct_input_code(SDL_SCANCODE_Q, SDLK_a), 16);  // letters stay positional
}

}  // namespace
