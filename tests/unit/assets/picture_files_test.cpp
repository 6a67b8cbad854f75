// Every picture the game loads, as the build leaves it in data/image: the size the game cuts
// it by, a depth the game reads, something drawn in every cell the game draws, figures whose
// feet meet the ground where the game anchors them, and no pure black (the transparent colour)
// in the pictures the game draws without transparency.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  int bits = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row

  bool drawn(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x] != 0; }
};

std::string image_path(const std::string& name) {
  return std::string(MORVIK_BUILD_DIR) + "/data/image/" + name + ".bmp";
}

// False, with the reason in `error`, when the file is missing or not a BMP.
bool load(const std::string& name, Picture& picture, std::string& error) {
  SDL_Surface* loaded = SDL_LoadBMP(image_path(name).c_str());
  if (!loaded) {
    error = SDL_GetError();
    return false;
  }
  picture.bits = loaded->format->BitsPerPixel;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  picture.width = surface->w;
  picture.height = surface->h;
  picture.rgb.resize(static_cast<size_t>(surface->w) * surface->h);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                               static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      picture.rgb[static_cast<size_t>(y) * surface->w + x] = row[x] & 0xFFFFFF;
  }
  SDL_FreeSurface(surface);
  return true;
}

Picture must_load(const std::string& name) {
  Picture picture;
  std::string error;
  EXPECT_TRUE(load(name, picture, error)) << name << ": " << error;
  return picture;
}

struct Sheet {
  const char* name;
  int width, height;
  int cell_width, cell_height;
};

// The sizes and cells the game loads each picture with.
const Sheet SHEETS[] = {
    {"title", 640, 480, 640, 480},     {"menu", 64, 32, 32, 32},
    {"face", 336, 168, 84, 84},        {"item", 1024, 256, 64, 64},
    {"zimen", 192, 320, 32, 32},       {"treasure", 128, 64, 64, 64},
    {"char2", 96, 64, 32, 64},         {"gameover", 640, 480, 640, 480},
    {"gameclear", 640, 480, 640, 480}, {"char", 320, 128, 32, 64},
    {"enemy", 192, 128, 32, 64},       {"enemy2", 256, 128, 64, 64},
    {"boss1", 128, 128, 64, 64},       {"boss2", 512, 256, 256, 256},
    {"boss3", 512, 512, 256, 256},     {"tama", 128, 64, 32, 32},
    {"tama2", 128, 64, 32, 32},        {"tama3", 128, 64, 32, 32},
    {"dead", 128, 64, 32, 32},         {"yuka3", 128, 16, 128, 16},
    {"yuka10", 128, 16, 128, 16},      {"yuka14", 256, 16, 256, 16},
    {"yuka15", 128, 192, 128, 192},    {"yuka17", 128, 192, 128, 192},
};

const Sheet& sheet(const std::string& name) {
  for (const Sheet& s : SHEETS)
    if (name == s.name) return s;
  throw std::runtime_error("no sheet " + name);
}

// Rows of cell `cell` that hold a drawn pixel: first and last, -1 when the cell is blank.
void drawn_rows(const Picture& p, const Sheet& s, int cell, int& top, int& bottom, int& count) {
  int across = s.width / s.cell_width;
  int x0 = (cell % across) * s.cell_width, y0 = (cell / across) * s.cell_height;
  top = bottom = -1;
  count = 0;
  for (int y = 0; y < s.cell_height; ++y)
    for (int x = 0; x < s.cell_width; ++x)
      if (p.drawn(x0 + x, y0 + y)) {
        if (top < 0) top = y;
        bottom = y;
        ++count;
      }
}

TEST(PictureFiles, EveryPictureHasTheSizeTheGameCutsItBy) {
  for (const Sheet& s : SHEETS) {
    SCOPED_TRACE(s.name);
    Picture p;
    std::string error;
    ASSERT_TRUE(load(s.name, p, error)) << error;
    EXPECT_EQ(p.width, s.width);
    EXPECT_EQ(p.height, s.height);
    EXPECT_TRUE(p.bits == 24 || p.bits == 32) << p.bits << " bits";
  }
}

