/*
 * Draws a picture from a text recipe, one command per line. The file is read into numbered lines,
 * and an interpreter steps through them, painting on a canvas of the size the caller gives.
 * Commands share state that lasts until changed: the current region, the cell size, the palette,
 * and the named grids and macros, so a recipe must define things before it uses them. The first
 * mistake throws, and the entry point turns that into an error message with file and line.
 */
#include "pixel_recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

// A type of its own, so that the entry point catches mistakes in a recipe and nothing else.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Keeps its file line number, so that a command replayed from a macro still reports where it was
// written.
struct Line {
  int number;
  std::string text;
};

struct Rect {
  int x, y, w, h;
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct Point {
  double x, y;
};

// Rows of palette characters and the file line of the first one, for error messages.
struct Grid {
  int first_line = 0;
  std::vector<std::string> rows;
};

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::vector<std::string> split_words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

bool is_transparent_char(char c) {
  return c == '.' || c == ' ';
}

// Pixel centre inside a polygon by the non-zero winding rule; points exactly on an edge count
// as inside, so two shapes that share an edge leave no gap between them.
bool inside_polygon(const std::vector<Point>& poly, double px, double py) {
  // Counts signed crossings of the point's height. For the square (0,0) (4,0) (4,4) (0,4) and the
  // point (1.5,1.5), only the edge from (4,0) to (4,4) counts, so winding is 1 and the point is
  // inside.
  int winding = 0;
  size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    Point a = poly[i], b = poly[(i + 1) % n];
    // The sign tells on which side of the edge from a to b the point lies; zero means it is on the
    // edge's line.
    double cross = (b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y);
    bool on_segment = std::fabs(cross) < 1e-9 && px >= std::min(a.x, b.x) - 1e-9 &&
                      px <= std::max(a.x, b.x) + 1e-9 && py >= std::min(a.y, b.y) - 1e-9 &&
                      py <= std::max(a.y, b.y) + 1e-9;
    if (on_segment) return true;
    // One end is tested with <= and the other with >, so a corner exactly at the point's height is
    // not counted for both of its edges.
    if (a.y <= py) {
      if (b.y > py && cross > 0) ++winding;
    } else {
      if (b.y <= py && cross < 0) --winding;
    }
  }
  return winding != 0;
}

// Interprets the commands of one recipe. Drawing coordinates are relative to the current region,
// which starts as the whole canvas, and a macro's shift is added on top.
class Recipe {
 public:
  Recipe(std::string path, int width, int height)
      : path_(std::move(path)), image_(width, height), region_{0, 0, width, height} {}

  void run(const std::vector<Line>& lines) {
    // step returns the index after whatever it consumed, so the rows of a block are never run as
    // commands.
    size_t i = 0;
    while (i < lines.size()) i = step(lines, i, 0, 0);
  }

  Image& image() { return image_; }

 private:
  std::string path_;
  Image image_;
  Rect region_;
  // Zero until a 'cells' command has run, which cell_rect checks before it divides.
  int cell_w_ = 0, cell_h_ = 0;
  std::map<char, std::uint32_t> palette_;
  std::map<std::string, Grid> grids_;
  std::map<std::string, std::vector<Line>> macros_;
  // The line being run, used by fail; draw_grid moves it to the offending row of a grid.
  int line_ = 0;
  int macro_depth_ = 0;

  // Being noreturn, it lets callers end on a failure without returning a value.
  [[noreturn]] void fail(const std::string& message) const {
    throw RecipeError(path_ + ":" + std::to_string(line_) + ": " + message);
  }

