#include "platform/null/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using platform::FramePacer;
constexpr std::int64_t MS = 1000000;
constexpr std::int64_t SECOND = 1000 * MS;

// A frame loop on a clock that moves only while a frame works or waits: each frame takes
// `work` ns and then waits as told. Returns the time after `frames` frames.
std::int64_t run(FramePacer& pacer, std::int64_t now, int frames, std::int64_t work) {
  for (int i = 0; i < frames; ++i) {
    now += work;
    now += pacer.next_wait(now);
  }
  return now;
}

TEST(FramePacer, SixtyFramesASecondWithoutDrift) {
  FramePacer pacer;
  // The first frame sets the schedule at 2 ms; 1/60 s is no whole number of nanoseconds,
  // yet an hour later the frames are still on it to the nanosecond.
  const std::int64_t after_one_second = run(pacer, 0, 60, 2 * MS);
  EXPECT_EQ(after_one_second, 2 * MS + SECOND);
  EXPECT_EQ(run(pacer, after_one_second, 60 * 3600, 1 * MS), 2 * MS + 3601 * SECOND);
}

TEST(FramePacer, ShortDelayIsCaughtUpLongStallResyncs) {
  struct Case {
    const char* what;
    std::int64_t stall;     // work of the second frame
    std::int64_t after_60;  // time at the end of the 60th frame
  };
  const std::int64_t step = SECOND / 60;
  const Case cases[] = {
      // The frames after it start at once until the schedule is met again: 60 frames still
      // end at one second.
      {"late by 50 ms", 50 * MS, SECOND},
      // No burst of catch-up frames: the schedule starts again where the stall ended.
      {"stalled 300 ms", 300 * MS, step + 300 * MS + 58 * SECOND / 60},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    std::int64_t now = run(pacer, 0, 1, 0);
    now = run(pacer, now, 1, c.stall);
    EXPECT_EQ(run(pacer, now, 58, 1 * MS), c.after_60) << c.what;
  }
}

TEST(FramePacer, ResetStartsTheScheduleAtTheNextFrame) {
  FramePacer pacer;
  run(pacer, 0, 10, MS);
  pacer.reset();
  // A pause of minutes (an inactive window) is no lateness to catch up on.
  EXPECT_EQ(pacer.next_wait(600 * SECOND), SECOND / 60);
}

}  // namespace
