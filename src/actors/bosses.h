// The three bosses, one in each area's boss room: a horned beetle that fires aimed bullets and
// charges, a spinning wheel that sprays a spiral, and a dragon that sprays a spiral and then
// breathes fast fire to one side. Each is an Enemy of its own kind in the enemy table, spawned by
// the enemy scan and run and drawn by the enemy loop, which hands it to the steps here. Each
// repeats one 500-frame cycle from full health to death: attack, pause, a dash across the room
// whose direction alternates from cycle to cycle, pause. A hit leaves a boss unhurtable for the
// blow's stun time. Its death sets boss_defeated, which opens the room's exit door.
#pragma once

#include "actors/enemies.h"

constexpr int BOSS_CYCLE = 500;

// hit_state of boss 3: 2 while it breathes fast fire, plus 1 in a frame in which a blow landed;
// it picks the cell the boss is drawn with. Bosses 1 and 2 use only the hit flag.
constexpr int BOSS_HIT = 1;
constexpr int BOSS_BREATHING = 2;

constexpr int BOSS_1_CELLS = 4;  // 64x64, two across, two down
constexpr int BOSS_2_CELLS = 2;  // 256x256, side by side
constexpr int BOSS_3_CELLS = 4;  // 256x256, two across, two down
extern int boss_1_cells[BOSS_1_CELLS];
extern int boss_2_cells[BOSS_2_CELLS];
extern int boss_3_cells[BOSS_3_CELLS];

// Loads the three bosses' pictures, releasing the earlier handles (init_enemies runs it).
void load_boss_pictures();

bool is_boss(int kind);

// One live frame of a boss: its own attacks, then the move with its dash, the hurt test, the
// death and the cycle's tail.
void update_boss(Enemy& boss);

void draw_boss(const Enemy& boss);
