#include "sim/map_file.h"

#include <algorithm>

#include "text/sjis.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"

namespace {

// A line converted to Shift-JIS; false when a character has no Shift-JIS form (the converter
// writes '?' for it, which would shift every tile after it by half a tile).
bool to_shift_jis(const std::string& line, std::string* out) {
  char buffer[MAX_STAGE_WIDTH * 4 + 1];
  const std::size_t n = utf8_to_sjis(line.c_str(), buffer, sizeof buffer);
  std::size_t questions_out = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (sjis_is_lead(static_cast<unsigned char>(buffer[i]))) {
      ++i;
    } else if (buffer[i] == '?') {
      ++questions_out;
    }
  }
  if (questions_out != static_cast<std::size_t>(std::count(line.begin(), line.end(), '?'))) {
    return false;
  }
  out->assign(buffer, n);
  return true;
}

}  // namespace

bool parse_map_file(const std::string& text, MapFile* map, std::string* error) {
  map->rows.clear();
  map->width = 0;
  std::size_t start = 0;
  for (int line_number = 1; start < text.size(); ++line_number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '{') continue;

    const std::string where = "line " + std::to_string(line_number) + ": ";
    // The converter stops at a zero: the row would lose the rest of its tiles unseen.
    if (line.find('\0') != std::string::npos) {
      *error = where + "a zero byte";
      return false;
    }
    // Longer than the widest row can be in any encoding: no need to convert it to know.
    if (line.size() > MAX_STAGE_WIDTH * 4) {
      *error = where + "more than " + std::to_string(MAX_STAGE_WIDTH) + " columns";
      return false;
    }
    std::string row;
    if (!to_shift_jis(line, &row)) {
      *error = where + "a character with no Shift-JIS form";
      return false;
    }
    const int width = static_cast<int>(row.size() / 2);
    if (row.size() % 2 != 0 || !stage_row_fits(row.c_str(), width)) {
      *error = where + "a half-width character alone in a tile";
      return false;
    }
    if (width > MAX_STAGE_WIDTH) {
      *error = where + "more than " + std::to_string(MAX_STAGE_WIDTH) + " columns";
      return false;
    }
    if (map->width != 0 && width != map->width) {
      *error = where + std::to_string(width) + " tiles wide, the rows above are " +
               std::to_string(map->width);
      return false;
    }
    if (static_cast<int>(map->rows.size()) == MAX_STAGE_ROWS) {
      *error = where + "more than " + std::to_string(MAX_STAGE_ROWS) + " rows";
      return false;
    }
    map->width = width;
    map->rows.push_back(std::move(row));
  }
  if (map->rows.empty()) {
    *error = "no rows";
    return false;
  }
  return true;
}
