// Runner sessions for benchmarks: a new game on one stage with the hero placed, frames without
// end. The session keeps a pointer to its options: they must outlive it.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "sim/runner.h"

inline SimOptions stage_options(SimStart start, int stage, float x, float y) {
  SimOptions options;
  options.start = start;
  options.stage = stage;
  options.at_x = x;
  options.at_y = y;
  options.frames = 1 << 30;
  return options;
}

// A session that cannot open marks the benchmark as skipped, with the reason.
inline bool open_session(SimSession& session, const SimOptions& options, benchmark::State& state) {
  std::string error;
  if (session.open(options, &error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}
