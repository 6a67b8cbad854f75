#include "player/collision.h"

#include <cmath>

CollisionSet player_collision_set{.segment_capacity = PLAYER_SET_SEGMENT_CAPACITY};
CollisionSet actor_collision_set{.segment_capacity = ACTOR_SET_SEGMENT_CAPACITY};
CollisionSet gimmick_probe_set{.segment_capacity = GIMMICK_PROBE_SET_SEGMENT_CAPACITY};

namespace {

// Slack on both ends of a sweep or a segment, so that a contact exactly at a corner or at the
// very end of the motion still counts.
constexpr float EPSILON = 0.00001f;

// A body that is still hitting something after this many contacts in one move gives up its
// sideways motion for the frame.
constexpr int MAX_CONTACTS_PER_MOVE = 3;

// A sweep's answer at or beyond this is no hit at all (real hits stay within 1 + EPSILON).
constexpr float FAR_HIT = 10000.0f;

// Roots are taken in double and rounded to float; everything else stays in float. Resting heights
// and slide speeds depend on that rounding.
float root(float squares) {
  return static_cast<float>(std::sqrt(static_cast<double>(squares)));
}

bool within_unit(float p) {
  return p + EPSILON >= 0.0f && p - EPSILON <= 1.0f;
}

struct Crossing {
  bool hit;
  float t;  // along the motion
  float u;  // along the segment or edge
};

// A point that starts on the very end of a face (a tile's corner) and moves on past that end, or
// square to the face, passes the corner or slides along the neighbouring face: it does not run
// into this one. A motion into the outline from its corner always runs into one of the two faces
// that meet there. along is the motion's component along the face's direction.
bool leaves_past_an_end(float t, float u, float along) {
  return t <= 0.0f && ((u >= 1.0f - EPSILON && along >= 0.0f) || (u <= EPSILON && along <= 0.0f));
}

// Point (px, py) moving by (vx, vy) against the segment. Only the front face counts: a point
// moving out of an outline passes its edges freely. A point that starts on the face, even at its
// very end, and moves away from it is leaving it, not running into it: a hero standing exactly on
// a tile's corner (every door's entry point) must be able to jump.
Crossing vertex_crossing(const CollisionSegment& seg, float px, float py, float vx, float vy) {
  if (vx * (py - seg.y) - vy * (px - seg.x) > 0.0f) return {false, 0.0f, 0.0f};
  const float den = vx * seg.dy - vy * seg.dx;
  if (den >= 0.0f) return {false, 0.0f, 0.0f};
  const float sx = seg.x - px;
  const float sy = seg.y - py;
  const float t = (sx * seg.dy - sy * seg.dx) / den;
  const float u = (sx * vy - sy * vx) / den;
  if (leaves_past_an_end(t, u, vx * seg.dx + vy * seg.dy)) return {false, 0.0f, 0.0f};
  return {within_unit(t) && within_unit(u), t, u};
}

// Obstacle point q against the mover edge from (ax, ay) along (ex, ey) while the mover moves by
// (vx, vy): relative to the mover the point travels by -v. Only an edge facing along the motion
// can run into a point, also when the point starts at the edge's very end.
Crossing point_crossing(CollisionPoint q, float ax, float ay, float ex, float ey, float vx,
                        float vy) {
  if ((q.y - ay) * (-vx) - (-vy) * (q.x - ax) > 0.0f) return {false, 0.0f, 0.0f};
  const float den = (-vx) * ey - (-vy) * ex;
  if (den >= 0.0f) return {false, 0.0f, 0.0f};
  const float aqx = ax - q.x;
  const float aqy = ay - q.y;
  const float s = (aqx * ey - aqy * ex) / den;
  const float u = (aqx * (-vy) - aqy * (-vx)) / den;
  if (leaves_past_an_end(s, u, (-vx) * ex + (-vy) * ey)) return {false, 0.0f, 0.0f};
  return {within_unit(s) && within_unit(u), s, u};
}

struct MoverEdge {
  float ax, ay;  // start, in the world
  float ex, ey;  // direction
};

MoverEdge mover_edge(const CollisionSet& set, int e, float px, float py) {
  const CollisionPoint& a = set.mover_vertices[set.edge_start[e]];
  const CollisionPoint& b = set.mover_vertices[set.edge_end[e]];
  return {px + a.x, py + a.y, b.x - a.x, b.y - a.y};
}

// Outward normal of a clockwise edge; a zero-length edge gives the zero vector, so a contact
// against it sets the body exactly onto the contact point.
void outward_normal(float dx, float dy, float& nx, float& ny) {
  const float length = root(dx * dx + dy * dy);
  if (length == 0.0f) {
    nx = dy;
    ny = -dx;
  } else {
    nx = dy / length;
    ny = -dx / length;
  }
}

}  // namespace

