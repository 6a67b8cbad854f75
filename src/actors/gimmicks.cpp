/*
 * Keeps the stage's moving scenery in one fixed table and gives it motion and solid edges.
 * scan_gimmicks turns tile codes into table slots, update_gimmicks steps each active slot by its
 * kind, and add_gimmick_outlines reads the resulting positions and angles to append edges and
 * corners to a caller's collision set. The motion functions share timer, vx and vy, whose meaning
 * changes with the kind. init_gimmicks has to run before a scan, because spawning only fills free
 * slots and the scan does not empty the old ones.
 */
#include "actors/gimmicks.h"

#include <cmath>

#include "player/collision.h"
#include "player/player.h"
#include "world/stage_map.h"
#include "world/tile_codes.h"

Gimmick gimmicks[GIMMICK_CAPACITY];

namespace {

struct GimmickTile {
  TileCode code;
  int kind;
};

// The scan compares in this order; the first match wins.
constexpr GimmickTile GIMMICK_TILES[] = {
    {TILE_RISING_LIFT, GIMMICK_RISING_LIFT},
    {TILE_SLIDING_LIFT, GIMMICK_SLIDING_LIFT},
    {TILE_ROTATING_BAR, GIMMICK_ROTATING_BAR},
    {TILE_ROTATING_BAR_TURNED, GIMMICK_ROTATING_BAR_TURNED},
    {TILE_COUNTER_BAR, GIMMICK_COUNTER_BAR},
    {TILE_COUNTER_BAR_TURNED, GIMMICK_COUNTER_BAR_TURNED},
    {TILE_SEESAW, GIMMICK_SEESAW},
    {TILE_FALLING_FLOOR, GIMMICK_FALLING_FLOOR},
    {TILE_CRUSHER, GIMMICK_CRUSHER},
    {TILE_CRUSHER_LOWERED, GIMMICK_CRUSHER_LOWERED},
    {TILE_SLIDING_PILLAR, GIMMICK_SLIDING_PILLAR},
};

// The falling floor is a plank in the upper half of its tile.
constexpr float FALLING_FLOOR_DROP = 8.0f;

// A rising lift takes 500 frames up and 500 down; the sliding ones 300 right and 300 left.
constexpr int LIFT_RISE_FRAMES = 500;
constexpr int LIFT_CYCLE = 1000;
constexpr float LIFT_RISE_SPEED = 0.6f;
constexpr int SLIDE_FRAMES = 300;
constexpr int SLIDE_CYCLE = 600;
constexpr float SLIDE_SPEED = 1.0f;

constexpr double FLOOR_FALL_ACCELERATION = 0.2;

// Bars turn half a degree a frame; a counter-rotating bar counts 180 degrees down and starts
// again, which looks seamless because the bar is the same both ways round.
constexpr int COUNTER_BAR_HALF_TURN = 360;

// The seesaw is pulled back towards level and damped by a fiftieth each frame; it never tips
// past 85 degrees.
constexpr double SEESAW_PULL = 0.01;
constexpr float SEESAW_DAMPING = 50.0f;
constexpr float SEESAW_MAX_TILT = 170.0f;

// A crusher drops 192 pixels in 48 frames and climbs back in 96.
constexpr int CRUSHER_DROP_FRAMES = 48;
constexpr int CRUSHER_CYCLE = 144;
constexpr float CRUSHER_DROP_SPEED = 4.0f;
constexpr float CRUSHER_RISE_SPEED = 2.0f;

// Timer values 1 to 500 rise and 501 to 1000 sink, about 300 pixels each way at 0.6 a frame. The
// wrap goes to 1, not 0: a frame at 0 would give the rise 501 frames against 500 down, and the
// lift would creep up 0.6 pixels every cycle.
void move_rising_lift(Gimmick& g) {
  g.timer += 1;
  if (g.timer == LIFT_CYCLE + 1) g.timer = 1;
  g.vy = g.timer <= LIFT_RISE_FRAMES ? -LIFT_RISE_SPEED : LIFT_RISE_SPEED;
  g.y += g.vy;
}

// Works like the rising lift but in whole pixels, so the 300 steps right and 300 left cancel
// exactly and the path never drifts from its tile.
void move_sliding(Gimmick& g) {
  g.timer += 1;
  if (g.timer == SLIDE_CYCLE + 1) g.timer = 1;
  g.vx = g.timer <= SLIDE_FRAMES ? SLIDE_SPEED : -SLIDE_SPEED;
  g.x += g.vx;
}

// Once stepped on it is gone for good, whether or not he stays on it.
void move_falling_floor(Gimmick& g) {
  g.timer += 1;
  // vy is 0 from the spawn, so the floor hangs still until the flag is set. From then on the speed
  // grows by 0.2 every frame without a limit: the first three frames move it about 0.2, 0.4 and
  // 0.6 pixels.
  if (g.rider_flag == 1) g.vy = static_cast<float>(g.vy + FLOOR_FALL_ACCELERATION);
  g.y += g.vy;
}

// The timer is the angle in half-degrees, so a full turn is 720 steps; past that it returns to 0,
// which is the same pose.
void move_bar(Gimmick& g) {
  g.timer += 1;
  if (g.timer * GIMMICK_PI / 180.0 * 0.5 > 2.0 * GIMMICK_PI) g.timer = 0;
}

// A new bar starts at 0, which the first step makes -1 and so 360. After that the timer runs from
// 360 down to 1, that is from 180 degrees to half a degree.
void move_counter_bar(Gimmick& g) {
  g.timer -= 1;
  if (g.timer <= 0) g.timer = COUNTER_BAR_HALF_TURN;
}

// The seesaw does not move, so vx and vy are free to hold its tilt speed and tilt. The pull is
// constant, whatever the tilt, and the damping comes after it: at tilt 10 and speed 0 the speed
// becomes -0.01, damped to -0.0098, and the tilt 9.9902. At a tilt of exactly 0 neither applies
// and the speed carries on unchanged.
void move_seesaw(Gimmick& g) {
  float& speed = g.vx;
  float& tilt = g.vy;
  if (tilt > 0.0f) {
    speed = static_cast<float>(speed - SEESAW_PULL);
    speed = speed - speed / SEESAW_DAMPING;
  } else if (tilt < 0.0f) {
    speed = static_cast<float>(speed + SEESAW_PULL);
    speed = speed - speed / SEESAW_DAMPING;
  }
  // Clearing the speed lets the plank come back under the pull alone. The test is strict, so a
  // tilt resting exactly on the limit is not stopped again next frame.
  if (tilt > SEESAW_MAX_TILT) {
    speed = 0.0f;
    tilt = SEESAW_MAX_TILT;
  }
  if (tilt < -SEESAW_MAX_TILT) {
    speed = 0.0f;
    tilt = -SEESAW_MAX_TILT;
  }
  tilt = tilt + speed;
}

// 48 frames at 4 and 96 frames at 2 are both 192 pixels. Change a speed and its frame count
// together, or the head ends each cycle at another height.
void move_crusher(Gimmick& g) {
  g.timer += 1;
  if (g.timer == CRUSHER_CYCLE + 1) g.timer = 1;
  g.vy = g.timer <= CRUSHER_DROP_FRAMES ? CRUSHER_DROP_SPEED : -CRUSHER_RISE_SPEED;
  g.y += g.vy;
}

// Relies on the four bar kinds having consecutive codes, 10 to 13.
bool is_bar(int kind) {
  return kind >= GIMMICK_ROTATING_BAR && kind <= GIMMICK_COUNTER_BAR_TURNED;
}

// (x, y) is the middle of the head's lower face. For (100, 200) the head spans 36 to 164 across
// and 168 to 200 down, and the shaft 84 to 116 across and 8 to 168 down. Each edge starts where
// the one before it ended, so the outline is closed.
void add_crusher_outline(CollisionSet& set, float x, float y) {
  const float shaft = CRUSHER_SHAFT_HALF_WIDTH;
  const float head = CRUSHER_HEAD_HALF_WIDTH;
  const float neck = y - CRUSHER_HEAD_HEIGHT;
  const float top = y - CRUSHER_HEIGHT;
  // An upside-down T, clockwise from the top of the shaft.
  add_segment(set, x - shaft, top, 2 * shaft, 0.0f);
  add_segment(set, x + shaft, top, 0.0f, neck - top);
  add_segment(set, x + shaft, neck, head - shaft, 0.0f);
  add_segment(set, x + head, neck, 0.0f, CRUSHER_HEAD_HEIGHT);
  add_segment(set, x + head, y, -2 * head, 0.0f);
  add_segment(set, x - head, y, 0.0f, -CRUSHER_HEAD_HEIGHT);
  add_segment(set, x - head, neck, head - shaft, 0.0f);
  add_segment(set, x - shaft, neck, 0.0f, top - neck);
  // Corner points at the head only, the wide part that a body beside it catches on.
  add_point(set, x - head, neck);
  add_point(set, x + head, neck);
  add_point(set, x + head, y);
  add_point(set, x - head, y);
}

}  // namespace

