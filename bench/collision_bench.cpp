// The hero's collision work for one frame, on a typical patch of area-1 terrain: ground, a slope,
// a one-way platform and a wall.
#include <benchmark/benchmark.h>

#include <cstring>

#include "player/collision.h"
#include "player/terrain_shapes.h"
#include "text/sjis.h"
#include "world/stage_map.h"

namespace {

void lay_out_typical_terrain() {
  const char* rows[] = {
      "　　　　　　　　　　　　　　　　　　　Ｂ"_sj, "　　　　　　　　　　　　　　　　　　　Ｂ"_sj,
      "　　　　　　　　　　　　　　　　　　　Ｂ"_sj, "　　　　　　　　　　　　　　　　　　　Ｂ"_sj,
      "　　　　　　　　　　　　　　　　　　　Ｂ"_sj, "　　　　　　　　　　　　　　　　　　　Ｂ"_sj,
      "　　　　　　　　　　　　　　　　　　　Ｂ"_sj, "　　　　　　　　　　　　　　　　　　　Ｂ"_sj,
      "　　　　　　　ススス　　　　　　　　　Ｂ"_sj, "　　　　　　　　　　　　　　　　　　　Ｂ"_sj,
      "　　　　　　　　　　　　／ＢＢＢＢＢＢＢ"_sj, "　　　　　　　　　　　／＊＊＊＊＊＊＊＊"_sj,
      "．．．．．．．．．．．．．．．．．．．．"_sj, "．．．．．．．．．．．．．．．．．．．．"_sj,
      "．．．．．．．．．．．．．．．．．．．．"_sj,
  };
  stage_map = StageMap{};
  for (int row = 0; row < 15; ++row) std::strcpy(stage_map.rows[row], rows[row]);
  stage_map.width = 20;
  stage_map.height = 15;
  current_area = 1;
}

// A hero walking right at full speed along the ground, the move that lands him back on the
// one-pixel stand-off with gravity pulling.
void BM_MoveAndSlideOnGround(benchmark::State& state) {
  lay_out_typical_terrain();
  CollisionSet& set = player_collision_set;
  set_mover_box(set, -12, -22, 12, 22);
  clear_obstacles(set);
  build_terrain_shapes(set, 200.0f, 361.5f, 2.0f, 0.9f);
  for (auto _ : state) {
    float x = 200.0f, y = 361.5f, vx = 2.0f, vy = 0.9f;
    move_and_slide(set, x, y, vx, vy);
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
  }
  state.counters["segments"] = set.segment_count;
  state.counters["points"] = set.point_count;
}
BENCHMARK(BM_MoveAndSlideOnGround);

// The same hero walking into the foot of the slope: three sweeps' worth of contacts.
void BM_MoveAndSlideIntoSlope(benchmark::State& state) {
  lay_out_typical_terrain();
  CollisionSet& set = player_collision_set;
  set_mover_box(set, -12, -22, 12, 22);
  clear_obstacles(set);
  build_terrain_shapes(set, 339.5f, 361.0f, 2.0f, 0.3f);
  for (auto _ : state) {
    float x = 339.5f, y = 361.0f, vx = 2.0f, vy = 0.3f;
    move_and_slide(set, x, y, vx, vy);
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
  }
  state.counters["segments"] = set.segment_count;
}
BENCHMARK(BM_MoveAndSlideIntoSlope);

// A whole frame of the hero's terrain work: rebuild the set around him, probe for ground, move.
void BM_HeroFrame(benchmark::State& state) {
  lay_out_typical_terrain();
  CollisionSet& set = player_collision_set;
  set_mover_box(set, -12, -22, 12, 22);
  float x = 60.0f, y = 361.0f, vx = 2.0f, vy = 0.0f;
  for (auto _ : state) {
    clear_obstacles(set);
    build_terrain_shapes(set, x, y, vx, vy);
    vy += 0.3f;
    const Contact ground = probe_contact(set, x, y, 0.0f, 2.0f);
    benchmark::DoNotOptimize(ground);
    vx = 2.0f;
    move_and_slide(set, x, y, vx, vy);
    if (x > 560.0f) {  // walk the stretch again
      x = 60.0f;
      y = 361.0f;
      vy = 0.0f;
    }
  }
}
BENCHMARK(BM_HeroFrame);

}  // namespace
