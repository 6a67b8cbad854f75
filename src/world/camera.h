// The camera: where the screen looks into the world. Everything drawn in the world, from tiles
// to shots, goes through it; the game scene moves it after the hero each frame.
#pragma once

// World position of the screen's top-left corner: everything in the world is drawn at its
// position minus the camera, truncated toward zero.
extern int camera_x;
extern int camera_y;
