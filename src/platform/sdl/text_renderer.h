// Text in the default font (IPAGothic from data/font/, else fontconfig's best Japanese font)
// at the size the game sets. Shift-JIS in. Every glyph is rendered once per size into its own
// texture and kept, so drawing text in the steady state allocates nothing.
#pragma once

#include <SDL_render.h>
#include <SDL_ttf.h>

#include <cstdint>

#include "platform/backend.h"

namespace platform {

// The font file the game draws with: root/data/font/ipag.ttf, else what fontconfig picks for
// Japanese text. False when there is none.
bool find_font_file(char* out, int cap);

class TextRenderer {
 public:
  // Needs TTF_Init. Without a font file text draws nothing.
  void open(SDL_Renderer* renderer);
  void draw(int x, int y, const char* sjis, Color color, const DrawState& state);
  void release();

 private:
  static constexpr int FONT_SLOTS = 8;
  static constexpr int GLYPH_SLOTS = 4096;  // a power of two

  struct Glyph {
    std::uint64_t key;  // (size << 32) | code point; 0 = empty
    SDL_Texture* texture;
    int w, h, advance;
  };
  struct Font {
    int size;
    TTF_Font* font;
  };

  TTF_Font* font_for(int size);
  const Glyph* glyph(TTF_Font* font, int size, char32_t cp);
  void flush_glyphs();

  SDL_Renderer* renderer_ = nullptr;
  char font_path_[MAX_PATH_BYTES] = {};
  bool have_font_ = false;
  Font fonts_[FONT_SLOTS] = {};
  int next_font_slot_ = 0;
  Glyph glyphs_[GLYPH_SLOTS] = {};
  int glyph_count_ = 0;
};

}  // namespace platform
