#include "world/stage_map.h"

#include "world/tile_codes.h"

StageMap stage_map;
int current_stage;
int current_area = 1;
std::uint8_t boss_defeated;

TileCode tile_at(int col, int row) {
  // Readers clamp their windows to the grid; this guard only keeps a stray read harmless.
  if (col < 0 || row < 0 || col >= stage_map.width || row >= stage_map.height ||
      col >= MAX_STAGE_WIDTH || row >= MAX_STAGE_ROWS) {
    return TILE_EMPTY;
  }
  const auto* cell = reinterpret_cast<const unsigned char*>(&stage_map.rows[row][2 * col]);
  return static_cast<TileCode>((cell[0] << 8) | cell[1]);
}
