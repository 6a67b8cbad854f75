// Stage gimmicks: the moving parts of the scenery. Lifts, a falling floor, rotating bars, a
// seesaw, crushers and a bladed pillar are placed by tile codes, spawned when a stage is set up,
// and move on their own timers every frame (the seesaw also tips under the hero). They are solid:
// every frame their outlines join the hero's collision set and every flying shot's. How the hero
// rides, tips and is crushed by them is actors/gimmick_contacts.h; this module owns the table,
// the motion and the outlines. Their pictures and drawing are actors/gimmick_drawing.h, which
// reads this table; nothing here knows the pictures.
#pragma once

#include <cstdint>

struct CollisionSet;

enum GimmickKind {
  GIMMICK_RISING_LIFT = 1,
  GIMMICK_SLIDING_LIFT = 2,
  GIMMICK_FALLING_FLOOR = 3,
  GIMMICK_ROTATING_BAR = 10,
  GIMMICK_ROTATING_BAR_TURNED = 11,  // starts a quarter turn on
  GIMMICK_COUNTER_BAR = 12,          // turns the other way
  GIMMICK_COUNTER_BAR_TURNED = 13,
  GIMMICK_SEESAW = 14,
  GIMMICK_CRUSHER = 15,
  GIMMICK_CRUSHER_LOWERED = 16,  // starts at the bottom of its stroke, on its way up
  GIMMICK_SLIDING_PILLAR = 17,
};

struct Gimmick {
  std::uint8_t active;
  int kind;  // GimmickKind
  // The reference point, world pixels: the top-left of a lift, the centre of the falling floor,
  // a bar, the seesaw and the pillar, the bottom centre of a crusher's head.
  float x, y;
  float vx;   // pixels a frame; the seesaw's tilt speed in half-degrees a frame
  float vy;   // pixels a frame; the seesaw's tilt in half-degrees, positive clockwise
  int timer;  // cycle counter; a bar's angle in half-degrees
  // Written by the hero's riding pass: 1 in a frame he stands on a bar or the seesaw; for the
  // falling floor 1 from the first time he stands on it, for good.
  int rider_flag;
};

constexpr int GIMMICK_CAPACITY = 12;
extern Gimmick gimmicks[GIMMICK_CAPACITY];

// Sizes the riding pass shares with the outlines.
constexpr float LIFT_SIZE = 32.0f;
constexpr float PLANK_HALF_THICKNESS = 8.0f;
constexpr float BAR_HALF_LENGTH = 64.0f;
constexpr float SEESAW_HALF_LENGTH = 128.0f;
constexpr float FALLING_FLOOR_HALF_LENGTH = 64.0f;
constexpr float CRUSHER_SHAFT_HALF_WIDTH = 16.0f;
constexpr float CRUSHER_HEAD_HALF_WIDTH = 64.0f;
constexpr float CRUSHER_HEAD_HEIGHT = 32.0f;
constexpr float CRUSHER_HEIGHT = 192.0f;  // shaft top to the head's face
constexpr float PILLAR_HALF_WIDTH = 16.0f;
constexpr float PILLAR_HALF_HEIGHT = 64.0f;

constexpr double GIMMICK_PI = 3.141592653589793;

// Empties the table and the gimmick probe set. Every stage set-up runs it before scan_gimmicks,
// after loading the pictures (load_gimmick_pictures).
void init_gimmicks();
// Spawns the gimmicks of the current stage map, column by column.
void scan_gimmicks();
// Takes the first free slot; with none free the gimmick is not created.
void spawn_gimmick(int kind, float x, float y);
// One step of every active gimmick's motion; the game scene runs it once a frame.
void update_gimmicks();
// Appends the outline of every active gimmick to the set: the hero's before his riding pass,
// each flying shot's before it moves. A lift is left out while its top is not below the hero's
// feet, whoever's set it is, so that he can pass up through it.
void add_gimmick_outlines(CollisionSet& set);

// The drawn and solid angle of a bar or the seesaw, radians, clockwise on screen.
double gimmick_angle(const Gimmick& g);

// A plank of half length `half_length` and half thickness 8 turned by `angle` about (x, y): four
// edges clockwise on screen (at angle 0 the bottom edge first) and its four corners.
void add_plank_outline(CollisionSet& set, float x, float y, float half_length, double angle);
// The box from (left, top) to (right, bottom): edges clockwise from the top edge, then corners.
void add_box_outline(CollisionSet& set, float left, float top, float right, float bottom);
