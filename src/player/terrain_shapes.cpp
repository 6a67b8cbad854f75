#include "player/terrain_shapes.h"

#include <cmath>

#include "world/stage_map.h"
#include "world/tile_codes.h"

namespace {

// The window is sized for the hero's 24x44 box: half-width 12, half-height 22, and the box's
// width and height plus one tile.
constexpr float BODY_HALF_WIDTH = 12.0f;
constexpr float BODY_HALF_HEIGHT = 22.0f;
constexpr double WINDOW_SPAN_X = 56.0;
constexpr double WINDOW_SPAN_Y = 76.0;
constexpr float PER_TILE = 0.03125f;  // 1 / 32

enum class Outline {
  None,
  Block,
  OneWay,
  Point,
  SlopeUpRight,    // ／
  SlopeUpLeft,     // ＼
  GentleFallHigh,  // Ｃ, then Ｄ: falling to the right over two tiles
  GentleFallLow,   // Ｄ
  GentleRiseLow,   // Ｅ, then Ｆ: rising to the right over two tiles
  GentleRiseHigh,  // Ｆ
  CeilingWedge,    // //, area 1 only
};

// Corners in pixels from the tile's top-left, clockwise on screen. The outline's segments join
// them in order (and close back to the first); the corners flagged in point_mask, in the same
// order, go in as obstacle points. A three-cornered outline leaves out its right-angle corner:
// only the corners on its diagonal can catch a body's edge.
struct OutlineShape {
  int corner_count;
  int corners[4][2];
  unsigned point_mask;
};

constexpr int HALF = TILE_SIZE / 2;
constexpr int FULL = TILE_SIZE;

constexpr OutlineShape BLOCK_SHAPE = {4, {{0, 0}, {FULL, 0}, {FULL, FULL}, {0, FULL}}, 0b1111};
constexpr OutlineShape SLOPE_UP_RIGHT_SHAPE = {3, {{FULL, 0}, {FULL, FULL}, {0, FULL}}, 0b101};
constexpr OutlineShape SLOPE_UP_LEFT_SHAPE = {3, {{0, 0}, {FULL, FULL}, {0, FULL}}, 0b011};
constexpr OutlineShape GENTLE_FALL_HIGH_SHAPE = {
    4, {{0, 0}, {FULL, HALF}, {FULL, FULL}, {0, FULL}}, 0b1111};
constexpr OutlineShape GENTLE_FALL_LOW_SHAPE = {3, {{0, HALF}, {FULL, FULL}, {0, FULL}}, 0b111};
constexpr OutlineShape GENTLE_RISE_LOW_SHAPE = {3, {{0, FULL}, {FULL, HALF}, {FULL, FULL}}, 0b111};
constexpr OutlineShape GENTLE_RISE_HIGH_SHAPE = {
    4, {{0, HALF}, {FULL, 0}, {FULL, FULL}, {0, FULL}}, 0b1111};
constexpr OutlineShape CEILING_WEDGE_SHAPE = {3, {{0, 0}, {FULL, 0}, {FULL, FULL}}, 0b101};

// Areas 2 and 3 have no ceiling wedge: there "//" is empty space. Codes outside the legend, and
// the ladders, spikes, signs and actor codes, are not terrain.
Outline outline_of(TileCode code, int area) {
  switch (code) {
    case TILE_BLOCK:
    case TILE_GROUND:
      return Outline::Block;
    case TILE_ONE_WAY:
      return Outline::OneWay;
    case TILE_COLLISION_POINT:
      return Outline::Point;
    case TILE_SLOPE_RISING_RIGHT:
      return Outline::SlopeUpRight;
    case TILE_SLOPE_RISING_LEFT:
      return Outline::SlopeUpLeft;
    case TILE_GENTLE_FALL_UPPER:
      return Outline::GentleFallHigh;
    case TILE_GENTLE_FALL_LOWER:
      return Outline::GentleFallLow;
    case TILE_GENTLE_RISE_LOWER:
      return Outline::GentleRiseLow;
    case TILE_GENTLE_RISE_UPPER:
      return Outline::GentleRiseHigh;
    case TILE_CEILING_WEDGE:
      return area == 1 ? Outline::CeilingWedge : Outline::None;
    default:
      return Outline::None;
  }
}

void add_shape(CollisionSet& set, const OutlineShape& shape, float x0, float y0) {
  float xs[4], ys[4];
  for (int c = 0; c < shape.corner_count; ++c) {
    xs[c] = x0 + static_cast<float>(shape.corners[c][0]);
    ys[c] = y0 + static_cast<float>(shape.corners[c][1]);
  }
  for (int c = 0; c < shape.corner_count; ++c) {
    const int next = (c + 1) % shape.corner_count;
    add_segment(set, xs[c], ys[c], xs[next] - xs[c], ys[next] - ys[c]);
  }
  for (int c = 0; c < shape.corner_count; ++c) {
    if (shape.point_mask & (1u << c)) add_point(set, xs[c], ys[c]);
  }
}

void add_tile(CollisionSet& set, Outline outline, int col, int row, float body_y) {
  const float x0 = static_cast<float>(col * TILE_SIZE);
  const float y0 = static_cast<float>(row * TILE_SIZE);
  switch (outline) {
    case Outline::None:
      return;
    case Outline::Block:
      add_shape(set, BLOCK_SHAPE, x0, y0);
      return;
    case Outline::OneWay:
      // Solid only while the body's bottom is above the platform's top, so it can be landed on
      // and jumped through from below or walked through from the side.
      if (y0 > body_y + BODY_HALF_HEIGHT) add_shape(set, BLOCK_SHAPE, x0, y0);
      return;
    case Outline::Point:
      add_point(set, x0 + HALF, y0 + HALF);
      return;
    case Outline::SlopeUpRight:
      add_shape(set, SLOPE_UP_RIGHT_SHAPE, x0, y0);
      return;
    case Outline::SlopeUpLeft:
      add_shape(set, SLOPE_UP_LEFT_SHAPE, x0, y0);
      return;
    case Outline::GentleFallHigh:
      add_shape(set, GENTLE_FALL_HIGH_SHAPE, x0, y0);
      return;
    case Outline::GentleFallLow:
      add_shape(set, GENTLE_FALL_LOW_SHAPE, x0, y0);
      return;
    case Outline::GentleRiseLow:
      add_shape(set, GENTLE_RISE_LOW_SHAPE, x0, y0);
      return;
    case Outline::GentleRiseHigh:
      add_shape(set, GENTLE_RISE_HIGH_SHAPE, x0, y0);
      return;
    case Outline::CeilingWedge:
      add_shape(set, CEILING_WEDGE_SHAPE, x0, y0);
      return;
  }
}

}  // namespace

