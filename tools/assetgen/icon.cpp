/*
 * Renders an SVG into a square PNG, passing SDL's message back through error if reading, drawing
 * or saving fails.
 */
#include "icon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace assetgen {

bool write_icon(const std::string& svg_path, int size, const std::string& png_path,
                std::string& error) {
  if (size < 1 || size > 1024) {
    error = "an icon's size lies between 1 and 1024, not " + std::to_string(size);
    return false;
  }
  SDL_RWops* in = SDL_RWFromFile(svg_path.c_str(), "rb");
  if (!in) {
    error = svg_path + ": " + SDL_GetError();
    return false;
  }
  // Drawn at the size itself, not scaled from another size: every size gets sharp edges.
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
  // The SVG loader leaves the stream open, so it is closed here, before the result is checked, to
  // cover both outcomes.
  SDL_RWclose(in);
  if (!picture) {
    error = svg_path + ": " + IMG_GetError();
    return false;
  }
  // IMG_SavePNG makes no folders of its own.
  std::filesystem::create_directories(std::filesystem::path(png_path).parent_path());
  const bool saved = IMG_SavePNG(picture, png_path.c_str()) == 0;
  if (!saved) error = png_path + ": " + IMG_GetError();
  SDL_FreeSurface(picture);
  return saved;
}

}  // namespace assetgen