// Drawing and outlines both take the angle from here, which keeps picture and solid shape
// together. A timer of 90 gives 45 degrees, or 135 for a turned bar.
double gimmick_angle(const Gimmick& g) {
  if (g.kind == GIMMICK_SEESAW) return g.vy * GIMMICK_PI / 180.0 * 0.5;
  double angle = g.timer * GIMMICK_PI / 180.0 * 0.5;
  if (g.kind == GIMMICK_ROTATING_BAR_TURNED || g.kind == GIMMICK_COUNTER_BAR_TURNED) {
    angle += GIMMICK_PI / 2.0;
  }
  return angle;
}

// add_segment takes a start and an extent, not an end point, hence the negative lengths along the
// bottom and the left.
void add_box_outline(CollisionSet& set, float left, float top, float right, float bottom) {
  add_segment(set, left, top, right - left, 0.0f);
  add_segment(set, right, top, 0.0f, bottom - top);
  add_segment(set, right, bottom, left - right, 0.0f);
  add_segment(set, left, bottom, 0.0f, top - bottom);
  add_point(set, left, top);
  add_point(set, right, top);
  add_point(set, right, bottom);
  add_point(set, left, bottom);
}

// (cs, sn) runs along the plank and (-sn8, cs8) across it. At angle 0 with half length 64 the
// corners are (x+64, y+8), (x-64, y+8), (x-64, y-8) and (x+64, y-8).
void add_plank_outline(CollisionSet& set, float x, float y, float half_length, double angle) {
  const float cs = static_cast<float>(half_length * std::cos(angle));
  const float sn = static_cast<float>(half_length * std::sin(angle));
  const float cs8 = static_cast<float>(PLANK_HALF_THICKNESS * std::cos(angle));
  const float sn8 = static_cast<float>(PLANK_HALF_THICKNESS * std::sin(angle));
  const CollisionPoint corners[4] = {
      {x + cs - sn8, y + sn + cs8},
      {x - cs - sn8, y - sn + cs8},
      {x - cs + sn8, y - sn - cs8},
      {x + cs + sn8, y + sn - cs8},
  };
  for (int i = 0; i < 4; ++i) {
    const CollisionPoint& from = corners[i];
    const CollisionPoint& to = corners[(i + 1) % 4];
    add_segment(set, from.x, from.y, to.x - from.x, to.y - from.y);
  }
  for (const CollisionPoint& c : corners) add_point(set, c.x, c.y);
}

