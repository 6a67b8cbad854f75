/*
 * Runs bullets, their hit flashes, explosions and debris in one fixed table, where the kind of a
 * slot decides its behaviour. A bullet flies until it touches something or leaves the live area,
 * then changes in place to its flash kind and frees the slot when the flash ends. An explosion
 * lasts a single update and is replaced by debris. The timer is shared by all these stages and
 * drives both lifetime and animation. init_shots loads the sheets, empties the table and installs
 * the hook through which flying bullets can be caught.
 */
#include "actors/shots.h"

#include <cmath>

#include "actors/gimmicks.h"
#include "actors/screen_position.h"
#include "frame/resources.h"
#include "platform/platform.h"
#include "player/collision.h"
#include "player/terrain_shapes.h"
#include "world/camera.h"

Shot shots[SHOT_CAPACITY];
int small_shot_cells[SHOT_SHEET_CELLS] = {-1, -1, -1, -1, -1, -1, -1, -1};
int spiral_shot_cells[SHOT_SHEET_CELLS] = {-1, -1, -1, -1, -1, -1, -1, -1};
int fast_shot_cells[SHOT_SHEET_CELLS] = {-1, -1, -1, -1, -1, -1, -1, -1};
int debris_cells[SHOT_SHEET_CELLS] = {-1, -1, -1, -1, -1, -1, -1, -1};

namespace {

constexpr int LIFETIME = 100000;
constexpr int HIT_FRAMES = 8;
constexpr int DEBRIS_FRAMES = 48;
constexpr int DEBRIS_PER_EXPLOSION = 5;
constexpr int DEBRIS_CELL_FRAMES = 6;

// A bullet flies on while its position at the start of the frame lies within this margin of the
// screen; beyond it nobody would see it again, so it ends out of sight.
constexpr int LIVE_LEFT = -199;
constexpr int LIVE_RIGHT = 839;
constexpr int LIVE_TOP = -199;
constexpr int LIVE_BOTTOM = 679;

constexpr float HALF_SIZE = 5.0f;  // a bullet is a 10x10 square to the terrain
constexpr float SPRITE_HALF = 16.0f;

bool is_flying(int kind) {
  return kind == SHOT_SMALL || kind == SHOT_SPIRAL || kind == SHOT_FAST;
}

// Each flying kind has its own hit flash, one code above it.
int hit_kind_of(int flying_kind) {
  return flying_kind + 1;
}

// A bullet and its flash share one sheet: cells 0 to 3 are the flight, 4 to 7 the flash.
int* sheet_of(int kind) {
  switch (kind) {
    case SHOT_SMALL:
    case SHOT_SMALL_HIT:
      return small_shot_cells;
    case SHOT_SPIRAL:
    case SHOT_SPIRAL_HIT:
      return spiral_shot_cells;
    case SHOT_FAST:
    case SHOT_FAST_HIT:
      return fast_shot_cells;
    default:
      return debris_cells;
  }
}

// Binds the table and its size, so that whoever calls the hook needs only the catching box.
bool catch_shot_in_table(float cx, float cy, float half_width, float half_height) {
  return catch_flying_shot(shots, SHOT_CAPACITY, cx, cy, half_width, half_height);
}

// The timer has to restart because the flash counts its 8 frames on it; a bullet older than that
// would otherwise vanish at once.
void to_hit_kind(Shot& shot, int flying_kind) {
  shot.kind = hit_kind_of(flying_kind);
  shot.timer = 0;
}

// Whether the bullet's 10x10 square comes within one unit step of terrain or a gimmick ahead.
bool touches_something(const Shot& shot, float step_x, float step_y) {
  // This set is shared and rebuilt for each bullet, so nothing in it may be relied on after the
  // call.
  CollisionSet& set = actor_collision_set;
  clear_obstacles(set);
  set_mover_box(set, -HALF_SIZE, -HALF_SIZE, HALF_SIZE, HALF_SIZE);
  build_terrain_shapes(set, shot.x, shot.y, 0.0f, 0.0f);
  // Gimmicks are as solid to a bullet as to the hero.
  add_gimmick_outlines(set);
  return probe_contact(set, shot.x, shot.y, step_x, step_y).contact;
}

void fly(Shot& shot) {
  // Kept because the kind may change below. Both tests can succeed in one frame, and the second
  // must again add one to the flying kind, not to the flash kind.
  const int flying_kind = shot.kind;
  // Taken before the move, so the live-area test further down judges where the bullet was at the
  // start of the frame.
  const int dx = static_cast<int>(shot.x - static_cast<float>(camera_x));
  const int dy = static_cast<int>(shot.y - static_cast<float>(camera_y));
  // The step is a unit vector. Movement scales it by the speed, while the contact probe looks one
  // pixel ahead from the new position whatever the speed.
  const double theta = aim_radians(shot.angle);
  const double step_x = std::cos(theta);
  const double step_y = std::sin(theta);
  shot.x = static_cast<float>(shot.x + step_x * shot.speed);
  shot.y = static_cast<float>(shot.y + step_y * shot.speed);
  shot.timer += 1;
  // An expired bullet frees its slot directly, with no flash.
  if (shot.timer > LIFETIME) {
    shot.active = false;
    return;
  }
  // The bounds themselves still count as live: at 839 the bullet flies on, at 840 it ends.
  if (dx < LIVE_LEFT || dx > LIVE_RIGHT || dy < LIVE_TOP || dy > LIVE_BOTTOM) {
    to_hit_kind(shot, flying_kind);
  }
  // Made even for a bullet that has just left the live area: it then only restarts the flash.
  if (touches_something(shot, static_cast<float>(step_x), static_cast<float>(step_y))) {
    to_hit_kind(shot, flying_kind);
  }
}

void scatter_debris(Shot& explosion) {
  for (int i = 0; i < DEBRIS_PER_EXPLOSION; ++i) {
    const double speed = platform::random_int(5) / 5.0;
    // Debris stores its angle already in radians, while a bullet's angle is converted by
    // aim_radians at each use. drift therefore calls cos and sin on it directly.
    const double angle = aim_radians(platform::random_int(360));
    spawn_shot_speed(SHOT_DEBRIS, explosion.x, explosion.y, static_cast<float>(angle),
                     static_cast<float>(speed));
  }
  // Freed only after the loop. If it were free earlier, a piece of debris could take this slot and
  // be switched off here. In a full table the pieces that find no slot are not created.
  explosion.active = false;
}

// The last timer value that survives is 47, and 47 / 6 is cell 7, so the debris plays its whole
// sheet before it goes.
void drift(Shot& debris) {
  debris.timer += 1;
  debris.x = debris.x + std::cos(debris.angle) * debris.speed;
  debris.y = debris.y + std::sin(debris.angle) * debris.speed;
  if (debris.timer >= DEBRIS_FRAMES) debris.active = false;
}

void draw_bullet(const Shot& shot) {
  const bool flying = is_flying(shot.kind);
  // In flight the cells loop 0 to 3, one a frame. The flash holds each cell for two timer values:
  // 0 and 1 show cell 4, 5 shows cell 6, 7 shows cell 7.
  const int cell = flying ? shot.timer % 4 : 4 + shot.timer / 2;
  if (cell < 0 || cell >= SHOT_SHEET_CELLS) return;
  const int handle = sheet_of(shot.kind)[cell];
  // Small bullets are drawn upright from their top-left corner, hence the half-sprite offset. The
  // others are turned to their flight angle about their centre.
  if (shot.kind == SHOT_SMALL || shot.kind == SHOT_SMALL_HIT) {
    platform::draw_picture(screen_position(shot.x - SPRITE_HALF, camera_x),
                           screen_position(shot.y - SPRITE_HALF, camera_y), handle, true);
  } else {
    platform::draw_picture_rotated(screen_position(shot.x, camera_x),
                                   screen_position(shot.y, camera_y), 1.0, aim_radians(shot.angle),
                                   handle, true);
  }
}

}  // namespace

