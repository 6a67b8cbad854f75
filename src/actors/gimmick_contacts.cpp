#include "actors/gimmick_contacts.h"

#include <cmath>

#include "actors/gimmicks.h"
#include "platform/platform.h"
#include "player/collision.h"
#include "player/player.h"

namespace {

constexpr double PI = GIMMICK_PI;
// The turned bars' quarter turn is pi / 2 as a float holds it, a hair more than the true one.
constexpr double QUARTER_TURN = 1.5707963705062866;
constexpr double RIGHT_ANGLE = 1.5707963267948966;
constexpr double THREE_RIGHT_ANGLES = 4.71238898038469;
// A rider turns with his bar, half a degree a frame.
constexpr double HALF_DEGREE = 0.008726646;

constexpr float HALF_W = PLAYER_HALF_WIDTH;
constexpr float HALF_H = PLAYER_HALF_HEIGHT;

// How far from a lift's top, above or below, his feet may be for the lift to take him: deeper
// than that he is beside it, and the outline alone decides.
constexpr float RISING_LIFT_REACH = 1.0f;
constexpr float SLIDING_LIFT_REACH = 2.0f;
// A rising lift holds him with a slight upward speed, which the ground's friction then spends.
constexpr float RISING_LIFT_HOLD = -0.1f;

// Pushed off a bar or the seesaw by two pixels a frame, out the side he is on.
constexpr float PLANK_PUSH = 2.0f;
// Probes for standing on a bar: the level bar from just above his feet, the others deeper, as
// their surface runs away under him while they turn.
constexpr float LEVEL_BAR_PROBE = 3.0f;
constexpr float TURNING_PROBE = 13.0f;

// Every pixel of a rider's distance from the pivot tips the seesaw by this much a frame.
constexpr double SEESAW_TORQUE = 0.03 / 100.0;

constexpr float GROUND_PROBE = 2.0f;
constexpr int CRUSH_DAMAGE = 80;
constexpr int CRUSH_INVULNERABILITY = 300;
// Pushed out of the shaft or the pillar beside it, thrown clear of the head when crushed.
constexpr float SHAFT_CLEARANCE = CRUSHER_SHAFT_HALF_WIDTH + HALF_W;
constexpr float CRUSH_THROW = CRUSHER_HEAD_HALF_WIDTH + HALF_W + 2.0f;
// Thrown out beside the head, his centre this far below its face (or above its top).
constexpr float CRUSHED_DROP = 11.0f;
// Measured from his centre: the blades reach 48 pixels either side of the pillar's centre along
// its length, the spikes 32 pixels past its ends.
constexpr float BLADES_REACH_X = 60.0f, BLADES_REACH_Y = 86.0f;
constexpr float SPIKES_REACH_X = 28.0f, SPIKES_REACH_Y = 118.0f;

// How much of the hero's collision set is terrain: the pass's own moves answer to that alone.
// The gimmick doing the pushing must not stop its own push, and the outlines of the others are
// already solid to his next move.
ObstacleMark terrain_extent{};

// Hides the gimmick outlines laid after the terrain for as long as it lives.
class TerrainOnly {
 public:
  TerrainOnly() : all_(mark_obstacles(player_collision_set)) {
    player_collision_set.segment_count = terrain_extent.segment_count;
    player_collision_set.point_count = terrain_extent.point_count;
  }
  ~TerrainOnly() {
    player_collision_set.segment_count = all_.segment_count;
    player_collision_set.point_count = all_.point_count;
  }
  TerrainOnly(const TerrainOnly&) = delete;
  TerrainOnly& operator=(const TerrainOnly&) = delete;