void init_gimmicks() {
  for (Gimmick& g : gimmicks) g.active = 0;
  clear_obstacles(gimmick_probe_set);
}

void spawn_gimmick(int kind, float x, float y) {
  for (Gimmick& g : gimmicks) {
    if (g.active) continue;
    g = Gimmick{1, kind, x, y, 0.0f, 0.0f, 0, 0};
    // Starts as if the drop had just ended: the first step takes the timer to 49 and the head
    // begins to climb. Spawned at y 320 it stands at 512, moves to 510, and covers the same stroke
    // as an ordinary crusher on that tile.
    if (kind == GIMMICK_CRUSHER_LOWERED) {
      g.timer = CRUSHER_DROP_FRAMES;
      g.y = y + CRUSHER_HEIGHT;
    }
    return;
  }
}

// Column order decides who gets a slot: once the table's 12 are taken, gimmicks further right are
// dropped.
void scan_gimmicks() {
  for (int col = 0; col < stage_map.width; ++col) {
    for (int row = 0; row < stage_map.height; ++row) {
      const TileCode code = tile_at(col, row);
      if (code == TILE_EMPTY) continue;
      for (const GimmickTile& tile : GIMMICK_TILES) {
        if (tile.code != code) continue;
        const float x = static_cast<float>(col * TILE_SIZE);
        float y = static_cast<float>(row * TILE_SIZE);
        // y is the plank's centre, so adding its half thickness puts the upper face on the tile's
        // top edge.
        if (tile.kind == GIMMICK_FALLING_FLOOR) y += FALLING_FLOOR_DROP;
        spawn_gimmick(tile.kind, x, y);
        break;
      }
    }
  }
}