void build_terrain_shapes(CollisionSet& set, float x, float y, float vx, float vy) {
  if (current_area < 1 || current_area > 3) return;

  // The window reaches one pixel further on each side for every pixel a frame of speed. The
  // near edges are worked out in float, the far edges in double from the unclamped near ones,
  // each truncated toward zero: a body just right of the map's left edge still scans from
  // column 0, and its far edge counts from the -1 that was clamped away.
  const float speed = static_cast<float>(std::sqrt(static_cast<double>(vx * vx + vy * vy)));
  const int left = static_cast<int>(((x - speed) - BODY_HALF_WIDTH) * PER_TILE - 1.0f);
  const int right = static_cast<int>((2.0 * speed + WINDOW_SPAN_X) * PER_TILE + left + 2.0);
  const int top = static_cast<int>(((y - speed) - BODY_HALF_HEIGHT) * PER_TILE - 1.0f);
  const int bottom = static_cast<int>((2.0 * speed + WINDOW_SPAN_Y) * PER_TILE + top + 2.0);

  const int first_col = left < 0 ? 0 : left;
  const int last_col = right > stage_map.width - 1 ? stage_map.width - 1 : right;
  const int first_row = top < 0 ? 0 : top;
  const int last_row = bottom > stage_map.height - 1 ? stage_map.height - 1 : bottom;

  for (int col = first_col; col <= last_col; ++col) {
    for (int row = first_row; row <= last_row; ++row) {
      const TileCode code = tile_at(col, row);
      if (code == TILE_EMPTY) continue;
      add_tile(set, outline_of(code, current_area), col, row, y);
    }
  }
}