  double number(const std::vector<std::string>& w, size_t i) const {
    if (i >= w.size()) fail("missing number after '" + w[0] + "'");
    try {
      size_t used = 0;
      double v = std::stod(w[i], &used);
      // stod stops at the first character it cannot use, so "12px" would pass as 12 without this
      // check.
      if (used != w[i].size()) throw std::invalid_argument("");
      return v;
    } catch (const std::exception&) {
      fail("not a number: '" + w[i] + "'");
    }
  }
  // Fractions are rounded, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  int integer(const std::vector<std::string>& w, size_t i) const {
    return static_cast<int>(std::lround(number(w, i)));
  }
  // '.' is accepted as well as palette colours and stands for clear, so a shape drawn with it
  // erases.
  char colour_char(const std::vector<std::string>& w, size_t i) const {
    if (i >= w.size() || w[i].size() != 1) fail("expected one palette character");
    char c = w[i][0];
    if (!is_transparent_char(c) && !palette_.count(c))
      fail(std::string("unknown colour '") + c + "'");
    return c;
  }
  std::uint32_t colour(char c) const { return is_transparent_char(c) ? 0u : palette_.at(c); }

  // Absolute canvas position of a point relative to the current region.
  int ax(int x) const { return region_.x + x; }
  int ay(int y) const { return region_.y + y; }

  // Clips to both region and canvas, since an area may reach past the picture.
  void put(int x, int y, std::uint32_t argb) {
    if (region_.contains(x, y) && image_.inside(x, y)) image_.set(x, y, argb);
  }

  // Cells count from 0, left to right and then down. On a 128x64 sheet with 32x32 cells there are
  // 4 across, so cell 5 starts at x = 5 % 4 * 32 = 32 and y = 5 / 4 * 32 = 32.
  Rect cell_rect(int n) const {
    if (cell_w_ <= 0) fail("'cells' must come before cell numbers");
    int across = image_.width / cell_w_;
    int down = image_.height / cell_h_;
    if (n < 0 || n >= across * down) fail("cell " + std::to_string(n) + " is off the sheet");
    return Rect{(n % across) * cell_w_, (n / across) * cell_h_, cell_w_, cell_h_};
  }

  // Expects i at the first row and leaves it after 'end'. Rows are trimmed, so leading clear
  // pixels must be written as '.', not as spaces; empty rows are kept and take up height.
  Grid read_block(const std::vector<Line>& lines, size_t& i) {
    Grid grid;
    grid.first_line = i < lines.size() ? lines[i].number : line_;
    for (; i < lines.size(); ++i) {
      std::string t = trim(lines[i].text);
      if (t == "end") {
        ++i;
        return grid;
      }
      grid.rows.push_back(t);
    }
    fail("block without 'end'");
  }

  // Colours are looked up here and not when the block is read, so a grid may be defined before its
  // colours are. Clear characters are skipped and leave what lies beneath.
  void draw_grid(const Grid& grid, int x, int y, bool mirror, bool flip,
                 const std::map<char, char>& swaps = {}) {
    const std::vector<std::string>& rows = grid.rows;
    size_t width = 0;
    // Mirroring turns around the widest row: in a grid 5 wide, the first character of a shorter
    // row lands in column 4.
    for (const std::string& r : rows) width = std::max(width, r.size());
    for (size_t j = 0; j < rows.size(); ++j) {
      const std::string& row = rows[flip ? rows.size() - 1 - j : j];
      for (size_t k = 0; k < row.size(); ++k) {
        char c = row[k];
        if (is_transparent_char(c)) continue;
        // Each character is swapped once at most, so the pairs pq qp exchange two colours.
        if (auto swap = swaps.find(c); swap != swaps.end()) c = swap->second;
        if (!palette_.count(c)) {
          line_ = grid.first_line + static_cast<int>(flip ? rows.size() - 1 - j : j);
          fail(std::string("unknown colour '") + c + "' in a grid");
        }
        int px = mirror ? static_cast<int>(width - 1 - k) : static_cast<int>(k);
        put(ax(x + px), ay(y + static_cast<int>(j)), palette_.at(c));
      }
    }
  }

  // Coordinates keep their fractions and come out in canvas positions, without the macro shift,
  // which the callers add.
  std::vector<Point> points(const std::vector<std::string>& w, size_t from) const {
    if ((w.size() - from) % 2 != 0 || w.size() - from < 6)
      fail("a polygon needs 3 or more x y pairs");
    std::vector<Point> pts;
    for (size_t i = from; i < w.size(); i += 2) {
      pts.push_back({region_.x + number(w, i), region_.y + number(w, i + 1)});
    }
    return pts;
  }

  template <typename Fn>
  void each_pixel(Fn fn) {
    for (int y = region_.y; y < region_.y + region_.h; ++y)
      for (int x = region_.x; x < region_.x + region_.w; ++x)
        if (image_.inside(x, y)) fn(x, y);
  }

  // Pixels of neighbouring cells count as clear, so art next door does not draw an outline into
  // this cell.
  bool opaque_in_region(int x, int y) const {
    return region_.contains(x, y) && image_.inside(x, y) && image_.opaque(x, y);
  }

  void outline(char c) {
    std::uint32_t argb = colour(c);
    // Marks are collected first and painted afterwards; painted at once, each new pixel would
    // count as opaque and the outline would spread.
    std::vector<std::pair<int, int>> marks;
    each_pixel([&](int x, int y) {
      if (image_.opaque(x, y)) return;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0) == (dy == 0)) continue;  // the four sides only
          if (opaque_in_region(x + dx, y + dy)) {
            marks.emplace_back(x, y);
            return;
          }
        }
    });
    for (auto [x, y] : marks) image_.set(x, y, argb);
  }

  // Recolours opaque pixels that have a clear one within depth steps in the given direction. With
  // "up", depth 2 and a column that is opaque from y = 3 down, rows 3 and 4 are marked and row 5
  // is not.
  void rim(char c, const std::string& dir, int depth) {
    int dx = 0, dy = 0;
    if (dir == "up")
      dy = -1;
    else if (dir == "down")
      dy = 1;
    else if (dir == "left")
      dx = -1;
    else if (dir == "right")
      dx = 1;
    else
      fail("rim direction must be up, down, left or right");
    std::uint32_t argb = colour(c);
    // Collected first because '.' is allowed as the colour: erasing at once would open new edges
    // during the scan.
    std::vector<std::pair<int, int>> marks;
    each_pixel([&](int x, int y) {
      if (!image_.opaque(x, y)) return;
      for (int k = 1; k <= depth; ++k) {
        int nx = x + dx * k, ny = y + dy * k;
        // Beyond the cell counts as solid: a rim marks edges the picture itself opens.
        if (!region_.contains(nx, ny)) return;
        if (!image_.opaque(nx, ny)) {
          marks.emplace_back(x, y);
          return;
        }
      }
    });
    for (auto [x, y] : marks) image_.set(x, y, argb);
  }

  // Replaces the target completely, clear pixels included.
  void copy_cell(Rect from, Rect to, bool mirror, bool flip) {
    if (from.w != to.w || from.h != to.h) fail("cells of different sizes");
    // The copy through a buffer lets source and target be the same cell, as 'mirror' needs:
    // otherwise the right half would be read after it was overwritten.
    std::vector<std::uint32_t> buffer(static_cast<size_t>(from.w) * from.h);
    for (int y = 0; y < from.h; ++y)
      for (int x = 0; x < from.w; ++x)
        buffer[static_cast<size_t>(y) * from.w + x] = image_.at(from.x + x, from.y + y);
    for (int y = 0; y < to.h; ++y)
      for (int x = 0; x < to.w; ++x) {
        int sx = mirror ? from.w - 1 - x : x;
        int sy = flip ? from.h - 1 - y : y;
        image_.set(to.x + x, to.y + y, buffer[static_cast<size_t>(sy) * from.w + sx]);
      }
  }

  // Runs the command at lines[i] and returns the index of the next one.
  size_t step(const std::vector<Line>& lines, size_t i, int shift_x, int shift_y) {
    line_ = lines[i].number;
    std::string text = trim(lines[i].text);
    // Moved on before the command runs, so that block commands start reading at the line below
    // their own.
    ++i;
    if (text.empty() || text[0] == '#') return i;
    std::vector<std::string> w = split_words(text);
    const std::string& cmd = w[0];
    // The shift applies to positions only; widths, heights and radii are read with integer or
    // number directly.
    auto X = [&](size_t k) { return integer(w, k) + shift_x; };
    auto Y = [&](size_t k) { return integer(w, k) + shift_y; };
    auto has = [&](const char* flag) { return std::find(w.begin(), w.end(), flag) != w.end(); };

    // Only a check: the canvas size was fixed by the caller.
    if (cmd == "size") {
      if (integer(w, 1) != image_.width || integer(w, 2) != image_.height)
        fail("size differs from the game's " + std::to_string(image_.width) + "x" +
             std::to_string(image_.height));
    } else if (cmd == "cells") {
      cell_w_ = integer(w, 1);
      cell_h_ = integer(w, 2);
      if (cell_w_ <= 0 || cell_h_ <= 0 || image_.width % cell_w_ || image_.height % cell_h_)
        fail("cells do not divide the picture");
    } else if (cmd == "color") {
      if (w.size() != 3 || w[1].size() != 1 || is_transparent_char(w[1][0])) fail("color C RRGGBB");
      // One name, one colour: a second definition would silently recolour earlier art.
      if (palette_.count(w[1][0])) fail(std::string("colour '") + w[1][0] + "' is already defined");
      std::string hex = w[2][0] == '#' ? w[2].substr(1) : w[2];
      if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail("colour must be six hex digits");
      palette_[w[1][0]] = 0xFF000000u | static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    } else if (cmd == "cell") {
      // The region stays in force until the next 'cell' or 'area', even after a macro that set it
      // has ended.
      region_ = cell_rect(integer(w, 1));
    } else if (cmd == "area") {
      // Given in canvas coordinates, not relative to the region before it, and not moved by a
      // macro's shift.
      region_ = Rect{integer(w, 1), integer(w, 2), integer(w, 3), integer(w, 4)};
    } else if (cmd == "grid") {
      Grid grid = read_block(lines, i);
      draw_grid(grid, X(1), Y(2), has("mirror"), has("flip"));
    } else if (cmd == "define") {
      if (w.size() != 2) fail("define NAME");
      // Defining a name again replaces the earlier grid, unlike a colour.
      grids_[w[1]] = read_block(lines, i);
    } else if (cmd == "stamp") {
      if (w.size() < 4 || !grids_.count(w[1])) fail("stamp of an undefined grid");
      std::map<char, char> swaps;
      auto from = std::find(w.begin(), w.end(), "swap");
      if (from != w.end()) {
        // Every word after 'swap' is taken as a pair, so 'mirror' and 'flip' must come before it.
        for (auto it = from + 1; it != w.end(); ++it) {
          if (it->size() != 2) fail("swap takes pairs of palette characters, such as pq");
          colour_char({it->substr(0, 1)}, 0);
          colour_char({it->substr(1)}, 0);
          swaps[(*it)[0]] = (*it)[1];
        }
      }
      draw_grid(grids_[w[1]], X(2), Y(3), has("mirror"), has("flip"), swaps);
    } else if (cmd == "macro") {
      if (w.size() != 2) fail("macro NAME");
      std::vector<Line> body;
      // The body ends at the first 'end', so a block with an 'end' of its own cannot stand inside
      // a macro. Its commands are not checked until the macro is used.
      for (; i < lines.size() && trim(lines[i].text) != "end"; ++i) body.push_back(lines[i]);
      if (i == lines.size()) fail("macro without 'end'");
      ++i;
      macros_[w[1]] = body;
    } else if (cmd == "use") {
      if (w.size() < 2 || !macros_.count(w[1])) fail("use of an undefined macro");
      // Stops a macro that uses itself, directly or through others: 16 levels run and the 17th
      // fails.
      if (++macro_depth_ > 16) fail("macros nest too deep");
      // Shifts add up: 'use' at 10 inside a macro used at 5 draws at 15. An offset left out keeps
      // the shift already in force.
      int dx = w.size() > 2 ? X(2) : shift_x, dy = w.size() > 3 ? Y(3) : shift_y;
      const std::vector<Line>& body = macros_[w[1]];
      for (size_t k = 0; k < body.size();) k = step(body, k, dx, dy);
      --macro_depth_;
    } else if (cmd == "rect" || cmd == "box") {
      int x = X(1), y = Y(2), rw = integer(w, 3), rh = integer(w, 4);
      std::uint32_t c = colour(colour_char(w, 5));
      // 'rect' fills and 'box' paints the border only: a box at 2 3 of size 4 3 covers columns 2
      // to 5 and rows 3 to 5 but leaves columns 3 and 4 of row 4 alone.
      for (int yy = y; yy < y + rh; ++yy)
        for (int xx = x; xx < x + rw; ++xx)
          if (cmd == "rect" || yy == y || xx == x || yy == y + rh - 1 || xx == x + rw - 1)
            put(ax(xx), ay(yy), c);
    } else if (cmd == "line") {
      int x0 = X(1), y0 = Y(2), x1 = X(3), y1 = Y(4);
      std::uint32_t c = colour(colour_char(w, 5));
      // Bresenham's line with dy kept negative, so one error term serves every direction. From 0 0
      // to 3 1 it starts with err = 2 and paints (0,0), (1,0), (2,1), (3,1).
      int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
      int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
      int err = dx + dy;
      while (true) {
        put(ax(x0), ay(y0), c);
        if (x0 == x1 && y0 == y1) break;
        // Taken once before both tests, since the first one changes err; both may pass, which
        // makes a diagonal step.
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
      }
    } else if (cmd == "pixel") {
      std::uint32_t c = colour(colour_char(w, 1));
      if (w.size() < 4 || w.size() % 2 != 0) fail("pixel C X Y [X Y ...]");
      for (size_t k = 2; k < w.size(); k += 2) put(ax(X(k)), ay(Y(k + 1)), c);
    } else if (cmd == "poly") {
      std::uint32_t c = colour(colour_char(w, 1));
      std::vector<Point> pts = points(w, 2);
      for (Point& p : pts) p.x += shift_x, p.y += shift_y;
      each_pixel([&](int x, int y) {
        if (inside_polygon(pts, x + 0.5, y + 0.5)) image_.set(x, y, c);
      });
    } else if (cmd == "ellipse") {
      double cx = region_.x + number(w, 1) + shift_x, cy = region_.y + number(w, 2) + shift_y;
      double rx = number(w, 3), ry = number(w, 4);
      if (rx <= 0 || ry <= 0) fail("ellipse radii must be positive");
      std::uint32_t c = colour(colour_char(w, 5));
      // Pixel centres are tested, so centre 4 4 with radii 2 2 covers columns and rows 2 to 5
      // without the corners: at (2,2) the sum is 0.5625 + 0.5625, over 1.
      each_pixel([&](int x, int y) {
        double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
        if (u * u + v * v <= 1.0) image_.set(x, y, c);
      });
    } else if (cmd == "clip") {
      std::vector<Point> pts = points(w, 1);
      for (Point& p : pts) p.x += shift_x, p.y += shift_y;
      // Works within the region only, so clipping one cell leaves the others as they are.
      each_pixel([&](int x, int y) {
        if (!inside_polygon(pts, x + 0.5, y + 0.5)) image_.set(x, y, 0u);
      });
    } else if (cmd == "outline") {
      outline(colour_char(w, 1));
    } else if (cmd == "rim") {
      if (w.size() < 3) fail("rim C DIR [DEPTH]");
      rim(colour_char(w, 1), w[2], w.size() > 3 ? integer(w, 3) : 1);
    } else if (cmd == "copycell") {
      copy_cell(cell_rect(integer(w, 1)), region_, has("mirror"), has("flip"));
    } else if (cmd == "copycells") {
      Rect from = cell_rect(integer(w, 1));
      // Both ends are included; a first number above the last copies nothing.
      for (int n = integer(w, 2); n <= integer(w, 3); ++n)
        copy_cell(from, cell_rect(n), false, false);
    } else if (cmd == "mirror") {
      copy_cell(region_, region_, true, false);
    } else if (cmd == "fill" || cmd == "clear") {
      std::uint32_t c = cmd == "fill" ? colour(colour_char(w, 1)) : 0u;
      each_pixel([&](int x, int y) { image_.set(x, y, c); });
    } else {
      fail("unknown command '" + cmd + "'");
    }
    return i;
  }
};

}  // namespace

// Paints into a canvas of its own and hands it over only after the last command, so a failed
// recipe leaves the caller's image unchanged.
bool render_pixel_recipe(const std::string& path, int width, int height, Image& image,
                         std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::vector<Line> lines;
  std::string text;
  // Blank lines and comments are stored too, so that numbers match the file and blocks keep their
  // empty rows.
  for (int n = 1; std::getline(in, text); ++n) lines.push_back({n, text});
  try {
    Recipe recipe(path, width, height);
    recipe.run(lines);
    image = std::move(recipe.image());
  } catch (const RecipeError& e) {
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace assetgen
