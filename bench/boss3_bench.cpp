// The busiest scene of the game: boss 3 in its room in the middle of its breath, with its
// spiral still in the air, so that about a hundred bullets probe the terrain every frame. Each
// iteration is one whole game frame (input, the scene's update and its drawing on the null
// backend) from the same moment of the fight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "actors/enemies.h"
#include "actors/shots.h"
#include "player/attack_boxes.h"
#include "player/player.h"
#include "stage_session.h"
#include "world/camera.h"

namespace {

// The frame of the first cycle with the most bullets in flight (boss 3's timer 245: its breath
// under way, the whole spiral still flying), with the hero standing at the room's door.
constexpr int BUSIEST_FRAME = 245;

struct Moment {
  Enemy enemies_then[ENEMY_CAPACITY];
  Shot shots_then[SHOT_CAPACITY];
  PlayerState player_then;
  AttackList player_attacks_then, enemy_attacks_then;
  int camera_x_then, camera_y_then;

  void take() {
    std::copy(std::begin(enemies), std::end(enemies), enemies_then);
    std::copy(std::begin(shots), std::end(shots), shots_then);
    player_then = player;
    player_attacks_then = player_attack_list;
    enemy_attacks_then = enemy_attack_list;
    camera_x_then = camera_x;
    camera_y_then = camera_y;
  }
  void restore() const {
    std::copy(std::begin(enemies_then), std::end(enemies_then), enemies);
    std::copy(std::begin(shots_then), std::end(shots_then), shots);
    player = player_then;
    player_attack_list = player_attacks_then;
    enemy_attack_list = enemy_attacks_then;
    camera_x = camera_x_then;
    camera_y = camera_y_then;
  }
};

// The fight at its busiest moment; with `fill`, every free slot of the shot table then takes
// a copy of a flying bullet a little off its place, so that all 300 fly and probe the terrain.
void run_busiest_frame(benchmark::State& state, bool fill) {
  const SimOptions options = stage_options(SimStart::NewGameEasy, 19, 140.0f, 394.0f);
  SimSession session;
  if (!open_session(session, options, state)) return;
  for (int i = 0; i < BUSIEST_FRAME; ++i) session.step();
  const auto is_bullet = [](const Shot& s) {
    return s.active && (s.kind == SHOT_SMALL || s.kind == SHOT_SPIRAL || s.kind == SHOT_FAST);
  };
  if (fill) {
    Shot bullets[SHOT_CAPACITY];
    int count = 0;
    for (const Shot& s : shots) {
      if (is_bullet(s)) bullets[count++] = s;
    }
    for (int i = 0, copied = 0; i < SHOT_CAPACITY && count > 0; ++i) {
      if (shots[i].active) continue;
      shots[i] = bullets[copied % count];
      shots[i].x += static_cast<float>(7 * (copied / count + 1));
      shots[i].y -= static_cast<float>(5 * (copied / count + 1));
      ++copied;
    }
  }
  static Moment moment;
  moment.take();
  int flying = 0;
  for (const Shot& s : shots) flying += is_bullet(s);
  // Putting the moment back (some 20 kilobytes copied) is timed too: pausing the clock for it
  // would cost more than the copy.
  for (auto _ : state) {
    moment.restore();
    session.step();
  }
  state.counters["bullets"] = flying;
  session.close();
}

void BM_Boss3BusiestFrame(benchmark::State& state) {
  run_busiest_frame(state, false);
}
BENCHMARK(BM_Boss3BusiestFrame)->Unit(benchmark::kMicrosecond);

void BM_Boss3FullShotTable(benchmark::State& state) {
  run_busiest_frame(state, true);
}
BENCHMARK(BM_Boss3FullShotTable)->Unit(benchmark::kMicrosecond);

}  // namespace
