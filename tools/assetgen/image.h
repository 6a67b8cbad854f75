// A picture being made: straight RGBA pixels, alpha either 0 (transparent) or 255.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgb {
  std::uint8_t r, g, b;
};

struct Image {
  int width = 0;
  int height = 0;
  // 0xAARRGGBB per pixel, row by row.
  std::vector<std::uint32_t> pixels;

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0u) {}

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  void set(int x, int y, std::uint32_t argb) { pixels[static_cast<size_t>(y) * width + x] = argb; }
  bool opaque(int x, int y) const { return (at(x, y) >> 24) != 0; }
};

constexpr std::uint32_t argb_of(Rgb c) {
  return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// The game keys transparency on pure black, so an opaque pure black would vanish in play:
// such a pixel becomes the near black the art uses for outlines.
constexpr Rgb NEAR_BLACK{16, 16, 24};

// Writes a 24-bit BMP in which transparent pixels are pure black. False on a write error.
bool save_game_bmp(const Image& image, const std::string& path, std::string& error);
// Reads any picture SDL2_image understands; black pixels of a BMP read as transparent.
bool load_picture_file(const std::string& path, Image& image, std::string& error);
bool save_png(const Image& image, const std::string& path, std::string& error);

}  // namespace assetgen
