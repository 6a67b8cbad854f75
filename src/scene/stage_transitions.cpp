#include "scene/stage_transitions.h"

#include <algorithm>

#include "frame/task_list.h"
#include "platform/platform.h"
#include "player/player.h"
#include "scene/new_game.h"
#include "world/camera.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"

DoorRequest door_request = {};
int transition_counter = 0;

namespace {

constexpr int W = platform::SCREEN_WIDTH;
constexpr int H = platform::SCREEN_HEIGHT;

// The edge change builds the new stage halfway, the door change likewise.
constexpr int EDGE_HALFWAY = EDGE_TRANSITION_FRAMES / 2;
constexpr int DOOR_HALFWAY = DOOR_TRANSITION_FRAMES / 2;
// The iris closes from (DOOR_HALFWAY - 1) x 6 = 588 pixels, wider than the screen's diagonal
// from most doors, and opens 6 pixels a frame.
constexpr int IRIS_STEP = 6;

void black_box(int left, int top, int right, int bottom) {
  platform::draw_box(left, top, right, bottom, platform::BLACK, true);
}

enum class Edge { Left, Right };

// The band grows from the side the hero did not walk towards and withdraws the same way: leaving
// by the right edge the black sweeps in from the left and off to the right, and the other way
// round for the left edge.
void run_edge(Edge edge, int phase) {
  if (phase == Start) {
    transition_counter = 0;
    return;
  }
  const int k = ++transition_counter;
  if (k < EDGE_HALFWAY) {
    const int w = k * W / EDGE_HALFWAY;
    if (edge == Edge::Left)
      black_box(W - w, 0, W, H);
    else
      black_box(0, 0, w, H);
  } else if (k == EDGE_HALFWAY) {
    const EntryPoint& to = edge == Edge::Left ? stage_map.links.left : stage_map.links.right;
    // The scene below has drawn the old stage this frame; the full box hides it, and the new
    // stage shows from the next frame.
    enter_stage(to.stage, static_cast<float>(to.x), static_cast<float>(to.y));
    black_box(0, 0, W, H);
  } else {
    const int w = (k - EDGE_HALFWAY) * W / EDGE_HALFWAY;
    if (edge == Edge::Left)
      black_box(0, 0, W - w, H);
    else
      black_box(w, 0, W, H);
  }
  if (k >= EDGE_TRANSITION_FRAMES) {
    transition_counter = 0;
    remove_task(edge == Edge::Left ? left_edge_task : right_edge_task);
  }
}

}  // namespace

void left_edge_task(int phase) {
  run_edge(Edge::Left, phase);
}

void right_edge_task(int phase) {
  run_edge(Edge::Right, phase);
}

void door_task(int phase) {
  if (phase == Start) {
    transition_counter = 0;
    return;
  }
  const int k = ++transition_counter;
  const DoorRequest& d = door_request;
  if (k < DOOR_HALFWAY) {
    draw_iris(d.door_x - camera_x, d.door_y - camera_y, (DOOR_HALFWAY - 1 - k) * IRIS_STEP);
  } else if (k == DOOR_HALFWAY) {
    enter_stage(d.target_stage, static_cast<float>(d.entry_x), static_cast<float>(d.entry_y));
    // Rooms behind doors are entered from their top; the scene's camera settles from there in
    // the next frame, before anything of the new room is drawn.
    camera_y = 0;
    draw_iris(d.entry_x - camera_x, d.entry_y - camera_y, 0);
  } else {
    // The camera read here is the one the scene below moved this frame, so the disc opens
    // around the hero where he is drawn.
    draw_iris(d.entry_x - camera_x, d.entry_y - camera_y, (k - DOOR_HALFWAY) * IRIS_STEP);
  }
  if (k >= DOOR_TRANSITION_FRAMES) {
    transition_counter = 0;
    remove_task(door_task);
  }
}

void enter_door(int target_stage, int door_x, int door_y, int entry_x, int entry_y) {
  door_request = DoorRequest{target_stage, door_x, door_y, entry_x, entry_y};
  push_task(door_task);
}

void iris_half_widths(int r, int* half_widths) {
  std::fill(half_widths, half_widths + r + 1, 0);
  // Midpoint circle over one octant; each point also stands for its mirror across the
  // diagonal, and a row's half width is the widest point on it.
  int x = 0;
  int y = r;
  int d = 3 - 2 * r;
  while (x <= y) {
    half_widths[y] = std::max(half_widths[y], x);
    half_widths[x] = std::max(half_widths[x], y);
    if (d < 0) {
      d += 4 * x + 6;
    } else {
      d += 4 * (x - y) + 10;
      y -= 1;
    }
    x += 1;
  }
}

void draw_iris(int cx, int cy, int r) {
  r = std::clamp(r, 0, IRIS_MAX_RADIUS);
  // Around the disc's bounding square: above it, left of it, below it, right of it. The centre
  // row stays open from cx - r to cx + r.
  black_box(0, 0, W, cy - r);
  black_box(0, cy - r, cx - r, H);
  black_box(cx - r, cy + r + 1, W, H);
  black_box(cx + r, cy - r, W, cy + r + 1);

  static int half_widths[IRIS_MAX_RADIUS + 1];
  iris_half_widths(r, half_widths);
  // Inside the square, each row is black outside the disc's span. The runs are one pixel high
  // boxes, so that each ends exactly where the disc begins; rows off the screen are skipped.
  for (int dy = 1; dy <= r; ++dy) {
    const int h = half_widths[dy];
    for (const int row : {cy - dy, cy + dy}) {
      if (row < 0 || row >= H) continue;
      black_box(0, row, cx - h, row + 1);
      black_box(cx + h, row, W, row + 1);
    }
  }
}

void run_edge_tests() {
  const StageLinks& links = stage_map.links;
  if (links.left.stage != NO_NEIGHBOUR.stage && player.x < TILE_SIZE) push_task(left_edge_task);
  if (links.right.stage != NO_NEIGHBOUR.stage &&
      player.x > static_cast<float>(stage_map.width * TILE_SIZE - TILE_SIZE)) {
    push_task(right_edge_task);
  }
}
