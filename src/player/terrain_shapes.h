// The terrain around a moving body, turned into obstacle segments and points of a collision set
// just before it moves. Only the tiles in a window that grows with the body's speed are looked
// at, which keeps the brute-force sweeps small.
#pragma once

#include "player/collision.h"

// Appends the outlines of the solid tiles near the body centred at (x, y) moving by (vx, vy),
// with the current area's tile table; the caller empties the set first. A full set drops what
// does not fit.
void build_terrain_shapes(CollisionSet& set, float x, float y, float vx, float vy);