void add_segment(CollisionSet& set, float x, float y, float dx, float dy) {
  if (set.segment_count >= set.segment_capacity) return;
  set.segments[set.segment_count] = {x, y, dx, dy};
  set.tags[set.segment_count] = 0;
  ++set.segment_count;
}

void add_point(CollisionSet& set, float x, float y) {
  if (set.point_count >= COLLISION_POINT_CAPACITY) return;
  set.points[set.point_count] = {x, y};
  ++set.point_count;
}

void clear_obstacles(CollisionSet& set) {
  set.segment_count = 0;
  set.point_count = 0;
}

ObstacleMark mark_obstacles(const CollisionSet& set) {
  return {set.segment_count, set.point_count};
}

void set_mover_box(CollisionSet& set, float left, float top, float right, float bottom) {
  set.mover_vertices[0] = {left, top};
  set.mover_vertices[1] = {right, top};
  set.mover_vertices[2] = {right, bottom};
  set.mover_vertices[3] = {left, bottom};
  set.mover_vertex_count = 4;
  for (int e = 0; e < 4; ++e) {
    set.edge_start[e] = e;
    set.edge_end[e] = (e + 1) % 4;
  }
  set.mover_edge_count = 4;
}

VertexSweep sweep_mover_vertices(const CollisionSet& set, float px, float py, float vx, float vy) {
  VertexSweep best{NO_HIT, -1, -1};
  for (int i = 0; i < set.mover_vertex_count; ++i) {
    const float x = px + set.mover_vertices[i].x;
    const float y = py + set.mover_vertices[i].y;
    for (int j = 0; j < set.segment_count; ++j) {
      const Crossing c = vertex_crossing(set.segments[j], x, y, vx, vy);
      // Strictly earlier only: on a tie the earlier vertex, then the earlier segment, wins.
      if (c.hit && c.t < best.t) best = {c.t, j, i};
    }
  }
  return best;
}

PointSweep sweep_obstacle_points(const CollisionSet& set, float px, float py, float vx, float vy) {
  PointSweep best{NO_HIT, -1, -1};
  for (int k = 0; k < set.point_count; ++k) {
    for (int e = 0; e < set.mover_edge_count; ++e) {
      const MoverEdge edge = mover_edge(set, e, px, py);
      const Crossing c = point_crossing(set.points[k], edge.ax, edge.ay, edge.ex, edge.ey, vx, vy);
      if (c.hit && c.t < best.s) best = {c.t, e, k};
    }
  }
  return best;
}

// The moves the collision makes on its own, the stand-off and the rest of a fall in a pocket, are
// taken only when this is false: taken blindly, they can carry a corner behind the front face of
// a second surface close by (a slope meeting a wall, a ceiling wedge over a floor), and from
// behind a face the one-sided sweeps let the body sink through the terrain.
bool runs_into_something(const CollisionSet& set, float x, float y, float dx, float dy) {
  return sweep_mover_vertices(set, x, y, dx, dy).t < 1.0f ||
         sweep_obstacle_points(set, x, y, dx, dy).s < 1.0f;
}

