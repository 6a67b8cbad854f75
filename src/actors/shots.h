// Everything that flies and is not a body: the enemies' and bosses' bullets, the short flash a
// bullet leaves where it ends, and every explosion with the debris it scatters. They share one
// fixed table of 300 shots. Enemies and bosses fill it through spawn_shot; the game scene moves
// it once a frame right after the hero and draws the debris behind everything, the bullets in
// front of the hero. Bullets stop on terrain and gimmicks, end when they leave a wide margin
// around the screen, and are caught by the hero's body or shield (his side of that test is
// projectile_hits_box, which this table answers through flying_shot_catcher).
#pragma once

#include "player/attack_boxes.h"

constexpr int SHOT_CAPACITY = 300;

// Bullets fly at angles in degrees, converted with 3.141 rather than the full pi; the enemies
// aim with the same value the other way (angle_to_player), so the two agree.
constexpr double AIM_PI = 3.141;
constexpr double aim_radians(double degrees) {
  return degrees * AIM_PI / 180.0;
}

// The flying kinds and their hit flashes are shared with the hero's side of the test
// (SHOT_SMALL .. SHOT_FAST_HIT in player/attack_boxes.h); these two only the actors know.
constexpr int SHOT_DEBRIS = 10;
constexpr int SHOT_EXPLOSION = 11;

struct Shot {
  bool active;
  int kind;     // SHOT_SMALL .. SHOT_EXPLOSION
  float x, y;   // centre, world pixels
  float angle;  // direction of flight: degrees for bullets, radians for debris
  float speed;  // pixels a frame
  int timer;    // frames since it was made or last changed kind
};

extern Shot shots[SHOT_CAPACITY];

// The four 32x32 sheets, eight cells each: flying cells 0-3, hit flash 4-7 (debris 0-7).
constexpr int SHOT_SHEET_CELLS = 8;
extern int small_shot_cells[SHOT_SHEET_CELLS];
extern int spiral_shot_cells[SHOT_SHEET_CELLS];
extern int fast_shot_cells[SHOT_SHEET_CELLS];
extern int debris_cells[SHOT_SHEET_CELLS];

// Loads the four sheets (releasing the earlier handles), empties the table and lets the hero's
// side of the test see it. Every stage set-up runs it.
void init_shots();

// Takes the first free slot; a full table drops the shot without a word.
void spawn_shot_speed(int kind, float x, float y, float angle, float speed);
// The same at one pixel a frame, the speed of every bullet but boss 3's breath.
void spawn_shot(int kind, float x, float y, float angle);

// One step of every shot, in slot order.
void update_shots();

// The debris only; drawn first, behind the gimmicks and the terrain.
void draw_debris();
// The bullets and their hit flashes; drawn after the hero.
void draw_shots();
