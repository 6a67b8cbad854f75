// The frame a stage change builds the next stage on (frame 50 of an edge change, 100 of a door):
// the map read, the stage's pictures and sounds loaded, its actors placed. Each iteration goes
// back and forth between stages 16 and 17, the busiest designed pair.
#include <benchmark/benchmark.h>

#include <string>

#include "scene/new_game.h"
#include "sim/runner.h"

namespace {

void BM_StageChange(benchmark::State& state) {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.stage = 16;
  options.at_x = 32.0f;
  options.at_y = 298.0f;
  options.frames = 1 << 30;
  SimSession session;
  std::string error;
  if (!session.open(options, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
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
