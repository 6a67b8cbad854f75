// The desktop icon at one size: the SVG source drawn at SIZE x SIZE into a PNG.
#pragma once

#include <string>

namespace assetgen {

bool write_icon(const std::string& svg_path, int size, const std::string& png_path,
                std::string& error);

}  // namespace assetgen
