// Reading a full-game replay: 300 000 lines written frame by frame, as a recorder writes them.
// Reports the time to parse it and the bytes the parsed script keeps.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "replay/script.h"

namespace {

std::string frame_by_frame_script(int lines) {
  const char* const held[] = {"", "RIGHT", "RIGHT Z", "LEFT", "X", "RIGHT X", "Z", "UP", "DOWN"};
  std::mt19937 random(7);
  std::string text = "# one frame a line\n";
  for (int i = 0; i < lines; ++i) {
    text += "1 ";
    text += held[random() % 9];
    text += '\n';
  }
  return text;
}

void BM_ParseFrameByFrameScript(benchmark::State& state) {
  const std::string text = frame_by_frame_script(static_cast<int>(state.range(0)));
  Script script;
  for (auto _ : state) {
    std::string error;
    if (!parse_script(text, &script, &error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(script);
  }
  state.counters["script_bytes"] =
      static_cast<double>(script.steps.capacity() * sizeof(ScriptStep) +
                          script.inputs.capacity() * sizeof(std::uint32_t) + sizeof script);
  state.counters["frames"] = script.frames();
}
BENCHMARK(BM_ParseFrameByFrameScript)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
