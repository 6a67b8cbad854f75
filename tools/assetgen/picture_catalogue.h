// Every picture the game loads, with the size and cell grid it is cut into.
#pragma once

#include <span>
#include <string_view>

namespace assetgen {

struct PictureSpec {
  std::string_view name;  // data/image/<name>.bmp
  int width;
  int height;
  int cell_width;  // the whole picture when it is not cut
  int cell_height;
};

std::span<const PictureSpec> picture_catalogue();
const PictureSpec* find_picture(std::string_view name);

}  // namespace assetgen
