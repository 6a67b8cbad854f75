// The text format of the game's hand-made pixel art (*.pix under assets/image).
//
// A recipe is a list of drawing commands, one per line, applied in order to a transparent
// canvas. Sprites are written as character grids with a palette; terrain, frames and food are
// built from a few filled shapes and then finished by hand with grids. Lines starting with
// '#' are comments. Coordinates are pixels relative to the current cell (or area). Shapes
// drawn in the colour '.' erase.
//
//   size W H                    the canvas (checked against the game's picture list)
//   cells W H                   cell size used by `cell N` (cells run left to right, then down)
//   color C RRGGBB              palette entry for the character C ('.' and ' ' are transparent)
//   cell N | area X Y W H       where the following commands draw; drawing is clipped to it
//   grid X Y [mirror] ... end   rows of palette characters
//   define NAME ... end         a named grid; `stamp NAME X Y [mirror] [flip] [swap AB ...]`
//                               draws it, each swap pair drawing colour A as B
//   macro NAME ... end          named commands; `use NAME [DX DY]` runs them shifted
//   rect X Y W H C | box X Y W H C | line X0 Y0 X1 Y1 C | pixel C X Y [X Y ...]
//   poly C X Y X Y ...          filled polygon: pixels whose centre lies inside
//   ellipse CX CY RX RY C       filled ellipse: pixels whose centre lies inside
//   clip X Y X Y ...            erase every pixel whose centre lies outside the polygon
//   outline C                   paint transparent pixels beside opaque ones
//   rim C DIR [DEPTH]           paint opaque pixels that have transparency DEPTH steps away
//                               in DIR (up, down, left, right) inside the cell
//   copycell N [mirror] [flip]  copy cell N into the current cell
//   copycells N FIRST LAST      copy cell N into each of the cells FIRST..LAST
//   mirror                      flip the current cell left to right
//   fill C | clear              fill or empty the whole current cell
#pragma once

#include <string>

#include "image.h"

namespace assetgen {

// Draws the recipe file at `path` onto a canvas of the given size. On failure `error` names
// the file and line.
bool render_pixel_recipe(const std::string& path, int width, int height, Image& image,
                         std::string& error);

}  // namespace assetgen
