#include "platform/null/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using platform::FramePacer;
using platform::PacerClock;
using platform::WindowPacing;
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

// A simulated clock: time moves only when the loop works or waits. Sleeps wake `oversleep`
// late, as on a loaded machine; each yield takes YIELD ns, counted as time spent awake.
class FakeClock final : public PacerClock {
 public:
  static constexpr std::int64_t YIELD = 20000;
  explicit FakeClock(std::int64_t oversleep) : oversleep_(oversleep) {}
  std::int64_t now() override { return t; }
  void sleep_for(std::int64_t nanos) override { t += nanos + oversleep_; }
  void yield() override {
    t += YIELD;
    awake += YIELD;
  }
  std::int64_t t = 1;
  std::int64_t awake = 0;

 private:
  std::int64_t oversleep_;
};

// A display: its real refresh rate, the one it reports, and what its driver does with vsync.
struct Display {
  const char* what;
  int hz;
  int reported_hz;
  bool waits_when_asked;  // a present with vsync on waits for the next vertical blank
  bool always_waits;      // vsync forced on by the driver or compositor, asked or not
};

// The end of the first vertical blank at or after `t`.
std::int64_t next_vblank(std::int64_t t, int hz) {
  const std::int64_t index = (t * hz + SECOND - 1) / SECOND;
  return index * SECOND / hz;
}

struct WindowRun {
  int steps_in_a_minute;  // steps that started between the first second and the 61st
  std::int64_t most_awake_in_a_frame;
  bool vsync_at_end;
};

// A window's frame loop as the game runs it, frames of 3 ms work, for 62 simulated seconds.
WindowRun run_window(const Display& d, std::int64_t oversleep) {
  FakeClock clock(oversleep);
  WindowPacing pacing;
  bool renderer_vsync = WindowPacing::wants_vsync(d.reported_hz);
  pacing.start(renderer_vsync);
  WindowRun r{0, 0, false};
  while (clock.t < 62 * SECOND) {
    if (clock.t >= SECOND && clock.t < 61 * SECOND) ++r.steps_in_a_minute;
    const std::int64_t awake_before = clock.awake;
    clock.t += 3 * MS;
    if (d.always_waits || (renderer_vsync && d.waits_when_asked)) {
      clock.t = next_vblank(clock.t, d.hz);
    }
    if (!pacing.after_present(clock)) renderer_vsync = false;
    r.most_awake_in_a_frame = std::max(r.most_awake_in_a_frame, clock.awake - awake_before);
  }
  r.vsync_at_end = pacing.vsync();
  return r;
}

TEST(WindowPacing, SixtyStepsASecondOnEveryDisplay) {
  struct Case {
    Display display;
    bool vsync_kept;
  };
  const Case cases[] = {
      {{"60 Hz with vsync", 60, 60, true, false}, true},
      {{"75 Hz", 75, 75, true, false}, false},
      {{"144 Hz", 144, 144, true, false}, false},
      {{"75 Hz, vsync forced on", 75, 75, true, true}, false},
      {{"144 Hz, vsync forced on", 144, 144, true, true}, false},
      {{"75 Hz reported as 60", 75, 60, true, false}, false},
      {{"144 Hz reported as 60", 144, 60, true, false}, false},
      {{"vsync accepted but no wait", 60, 60, false, false}, false},
      {{"refresh rate unknown", 60, 0, true, false}, false},
  };
  const std::int64_t oversleeps[] = {60000, 2 * MS};
  for (const Case& c : cases) {
    for (const std::int64_t oversleep : oversleeps) {
      const WindowRun r = run_window(c.display, oversleep);
      const std::string what =
          std::string(c.display.what) + ", sleeps " + std::to_string(oversleep / 1000) + " us late";
      // Within 0.1% of 3600.
      EXPECT_NEAR(r.steps_in_a_minute, 3600, 3) << what;
      EXPECT_EQ(r.vsync_at_end, c.vsync_kept) << what;
      // A sleeping pacer: no more than a fraction of a millisecond awake in any frame.
      EXPECT_LE(r.most_awake_in_a_frame, FramePacer::SPIN_NANOS + FakeClock::YIELD) << what;
    }
  }
}

TEST(WindowPacing, VsyncSurvivesAFewLateFrames) {
  // A window dragged or a disk stall now and then makes a few presents late: that is no
  // reason to give up vsync on a display that keeps 60 Hz.
  FakeClock clock(0);
  WindowPacing pacing;
  pacing.start(true);
  for (int frame = 0; frame < 600; ++frame) {
    clock.t += frame % 10 == 0 ? 30 * MS : 3 * MS;
    clock.t = next_vblank(clock.t, 60);
    ASSERT_TRUE(pacing.after_present(clock)) << frame;
  }
  EXPECT_TRUE(pacing.vsync());
}

}  // namespace
