// The gimmicks on screen: lifts from the tile sheet, the falling floor, crushers and the pillar
// from their own pictures, bars and the seesaw turned about their centre. Each picture covers
// exactly the outline the hero collides with, so what he sees is what he stands on.
#pragma once

enum GimmickPicture {
  PICTURE_BAR,      // data/image/yuka10.bmp, 128x16
  PICTURE_SEESAW,   // data/image/yuka14.bmp, 256x16
  PICTURE_FLOOR,    // data/image/yuka3.bmp, 128x16
  PICTURE_CRUSHER,  // data/image/yuka15.bmp, 128x192
  PICTURE_PILLAR,   // data/image/yuka17.bmp, 128x192
  GIMMICK_PICTURE_COUNT
};
extern int gimmick_pictures[GIMMICK_PICTURE_COUNT];

// The tile-sheet cell a lift is drawn from.
constexpr int LIFT_CELL = 10;

// Loads the five pictures again, releasing the earlier handles. Each stage set-up does it, just
// before init_gimmicks.
void load_gimmick_pictures();
// Draws every active gimmick through the camera, in slot order; the game scene draws them
// behind the terrain.
void draw_gimmicks();