 private:
  ObstacleMark all_;
};

// Every position change of the pass goes through here. With nothing solid in the way he is set
// exactly where the rule puts him; otherwise he goes as far as the terrain lets him and stops a
// pixel short, sliding along what he met, the way his own moves do. A gimmick carrying him into a
// wall, or pressing him into the floor, must never leave him inside it: from behind a face the
// one-sided sweeps would let him sink through the ground for good. Returns whether he got there.
bool move_hero_to(float x, float y) {
  const TerrainOnly terrain;
  float dx = x - player.x, dy = y - player.y;
  if (!runs_into_something(player_collision_set, player.x, player.y, dx, dy)) {
    player.x = x;
    player.y = y;
    return true;
  }
  move_and_slide(player_collision_set, player.x, player.y, dx, dy);
  return false;
}

void begin_probe() {
  clear_obstacles(gimmick_probe_set);
  set_mover_box(gimmick_probe_set, -HALF_W, -HALF_H, HALF_W, HALF_H);
}

bool overlaps_box(float left, float top, float right, float bottom) {
  begin_probe();
  add_box_outline(gimmick_probe_set, left, top, right, bottom);
  return point_set_overlaps(gimmick_probe_set, player.x, player.y);
}

bool overlaps_horizontally(float left, float right) {
  return player.x + HALF_W > left && player.x - HALF_W < right;
}

void ride_rising_lift(const Gimmick& g) {
  if (!overlaps_horizontally(g.x, g.x + LIFT_SIZE)) return;
  if (!(g.y + 5.0f > player.y - HALF_H)) return;
  if (player.y + HALF_H - RISING_LIFT_REACH > g.y) return;
  if (player.y + HALF_H + RISING_LIFT_REACH > g.y) {
    move_hero_to(player.x, g.y - HALF_H);
    player.vy = RISING_LIFT_HOLD;
    player.on_ground = 1;
  }
}

void ride_sliding_lift(const Gimmick& g) {
  if (!overlaps_horizontally(g.x, g.x + LIFT_SIZE)) return;
  if (!(g.y + SLIDING_LIFT_REACH > player.y - HALF_H)) return;
  if (player.y + HALF_H - SLIDING_LIFT_REACH > g.y) return;
  if (player.y + HALF_H + SLIDING_LIFT_REACH > g.y) {
    // Only carried along; the outline holds him up.
    move_hero_to(player.x + g.vx, player.y);
    player.on_ground = 1;
  }
}

// Whoever meets the falling floor from any side ends up on its top, and it starts to fall.
void ride_falling_floor(Gimmick& g) {
  if (!overlaps_horizontally(g.x - FALLING_FLOOR_HALF_LENGTH, g.x + FALLING_FLOOR_HALF_LENGTH)) {
    return;
  }
  if (!(player.vy + player.y + HALF_H + 1.0f > g.y - PLANK_HALF_THICKNESS - 1.0f)) return;
  if (!(g.y + PLANK_HALF_THICKNESS > player.y - HALF_H - 1.0f)) return;
  player.vy = g.vy;
  g.rider_flag = 1;
  player.on_ground = 1;
  // This frame's move by vy then lands him on the floor's top. A floor that has fallen into the
  // ground leaves him standing on the ground instead.
  move_hero_to(player.x, g.y - PLANK_HALF_THICKNESS - HALF_H - g.vy);
}

// Off a plank he overlaps by two pixels a frame, out the side he is on; only from the upper side
// does he stand.
void push_off_plank(const Gimmick& g, float half_length, double angle, float px, float py) {
  const double ax = g.x + half_length * std::cos(angle), ay = g.y + half_length * std::sin(angle);
  const double bx = g.x - half_length * std::cos(angle), by = g.y - half_length * std::sin(angle);
  const double side = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  const bool upright = angle < RIGHT_ANGLE || angle > THREE_RIGHT_ANGLES;
  const bool above = upright ? side > 0.0 : side <= 0.0;
  if (above) {
    move_hero_to(player.x, player.y - PLANK_PUSH);
    player.on_ground = 1;
  } else {
    move_hero_to(player.x, player.y + PLANK_PUSH);
  }
}

// Turns him about the gimmick's centre by `turn` radians.
void turn_about(const Gimmick& g, double turn) {
  const float dx = player.x - g.x;
  const float dy = player.y - g.y;
  const float a = static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
  const float r = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  const double turned = a + turn;
  move_hero_to(static_cast<float>(g.x + r * std::cos(turned)),
               static_cast<float>(g.y + r * std::sin(turned)));
}

void ride_bar(Gimmick& g) {
  const bool turned = g.kind == GIMMICK_ROTATING_BAR_TURNED || g.kind == GIMMICK_COUNTER_BAR_TURNED;
  const bool counter = g.kind == GIMMICK_COUNTER_BAR || g.kind == GIMMICK_COUNTER_BAR_TURNED;
  const double angle = g.timer * PI / 180.0 * 0.5 + (turned ? QUARTER_TURN : 0.0);
  const double turn = counter ? -HALF_DEGREE : HALF_DEGREE;
  begin_probe();
  add_plank_outline(gimmick_probe_set, g.x, g.y, BAR_HALF_LENGTH, angle);
  g.rider_flag = 0;
  const float px = player.x, py = player.y;
  if (point_set_overlaps(gimmick_probe_set, px, py)) {
    push_off_plank(g, BAR_HALF_LENGTH, angle, px, py);
    g.rider_flag = 1;
    turn_about(g, turn);
    if (g.kind == GIMMICK_COUNTER_BAR && player.vx > 0.0f) {
      move_hero_to(player.x, player.y + 1.0f);
    }
    return;
  }
  const Contact standing =
      g.kind == GIMMICK_ROTATING_BAR
          ? probe_contact(gimmick_probe_set, px, py - 1.0f, 0.0f, LEVEL_BAR_PROBE)
          : probe_contact(gimmick_probe_set, px, py, 0.0f, TURNING_PROBE);
  if (!standing.contact) return;
  g.rider_flag = 1;
  player.on_ground = 1;
  turn_about(g, turn);
}

// The rider's weight tips the seesaw towards his side, more the further out he stands, and he
// turns with the tilt it now has.
void tip_seesaw(Gimmick& g) {
  const float dx = player.x - g.x;
  const float dy = player.y - g.y;
  const double r = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  g.vx = static_cast<float>(dx < 0.0f ? g.vx - r * SEESAW_TORQUE : g.vx + r * SEESAW_TORQUE);
  turn_about(g, g.vx * 0.5 * PI / 180.0);
}

void ride_seesaw(Gimmick& g) {
  const double angle = gimmick_angle(g);
  begin_probe();
  add_plank_outline(gimmick_probe_set, g.x, g.y, SEESAW_HALF_LENGTH, angle);
  g.rider_flag = 0;
  const float px = player.x, py = player.y;
  if (point_set_overlaps(gimmick_probe_set, px, py)) {
    push_off_plank(g, SEESAW_HALF_LENGTH, angle, px, py);
    g.rider_flag = 1;
    tip_seesaw(g);
    return;
  }
  if (!probe_contact(gimmick_probe_set, px, py, 0.0f, TURNING_PROBE).contact) return;
  g.rider_flag = 1;
  player.on_ground = 1;
  tip_seesaw(g);
  g.timer += px - g.x < 0.0f ? -1 : 1;
}

void hurt(int damage) {
  player.hp -= damage;
  if (player.hp < 0) player.hp = 0;
  player.invulnerable_timer = CRUSH_INVULNERABILITY;
  platform::play_sound(player_sounds[SOUND_DAMAGE]);
}

void push_out_beside(const Gimmick& g, float clearance) {
  move_hero_to(player.x >= g.x ? g.x + clearance : g.x - clearance, player.y);
}

// Caught between the head and the floor (or the ceiling) he is crushed, even through his
// invulnerability, and thrown out beside the head, his centre at `drop`: beside its face, or
// standing on the ground when the face came down closer to it than his height. He is set to that
// height before he is thrown, so that the throw never drags his feet along the ground, where a
// tile's corner would catch them.
void crush(const Gimmick& g, float drop) {
  hurt(CRUSH_DAMAGE);
  move_hero_to(player.x, drop);
  push_out_beside(g, CRUSH_THROW);
}

void press_crusher(const Gimmick& g) {
  if (overlaps_box(g.x - CRUSHER_SHAFT_HALF_WIDTH, g.y - CRUSHER_HEIGHT,
                   g.x + CRUSHER_SHAFT_HALF_WIDTH, g.y - CRUSHER_HEAD_HEIGHT)) {
    push_out_beside(g, SHAFT_CLEARANCE);
  }
  const float neck = g.y - CRUSHER_HEAD_HEIGHT;
  if (!overlaps_box(g.x - CRUSHER_HEAD_HALF_WIDTH, neck, g.x + CRUSHER_HEAD_HALF_WIDTH, g.y)) {
    return;
  }
  // Pressed out under the head or onto it; held against the ground or a ceiling on the way, or
  // with one within reach once there, he is crushed.
  if (player.y >= g.y - CRUSHER_HEAD_HEIGHT / 2) {
    if (!move_hero_to(player.x, g.y + HALF_H) ||
        probe_contact(player_collision_set, player.x, player.y, 0.0f, GROUND_PROBE).contact) {
      crush(g, g.y + CRUSHED_DROP);
    }
    return;
  }
  if (!move_hero_to(player.x, neck - HALF_H) ||
      probe_contact(player_collision_set, player.x, player.y, 0.0f, -GROUND_PROBE).contact) {
    crush(g, neck - CRUSHED_DROP);
  }
  player.on_ground = 1;
}

// The pillar itself only pushes; its blades and spikes cut him unless he is still protected.
void touch_pillar(const Gimmick& g) {
  if (overlaps_box(g.x - PILLAR_HALF_WIDTH, g.y - PILLAR_HALF_HEIGHT, g.x + PILLAR_HALF_WIDTH,
                   g.y + PILLAR_HALF_HEIGHT)) {
    push_out_beside(g, SHAFT_CLEARANCE);
  }
  if (player.invulnerable_timer != 0) return;
  const float dx = std::fabs(player.x - g.x);
  const float dy = std::fabs(player.y - g.y);
  if ((dx < BLADES_REACH_X && dy < BLADES_REACH_Y) ||
      (dx < SPIKES_REACH_X && dy < SPIKES_REACH_Y)) {
    hurt(CRUSH_DAMAGE);
  }
}

}  // namespace