TEST(PictureFiles, TheJapaneseFontShipsWithItsLicence) {
  const std::string font_dir = std::string(MORVIK_BUILD_DIR) + "/data/font/";
  EXPECT_GT(std::filesystem::file_size(font_dir + "ipag.ttf"), 1000000u);
  EXPECT_GT(std::filesystem::file_size(font_dir + "LICENSE.txt"), 1000u);
}

struct CellsCase {
  const char* name;
  std::vector<int> cells;
};

// The cells the game draws; a blank one would leave a hole in play.
const CellsCase DRAWN_CELLS[] = {
    {"menu", {0, 1}},
    {"face", {0, 1, 2}},
    {"item", {0, 1, 2, 3, 4, 5, 6, 7, 8, 19, 63}},
    {"zimen", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 19,
               20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40}},
    {"treasure", {0, 1}},
    {"char2", {0, 1, 2}},
    {"char", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    {"enemy", {0, 1, 2, 3, 4, 6}},
    {"enemy2", {0, 1}},
    {"boss1", {0, 1, 2, 3}},
    {"boss2", {0, 1}},
    {"boss3", {0, 1, 2, 3}},
    {"tama", {0, 1, 2, 3, 4, 5, 6, 7}},
    {"tama2", {0, 1, 2, 3, 4, 5, 6, 7}},
    {"tama3", {0, 1, 2, 3, 4, 5, 6, 7}},
    {"dead", {0, 1, 2, 3, 4, 5, 6, 7}},
    {"gameover", {0}},
    {"gameclear", {0}},
};

TEST(PictureFiles, EveryCellTheGameDrawsShowsSomething) {
  for (const CellsCase& c : DRAWN_CELLS) {
    Picture p = must_load(c.name);
    if (p.rgb.empty()) continue;
    for (int cell : c.cells) {
      SCOPED_TRACE(std::string(c.name) + " cell " + std::to_string(cell));
      int top, bottom, count;
      drawn_rows(p, sheet(c.name), cell, top, bottom, count);
      EXPECT_GE(count, 12);
    }
  }
}

struct GroundCase {
  const char* name;
  std::vector<int> cells;
  int bottom_row;  // the lowest drawn row of each cell
};

// Where each figure's feet must be for it to stand on the ground in play:
// - the hero is drawn from y - 32 and, once landed, stands one pixel above the ground with his
//   box's bottom at y + 22: the ground's top is his cell's row 55;
// - enemies (box bottom at y + 32, drawn from y - 32) fill their cells to the last row;
// - characters are drawn from y - 32 with y on their tile's top: their tile's floor is row 64;
// - things standing on a tile rest on its last row.
const GroundCase GROUND_CASES[] = {
    {"char", {0, 1, 2, 3, 7, 8, 10, 11, 12, 13, 14, 15, 17, 19}, 54},
    {"enemy", {0, 1, 2, 3, 4, 6}, 63},
    {"char2", {0, 1, 2}, 63},
    {"zimen", {4, 5, 7, 8, 14, 15, 17}, 31},
};

TEST(PictureFiles, FiguresStandOnTheGroundTheyAreDrawnOn) {
  for (const GroundCase& c : GROUND_CASES) {
    Picture p = must_load(c.name);
    if (p.rgb.empty()) continue;
    for (int cell : c.cells) {
      SCOPED_TRACE(std::string(c.name) + " cell " + std::to_string(cell));
      int top, bottom, count;
      drawn_rows(p, sheet(c.name), cell, top, bottom, count);
      EXPECT_EQ(bottom, c.bottom_row);
    }
  }
}

// The title, the portraits and the item slots are drawn without a transparent colour, so
// every pixel of them shows: pure black there would be a hole in the art.
TEST(PictureFiles, OpaquePicturesHoldNoTransparentBlack) {
  for (const char* name : {"title", "face", "item"}) {
    SCOPED_TRACE(name);
    Picture p = must_load(name);
    int holes = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (!p.drawn(x, y) && holes++ == 0) first_x = x, first_y = y;
    EXPECT_EQ(holes, 0) << "first at (" << first_x << ", " << first_y << ")";
  }
}

}  // namespace
