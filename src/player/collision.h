// Swept-polygon collision: every solid body in the game (the hero, enemies, shots) is a small
// convex polygon moved through a flat list of obstacle segments and obstacle points that is
// rebuilt around it before each move.
//
// Every outline, obstacle or mover, runs clockwise on screen (y grows downward): a top edge runs
// left to right, so its outward normal (dy, -dx) / |d| points up. The sweeps are one-sided, which
// is what lets a body stand one pixel off a surface and slide along it, and lets it leave the back
// of an outline it has been put inside of.
#pragma once

// Capacities of the three sets the game keeps for the whole run.
constexpr int COLLISION_POINT_CAPACITY = 1000;
constexpr int PLAYER_SET_SEGMENT_CAPACITY = 1000;
constexpr int ACTOR_SET_SEGMENT_CAPACITY = 100;
constexpr int GIMMICK_PROBE_SET_SEGMENT_CAPACITY = 10;
constexpr int MAX_SET_SEGMENT_CAPACITY = PLAYER_SET_SEGMENT_CAPACITY;
constexpr int MAX_MOVER_VERTICES = 4;

// What the sweeps report when nothing lies in the way.
constexpr float NO_HIT = 100000.0f;

// Tag of a contact that was not against a segment (an obstacle point touched a mover edge).
constexpr int NO_SEGMENT_TAG = -1;

struct CollisionPoint {
  float x, y;
};

// Runs from (x, y) to (x + dx, y + dy).
struct CollisionSegment {
  float x, y, dx, dy;
};

// One record holds the obstacles and the mover's polygon. All three sets share this type; only
// segment_capacity differs, and nothing is ever stored past it.
struct CollisionSet {
  int segment_capacity = MAX_SET_SEGMENT_CAPACITY;
  int segment_count = 0;
  CollisionSegment segments[MAX_SET_SEGMENT_CAPACITY]{};
  int tags[MAX_SET_SEGMENT_CAPACITY]{};
  int point_count = 0;
  CollisionPoint points[COLLISION_POINT_CAPACITY]{};
  CollisionPoint mover_vertices[MAX_MOVER_VERTICES]{};
  int mover_vertex_count = 0;
  int edge_start[MAX_MOVER_VERTICES]{};
  int edge_end[MAX_MOVER_VERTICES]{};
  int mover_edge_count = 0;
};

// The hero; the terrain around him is rebuilt into it every frame.
extern CollisionSet player_collision_set;
// Shared by every enemy, boss and shot in turn, refilled just before each one moves.
extern CollisionSet actor_collision_set;
// One gimmick at a time, for the hero's riding and pushing tests.
extern CollisionSet gimmick_probe_set;

struct VertexSweep {
  float t;      // fraction of the motion at the hit, NO_HIT when nothing was hit
  int segment;  // -1 when nothing was hit
  int vertex;
};

struct PointSweep {
  float s;  // fraction of the motion at the hit, NO_HIT when nothing was hit
  int edge;
  int point;
};

struct Contact {
  bool contact;
  int tag;  // the segment's tag, NO_SEGMENT_TAG for a point contact or no contact
};

// Stores a segment with tag 0; a full set drops it.
void add_segment(CollisionSet& set, float x, float y, float dx, float dy);
// Stores an obstacle point; a full set drops it.
void add_point(CollisionSet& set, float x, float y);
// Empties the obstacles; the mover polygon stays.
void clear_obstacles(CollisionSet& set);

// How many obstacles a set held at some moment: the terrain laid before the gimmick outlines,
// say, so that the terrain alone can be asked later.
struct ObstacleMark {
  int segment_count;
  int point_count;
};
ObstacleMark mark_obstacles(const CollisionSet& set);
// Sets the mover to the box from (left, top) to (right, bottom) around its position: vertices
// top-left, top-right, bottom-right, bottom-left, edges 0->1, 1->2, 2->3, 3->0.
void set_mover_box(CollisionSet& set, float left, float top, float right, float bottom);

// Earliest mover vertex moving by (vx, vy) from (px, py) that crosses an obstacle segment.
VertexSweep sweep_mover_vertices(const CollisionSet& set, float px, float py, float vx, float vy);
// Earliest obstacle point that a mover edge runs into while the mover moves by (vx, vy).
PointSweep sweep_obstacle_points(const CollisionSet& set, float px, float py, float vx, float vy);

// Moves the mover by its velocity, stopping one pixel short of the earliest contact and sliding
// the rest along the surface, up to three contacts. Position and velocity are updated in place.
void move_and_slide(const CollisionSet& set, float& x, float& y, float& vx, float& vy);

// Whether the mover at (x, y) would run into anything before it has moved the whole of (dx, dy);
// ending exactly against a surface is not running into it.
bool runs_into_something(const CollisionSet& set, float x, float y, float dx, float dy);

// Whether anything lies within the displacement (dx, dy) of the mover at (x, y); the first
// contact found decides the tag.
Contact probe_contact(const CollisionSet& set, float x, float y, float dx, float dy);

// Whether the mover at (x, y) intersects the obstacle segments taken as one convex outline.
bool point_set_overlaps(const CollisionSet& set, float x, float y);