void init_shots() {
  reload_divided_picture(small_shot_cells, "data/image/tama.bmp", SHOT_SHEET_CELLS, 4, 2, 32, 32);
  reload_divided_picture(spiral_shot_cells, "data/image/tama2.bmp", SHOT_SHEET_CELLS, 4, 2, 32, 32);
  reload_divided_picture(fast_shot_cells, "data/image/tama3.bmp", SHOT_SHEET_CELLS, 4, 2, 32, 32);
  reload_divided_picture(debris_cells, "data/image/dead.bmp", SHOT_SHEET_CELLS, 4, 2, 32, 32);
  for (Shot& shot : shots) shot.active = false;
  flying_shot_catcher = catch_shot_in_table;
}

// Takes the first free slot and drops the shot when there is none. The angle is stored as given,
// so the caller must use the unit that belongs to the kind.
void spawn_shot_speed(int kind, float x, float y, float angle, float speed) {
  for (Shot& shot : shots) {
    if (shot.active) continue;
    shot = Shot{true, kind, x, y, angle, speed, 0};
    return;
  }
}

void spawn_shot(int kind, float x, float y, float angle) {
  spawn_shot_speed(kind, x, y, angle, 1.0f);
}

// Debris that lands in a slot after its explosion is moved in this same pass; in an earlier slot
// it waits until the next.
void update_shots() {
  for (Shot& shot : shots) {
    if (!shot.active) continue;
    switch (shot.kind) {
      case SHOT_SMALL:
      case SHOT_SPIRAL:
      case SHOT_FAST:
        fly(shot);
        break;
      case SHOT_SMALL_HIT:
      case SHOT_SPIRAL_HIT:
      case SHOT_FAST_HIT:
        shot.timer += 1;
        if (shot.timer >= HIT_FRAMES) shot.active = false;
        break;
      case SHOT_DEBRIS:
        drift(shot);
        break;
      case SHOT_EXPLOSION:
        scatter_debris(shot);
        break;
      default:
        break;
    }
  }
}

void draw_debris() {
  for (const Shot& shot : shots) {
    if (!shot.active || shot.kind != SHOT_DEBRIS) continue;
    const int cell = shot.timer / DEBRIS_CELL_FRAMES;
    if (cell < 0 || cell >= SHOT_SHEET_CELLS) continue;
    platform::draw_picture(screen_position(shot.x - SPRITE_HALF, camera_x),
                           screen_position(shot.y - SPRITE_HALF, camera_y), debris_cells[cell],
                           true);
  }
}

void draw_shots() {
  for (const Shot& shot : shots) {
    if (!shot.active) continue;
    // Relies on the bullet and flash kinds forming one unbroken run of codes. Debris is left to
    // draw_debris, so the caller can put it on another layer.
    if (shot.kind >= SHOT_SMALL && shot.kind <= SHOT_FAST_HIT) draw_bullet(shot);
  }
}
