#include "world/tile_drawing.h"

#include <algorithm>
#include <cstddef>

#include "frame/resources.h"
#include "platform/platform.h"
#include "world/camera.h"
#include "world/save_record.h"
#include "world/stage_map.h"
#include "world/tile_codes.h"

int tile_sheet[TILE_SHEET_CELLS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int treasure_sheet[TREASURE_SHEET_CELLS] = {-1, -1};

namespace {

enum class Art : unsigned char {
  Cell,      // one sheet cell
  Door,      // a 32x64 door standing on its tile
  ExitDoor,  // a door that is there only once the room's boss is defeated
  Chest,     // closed or open by its event flag
  Treasure,  // the 64x64 treasure, closed or taken by its event flag
};

struct TileArt {
  TileCode code;
  Art art;
  int value;  // the sheet cell, or the event flag of a chest or the treasure
};

constexpr int DOOR_LOWER_CELL = 8;
constexpr int DOOR_UPPER_CELL = 2;
constexpr int CHEST_CLOSED_CELL = 14;
constexpr int CHEST_OPEN_CELL = 15;
constexpr int SIGN_CELL = 5;

// Ground comes first: it is by far the most common code on screen.
constexpr TileArt AREA_1_ART[] = {
    {TILE_GROUND, Art::Cell, 6},
    {TILE_BLOCK, Art::Cell, 0},
    {TILE_SLOPE_RISING_RIGHT, Art::Cell, 1},
    {TILE_SLOPE_RISING_LEFT, Art::Cell, 13},
    {TILE_GENTLE_FALL_UPPER, Art::Cell, 20},
    {TILE_GENTLE_FALL_LOWER, Art::Cell, 21},
    {TILE_GENTLE_RISE_LOWER, Art::Cell, 22},
    {TILE_GENTLE_RISE_UPPER, Art::Cell, 23},
    {TILE_CEILING_WEDGE, Art::Cell, 12},
    {TILE_SLOPE_FILL, Art::Cell, 19},
    {TILE_DECORATION, Art::Cell, 7},
    {TILE_ONE_WAY, Art::Cell, 9},
    {TILE_LADDER, Art::Cell, 3},
    {TILE_SPIKES, Art::Cell, 4},
    {TILE_SAVE_POINT, Art::Cell, 17},
    {TILE_SIGN_1, Art::Cell, SIGN_CELL},
    {TILE_SIGN_2, Art::Cell, SIGN_CELL},
    {TILE_SIGN_3, Art::Cell, SIGN_CELL},
    {TILE_SIGN_4, Art::Cell, SIGN_CELL},
    {TILE_SIGN_5, Art::Cell, SIGN_CELL},
    {TILE_SIGN_6, Art::Cell, SIGN_CELL},
    {TILE_SIGN_7, Art::Cell, SIGN_CELL},
    {TILE_WARP_DOOR, Art::Door, 0},
    {TILE_BOSS_DOOR, Art::Door, 0},
    {TILE_EXIT_DOOR, Art::ExitDoor, 0},
    {TILE_CHEST_HO, Art::Chest, 0},
    {TILE_TREASURE, Art::Chest, 1},
    {TILE_CHEST_00, Art::Chest, 2},
    {TILE_CHEST_01, Art::Chest, 3},
    {TILE_CHEST_02, Art::Chest, 4},
};

// Areas 2 and 3 draw ground and blocks alike, have no wedges, fill or "**", and know only the
// first five signs.
constexpr TileArt AREA_2_ART[] = {
    {TILE_GROUND, Art::Cell, 24},
    {TILE_BLOCK, Art::Cell, 24},
    {TILE_SLOPE_RISING_RIGHT, Art::Cell, 30},
    {TILE_SLOPE_RISING_LEFT, Art::Cell, 31},
    {TILE_GENTLE_FALL_UPPER, Art::Cell, 26},
    {TILE_GENTLE_FALL_LOWER, Art::Cell, 27},
    {TILE_GENTLE_RISE_LOWER, Art::Cell, 28},
    {TILE_GENTLE_RISE_UPPER, Art::Cell, 29},
    {TILE_ONE_WAY, Art::Cell, 9},
    {TILE_LADDER, Art::Cell, 3},
    {TILE_SPIKES, Art::Cell, 4},
    {TILE_SAVE_POINT, Art::Cell, 17},
    {TILE_SIGN_1, Art::Cell, SIGN_CELL},
    {TILE_SIGN_2, Art::Cell, SIGN_CELL},
    {TILE_SIGN_3, Art::Cell, SIGN_CELL},
    {TILE_SIGN_4, Art::Cell, SIGN_CELL},
    {TILE_SIGN_5, Art::Cell, SIGN_CELL},
    {TILE_WARP_DOOR, Art::Door, 0},
    {TILE_BOSS_DOOR, Art::Door, 0},
    {TILE_EXIT_DOOR, Art::ExitDoor, 0},
    {TILE_CHEST_HO, Art::Chest, 0},
    {TILE_TREASURE, Art::Chest, 1},
    {TILE_CHEST_00, Art::Chest, 2},
    {TILE_CHEST_01, Art::Chest, 3},
    {TILE_CHEST_TA1, Art::Chest, 5},
    {TILE_CHEST_TA3, Art::Chest, 7},
    {TILE_CHEST_TA4, Art::Chest, 10},
    {TILE_CHEST_TA5, Art::Chest, 14},
};

// The fortress: its own terrain cells and chest flags, and ﾀ2 is the treasure itself.
constexpr TileArt AREA_3_ART[] = {
    {TILE_GROUND, Art::Cell, 32},
    {TILE_BLOCK, Art::Cell, 32},
    {TILE_SLOPE_RISING_RIGHT, Art::Cell, 38},
    {TILE_SLOPE_RISING_LEFT, Art::Cell, 39},
    {TILE_GENTLE_FALL_UPPER, Art::Cell, 34},
    {TILE_GENTLE_FALL_LOWER, Art::Cell, 35},
    {TILE_GENTLE_RISE_LOWER, Art::Cell, 36},
    {TILE_GENTLE_RISE_UPPER, Art::Cell, 37},
    {TILE_ONE_WAY, Art::Cell, 9},
    {TILE_LADDER, Art::Cell, 3},
    {TILE_SPIKES, Art::Cell, 4},
    {TILE_SAVE_POINT, Art::Cell, 17},
    {TILE_SIGN_1, Art::Cell, SIGN_CELL},
    {TILE_SIGN_2, Art::Cell, SIGN_CELL},
    {TILE_SIGN_3, Art::Cell, SIGN_CELL},
    {TILE_SIGN_4, Art::Cell, SIGN_CELL},
    {TILE_SIGN_5, Art::Cell, SIGN_CELL},
    {TILE_WARP_DOOR, Art::Door, 0},
    {TILE_BOSS_DOOR, Art::Door, 0},
    {TILE_EXIT_DOOR, Art::ExitDoor, 0},
    {TILE_CHEST_HO, Art::Chest, 0},
    {TILE_TREASURE, Art::Treasure, 1},
    {TILE_CHEST_00, Art::Chest, 2},
    {TILE_CHEST_01, Art::Chest, 3},
    {TILE_CHEST_TA1, Art::Chest, 8},
    {TILE_CHEST_TA3, Art::Chest, 7},
    {TILE_CHEST_TA4, Art::Chest, 11},
    {TILE_CHEST_TA5, Art::Chest, 12},
};

struct AreaArt {
  const TileArt* entries;
  std::size_t count;
};

template <std::size_t N>
constexpr AreaArt area_art(const TileArt (&table)[N]) {
  return {table, N};
}

// An area outside 1..3 knows no codes and draws nothing.
AreaArt art_of_current_area() {
  switch (current_area) {
    case 1:
      return area_art(AREA_1_ART);
    case 2:
      return area_art(AREA_2_ART);
    case 3:
      return area_art(AREA_3_ART);
    default:
      return {nullptr, 0};
  }
}

const TileArt* find_art(const AreaArt& area, TileCode code) {
  for (std::size_t i = 0; i < area.count; ++i) {
    if (area.entries[i].code == code) return &area.entries[i];
  }
  return nullptr;
}

void draw_cell(int x, int y, int cell) {
  platform::draw_picture(x, y, tile_sheet[cell], true);
}

// A door is two tiles high and stands on its own tile.
void draw_door(int x, int y) {
  draw_cell(x, y, DOOR_LOWER_CELL);
  draw_cell(x, y - TILE_SIZE, DOOR_UPPER_CELL);
}

// The flag is 0 until the chest is taken and 1 after; any other value hides the chest.
void draw_chest(int x, int y, int flag) {
  const int state = event_flags[flag];
  if (state == 0) draw_cell(x, y, CHEST_CLOSED_CELL);
  if (state == 1) draw_cell(x, y, CHEST_OPEN_CELL);
}

// The treasure is 64x64 with its tile as the lower right quarter.
void draw_treasure(int x, int y, int flag) {
  const int state = event_flags[flag];
  if (state == 0 || state == 1) {
    platform::draw_picture(x - TILE_SIZE, y - TILE_SIZE, treasure_sheet[state], true);
  }
}

void draw_art(const TileArt& art, int x, int y) {
  switch (art.art) {
    case Art::Cell:
      draw_cell(x, y, art.value);
      break;
    case Art::ExitDoor:
      if (boss_defeated != 0) draw_door(x, y);
      break;
    case Art::Door:
      draw_door(x, y);
      break;
    case Art::Chest:
      draw_chest(x, y, art.value);
      break;
    case Art::Treasure:
      draw_treasure(x, y, art.value);
      break;
  }
}

}  // namespace

void load_tile_sheets() {
  reload_divided_picture(tile_sheet, "data/image/zimen.bmp", TILE_SHEET_CELLS, 6, 10, TILE_SIZE,
                         TILE_SIZE);
  reload_divided_picture(treasure_sheet, "data/image/treasure.bmp", TREASURE_SHEET_CELLS, 2, 1,
                         2 * TILE_SIZE, 2 * TILE_SIZE);
}

void draw_tiles() {
  const AreaArt area = art_of_current_area();
  // Integer division truncates toward zero, so a camera left of or above the world (a stage
  // smaller than the screen) starts the window at column or row 0.
  const int first_col = std::max(0, camera_x / TILE_SIZE);
  const int last_col = std::min(camera_x / TILE_SIZE + 21, stage_map.width - 1);
  const int first_row = std::max(0, camera_y / TILE_SIZE);
  const int last_row = std::min(camera_y / TILE_SIZE + 16, stage_map.height - 1);
  for (int col = first_col; col <= last_col; ++col) {
    for (int row = first_row; row <= last_row; ++row) {
      const TileCode code = tile_at(col, row);
      if (code == TILE_EMPTY) continue;
      const TileArt* art = find_art(area, code);
      if (art != nullptr) draw_art(*art, TILE_SIZE * col - camera_x, TILE_SIZE * row - camera_y);
    }
  }
}
