/*
 * Holds the fixed table of the game's pictures and looks them up by exact name. Both functions
 * hand out views into the one constant table, so results stay valid for the whole run.
 */
#include "picture_catalogue.h"

#include <array>

namespace assetgen {

namespace {

// Each row is name, width, height, cell width, cell height: "face" at 336x168 with 84x84 cells has
// 4 across and 2 down. The array's count must grow with a new row.
constexpr std::array<PictureSpec, 24> PICTURES{{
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
}};

}  // namespace

std::span<const PictureSpec> picture_catalogue() {
  return PICTURES;
}

// Null means the name is not in the table, and callers must test for it.
const PictureSpec* find_picture(std::string_view name) {
  for (const PictureSpec& spec : PICTURES) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

}  // namespace assetgen
