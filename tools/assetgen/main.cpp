// morvik_assetgen: builds the game's pictures from their text sources.
//
//   morvik_assetgen picture NAME SOURCE_DIR OUT_DIR   one picture, from NAME.svg or NAME.pix
//   morvik_assetgen sheet IMAGE_DIR OUT.png [NAME...] the contact sheet of every picture (or
//                                                     of the named ones)
//   morvik_assetgen icon SOURCE.svg SIZE OUT.png      the desktop icon at SIZE x SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "icon.h"
#include "image.h"
#include "picture_catalogue.h"
#include "pixel_recipe.h"
#include "svg_source.h"

namespace {

// Picks the renderer by which source file exists, then checks the result and saves it as a BMP
// named after the picture. The return value is the exit code: 0 once the BMP is written, 1 after a
// reason has gone to stderr.
int build_picture(const std::string& name, const std::string& source_dir,
                  const std::string& out_dir) {
  using namespace assetgen;
  const PictureSpec* spec = find_picture(name);
  if (!spec) {
    std::fprintf(stderr, "assetgen: '%s' is not a picture of the game\n", name.c_str());
    return 1;
  }
  std::string svg = source_dir + "/" + name + ".svg";
  std::string pix = source_dir + "/" + name + ".pix";
  Image image;
  std::string error;
  bool ok;
  // Neither source takes precedence over the other, so having both stops the build of this
  // picture.
  if (std::filesystem::exists(svg) && std::filesystem::exists(pix)) {
    std::fprintf(stderr, "assetgen: %s has two sources (.svg and .pix)\n", name.c_str());
    return 1;
  } else if (std::filesystem::exists(svg)) {
    ok = render_svg(svg, image, error);
  } else if (std::filesystem::exists(pix)) {
    ok = render_pixel_recipe(pix, spec->width, spec->height, image, error);
  } else {
    std::fprintf(stderr, "assetgen: no source for %s (%s.svg or %s.pix)\n", name.c_str(),
                 name.c_str(), name.c_str());
    return 1;
  }
  if (!ok) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  // A recipe is drawn on a canvas of the catalogue's size and so passes here; an SVG is rendered
  // without being told that size, so this is where a wrong one is caught.
  if (image.width != spec->width || image.height != spec->height) {
    std::fprintf(stderr, "assetgen: %s is %dx%d, the game needs %dx%d\n", name.c_str(), image.width,
                 image.height, spec->width, spec->height);
    return 1;
  }
  std::filesystem::create_directories(out_dir);
  if (!save_game_bmp(image, out_dir + "/" + name + ".bmp", error)) {
    std::fprintf(stderr, "assetgen: writing %s: %s\n", name.c_str(), error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// Exit codes: 0 for success, 1 when the work or SDL's start failed, 2 when the arguments fit no
// mode.
int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  // No subsystem is asked for, so the tool needs no display or sound device and can run in a plain
  // build shell.
  if (SDL_Init(0) != 0) {
    std::fprintf(stderr, "assetgen: %s\n", SDL_GetError());
    return 1;
  }
  int result = 2;
  if (mode == "picture" && argc == 5) {
    result = build_picture(argv[2], argv[3], argv[4]);
  } else if (mode == "sheet" && argc >= 4) {
    std::string error;
    // With exactly four arguments both iterators are equal and the list is empty, which asks for
    // every picture.
    std::vector<std::string> only(argv + 4, argv + argc);
    result = assetgen::write_contact_sheet(argv[2], argv[3], only, error) ? 0 : 1;
    if (result)
      std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    else
      std::printf("contact sheet: %s\n", argv[3]);
  } else if (mode == "icon" && argc == 5) {
    std::string error;
    // atoi turns text that is no number into 0, which write_icon refuses through its range check.
    result = assetgen::write_icon(argv[2], std::atoi(argv[3]), argv[4], error) ? 0 : 1;
    if (result) std::fprintf(stderr, "assetgen: %s\n", error.c_str());
  } else {
    std::fprintf(stderr,
                 "usage: morvik_assetgen picture NAME SOURCE_DIR OUT_DIR\n"
                 "       morvik_assetgen sheet IMAGE_DIR OUT.png [NAME...]\n"
                 "       morvik_assetgen icon SOURCE.svg SIZE OUT.png\n");
  }
  IMG_Quit();
  SDL_Quit();
  return result;
}
