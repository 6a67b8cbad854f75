// Stages from text: the runner's --map reads a stage's rows from a UTF-8 file in the form that
// --dump-stage prints, so that a stage can be tried, and tested on a small map, without
// rebuilding the game.
#pragma once

#include <string>
#include <vector>

struct MapFile {
  std::vector<std::string> rows;  // Shift-JIS, two bytes a tile
  int width = 0;                  // in tiles
};

// Reads the rows of `text`: one row a line, each tile a full-width character or a pair of
// half-width ones; a line that opens with '{' (the JSON line of --dump-stage) and blank lines
// are skipped. False with `error` naming the line when a row does not fit: a character with no
// Shift-JIS form, an odd number of bytes or a half-width character alone in a tile, rows of
// different widths, more than 100 columns or 100 rows, a zero byte, or no row at all.
bool parse_map_file(const std::string& text, MapFile* map, std::string* error);
