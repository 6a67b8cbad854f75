// Paces the frame loop to exactly 60 steps a second. Each frame has a deadline 1/60 s after the
// previous one, counted from a base time so that rounding never adds up. A loop that falls
// more than 100 ms behind (a stall, a debugger, a dragged window) starts counting again from
// now instead of racing through the missed frames.
//
// A window may instead be held to 60 frames a second by the display's vertical blank (vsync),
// which also spares it tearing; WindowPacing chooses between the two and watches that vsync
// really keeps that pace.
#pragma once

#include <cstdint>

namespace platform {

constexpr std::int64_t NANOS_PER_SECOND = 1000000000;
constexpr std::int64_t FRAME_RATE = 60;
constexpr std::int64_t MAX_LAG_NANOS = 100000000;

// The clock the pacers read and wait on; the tests give them a simulated one.
class PacerClock {
 public:
  // Nanoseconds of a monotonic clock.
  virtual std::int64_t now() = 0;
  // Sleeps about this long: never less, often a little more.
  virtual void sleep_for(std::int64_t nanos) = 0;
  // Gives the processor away for a moment, while waiting out the last fraction of a frame.
  virtual void yield() = 0;

 protected:
  ~PacerClock() = default;
};

// The system's monotonic clock.
PacerClock& system_clock();
// Nanoseconds of the system's monotonic clock.
std::int64_t monotonic_nanos();

class FramePacer {
 public:
  // A sleep wakes up late by tens of microseconds on an idle machine and by a millisecond or
  // more on a busy one: the first sleep stops this far before the deadline, and the rest is
  // slept again in shorter sleeps down to the last SPIN_NANOS, which are waited out awake.
  static constexpr std::int64_t FIRST_SLEEP_MARGIN_NANOS = 1000000;
  static constexpr std::int64_t SPIN_NANOS = 200000;

  // Given the time now, returns the time to wait until the next frame may start (0 when
  // already late), and moves on to that frame.
  std::int64_t next_wait(std::int64_t now);
  // Forgets the deadline: the next frame starts counting from its own time.
  void reset() { started_ = false; }

  // Waits on the clock for the next frame: sleeps, then waits out the last moment awake.
  void wait_for_next_frame(PacerClock& clock);

 private:
  bool started_ = false;
  std::int64_t base_ = 0;
  std::int64_t frames_ = 0;
};

// Watches the time between a window's presents while vsync paces them. Vsync paces exactly
// only where the display really runs at 60 Hz; some drivers and compositors accept vsync and
// then do not wait, a display may run at another rate than it reports, and a machine too slow
// for 60 frames drops to every other vertical blank. Each half second the middle interval of
// the last 30 (a few late frames do not count) must lie within 3% of 1/60 s.
class VsyncCheck {
 public:
  static constexpr int FRAMES = 30;

  // Given the time of a present, false when the last FRAMES intervals were off the pace.
  bool holds(std::int64_t now);
  void reset();

 private:
  std::int64_t last_ = 0;
  int count_ = 0;
  std::int64_t intervals_[FRAMES] = {};
};

// How a window's frames are paced: by vsync while it holds them to 60 a second, otherwise by
// the deadline timer. The owner sets the renderer's vsync as told and calls after_present()
// after each present.
class WindowPacing {
 public:
  // Whether vsync is worth asking for on a display of this refresh rate (0: unknown). At 75 or
  // 144 Hz it would step the game 75 or 144 times a second.
  static bool wants_vsync(int refresh_rate) { return refresh_rate == 59 || refresh_rate == 60; }

  // Starts pacing anew, by vsync when the renderer accepted it.
  void start(bool vsync);
  // Forgets the schedule (after a pause, a switch to full screen) but keeps the method.
  void reset();
  // After each present: waits for the next frame by the timer, or checks on vsync. False when
  // vsync has just been found not to hold the pace: the caller turns it off in the renderer,
  // and the timer paces from here on.
  bool after_present(PacerClock& clock);
  bool vsync() const { return vsync_; }

 private:
  bool vsync_ = false;
  FramePacer pacer_;
  VsyncCheck check_;
};

}  // namespace platform
