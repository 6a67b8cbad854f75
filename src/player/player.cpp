#include "player/player.h"

#include <cmath>

#include "frame/input.h"
#include "frame/resources.h"
#include "platform/platform.h"
#include "player/attack_boxes.h"
#include "player/collision.h"
#include "world/save_record.h"

PlayerState player;
GimmickRiding gimmick_riding = nullptr;

namespace {

template <std::size_t N>
constexpr std::array<int, N> invalid_handles() {
  std::array<int, N> handles{};
  handles.fill(platform::INVALID_HANDLE);
  return handles;
}

constexpr float LADDER_SPEED = 1.5f;
constexpr int CLIMB_CYCLE = 70;

constexpr double GRAVITY = 0.3;  // added in double precision, as the walking steps are
constexpr float FALL_SPEED_FOR_GRAVITY = 8.0f;
constexpr float GROUND_PROBE = 2.0f;
constexpr float FRICTION = 0.3f;

constexpr float JUMP_SPEED = -4.5f;
constexpr float AIR_JUMP_SPEED = -6.5f;
constexpr int JUMP_RISE_FRAMES = 15;

constexpr float WALK_TOP_SPEED = 2.0f;
constexpr float SHIELD_RECOIL = 5.0f;

constexpr int ATTACK_START = 2;
constexpr int ATTACK_STUN = 30;
// A blow to the left hurts more than the same blow to the right.
constexpr int ATTACK_DAMAGE_LEFT = 10;
constexpr int ATTACK_DAMAGE_RIGHT = 8;

constexpr int SHOT_DAMAGE = 40;

constexpr const char* SOUND_FILES[PLAYER_SOUND_COUNT] = {
    "data/se/close04.wav", "data/se/jump_close09.wav", "data/se/punch-middle2.mp3",
    "data/se/tackle1.mp3", "data/se/sword-clash1.mp3",
};

bool held(ButtonId b) {
  return button_counter[b] > 0;
}
int held_as_int(ButtonId b) {
  return held(b) ? 1 : 0;
}

void play(PlayerSound sound) {
  platform::play_sound(player_sounds[sound]);
}

// A held direction builds speed slowly at first, so a tap nudges and a hold runs.
double walk_acceleration(ButtonId b) {
  const int counter = button_counter[b];
  if (counter >= 8) return 0.8;
  if (counter >= 4) return 0.25;
  return 0.1;
}

// Gimmicks are solid and carry, turn, push and crush the hero, in both the normal and the ladder
// mode. A gimmick he rides sets on_ground, and he then stands on it with friction.
void add_gimmicks_and_ride() {
  if (gimmick_riding != nullptr) gimmick_riding();
}

void run_shield() {
  if (!held(Shield)) {
    player.guarding = 0;
    return;
  }
  if (player.guarding == 0) {
    if (player.attack_timer != 0 || !spend_stamina()) return;
    player.guarding = 1;
  }
  // The frame the shield goes up pays this too: 8 to raise, 4 a frame to hold.
  player.stamina -= STAMINA_PER_FRAME;
  if (player.stamina < 0) {
    player.stamina = 0;
    player.guarding = 0;
  }
}

void run_attack() {
  if (player.attack_timer == 0 && pressed(CancelAttack)) {
    player.guarding = 0;
    consume(CancelAttack);
    player.attack_timer = ATTACK_START;
  } else if (player.attack_timer > 0) {
    player.attack_timer += 1;
  }
  if (player.attack_timer == 0) return;
  if (player.attack_timer == ATTACK_STRIKE) play(SOUND_PUNCH);
  if (player.attack_timer >= ATTACK_STRIKE) {
    const AttackShape& shape = player_has_sword() ? SWORD : PUNCH;
    const bool left = player.facing == FACING_LEFT;
    push_attack_box(player_attack_list, left ? player.x - shape.reach : player.x + shape.reach,
                    player.y + ATTACK_DROP, shape.half_width, shape.half_height,
                    left ? ATTACK_DAMAGE_LEFT : ATTACK_DAMAGE_RIGHT, ATTACK_STUN);
  }
  if (player.attack_timer == ATTACK_END) player.attack_timer = 0;
}

// Friction slows the whole velocity, not just the horizontal part, and stops it outright once
// it is nearly spent so that he does not creep.
void apply_friction() {
  const float s = static_cast<float>(
      std::sqrt(static_cast<double>(player.vx * player.vx + player.vy * player.vy)));
  if (s > 0.000001f) {
    float slowed = s - FRICTION;
    if (slowed <= 0.05f) slowed = 0.0f;
    player.vx = player.vx / s * slowed;
    player.vy = player.vy / s * slowed;
  }
  player.on_ground = 1;
}

void jump_from_ground() {
  if (player.jump_timer == JUMP_RISE_OVER) player.jump_timer = 0;
  // The press is left for the airborne frames that follow: it is their held button.
  if (pressed(DecideJump)) {
    player.vy = JUMP_SPEED;
    if (player.jump_timer == 0) player.jump_timer = 1;
    play(SOUND_JUMP);
  }
  player.air_jump_used = 0;
}

void run_airborne() {
  bool may_air_jump;
  if (player.jump_timer >= 1) {
    if (player.jump_timer < JUMP_RISE_FRAMES && held(DecideJump)) {
      player.jump_timer += 1;
      player.vy = JUMP_SPEED;
      may_air_jump = false;
    } else {
      player.jump_timer = JUMP_RISE_OVER;
      may_air_jump = true;
    }
  } else {
    // Walking off a ledge leaves jump_timer at 0, so the air jump is still there.
    may_air_jump = player.air_jump_used == 0;
  }
  if (may_air_jump && pressed(DecideJump)) {
    consume(DecideJump);
    player.vy = AIR_JUMP_SPEED;
    player.jump_timer = 0;
    player.air_jump_used = 1;
    play(SOUND_AIR_JUMP);
  }
}

void run_walking() {
  // A speed above the top speed (a shield recoil) is kept; it only stops further acceleration.
  if (player.vx < WALK_TOP_SPEED && held(Right)) {
    player.vx = static_cast<float>(player.vx + walk_acceleration(Right));
    if (player.vx > WALK_TOP_SPEED) player.vx = WALK_TOP_SPEED;
  }
  if (player.vx > -WALK_TOP_SPEED && held(Left)) {
    player.vx = static_cast<float>(player.vx - walk_acceleration(Left));
    if (player.vx < -WALK_TOP_SPEED) player.vx = -WALK_TOP_SPEED;
  }
  if (held(Right)) player.facing = FACING_RIGHT;
  if (held(Left)) player.facing = FACING_LEFT;
}

void run_normal_mode() {
  run_shield();
  run_attack();
  if (player.vy < FALL_SPEED_FOR_GRAVITY) player.vy = static_cast<float>(player.vy + GRAVITY);
  player.on_ground = 0;
  add_gimmicks_and_ride();
  if (player.on_ground == 1) {
    apply_friction();
    jump_from_ground();
  } else {
    const Contact below =
        probe_contact(player_collision_set, player.x, player.y, 0.0f, GROUND_PROBE);
    if (!below.contact) {
      run_airborne();
    } else if (below.tag != NO_SEGMENT_TAG) {
      apply_friction();
      jump_from_ground();
    } else {
      // Resting on corners alone (a point tile, the tip of a slope): he can jump, but nothing
      // slows him down.
      jump_from_ground();
    }
  }
  run_walking();
}

void run_ladder_mode() {
  add_gimmicks_and_ride();
  player.vx = LADDER_SPEED * static_cast<float>(held_as_int(Right) - held_as_int(Left));
  player.vy = LADDER_SPEED * static_cast<float>(held_as_int(Down) - held_as_int(Up));
  if (std::fabs(player.vx) > 0.01f || std::fabs(player.vy) > 0.01f) {
    player.climb_counter += 1;
    if (player.climb_counter == CLIMB_CYCLE) player.climb_counter = 0;
    if (player.climb_counter % 5 == 0) player.climb_frame ^= 1;
  }
  player.attack_timer = 0;
}

void take_box_hit(int index) {
  const AttackBox& box = enemy_attack_list.boxes[index];
  play(SOUND_DAMAGE);
  player.hp -= box.damage;
  if (player.hp < 0) player.hp = 0;
  player.invulnerable_timer = box.stun;
}

// Shots never leave him invulnerable: every shot that reaches him hurts.
void take_shot_hit() {
  play(SOUND_DAMAGE);
  player.hp -= SHOT_DAMAGE;
  if (player.hp < 0) player.hp = 0;
}

void take_damage() {
  if (player.invulnerable_timer != 0) return;
  const bool left = player.facing == FACING_LEFT;
  int index = 0;
  if (player.guarding == 1) {
    // The shield covers the front half of him; the body test still runs, so a box that reaches
    // round the shield hurts.
    const float shield_x = left ? player.x - 4.0f : player.x + 4.0f;
    if (find_overlapping_box(enemy_attack_list, shield_x, player.y, 13.0f, 20.0f, index)) {
      play(SOUND_SHIELD_BLOCK);
      if (player.on_ground == 1) player.vx = left ? SHIELD_RECOIL : -SHIELD_RECOIL;
    }
    if (find_overlapping_box(enemy_attack_list, player.x, player.y, left ? 11.0f : 10.0f, 22.0f,
                             index)) {
      take_box_hit(index);
    }
    if (projectile_hits_box(shield_x, 13.0f, 20.0f)) play(SOUND_SHIELD_BLOCK);
    if (projectile_hits_box(player.x, 10.0f, 22.0f)) take_shot_hit();
  } else {
    if (find_overlapping_box(enemy_attack_list, player.x, player.y, 10.0f, 22.0f, index)) {
      take_box_hit(index);
    }
    if (projectile_hits_box(player.x, 10.0f, 22.0f)) take_shot_hit();
  }
}

void animate_walk() {
  if (std::fabs(player.vx) > 0.001f) {
    if (player.walk_counter == 2) {
      player.walk_frame += 1;
      if (player.walk_frame == 4) player.walk_frame = 1;
      player.walk_counter = 0;
    }
    player.walk_counter += 1;
  } else {
    player.walk_frame = 0;
    player.walk_counter = 0;
  }
}

}  // namespace

