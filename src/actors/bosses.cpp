#include "actors/bosses.h"

#include <cmath>

#include "actors/screen_position.h"
#include "actors/shots.h"
#include "frame/resources.h"
#include "platform/platform.h"
#include "player/attack_boxes.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/terrain_shapes.h"
#include "world/camera.h"
#include "world/stage_map.h"

int boss_1_cells[BOSS_1_CELLS] = {-1, -1, -1, -1};
int boss_2_cells[BOSS_2_CELLS] = {-1, -1};
int boss_3_cells[BOSS_3_CELLS] = {-1, -1, -1, -1};

namespace {

struct BossShape {
  float left, top, right, bottom;  // the body box it moves with, around its centre
  float hurt_half_width, hurt_half_height;
  int dash_end;  // it dashes while DASH_START < timer < dash_end
};

constexpr int DASH_START = 430;
constexpr float DASH_SPEED = 8.0f;

// Boss 1 is a beetle of about 62 pixels standing on its feet; bosses 2 and 3 are 256-pixel
// discs with a smaller heart that the hero has to reach.
constexpr BossShape BOSS_1{-31.0f, -30.0f, 31.0f, 32.0f, 32.0f, 32.0f, 480};
constexpr BossShape BIG_BOSS{-128.0f, -128.0f, 128.0f, 128.0f, 64.0f, 64.0f, 470};

constexpr double BOSS_1_GRAVITY = 0.6;
constexpr int BOSS_1_SHOT_EVERY = 30;
constexpr int BOSS_1_SHOTS_UNTIL = 300;
constexpr int AIM_SPREAD = 12;  // up to six degrees off either way

// The spiral comes from a muzzle 74 pixels from the centre (and 2 to the side) that turns with
// the boss, so the bullets wind outward.
constexpr float MUZZLE_DISTANCE = 74.0f;
constexpr float MUZZLE_OFFSET = 2.0f;
constexpr int SPIRAL_SPREAD = 16;
constexpr int SPIRAL_TURN = 82;
constexpr int SPIRAL_EVERY = 3;
constexpr int BOSS_2_SPIRAL_UNTIL = 300;
constexpr int BOSS_3_SPIN_UNTIL = 180;

// Boss 3's breath: fast bullets from its mouth, 58 pixels to the side and a little below its
// centre, in a 40-degree cone.
constexpr int BREATH_START = 180;  // breathes while BREATH_START < timer < BREATH_END
constexpr int BREATH_END = 400;
constexpr float MOUTH_REACH = 58.0f;
constexpr float MOUTH_DROP = 10.0f;
constexpr int BREATH_CONE = 40;
constexpr int BREATH_LEFT_FROM = 160;   // side 0 breathes at 160..200 degrees
constexpr int BREATH_RIGHT_FROM = -20;  // side 1 at -20..20
constexpr int BREATH_DROP_SPREAD = 32;
constexpr float BREATH_SPEED = 8.0f;
constexpr int SIDE_CHANGE = 470;

// A dying big boss bursts in ten places within 80 pixels of its centre.
constexpr int BIG_EXPLOSIONS = 10;
constexpr int BURST_SPREAD = 160;
constexpr int BURST_HALF_SPREAD = 80;

int random_int(int n) {
  return platform::random_int(n);
}

const BossShape& shape_of(const Enemy& boss) {
  return boss.kind == ENEMY_BOSS_1 ? BOSS_1 : BIG_BOSS;
}

struct Turn {
  float cs, sn;
};
Turn turn_of(int degrees) {
  const float theta = static_cast<float>(aim_radians(degrees));
  return Turn{static_cast<float>(std::cos(static_cast<double>(theta))),
              static_cast<float>(std::sin(static_cast<double>(theta)))};
}

void boss_1_attacks(Enemy& boss) {
  boss.facing = boss.x <= player.x ? FACING_RIGHT : FACING_LEFT;
  boss.vy = static_cast<float>(boss.vy + BOSS_1_GRAVITY);
  if (boss.timer % BOSS_1_SHOT_EVERY == 1 && boss.timer < BOSS_1_SHOTS_UNTIL) {
    const float a = angle_to_player(boss.x, boss.y);
    spawn_shot(SHOT_SMALL, boss.x, boss.y,
               a + static_cast<float>(random_int(AIM_SPREAD)) - static_cast<float>(AIM_SPREAD / 2));
  }
}

// The spiral of bosses 2 and 3 on their left side: the muzzle turns with the spin.
void spiral_left(const Enemy& boss, int spin) {
  const Turn t = turn_of(spin);
  const float x = boss.x - MUZZLE_DISTANCE * t.cs - MUZZLE_OFFSET * t.sn;
  const float y = boss.y - MUZZLE_DISTANCE * t.sn + MUZZLE_OFFSET * t.cs;
  spawn_shot(SHOT_SPIRAL, x, y, static_cast<float>(random_int(SPIRAL_SPREAD) + spin + SPIRAL_TURN));
}

// Boss 3 turned to its right side: the same spiral mirrored, spinning the other way.
void spiral_right(const Enemy& boss, int spin) {
  const Turn t = turn_of(-spin);
  const float x = boss.x + MUZZLE_DISTANCE * t.cs - MUZZLE_OFFSET * t.sn;
  const float y = boss.y + MUZZLE_DISTANCE * t.sn + MUZZLE_OFFSET * t.cs;
  spawn_shot(SHOT_SPIRAL, x, y, static_cast<float>(random_int(SPIRAL_SPREAD) + SPIRAL_TURN - spin));
}

void boss_2_attacks(Enemy& boss) {
  boss.facing += 1;
  if (boss.timer % SPIRAL_EVERY == 1 && boss.timer < BOSS_2_SPIRAL_UNTIL) {
    spiral_left(boss, boss.facing);
  }
}

void boss_3_attacks(Enemy& boss) {
  if (boss.timer < BOSS_3_SPIN_UNTIL) boss.facing += 2;
  const bool spiral = boss.timer % SPIRAL_EVERY == 1 && boss.timer < BOSS_3_SPIN_UNTIL;
  const bool breath = boss.timer > BREATH_START && boss.timer < BREATH_END;
  if (boss.side == 0) {
    if (spiral) spiral_left(boss, boss.facing);
    boss.hit_state = 0;
    if (breath) {
      boss.hit_state = BOSS_BREATHING;
      const int a = random_int(BREATH_CONE);
      const int b = random_int(BREATH_DROP_SPREAD);
      spawn_shot_speed(SHOT_FAST, boss.x - MOUTH_REACH, boss.y + MOUTH_DROP + static_cast<float>(b),
                       static_cast<float>(a + BREATH_LEFT_FROM), BREATH_SPEED);
    }
  } else {
    if (spiral) spiral_right(boss, boss.facing);
    boss.hit_state = 0;
    if (breath) {
      boss.hit_state = BOSS_BREATHING;
      const int a = random_int(BREATH_CONE);
      const int b = random_int(BREATH_DROP_SPREAD);
      spawn_shot_speed(SHOT_FAST, boss.x + MOUTH_REACH, boss.y + MOUTH_DROP + static_cast<float>(b),
                       static_cast<float>(a + BREATH_RIGHT_FROM), BREATH_SPEED);
    }
  }
}

void move_boss(Enemy& boss) {
  const BossShape& shape = shape_of(boss);
  const bool dashing = boss.timer > DASH_START && boss.timer < shape.dash_end;
  boss.vx = dashing ? (boss.dash_right == 1 ? DASH_SPEED : -DASH_SPEED) : 0.0f;
  // Boss 3 turns to its other side once its dash is over, before it moves.
  if (boss.kind == ENEMY_BOSS_3 && boss.timer == SIDE_CHANGE) boss.side = 1 - boss.side;

  CollisionSet& set = actor_collision_set;
  clear_obstacles(set);
  set_mover_box(set, shape.left, shape.top, shape.right, shape.bottom);
  build_terrain_shapes(set, boss.x, boss.y, boss.vx, boss.vy);
  move_and_slide(set, boss.x, boss.y, boss.vx, boss.vy);
}

// A blow leaves the boss unhurtable for its stun time, counted in live frames only.
void take_hits(Enemy& boss) {
  if (boss.kind != ENEMY_BOSS_3) boss.hit_state = 0;
  if (boss.aux_timer > 0) {
    boss.aux_timer -= 1;
    return;
  }
  const BossShape& shape = shape_of(boss);
  int index = 0;
  if (!find_overlapping_box(player_attack_list, boss.x, boss.y, shape.hurt_half_width,
                            shape.hurt_half_height, index)) {
    return;
  }
  const AttackBox& blow = player_attack_list.boxes[index];
  boss.hp -= blow.damage;
  boss.aux_timer = blow.stun;
  if (boss.kind == ENEMY_BOSS_3) {
    boss.hit_state += BOSS_HIT;
  } else {
    boss.hit_state = BOSS_HIT;
  }
}

void die(Enemy& boss) {
  if (boss.kind == ENEMY_BOSS_1) {
    spawn_shot(SHOT_EXPLOSION, boss.x, boss.y, 0.0f);
  } else {
    for (int i = 0; i < BIG_EXPLOSIONS; ++i) {
      const int dy = random_int(BURST_SPREAD) - BURST_HALF_SPREAD;
      const int dx = random_int(BURST_SPREAD) - BURST_HALF_SPREAD;
      spawn_shot(SHOT_EXPLOSION, boss.x + static_cast<float>(dx), boss.y + static_cast<float>(dy),
                 0.0f);
    }
  }
  platform::play_sound(explosion_sound);
  boss.active = false;
  boss_defeated = 1;
}

int cell_of(const int* cells, int count, int index) {
  return index >= 0 && index < count ? cells[index] : platform::INVALID_HANDLE;
}

}  // namespace

