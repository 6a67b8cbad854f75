/*
 * Defines the shared camera position, which starts at 0, 0.
 */
#include "world/camera.h"

int camera_x = 0;
int camera_y = 0;
