/*
 * Draws Shift-JIS text one glyph texture at a time, through two caches: open fonts by size, and
 * glyph textures by size and code point. draw gets its font from font_for, then asks glyph for
 * each character, which renders it only on a miss. Evicting a font also empties the glyph table.
 * open must run first, as it stores the renderer and finds the font file, and release must run
 * while that renderer still exists, because the textures belong to it.
 */
#include "platform/sdl/text_renderer.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>

#include "text/sjis.h"

namespace platform {

namespace {

bool file_exists(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// Folds the high bits into the low ones that pick the slot. The size sits above bit 31, so
// unmixed, one character in two sizes would start probing at the same slot.
std::uint32_t hash_key(std::uint64_t key) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdull;
  key ^= key >> 33;
  return static_cast<std::uint32_t>(key);
}

}  // namespace

bool find_font_file(char* out, int cap) {
  if (resolve_path("data/font/ipag.ttf", out, cap) && file_exists(out)) return true;
  if (!FcInit()) return false;
  bool found = false;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja"));
  if (pattern) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      // The path belongs to match, so it is copied out before match is destroyed. snprintf returns
      // the length it wanted, so n >= cap means a truncated path, which is refused.
      const int n = std::snprintf(out, cap, "%s", reinterpret_cast<const char*>(file));
      found = n > 0 && n < cap && file_exists(out);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  // Asked once per start: let fontconfig go again rather than keep its whole font list.
  FcFini();
  return found;
}

void TextRenderer::open(SDL_Renderer* renderer) {
  renderer_ = renderer;
  have_font_ = find_font_file(font_path_, sizeof font_path_);
}

TTF_Font* TextRenderer::font_for(int size) {
  for (const Font& f : fonts_) {
    if (f.font && f.size == size) return f.font;
  }
  if (!have_font_) return nullptr;
  // More sizes than slots: the oldest size goes, and its glyphs with every other.
  Font& slot = fonts_[next_font_slot_];
  next_font_slot_ = (next_font_slot_ + 1) % FONT_SLOTS;
  if (slot.font) {
    flush_glyphs();
    TTF_CloseFont(slot.font);
  }
  slot.size = size;
  slot.font = TTF_OpenFont(font_path_, size);
  return slot.font;
}

// Open addressing with linear probing. The returned pointer holds only until the next flush, so
// draw uses it up before asking for another glyph.
const TextRenderer::Glyph* TextRenderer::glyph(TTF_Font* font, int size, char32_t cp) {
  const std::uint64_t key = (static_cast<std::uint64_t>(size) << 32) | cp;
  std::uint32_t i = hash_key(key) & (GLYPH_SLOTS - 1);
  for (; glyphs_[i].key != 0; i = (i + 1) & (GLYPH_SLOTS - 1)) {
    if (glyphs_[i].key == key) return &glyphs_[i];
  }
  // Stopping at 3072 of 4096 entries keeps empty slots in the table, without which the probe loop
  // could not end. The flush empties the home slot, so the index is taken afresh.
  if (glyph_count_ >= GLYPH_SLOTS * 3 / 4) {
    flush_glyphs();
    i = hash_key(key) & (GLYPH_SLOTS - 1);
  }
  Glyph& g = glyphs_[i];
  // The slot is claimed before rendering, so a character that yields no picture is remembered too
  // and not rendered again.
  g = Glyph{key, nullptr, 0, 0, 0};
  ++glyph_count_;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) {
    g.advance = advance;
  }
  // Blank glyphs (spaces) have no picture, only an advance.
  if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255})) {
    g.texture = SDL_CreateTextureFromSurface(renderer_, s);
    g.w = s->w;
    g.h = s->h;
    if (g.advance == 0) g.advance = s->w;
    SDL_FreeSurface(s);
  }
  return &g;
}

void TextRenderer::flush_glyphs() {
  for (Glyph& g : glyphs_) {
    if (g.texture) SDL_DestroyTexture(g.texture);
    g = Glyph{};
  }
  glyph_count_ = 0;
}

void TextRenderer::draw(int x, int y, const char* sjis, Color color, const DrawState& state) {
  TTF_Font* font = font_for(state.font_size);
  if (!font) return;
  const int line_skip = TTF_FontLineSkip(font);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  Uint8 alpha = 255;
  // Without a blend mode the text still alpha-blends at full opacity, because the glyphs' smooth
  // edges are held in alpha.
  if (state.blend != BlendMode::None) {
    mode = state.blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    alpha = static_cast<Uint8>(state.blend_param);
  }
  int pen_x = x, pen_y = y;
  char32_t cp = 0;
  for (int step; (step = sjis_decode(sjis, &cp)) != 0; sjis += step) {
    if (cp == '\n') {
      pen_x = x;
      pen_y += line_skip;
      continue;
    }
    const Glyph* g = glyph(font, state.font_size, cp);
    if (g->texture) {
      // Glyphs are rendered in white, so modulation gives exactly the text colour. It is set on
      // each draw because the cached texture is shared.
      SDL_SetTextureColorMod(g->texture, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(g->texture, alpha);
      SDL_SetTextureBlendMode(g->texture, mode);
      const SDL_Rect dst{pen_x, pen_y, g->w, g->h};
      SDL_RenderCopy(renderer_, g->texture, nullptr, &dst);
    }
    pen_x += g->advance;
  }
}

void TextRenderer::release() {
  flush_glyphs();
  for (Font& f : fonts_) {
    if (f.font) TTF_CloseFont(f.font);
    f = Font{};
  }
  next_font_slot_ = 0;
  have_font_ = false;
  renderer_ = nullptr;
}

}  // namespace platform
