// The frame a stage change builds the next stage on (frame 50 of an edge change, 100 of a door):
// the map read, the stage's pictures and sounds loaded, its actors placed. Each iteration goes
// back and forth between stages 16 and 17, the busiest designed pair.
#include <benchmark/benchmark.h>

#include "scene/new_game.h"
#include "stage_session.h"

namespace {

void BM_StageChange(benchmark::State& state) {
  const SimOptions options = stage_options(SimStart::NewGameNormal, 16, 32.0f, 298.0f);
  SimSession session;
  if (!open_session(session, options, state)) return;
  session.step();
  int stage = 16;
  for (auto _ : state) {
    stage = stage == 16 ? 17 : 16;
    enter_stage(stage, 32.0f, 298.0f);
  }
  session.close();
}
BENCHMARK(BM_StageChange)->Unit(benchmark::kMicrosecond);

}  // namespace
