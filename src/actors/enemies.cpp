#include "actors/enemies.h"

#include <cmath>

#include "actors/bosses.h"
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
#include "world/tile_codes.h"
#include "world/tile_drawing.h"

Enemy enemies[ENEMY_CAPACITY];
int enemy_cells[ENEMY_SHEET_CELLS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int flyer_cells[FLYER_SHEET_CELLS] = {-1, -1, -1, -1, -1, -1, -1, -1};
int explosion_sound = platform::INVALID_HANDLE;

namespace {

struct KindInfo {
  TileCode tile;
  int kind;
  float spawn_dx, spawn_dy;  // from the tile's top-left corner
  int hp;
  float hurt_half_width, hurt_half_height;  // 0: cannot be hurt
};

// In the order the scan compares codes, first match wins. Enemies on foot stand with their
// centre on the top edge of their tile, so that their 64-pixel-high box rests on the row below.
constexpr KindInfo KINDS[] = {
    {TILE_WALKER, ENEMY_WALKER, 16, 0, 10, 20, 32},
    {TILE_STALKER, ENEMY_STALKER, 16, 0, 10, 20, 32},
    {TILE_PATROLLER, ENEMY_PATROLLER, 16, 0, 10, 20, 32},
    {TILE_GUNNER, ENEMY_GUNNER, 16, 0, 10, 16, 32},
    {TILE_TRIPLE_GUNNER, ENEMY_TRIPLE_GUNNER, 16, 0, 10, 16, 32},
    {TILE_FLYER, ENEMY_FLYER, 16, 0, 10, 32, 32},
    {TILE_TURRET, ENEMY_TURRET, 16, 16, 0, 0, 0},
    {TILE_BOSS_1, ENEMY_BOSS_1, 32, 32, 100, 32, 32},
    {TILE_BOSS_2, ENEMY_BOSS_2, 32, 32, 150, 64, 64},
    {TILE_BOSS_3, ENEMY_BOSS_3, 32, 32, 200, 64, 64},
};

const KindInfo* info_of(int kind) {
  for (const KindInfo& info : KINDS) {
    if (info.kind == kind) return &info;
  }
  return nullptr;
}

// Within 49 pixels of the screen an enemy acts; further off it waits where it is.
constexpr int LIVE_LEFT = -49;
constexpr int LIVE_RIGHT = 689;
constexpr int LIVE_TOP = -49;
constexpr int LIVE_BOTTOM = 529;

// The box enemies on foot move with: 24 wide, from 30 above their centre to 32 below it.
constexpr float BODY_LEFT = -12.0f, BODY_TOP = -30.0f, BODY_RIGHT = 12.0f, BODY_BOTTOM = 32.0f;
constexpr double WALK_GRAVITY = 0.4;
constexpr double SHOOTER_GRAVITY = 0.6;
constexpr float GROUND_PROBE = 2.0f;
// Standing still on the ground they keep a small downward speed, so that the next frame's probe
// finds the ground again; the patroller presses a little harder.
constexpr float STANDING_VY = 0.1f;
constexpr float PATROLLER_STANDING_VY = 0.31f;
constexpr float WALK_SPEED = 0.5f;

// Probes of the patroller: a wall one pixel ahead and five up (a step it cannot climb), and
// ground two pixels under the place it is about to step on.
constexpr float WALL_PROBE_X = 1.0f;
constexpr float WALL_PROBE_Y = -5.0f;
constexpr int LEDGE_TURN_PAUSE = 50;

constexpr int WALKER_CYCLE = 80;
constexpr int STALKER_CYCLE = 70;
constexpr int GUNNER_CYCLE = 200;
constexpr int TRIPLE_GUNNER_CYCLE = 400;
constexpr int FLYER_CYCLE = 80;
constexpr int FLYER_RISE_UNTIL = 40;
constexpr float FLYER_SPEED = 0.6f;
constexpr int FLYER_SHOT_CYCLE = 200;
constexpr int TURRET_CYCLE = 170;
constexpr int TURRET_FAN = 50;  // degrees between the five bullets of a fan

// The contact attack: a small box ten pixels in front of the enemy.
constexpr float CONTACT_REACH = 10.0f;
constexpr float CONTACT_HALF_WIDTH = 5.0f;
constexpr float CONTACT_HALF_HEIGHT = 10.0f;
constexpr int CONTACT_DAMAGE = 60;
constexpr int CONTACT_STUN = 100;

// Bullets are aimed with up to six degrees of error either way.
constexpr int AIM_SPREAD = 12;
constexpr int AIM_HALF_SPREAD = 6;

constexpr int TURRET_CELL = 11;  // of the tile sheet: a block with a muzzle

float add_gravity(float vy, double gravity) {
  return static_cast<float>(vy + gravity);
}

// Empties the shared actor set and puts the terrain around the enemy's box into it.
void build_body_set(const Enemy& e) {
  CollisionSet& set = actor_collision_set;
  clear_obstacles(set);
  set_mover_box(set, BODY_LEFT, BODY_TOP, BODY_RIGHT, BODY_BOTTOM);
  build_terrain_shapes(set, e.x, e.y, e.vx, e.vy);
}

bool ground_below(const Enemy& e) {
  return probe_contact(actor_collision_set, e.x, e.y, 0.0f, GROUND_PROBE).contact;
}

void move(Enemy& e) {
  move_and_slide(actor_collision_set, e.x, e.y, e.vx, e.vy);
}

void walk(Enemy& e) {
  e.vy = add_gravity(e.vy, WALK_GRAVITY);
  build_body_set(e);
  if (ground_below(e)) e.vy = STANDING_VY;
  move(e);
}

void contact_attack(const Enemy& e, bool on_the_left) {
  push_attack_box(enemy_attack_list, on_the_left ? e.x - CONTACT_REACH : e.x + CONTACT_REACH, e.y,
                  CONTACT_HALF_WIDTH, CONTACT_HALF_HEIGHT, CONTACT_DAMAGE, CONTACT_STUN);
}

void aimed_shot(const Enemy& e) {
  const float a = angle_to_player(e.x, e.y);
  const int r = platform::random_int(AIM_SPREAD);
  spawn_shot(SHOT_SMALL, e.x, e.y, a + static_cast<float>(r) - static_cast<float>(AIM_HALF_SPREAD));
}

// An aimed angle cut to whole degrees, as the turret and the flyer fire.
int whole_degrees_toward_player(const Enemy& e) {
  const float a = angle_to_player(e.x, e.y);
  const int r = platform::random_int(AIM_SPREAD);
  return static_cast<int>(a + static_cast<float>(r) - static_cast<float>(AIM_HALF_SPREAD));
}

void face_player(Enemy& e) {
  e.facing = e.x <= player.x ? FACING_RIGHT : FACING_LEFT;
}

// Stalker and patroller: a 70-frame cycle whose frame flips every 8; they strike while it is 0.
void swing(Enemy& e) {
  e.timer += 1;
  if (e.timer == STALKER_CYCLE) e.timer = 0;
  if (e.timer % 8 == 0) e.frame = 1 - e.frame;
  if (e.frame == 0) contact_attack(e, e.facing == FACING_LEFT);
}

// Marches left and never turns: a wall only stops him, and he keeps pushing against it.
void walker_step(Enemy& e) {
  e.vx = -WALK_SPEED;
  walk(e);
  e.timer += 1;
  if (e.timer == WALKER_CYCLE) e.timer = 0;
  if (e.timer % 8 == 0) {
    e.frame = e.frame == 1 ? 2 : 1;
    if (e.timer / 8 == 9) e.frame = 0;
  }
  if (e.frame == 0) contact_attack(e, true);
}

void stalker_step(Enemy& e) {
  if (e.x > player.x) {
    e.vx = -WALK_SPEED;
    e.facing = FACING_LEFT;
  } else {
    e.vx = WALK_SPEED;
    e.facing = FACING_RIGHT;
  }
  walk(e);
  swing(e);
}

void patroller_step(Enemy& e) {
  e.vx = e.facing == FACING_RIGHT ? WALK_SPEED : -WALK_SPEED;
  e.aux_timer += 1;
  e.vy = add_gravity(e.vy, WALK_GRAVITY);
  build_body_set(e);
  if (ground_below(e)) e.vy = PATROLLER_STANDING_VY;

  // A wall turns it at once; this frame it still walks into the wall and is stopped there.
  const CollisionSet& set = actor_collision_set;
  if (e.facing == FACING_RIGHT &&
      probe_contact(set, e.x + e.vx, e.y, WALL_PROBE_X, WALL_PROBE_Y).contact) {
    e.facing = FACING_LEFT;
  }
  if (e.facing == FACING_LEFT &&
      probe_contact(set, e.x + e.vx, e.y, -WALL_PROBE_X, WALL_PROBE_Y).contact) {
    e.facing = FACING_RIGHT;
  }
  // A ledge turns it only after a pause since the last ledge turn, and it stands for that frame.
  if (e.aux_timer > LEDGE_TURN_PAUSE &&
      !probe_contact(set, e.x + e.vx, e.y, 0.0f, GROUND_PROBE).contact) {
    e.aux_timer = 0;
    e.facing = 1 - e.facing;
    e.vy = 0.0f;
  } else {
    move(e);
  }
  swing(e);
}

// Gunners turn to the hero and fall, but never walk.
void shooter_step(Enemy& e, bool fires) {
  face_player(e);
  e.vy = add_gravity(e.vy, SHOOTER_GRAVITY);
  if (fires) aimed_shot(e);
  build_body_set(e);
  move(e);
}

void gunner_step(Enemy& e) {
  shooter_step(e, e.timer % 100 == 1 && e.timer < 100);
  e.timer += 1;
  if (e.timer == GUNNER_CYCLE) e.timer = 0;
  if (e.timer % 8 == 0) e.frame = 1 - e.frame;
}

void triple_gunner_step(Enemy& e) {
  shooter_step(e, e.timer % 40 == 1 && e.timer < 100);
}

// Its cycle counts on after the hurt test and the death check.
void triple_gunner_tail(Enemy& e) {
  e.timer += 1;
  if (e.timer == TRIPLE_GUNNER_CYCLE) e.timer = 0;
  if (e.timer % 8 == 0) e.frame = 1 - e.frame;
}

// Fires a fan of five whether or not anyone sees it; bullets made far off screen end at once.
void turret_step(Enemy& e) {
  if (e.timer % TURRET_CYCLE == 1) {
    const int a = whole_degrees_toward_player(e);
    const int fan[] = {a, a + TURRET_FAN, a + 2 * TURRET_FAN, a - TURRET_FAN, a - 2 * TURRET_FAN};
    for (int angle : fan) spawn_shot(SHOT_SMALL, e.x, e.y, static_cast<float>(angle));
  }
  e.timer += 1;
}

// Rises for 41 frames and sinks for 39, so it drifts slowly upward, through any terrain.
void flyer_step(Enemy& e) {
  face_player(e);
  e.vy = e.timer <= FLYER_RISE_UNTIL ? -FLYER_SPEED : FLYER_SPEED;
  e.vx = 0.0f;
  e.y += e.vy;
  if (e.timer % 10 == 0) e.frame = 1 - e.frame;
  e.timer += 1;
  if (e.timer == FLYER_CYCLE) e.timer = 0;
  e.aux_timer += 1;
  if (e.aux_timer == FLYER_SHOT_CYCLE) e.aux_timer = 0;
  if (e.aux_timer == 1) {
    spawn_shot(SHOT_SMALL, e.x, e.y, static_cast<float>(whole_degrees_toward_player(e)));
  }
}

void kind_step(Enemy& e) {
  switch (e.kind) {
    case ENEMY_WALKER:
      walker_step(e);
      break;
    case ENEMY_STALKER:
      stalker_step(e);
      break;
    case ENEMY_PATROLLER:
      patroller_step(e);
      break;
    case ENEMY_GUNNER:
      gunner_step(e);
      break;
    case ENEMY_TRIPLE_GUNNER:
      triple_gunner_step(e);
      break;
    case ENEMY_FLYER:
      flyer_step(e);
      break;
    default:
      break;
  }
}

// The hero's strike box, of those pushed this frame, that reaches the enemy's hurt box.
bool strike_on(const Enemy& e, int& index) {
  const KindInfo* info = info_of(e.kind);
  if (info == nullptr || info->hurt_half_width <= 0.0f) return false;
  return find_overlapping_box(player_attack_list, e.x, e.y, info->hurt_half_width,
                              info->hurt_half_height, index);
}

// Ordinary enemies have no hurt timer: standing in a blow costs its damage every frame.
void take_hits(Enemy& e) {
  int index = 0;
  if (strike_on(e, index)) e.hp -= player_attack_list.boxes[index].damage;
}

void update_enemy(Enemy& e) {
  if (e.kind == ENEMY_TURRET) {
    turret_step(e);
    return;
  }
  if (!in_live_area(e.x, e.y)) return;
  if (is_boss(e.kind)) {
    update_boss(e);
    return;
  }
  kind_step(e);
  take_hits(e);
  if (e.hp <= 0) {
    spawn_shot(SHOT_EXPLOSION, e.x, e.y, 0.0f);
    platform::play_sound(explosion_sound);
    e.active = false;
    return;
  }
  if (e.kind == ENEMY_TRIPLE_GUNNER) triple_gunner_tail(e);
}

// The pictures face left; those that turn are mirrored when they face right.
void draw_cell(int handle, float left, float top, bool mirrored) {
  const int x = screen_position(left, camera_x);
  const int y = screen_position(top, camera_y);
  if (mirrored) {
    platform::draw_picture_mirrored(x, y, handle, true);
  } else {
    platform::draw_picture(x, y, handle, true);
  }
}

// A turret takes its slot as any enemy does, but it has no hit points: the slot's are left as
// they were.
void place_turret(float x, float y) {
  for (Enemy& e : enemies) {
    if (e.active) continue;
    const int hp = e.hp;
    e = Enemy{};
    e.active = true;
    e.kind = ENEMY_TURRET;
    e.x = x;
    e.y = y;
    e.hp = hp;
    return;
  }
}

int cell_of(const int* cells, int count, int index) {
  return index >= 0 && index < count ? cells[index] : platform::INVALID_HANDLE;
}

void draw_enemy(const Enemy& e) {
  const bool facing_right = e.facing == FACING_RIGHT;
  switch (e.kind) {
    case ENEMY_WALKER:
      draw_cell(cell_of(enemy_cells, ENEMY_SHEET_CELLS, e.frame), e.x - 16, e.y - 32, false);
      break;
    case ENEMY_STALKER:
    case ENEMY_PATROLLER:
      draw_cell(cell_of(enemy_cells, ENEMY_SHEET_CELLS, 3 + e.frame), e.x - 16, e.y - 32,
                facing_right);
      break;
    case ENEMY_GUNNER:
    case ENEMY_TRIPLE_GUNNER:
      draw_cell(enemy_cells[6], e.x - 16, e.y - 32, facing_right);
      break;
    case ENEMY_TURRET:
      draw_cell(tile_sheet[TURRET_CELL], e.x - 16, e.y - 16, false);
      break;
    case ENEMY_FLYER:
      draw_cell(cell_of(flyer_cells, FLYER_SHEET_CELLS, e.frame), e.x - 32, e.y - 32, facing_right);
      break;
    default:
      if (is_boss(e.kind)) draw_boss(e);
      break;
  }
}

}  // namespace

bool enemy_in_hero_strike(const Enemy& e) {
  int index = 0;
  return e.active && strike_on(e, index);
}

float angle_to_player(float x, float y) {
  const double dy = static_cast<double>(player.y) - y;
  const double dx = static_cast<double>(player.x) - x;
  return static_cast<float>(std::atan2(dy, dx) * 180.0 / AIM_PI);
}

bool in_live_area(float x, float y) {
  const int dx = static_cast<int>(x - static_cast<float>(camera_x));
  const int dy = static_cast<int>(y - static_cast<float>(camera_y));
  return dx >= LIVE_LEFT && dx <= LIVE_RIGHT && dy >= LIVE_TOP && dy <= LIVE_BOTTOM;
}

void init_enemies() {
  reload_divided_picture(enemy_cells, "data/image/enemy.bmp", ENEMY_SHEET_CELLS, 6, 2, 32, 64);
  reload_divided_picture(flyer_cells, "data/image/enemy2.bmp", FLYER_SHEET_CELLS, 4, 2, 64, 64);
  load_boss_pictures();
  reload_effect_sound(explosion_sound, "data/se/baku011.wav");
  for (Enemy& e : enemies) e.active = false;
  boss_defeated = 0;
}

void spawn_enemy(float x, float y, int kind) {
  const KindInfo* info = info_of(kind);
  for (Enemy& e : enemies) {
    if (e.active) continue;
    e = Enemy{};
    e.active = true;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.hp = info != nullptr ? info->hp : 0;
    return;
  }
}

void scan_enemies() {
  for (Enemy& e : enemies) e.active = false;
  for (int col = 0; col < stage_map.width; ++col) {
    for (int row = 0; row < stage_map.height; ++row) {
      const TileCode code = tile_at(col, row);
      if (code == TILE_EMPTY) continue;
      for (const KindInfo& info : KINDS) {
        if (info.tile != code) continue;
        const float x = static_cast<float>(TILE_SIZE * col) + info.spawn_dx;
        const float y = static_cast<float>(TILE_SIZE * row) + info.spawn_dy;
        if (info.kind == ENEMY_TURRET) {
          place_turret(x, y);
        } else {
          spawn_enemy(x, y, info.kind);
        }
        break;
      }
    }
  }
}

void update_enemies() {
  enemy_attack_list.count = 0;
  for (Enemy& e : enemies) {
    if (e.active) update_enemy(e);
  }
}

void draw_enemies() {
  for (const Enemy& e : enemies) {
    if (e.active) draw_enemy(e);
  }
}
