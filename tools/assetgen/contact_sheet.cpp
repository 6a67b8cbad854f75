/*
 * Draws the pictures of the catalogue, or a chosen few, onto one large labelled sheet and saves it
 * as a PNG. It works in three passes: load each picture, or reserve its place if it cannot be
 * loaded, then give each one a position in rows, then draw titles, pixels and cell grids. The
 * sheet can only be created after the second pass, because its height follows from the rows.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "image.h"
#include "picture_catalogue.h"

namespace assetgen {

namespace {

constexpr std::uint32_t SHEET_BACKGROUND = 0xFF202028u;
constexpr std::uint32_t SKY = 0xFF46C8C8u;  // the stages' background colour
constexpr std::uint32_t GRID = 0xFFFF40FFu;
constexpr std::uint32_t LABEL = 0xFFFFFFFFu;
constexpr std::uint32_t LABEL_SHADOW = 0xFF000000u;
constexpr int MARGIN = 16;

// A 3x5 font for labels: digits, upper-case letters and a few signs, one row per string.
struct Glyph {
  char c;
  std::array<std::string_view, 5> rows;
};
constexpr std::array<Glyph, 40> FONT{{
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'.', {"...", "...", "...", "...", ".#."}}, {'x', {"...", "#.#", ".#.", "#.#", "..."}},
    {'-', {"...", "...", "###", "...", "..."}}, {' ', {"...", "...", "...", "...", "..."}},
}};

void draw_text(Image& sheet, int x, int y, std::string_view text, int scale, std::uint32_t c) {
  for (char ch : text) {
    char u = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // A lower-case x keeps its own small sign, meant for sizes such as 64x48. Other letters are
    // drawn as capitals.
    if (ch == 'x') u = 'x';
    auto glyph = std::find_if(FONT.begin(), FONT.end(), [&](const Glyph& g) { return g.c == u; });
    if (glyph != FONT.end()) {
      for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 3; ++k)
          if (glyph->rows[r][k] == '#')
            for (int sy = 0; sy < scale; ++sy)
              for (int sx = 0; sx < scale; ++sx) {
                int px = x + k * scale + sx, py = y + r * scale + sy;
                // Text may run past the edge of the sheet, for instance a long title over a narrow
                // picture, so each pixel is tested.
                if (sheet.inside(px, py)) sheet.set(px, py, c);
              }
    }
    // Three columns for the glyph and one for the gap. A character the font lacks still moves on
    // by this much and leaves a space.
    x += 4 * scale;
  }
}

void draw_label(Image& sheet, int x, int y, std::string_view text, int scale) {
  // The shadow goes first, one pixel down and to the right, so that the label covers it and stays
  // readable on any colour.
  draw_text(sheet, x + 1, y + 1, text, scale, LABEL_SHADOW);
  draw_text(sheet, x, y, text, scale, LABEL);
}

// One picture and its slot on the sheet. x and y mark the top left of the slot, where the title
// stands; the picture itself begins 14 pixels lower. spec points at the catalogue's entry, which
// has to stay alive while the slots are in use.
struct Placed {
  const PictureSpec* spec;
  Image image;
  int scale;
  int x, y;
  bool missing;
};

// Enlarges small pictures by whole factors. Both sides must fit the limit: 200x200 is shown at 3
// times its size, 201x100 at 2 and 401x100 at 1.
int scale_for(const PictureSpec& spec) {
  if (spec.width <= 200 && spec.height <= 200) return 3;
  if (spec.width <= 400 && spec.height <= 400) return 2;
  return 1;
}

}  // namespace

bool write_contact_sheet(const std::string& image_dir, const std::string& png_path,
                         const std::vector<std::string>& only, std::string& error) {
  std::vector<Placed> placed;
  for (const PictureSpec& spec : picture_catalogue()) {
    // An empty list of names selects the whole catalogue.
    if (!only.empty() && std::find(only.begin(), only.end(), spec.name) == only.end()) continue;
    Placed p{&spec, {}, scale_for(spec), 0, 0, false};
    std::string path = image_dir + "/" + std::string(spec.name) + ".bmp";
    if (!load_picture_file(path, p.image, error)) {
      // A picture that is not there yet still gets its place, so the sheet shows the gap.
      std::fprintf(stderr, "contact sheet: %s: %s\n", path.c_str(), error.c_str());
      p.image = Image(spec.width, spec.height);
      p.missing = true;
    }
    placed.push_back(std::move(p));
  }

  // Shelf packing in the catalogue's order, rows no wider than the sheet.
  int widest = 0, total = MARGIN;
  for (const Placed& p : placed) {
    widest = std::max(widest, p.image.width * p.scale);
    // The width that a single row holding all pictures would need, margins included.
    total += p.image.width * p.scale + MARGIN;
  }
  // One row if it fits in 1600 pixels, otherwise 1600, but always enough for the widest picture.
  // Three pictures 300 wide need 16 + 3 * 316 = 964; one that is 2000 wide makes the sheet 2032.
  const int sheet_width = std::max(widest + 2 * MARGIN, std::min(1600, total));
  int x = MARGIN, y = MARGIN, shelf = 0;
  for (Placed& p : placed) {
    // The extra 14 pixels hold the title: five font rows at scale 2 take 10, the shadow one more,
    // and the rest is a gap.
    int w = p.image.width * p.scale, h = p.image.height * p.scale + 14;
    // The second condition keeps a picture that is first in its row where it is; moving it down
    // would only leave an empty row.
    if (x + w + MARGIN > sheet_width && x > MARGIN) {
      x = MARGIN;
      y += shelf + MARGIN;
      shelf = 0;
    }
    p.x = x;
    p.y = y;
    x += w + MARGIN;
    // The tallest slot decides how far down the next row starts.
    shelf = std::max(shelf, h);
  }
  Image sheet(sheet_width, y + shelf + MARGIN);
  std::fill(sheet.pixels.begin(), sheet.pixels.end(), SHEET_BACKGROUND);

  for (const Placed& p : placed) {
    const PictureSpec& spec = *p.spec;
    std::string title = std::string(spec.name) + " " + std::to_string(spec.width) + "x" +
                        std::to_string(spec.height);
    if (p.missing) title += " MISSING";
    draw_label(sheet, p.x, p.y, title, 2);
    int top = p.y + 14;
    for (int py = 0; py < p.image.height * p.scale; ++py)
      for (int px = 0; px < p.image.width * p.scale; ++px) {
        // Integer division repeats each source pixel scale times in both directions, so at scale 3
        // the sheet columns 0 to 2 show source column 0.
        int sx = px / p.scale, sy = py / p.scale;
        // Transparent pixels show the stage colour, so a picture is seen against the background it
        // is meant for.
        std::uint32_t c = p.image.opaque(sx, sy) ? p.image.at(sx, sy) : SKY;
        sheet.set(p.x + px, top + py, c);
      }
    // A picture that is a single cell needs no grid or numbers.
    if (spec.cell_width == spec.width && spec.cell_height == spec.height) continue;
    int across = spec.width / spec.cell_width, down = spec.height / spec.cell_height;
    int cw = spec.cell_width * p.scale, ch = spec.cell_height * p.scale;
    for (int r = 0; r < down; ++r)
      for (int c = 0; c < across; ++c) {
        int cx = p.x + c * cw, cy = top + r * ch;
        // Dotted lines run along the top and left edge of each cell only; the neighbouring cells
        // supply the lines between them.
        for (int k = 0; k < cw; ++k) {
          if (k % 2 == 0) sheet.set(cx + k, cy, GRID);
        }
        for (int k = 0; k < ch; ++k) {
          if (k % 2 == 0) sheet.set(cx, cy + k, GRID);
        }
        // Cells are numbered from 0, row by row: with 4 across, the third cell of the second row
        // is 1 * 4 + 2 = 6.
        draw_label(sheet, cx + 2, cy + 2, std::to_string(r * across + c), 1);
      }
  }
  // Pictures that failed to load do not make the result false; that depends on saving the sheet.
  return save_png(sheet, png_path, error);
}

}  // namespace assetgen
