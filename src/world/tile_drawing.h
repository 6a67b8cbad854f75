// The stage map on screen: the part of it that the camera shows, drawn from the tile sheet in
// the current area's look, with doors, chests and the treasure.
#pragma once

constexpr int TILE_SHEET_CELLS = 60;
constexpr int TREASURE_SHEET_CELLS = 2;

// data/image/zimen.bmp cut into 32x32 cells, six to a row (cell n at column n % 6, row n / 6).
// The hero's attack effects are drawn from it too.
extern int tile_sheet[TILE_SHEET_CELLS];
// data/image/treasure.bmp: the treasure closed (0) and taken (1), 64x64 each.
extern int treasure_sheet[TREASURE_SHEET_CELLS];

// Loads both sheets again, releasing the earlier handles (each game set-up does it).
void load_tile_sheets();

// Draws the tiles the camera shows in the current area's look: a window of 22 x 17 tiles from
// the camera's tile, one more than the screen holds each way so that partly visible tiles at
// the right and bottom are drawn too.
void draw_tiles();
