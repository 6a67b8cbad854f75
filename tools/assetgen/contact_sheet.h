// One PNG with every picture of the game laid out for review: each picture on the stage's
// sky colour (so that its transparent parts show as they will in play), with its cell grid
// and cell numbers. With names in `only`, just those pictures.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

bool write_contact_sheet(const std::string& image_dir, const std::string& png_path,
                         const std::vector<std::string>& only, std::string& error);

}  // namespace assetgen
