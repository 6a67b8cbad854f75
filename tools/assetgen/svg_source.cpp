#include "svg_source.h"

namespace assetgen {

bool render_svg(const std::string& path, Image& image, std::string& error) {
  // SDL2_image's SVG reader already hands back straight (not premultiplied) colour, and
  // load_picture_file thresholds the alpha of every picture that has one.
  return load_picture_file(path, image, error);
}

}  // namespace assetgen