void update_gimmicks() {
  for (Gimmick& g : gimmicks) {
    if (!g.active) continue;
    switch (g.kind) {
      case GIMMICK_RISING_LIFT:
        move_rising_lift(g);
        break;
      case GIMMICK_SLIDING_LIFT:
      case GIMMICK_SLIDING_PILLAR:
        move_sliding(g);
        break;
      case GIMMICK_FALLING_FLOOR:
        move_falling_floor(g);
        break;
      case GIMMICK_ROTATING_BAR:
      case GIMMICK_ROTATING_BAR_TURNED:
        move_bar(g);
        break;
      case GIMMICK_COUNTER_BAR:
      case GIMMICK_COUNTER_BAR_TURNED:
        move_counter_bar(g);
        break;
      case GIMMICK_SEESAW:
        move_seesaw(g);
        break;
      case GIMMICK_CRUSHER:
      case GIMMICK_CRUSHER_LOWERED:
        move_crusher(g);
        break;
      default:
        break;
    }
  }
}

// Only appends, so the caller must clear the set first and may add terrain before it.
void add_gimmick_outlines(CollisionSet& set) {
  for (const Gimmick& g : gimmicks) {
    if (!g.active) continue;
    switch (g.kind) {
      case GIMMICK_RISING_LIFT:
      case GIMMICK_SLIDING_LIFT:
        // Like the one-way tiles: solid only once its top lies below the hero's feet.
        if (g.y > player.y + PLAYER_HALF_HEIGHT) {
          add_box_outline(set, g.x, g.y, g.x + LIFT_SIZE, g.y + LIFT_SIZE);
        }
        break;
      case GIMMICK_FALLING_FLOOR:
        add_box_outline(set, g.x - FALLING_FLOOR_HALF_LENGTH, g.y - PLANK_HALF_THICKNESS,
                        g.x + FALLING_FLOOR_HALF_LENGTH, g.y + PLANK_HALF_THICKNESS);
        break;
      case GIMMICK_SEESAW:
        add_plank_outline(set, g.x, g.y, SEESAW_HALF_LENGTH, gimmick_angle(g));
        break;
      case GIMMICK_CRUSHER:
      case GIMMICK_CRUSHER_LOWERED:
        add_crusher_outline(set, g.x, g.y);
        break;
      case GIMMICK_SLIDING_PILLAR:
        add_box_outline(set, g.x - PILLAR_HALF_WIDTH, g.y - PILLAR_HALF_HEIGHT,
                        g.x + PILLAR_HALF_WIDTH, g.y + PILLAR_HALF_HEIGHT);
        break;
      default:
        if (is_bar(g.kind)) add_plank_outline(set, g.x, g.y, BAR_HALF_LENGTH, gimmick_angle(g));
        break;
    }
  }
}
