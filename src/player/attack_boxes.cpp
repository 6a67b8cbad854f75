/*
 * Keeps the two lists of attack boxes and answers overlap questions against them by a linear scan.
 * Shots are not in the lists; they are reached through an installed function pointer.
 */
#include "player/attack_boxes.h"

#include <cmath>
#include <cstdio>

#include "player/player.h"

AttackList player_attack_list;
AttackList enemy_attack_list;
FlyingShotCatcher flying_shot_catcher = nullptr;

void push_attack_box(AttackList& list, float x, float y, float half_width, float half_height,
                     int damage, int stun) {
  if (list.count >= ATTACK_LIST_CAPACITY) return;
  list.boxes[list.count] = AttackBox{x, y, half_width, half_height, damage, stun};
  ++list.count;
  // The one diagnostic the game has: a full list means boxes are being lost.
  if (list.count == ATTACK_LIST_CAPACITY) {
    // Reached only by the push that brings the count to capacity, as later ones return above, so
    // it prints once per filling.
    std::fputs("error attackobjmax", stdout);
    std::fflush(stdout);
  }
}

bool find_overlapping_box(const AttackList& list, float cx, float cy, float half_width,
                          float half_height, int& index) {
  for (int i = 0; i < list.count; ++i) {
    const AttackBox& box = list.boxes[i];
    // Half extents of 10 and 6 overlap while the centres are less than 16 apart.
    if (std::fabs(box.x - cx) < box.half_width + half_width &&
        std::fabs(box.y - cy) < box.half_height + half_height) {
      index = i;
      return true;
    }
  }
  return false;
}

bool projectile_hits_box(float cx, float half_width, float half_height) {
  if (flying_shot_catcher == nullptr) return false;
  // Asking has a side effect: a true answer has already spent the shot.
  return flying_shot_catcher(cx, player.y, half_width, half_height);
}
