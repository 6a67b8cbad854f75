// Whether a body has ended up inside solid ground: the check behind every test that a move, a
// push or a carry leaves the hero outside the terrain.
#pragma once

// Whether the hero's box centred at (x, y) overlaps any solid tile of the current stage map:
// a tile's outline holds a corner of the box, or the box a corner of a tile. Touching is not
// overlapping.
bool hero_inside_terrain(float x, float y);