std::array<int, PLAYER_SOUND_COUNT> player_sounds = invalid_handles<PLAYER_SOUND_COUNT>();
std::array<int, PLAYER_CELL_COUNT> player_cells = invalid_handles<PLAYER_CELL_COUNT>();
bool player_has_sword() {
  return item_count[SWORD_ITEM] > 0;
}

bool spend_stamina() {
  player.stamina -= STAMINA_PER_FRAME;
  if (player.stamina < 0) {
    player.stamina = 0;
    return false;
  }
  return true;
}

void reset_player_motion() {
  player.mode = 0;
  player.vy = 0.0f;
  player.vx = 0.0f;
  player.walk_frame = 0;
  player.facing = FACING_LEFT;
  player.walk_counter = 0;
  player.jump_timer = 0;
  player.air_jump_used = 0;
  player.attack_timer = 0;
  player.guarding = 0;
  player.invulnerable_timer = 0;
}

void load_player_resources() {
  reset_player_motion();
  for (int i = 0; i < PLAYER_SOUND_COUNT; ++i)
    reload_effect_sound(player_sounds[i], SOUND_FILES[i]);
  reload_divided_picture(player_cells.data(), "data/image/char.bmp", PLAYER_CELL_COUNT, 10, 2, 32,
                         64);
  set_mover_box(player_collision_set, -PLAYER_HALF_WIDTH, -PLAYER_HALF_HEIGHT, PLAYER_HALF_WIDTH,
                PLAYER_HALF_HEIGHT);
}

void update_player() {
  player_attack_list.count = 0;
  player.mode = player.on_ladder == 1 ? PLAYER_MODE_LADDER : PLAYER_MODE_NORMAL;
  if (player.hp == 0) player.mode = PLAYER_MODE_DEAD;

  if (player.mode == PLAYER_MODE_LADDER) {
    run_ladder_mode();
  } else if (player.mode == PLAYER_MODE_NORMAL) {
    run_normal_mode();
  }
  if (player.mode != PLAYER_MODE_DEAD) {
    move_and_slide(player_collision_set, player.x, player.y, player.vx, player.vy);
  }
  take_damage();
  animate_walk();
}
