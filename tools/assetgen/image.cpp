/*
 * Moves pictures between Image and image files by way of SDL surfaces. Both writers share one
 * conversion, which either keeps the alpha for a PNG or turns it into a black key for the game's
 * BMP. The reader goes the other way and reduces what it loads to pixels that are fully clear or
 * fully opaque.
 */
#include "image.h"

#include <SDL.h>
#include <SDL_image.h>

namespace assetgen {

namespace {

// The caller owns the returned surface and must free it; null means SDL could not create it and
// SDL_GetError has the reason.
SDL_Surface* to_surface(const Image& image, bool keep_alpha) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, keep_alpha ? 32 : 24,
                                     keep_alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_BGR24);
  if (!surface) return nullptr;
  auto* rows = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < image.height; ++y) {
    // Rows are stepped by pitch, not by width, because SDL may pad them: three 24-bit pixels take
    // 9 bytes but a row of 12.
    std::uint8_t* row = rows + static_cast<size_t>(y) * surface->pitch;
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t p = image.at(x, y);
      if (keep_alpha) {
        reinterpret_cast<std::uint32_t*>(row)[x] = p;
        continue;
      }
      std::uint8_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if ((p >> 24) == 0) {
        r = g = b = 0;
      } else if (r == 0 && g == 0 && b == 0) {
        r = NEAR_BLACK.r;
        g = NEAR_BLACK.g;
        b = NEAR_BLACK.b;
      }
      // BGR24 keeps the bytes in memory as B, G, R: the BMP's own order.
      row[3 * x + 0] = b;
      row[3 * x + 1] = g;
      row[3 * x + 2] = r;
    }
  }
  return surface;
}

}  // namespace

bool save_game_bmp(const Image& image, const std::string& path, std::string& error) {
  SDL_Surface* surface = to_surface(image, false);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  bool ok = SDL_SaveBMP(surface, path.c_str()) == 0;
  if (!ok) error = SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

bool save_png(const Image& image, const std::string& path, std::string& error) {
  SDL_Surface* surface = to_surface(image, true);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

bool load_picture_file(const std::string& path, Image& image, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = IMG_GetError();
    return false;
  }
  // Asked before the conversion, since an ARGB8888 surface has an alpha channel whatever the
  // source had.
  bool has_alpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format);
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  image = Image(surface->w, surface->h);
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                               static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      std::uint32_t p = row[x];
      // Alpha is cut at the middle: 127 becomes clear and 128 becomes opaque. Without an alpha
      // channel only exact black is clear, so NEAR_BLACK outlines survive a save and reload.
      bool clear = has_alpha ? (p >> 24) < 128 : (p & 0xFFFFFFu) == 0;
      image.set(x, y, clear ? 0u : (p | 0xFF000000u));
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace assetgen
