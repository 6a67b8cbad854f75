#include "support/terrain_overlap.h"

#include <memory>

#include "player/collision.h"
#include "player/player.h"
#include "player/terrain_shapes.h"

bool hero_inside_terrain(float x, float y) {
  const auto all = std::make_unique<CollisionSet>();
  build_terrain_shapes(*all, x, y, 0.0f, 0.0f);
  // The outlines are closed loops of segments, laid one after another; each is tested alone,
  // as one convex outline.
  const auto one = std::make_unique<CollisionSet>();
  set_mover_box(*one, -PLAYER_HALF_WIDTH, -PLAYER_HALF_HEIGHT, PLAYER_HALF_WIDTH,
                PLAYER_HALF_HEIGHT);
  for (int first = 0; first < all->segment_count;) {
    clear_obstacles(*one);
    int last = first;
    for (;; ++last) {
      const CollisionSegment& s = all->segments[last];
      add_segment(*one, s.x, s.y, s.dx, s.dy);
      const bool closed =
          s.x + s.dx == all->segments[first].x && s.y + s.dy == all->segments[first].y;
      if (closed || last + 1 == all->segment_count) break;
    }
    if (point_set_overlaps(*one, x, y)) return true;
    first = last + 1;
  }
  clear_obstacles(*one);
  add_segment(*one, 0.0f, 0.0f, 0.0f, 0.0f);  // no vertex is strictly inside a point
  for (int i = 0; i < all->point_count; ++i) add_point(*one, all->points[i].x, all->points[i].y);
  return point_set_overlaps(*one, x, y);
}