void load_boss_pictures() {
  reload_divided_picture(boss_1_cells, "data/image/boss1.bmp", BOSS_1_CELLS, 2, 2, 64, 64);
  reload_divided_picture(boss_2_cells, "data/image/boss2.bmp", BOSS_2_CELLS, 2, 1, 256, 256);
  reload_divided_picture(boss_3_cells, "data/image/boss3.bmp", BOSS_3_CELLS, 2, 2, 256, 256);
}

bool is_boss(int kind) {
  return kind == ENEMY_BOSS_1 || kind == ENEMY_BOSS_2 || kind == ENEMY_BOSS_3;
}

void update_boss(Enemy& boss) {
  switch (boss.kind) {
    case ENEMY_BOSS_1:
      boss_1_attacks(boss);
      break;
    case ENEMY_BOSS_2:
      boss_2_attacks(boss);
      break;
    case ENEMY_BOSS_3:
      boss_3_attacks(boss);
      break;
    default:
      return;
  }
  move_boss(boss);
  take_hits(boss);
  if (boss.hp <= 0) {
    die(boss);
    return;
  }
  boss.timer += 1;
  if (boss.timer == BOSS_CYCLE) {
    boss.dash_right = 1 - boss.dash_right;
    boss.timer = 0;
  }
  if (boss.timer % 8 == 0) boss.frame = 1 - boss.frame;
}

