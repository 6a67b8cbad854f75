// The current stage: a grid of 32x32 tiles held as rows of two-byte Shift-JIS tile codes.
#pragma once

#include <cstdint>

constexpr int TILE_SIZE = 32;
constexpr int MAX_STAGE_ROWS = 100;
constexpr int MAX_STAGE_WIDTH = 100;
constexpr int STAGE_COUNT = 21;

// A tile code: its two bytes as (first << 8) | second.
using TileCode = std::uint16_t;

struct EntryPoint {
  int stage;
  int x, y;
};

struct StageLinks {
  EntryPoint left;
  EntryPoint right;
};

struct StageMap {
  char rows[MAX_STAGE_ROWS][MAX_STAGE_WIDTH * 2 + 1];
  int width;
  int height;
  StageLinks links;
};

extern StageMap stage_map;
extern int current_stage;
extern int current_area;
extern std::uint8_t boss_defeated;

// The code at (col, row). Callers clamp to the grid first; outside it reads as empty space.
TileCode tile_at(int col, int row);