void move_and_slide(const CollisionSet& set, float& x, float& y, float& vx, float& vy) {
  float pos_x = x;
  float pos_y = y;
  float rest_x = vx;  // displacement still to resolve
  float rest_y = vy;
  float out_vx = vx;
  float out_vy = vy;

  for (int contact = 1; contact <= MAX_CONTACTS_PER_MOVE; ++contact) {
    const VertexSweep by_vertex = sweep_mover_vertices(set, pos_x, pos_y, rest_x, rest_y);
    const PointSweep by_point = sweep_obstacle_points(set, pos_x, pos_y, rest_x, rest_y);
    if (by_vertex.segment < 0 && by_point.point < 0) break;

    float reach_x, reach_y;  // from where the body is to where it touches
    float nx, ny;            // the contact's normal, pointing away from the obstacle
    if (by_vertex.t <= by_point.s) {
      if (by_vertex.t >= FAR_HIT) break;
      // The vertex goes to the contact point and one pixel out along the surface's normal.
      const CollisionSegment& seg = set.segments[by_vertex.segment];
      const float px = pos_x + set.mover_vertices[by_vertex.vertex].x;
      const float py = pos_y + set.mover_vertices[by_vertex.vertex].y;
      const float den = rest_x * seg.dy - rest_y * seg.dx;
      const float u = ((seg.x - px) * rest_y - (seg.y - py) * rest_x) / den;
      const float hit_x = seg.x + u * seg.dx;
      const float hit_y = seg.y + u * seg.dy;
      outward_normal(seg.dx, seg.dy, nx, ny);
      reach_x = hit_x - px;
      reach_y = hit_y - py;
    } else {
      // An obstacle corner runs into a mover edge: the body stops one pixel before it.
      const CollisionPoint q = set.points[by_point.point];
      const MoverEdge edge = mover_edge(set, by_point.edge, pos_x, pos_y);
      const float hit_x = q.x - by_point.s * rest_x;
      const float hit_y = q.y - by_point.s * rest_y;
      float edge_nx, edge_ny;
      outward_normal(edge.ex, edge.ey, edge_nx, edge_ny);
      reach_x = q.x - hit_x;
      reach_y = q.y - hit_y;
      nx = -edge_nx;
      ny = -edge_ny;
    }
    const float move_x = reach_x + nx;
    const float move_y = reach_y + ny;

    // Where the stand-off would run into another surface, the body stays where it is; what is
    // left of the motion still slides along the surface it met.
    if (!runs_into_something(set, pos_x + reach_x, pos_y + reach_y, nx, ny)) {
      pos_x += move_x;
      pos_y += move_y;
    }
    // What is left slides along the surface; the one-pixel stand-off cancels out of it.
    const float left_x = rest_x - move_x;
    const float left_y = rest_y - move_y;
    const float left_into = left_x * nx + left_y * ny;
    const float step_into = rest_x * nx + rest_y * ny;
    rest_x = left_x - nx * left_into;
    rest_y = left_y - ny * left_into;
    out_vx = out_vx - nx * step_into;
    out_vy = out_vy - ny * step_into;

    if (contact == MAX_CONTACTS_PER_MOVE) {
      // Wedged: stop sideways, but keep falling or rising by what is left, so a body caught in
      // a pocket still settles; not into the pocket's sides, though.
      rest_x = 0.0f;
      out_vx = 0.0f;
      out_vy = 0.0f;
      if (runs_into_something(set, pos_x, pos_y, 0.0f, rest_y)) rest_y = 0.0f;
    }
  }

  x = pos_x + rest_x;
  y = pos_y + rest_y;
  vx = out_vx;
  vy = out_vy;
}

Contact probe_contact(const CollisionSet& set, float x, float y, float dx, float dy) {
  for (int i = 0; i < set.mover_vertex_count; ++i) {
    const float px = x + set.mover_vertices[i].x;
    const float py = y + set.mover_vertices[i].y;
    for (int j = 0; j < set.segment_count; ++j) {
      if (vertex_crossing(set.segments[j], px, py, dx, dy).hit) return {true, set.tags[j]};
    }
  }
  for (int k = 0; k < set.point_count; ++k) {
    for (int e = 0; e < set.mover_edge_count; ++e) {
      const MoverEdge edge = mover_edge(set, e, x, y);
      if (point_crossing(set.points[k], edge.ax, edge.ay, edge.ex, edge.ey, dx, dy).hit) {
        return {true, NO_SEGMENT_TAG};
      }
    }
  }
  return {false, NO_SEGMENT_TAG};
}

bool point_set_overlaps(const CollisionSet& set, float x, float y) {
  // Strictly inside every edge; an empty outline holds everything.
  for (int i = 0; i < set.mover_vertex_count; ++i) {
    const float px = x + set.mover_vertices[i].x;
    const float py = y + set.mover_vertices[i].y;
    bool inside = true;
    for (int j = 0; j < set.segment_count && inside; ++j) {
      const CollisionSegment& seg = set.segments[j];
      inside = seg.dx * (py - seg.y) - seg.dy * (px - seg.x) > 0.0f;
    }
    if (inside) return true;
  }
  for (int k = 0; k < set.point_count; ++k) {
    const CollisionPoint q = set.points[k];
    bool inside = true;
    for (int e = 0; e < set.mover_edge_count && inside; ++e) {
      const MoverEdge edge = mover_edge(set, e, x, y);
      inside = edge.ex * (q.y - edge.ay) - edge.ey * (q.x - edge.ax) > 0.0f;
    }
    if (inside) return true;
  }
  return false;
}