void draw_boss(const Enemy& boss) {
  switch (boss.kind) {
    case ENEMY_BOSS_1: {
      const int cell = boss.hit_state == BOSS_HIT ? boss.frame + 2 : boss.frame;
      const int handle = cell_of(boss_1_cells, BOSS_1_CELLS, cell);
      const int x = screen_position(boss.x - 32.0f, camera_x);
      const int y = screen_position(boss.y - 31.0f, camera_y);
      if (boss.facing == FACING_RIGHT) {
        platform::draw_picture_mirrored(x, y, handle, true);
      } else {
        platform::draw_picture(x, y, handle, true);
      }
      break;
    }
    case ENEMY_BOSS_2:
      platform::draw_picture_rotated(
          screen_position(boss.x, camera_x), screen_position(boss.y, camera_y), 1.0,
          aim_radians(boss.facing), cell_of(boss_2_cells, BOSS_2_CELLS, boss.hit_state), true);
      break;
    case ENEMY_BOSS_3: {
      const bool right = boss.side == 1;
      const double angle = aim_radians(right ? -boss.facing : boss.facing);
      platform::draw_picture_rotated(
          screen_position(boss.x, camera_x), screen_position(boss.y, camera_y), 1.0, angle,
          cell_of(boss_3_cells, BOSS_3_CELLS, boss.hit_state), true, right);
      break;
    }
    default:
      break;
  }
}
