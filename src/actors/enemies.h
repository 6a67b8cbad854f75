// The enemies of the stage the hero is in: one fixed table of 50, emptied and refilled from the
// stage map's enemy tiles at every stage set-up, so they come back whenever a stage is entered.
// The game scene runs them first each frame, before the hero: they move through the terrain
// with the same swept-box collision as he does, lay their contact attacks into the enemy attack
// list, fire bullets into the shot table and take hits from the boxes of his last attack. Only
// those near the screen act; the others wait, frozen, until the camera comes to them. The three
// bosses share this table and its loop; their own steps are in actors/bosses.h.
#pragma once

#include <cstdint>

constexpr int ENEMY_CAPACITY = 50;

enum EnemyKind {
  ENEMY_WALKER = 100,         // ハ: marches left and thrusts his spear, never turns
  ENEMY_STALKER = 101,        // キ: follows the hero and slashes
  ENEMY_GUNNER = 102,         // ア: stands and casts one aimed bullet now and then
  ENEMY_TRIPLE_GUNNER = 103,  // イ: three aimed bullets in a burst
  ENEMY_TURRET = 104,         // 弾: a block in the wall firing fans of five; cannot be hurt
  ENEMY_PATROLLER = 105,      // ｷ2: paces to and fro, turning at walls and ledges
  ENEMY_FLYER = 110,          // Ａ: bobs in the air, through walls, and shoots
  ENEMY_BOSS_1 = 200,         // ボ
  ENEMY_BOSS_2 = 201,         // BS
  ENEMY_BOSS_3 = 202,         // B3
};

struct Enemy {
  bool active;
  int kind;        // EnemyKind
  float x, y;      // centre, world pixels
  float vx, vy;    // pixels a frame; positive vy falls
  int hp;          // dies at 0 or less after a hit
  int timer;       // the kind's cycle counter
  int frame;       // animation and attack phase
  int facing;      // 0 left, 1 right; bosses 2 and 3 keep their spin angle in degrees here
  int aux_timer;   // patroller: frames since its last ledge turn; flyer: its shot counter;
                   // bosses: the hurt timer
  int hit_state;   // bosses: the cell row of a hit (actors/bosses.h)
  int dash_right;  // bosses: 1 when the next dash goes right
  int side;        // boss 3: the side it attacks towards
};

extern Enemy enemies[ENEMY_CAPACITY];

// The pictures the enemies are drawn from and the explosion they die with, all loaded by
// init_enemies (the earlier handles released). The turret is a cell of the tile sheet.
constexpr int ENEMY_SHEET_CELLS = 12;  // 32x64, six across, two down
constexpr int FLYER_SHEET_CELLS = 8;   // 64x64, four across, two down
extern int enemy_cells[ENEMY_SHEET_CELLS];
extern int flyer_cells[FLYER_SHEET_CELLS];
extern int explosion_sound;

// Loads the pictures and the explosion sound, empties the table and clears boss_defeated.
// Every stage set-up runs it before scan_enemies.
void init_enemies();

// Empties the table and spawns an enemy for every enemy tile of the current map, column by
// column from the left, top to bottom inside a column: that order is the slot order. Also run
// when the game goes back to the title.
void scan_enemies();

// Whether the enemy's hurt box overlaps one of the hero's strike boxes of this frame, by the rule
// its next update applies: a stroke that reaches it now costs it hit points then. An enemy that
// cannot be hurt answers false.
bool enemy_in_hero_strike(const Enemy& e);

// Takes the first free slot with the kind's hit points and everything else at rest; a full
// table drops the enemy without a word.
void spawn_enemy(float x, float y, int kind);

// One step of every enemy and boss, in slot order; empties and refills the enemy attack list.
void update_enemies();

// Every enemy and boss, in slot order, in front of the terrain and behind the hero.
void draw_enemies();

// Degrees from (x, y) toward the hero, converted with 3.141 as the shots convert back.
float angle_to_player(float x, float y);

// True when an enemy at (x, y) acts this frame: within 49 pixels of the screen on the left and
// top and 49 past its right and bottom edges.
bool in_live_area(float x, float y);
