// The 21 stages built into the game and `load_stage`, which makes one of them the current
// stage map. Stages 0-5 are area 1, 6-12 area 2, 13-20 area 3; inside an area they are chained
// left to right, and each area ends in a save room with a door to its boss room.
#pragma once

#include <cstddef>

#include "text/sjis.h"
#include "world/stage_map.h"

constexpr const char* NORMAL_MUSIC = "data/bgm/BGM074-100119-urarakanahirusagari-wav.wav";
constexpr const char* BOSS_MUSIC = "data/bgm/BGM065-090708-kinokomonchaku-wav.wav";

// Every stage is drawn over the same sky.
constexpr int STAGE_BACKGROUND_R = 70;
constexpr int STAGE_BACKGROUND_G = 200;
constexpr int STAGE_BACKGROUND_B = 200;

// A neighbour of -1 means none; its entry point is then (0, 0).
constexpr EntryPoint NO_NEIGHBOUR{-1, 0, 0};

// One stage as built into the program: its rows are Shift-JIS, width x 2 bytes each. A table
// may carry more rows than the stage is high; nothing reads them.
struct StageTable {
  int width;
  int height;
  StageLinks links;
  const char* const* rows;
  int row_count;
  bool boss_room = false;        // building it clears boss_defeated
  bool resets_camera_y = false;  // building it puts the camera back at the top
};

// 1, 2 or 3 for stages 0..20.
constexpr int stage_area(int n) {
  return n <= 5 ? 1 : n <= 12 ? 2 : 3;
}
constexpr bool is_boss_room(int n) {
  return n == 5 || n == 12 || n == 19;
}

// The built-in table of stage n, or nullptr outside 0..20.
const StageTable* stage_table(int n);

// Makes stage n the current stage map, switching between the normal and the boss music on
// the way into and out of a boss room. A number outside 0..20 leaves the map empty.
void load_stage(int n);

// Stage n built from rows given at run time in place of its own, until the built-in stages are
// restored: it keeps its area, links, music and room rules. This is how a stage is tried from a
// text file without rebuilding the game. The rows are Shift-JIS, `width` tiles each; false (and
// nothing changed) when n is no stage or the rows do not fit a stage map.
bool replace_stage_rows(int n, const char* const* rows, int width, int height);
void restore_built_in_stages();

// True when the row is exactly `width` tiles of two bytes, with no half-width character left
// alone to shift the tiles after it.
constexpr bool stage_row_fits(const char* row, int width) {
  int length = 0;
  while (row[length] != 0) ++length;
  if (length != 2 * width) return false;
  for (int i = 0; i < length; i += 2) {
    const auto first = static_cast<unsigned char>(row[i]);
    const auto second = static_cast<unsigned char>(row[i + 1]);
    if (!sjis_is_lead(first) && sjis_is_lead(second)) return false;
  }
  return true;
}

// True when every row fits and there is a row for every line of the stage. Each stage table
// checks itself with it at compile time.
template <std::size_t N>
consteval bool stage_rows_fit(const char* const (&rows)[N], int width, int height) {
  if (static_cast<int>(N) < height || static_cast<int>(N) > MAX_STAGE_ROWS) return false;
  if (width > MAX_STAGE_WIDTH) return false;
  for (const char* row : rows) {
    if (!stage_row_fits(row, width)) return false;
  }
  return true;
}

// The tables, one file each under stages/ (the save rooms and the boss rooms share one).
extern const StageTable STAGE_00;
extern const StageTable STAGE_01;
extern const StageTable STAGE_02;
extern const StageTable STAGE_03;
extern const StageTable STAGE_04;
extern const StageTable STAGE_05;
extern const StageTable STAGE_06;
extern const StageTable STAGE_07;
extern const StageTable STAGE_08;
extern const StageTable STAGE_09;
extern const StageTable STAGE_10;
extern const StageTable STAGE_11;
extern const StageTable STAGE_12;
extern const StageTable STAGE_13;
extern const StageTable STAGE_14;
extern const StageTable STAGE_15;
extern const StageTable STAGE_16;
extern const StageTable STAGE_17;
extern const StageTable STAGE_18;
extern const StageTable STAGE_19;
extern const StageTable STAGE_20;
