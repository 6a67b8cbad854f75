// Pictures drawn as SVG: rendered at the document's own size, then cut to hard edges.
#pragma once

#include <string>

#include "image.h"

namespace assetgen {

// Renders `path` and thresholds its coverage at one half: less is transparent, the rest
// takes its colour at full opacity.
bool render_svg(const std::string& path, Image& image, std::string& error);

}  // namespace assetgen
