// Hits between the hero and his enemies are axis-aligned boxes, not the swept polygons of the
// terrain: an attacker pushes boxes into an attack list for one frame, and whoever can be hit
// asks whether its own box overlaps any box of the opposing list. A box carries the damage it
// deals and the stun time its victim then stays protected or stunned for.
#pragma once

constexpr int ATTACK_LIST_CAPACITY = 100;

struct AttackBox {
  float x, y;  // centre, world pixels
  float half_width, half_height;
  int damage;
  int stun;  // frames; for the hero, his invulnerable_timer
};

struct AttackList {
  int count = 0;
  AttackBox boxes[ATTACK_LIST_CAPACITY]{};
};

// Filled by the hero's punch or sword stroke, emptied at the start of each of his updates. The
// enemies read it before he runs, so they see each box once, one frame after it was pushed.
extern AttackList player_attack_list;
// Filled by the enemies and bosses, emptied at the start of their update, read by the hero.
extern AttackList enemy_attack_list;

// Adds a box for this frame. The push that fills the list writes "error attackobjmax" to
// standard output; a push into a full list is dropped.
void push_attack_box(AttackList& list, float x, float y, float half_width, float half_height,
                     int damage, int stun);

// The first box, in push order, that overlaps the box centred on (cx, cy); boxes that only touch
// do not overlap. `index` is written only when one is found.
bool find_overlapping_box(const AttackList& list, float cx, float cy, float half_width,
                          float half_height, int& index);

// Shot kinds that are still flying, and the short hit animation each one turns into.
constexpr int SHOT_SMALL = 1;
constexpr int SHOT_SMALL_HIT = 2;
constexpr int SHOT_SPIRAL = 3;
constexpr int SHOT_SPIRAL_HIT = 4;
constexpr int SHOT_FAST = 5;
constexpr int SHOT_FAST_HIT = 6;

// Catches the first flying shot of a shot table, in slot order, whose centre lies within the box
// around (cx, cy) widened by five pixels on every side (strictly): that shot turns into its hit
// animation from its first frame, and the answer is true. Only that one shot is used up.
// ShotRecord needs `active`, `kind`, `x`, `y` and `timer`.
template <class ShotRecord>
bool catch_flying_shot(ShotRecord* shots, int count, float cx, float cy, float half_width,
                       float half_height) {
  for (int i = 0; i < count; ++i) {
    ShotRecord& shot = shots[i];
    if (!shot.active) continue;
    if (shot.kind != SHOT_SMALL && shot.kind != SHOT_SPIRAL && shot.kind != SHOT_FAST) continue;
    const float dx = shot.x - cx;
    const float dy = shot.y - cy;
    if ((dx < 0 ? -dx : dx) < half_width + 5 && (dy < 0 ? -dy : dy) < half_height + 5) {
      shot.kind += 1;
      shot.timer = 0;
      return true;
    }
  }
  return false;
}

// The shot table installs its catcher here (a call to catch_flying_shot over its slots); with
// none installed no shot is ever caught.
using FlyingShotCatcher = bool (*)(float cx, float cy, float half_width, float half_height);
extern FlyingShotCatcher flying_shot_catcher;

// The hero's side of the shots: is a flying shot inside the box of the given half extents
// centred on cx and on the hero's own height? A caught shot is used up.
bool projectile_hits_box(float cx, float half_width, float half_height);