void update_gimmick_contacts(ObstacleMark terrain) {
  terrain_extent = terrain;
  for (Gimmick& g : gimmicks) {
    if (!g.active) continue;
    switch (g.kind) {
      case GIMMICK_RISING_LIFT:
        ride_rising_lift(g);
        break;
      case GIMMICK_SLIDING_LIFT:
        ride_sliding_lift(g);
        break;
      case GIMMICK_FALLING_FLOOR:
        ride_falling_floor(g);
        break;
      case GIMMICK_ROTATING_BAR:
      case GIMMICK_ROTATING_BAR_TURNED:
      case GIMMICK_COUNTER_BAR:
      case GIMMICK_COUNTER_BAR_TURNED:
        ride_bar(g);
        break;
      case GIMMICK_SEESAW:
        ride_seesaw(g);
        break;
      case GIMMICK_CRUSHER:
      case GIMMICK_CRUSHER_LOWERED:
        press_crusher(g);
        break;
      case GIMMICK_SLIDING_PILLAR:
        touch_pillar(g);
        break;
      default:
        break;
    }
  }
}

void ride_gimmicks() {
  const ObstacleMark terrain = mark_obstacles(player_collision_set);
  add_gimmick_outlines(player_collision_set);
  update_gimmick_contacts(terrain);
}
