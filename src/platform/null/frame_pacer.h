// Paces the frame loop to exactly 60 steps a second without vsync: each frame has a deadline
// 1/60 s after the previous one, counted from a base time so that rounding never adds up. A
// loop that falls more than 100 ms behind (a stall, a debugger, a dragged window) starts
// counting again from now instead of racing through the missed frames.
#pragma once

#include <cstdint>

namespace platform {

constexpr std::int64_t NANOS_PER_SECOND = 1000000000;
constexpr std::int64_t FRAME_RATE = 60;
constexpr std::int64_t MAX_LAG_NANOS = 100000000;

class FramePacer {
 public:
  // Given the time now (nanoseconds of a monotonic clock), returns the time to wait until the
  // next frame may start (0 when already late), and moves on to that frame.
  std::int64_t next_wait(std::int64_t now);
  // Forgets the deadline: the next frame starts counting from its own time.
  void reset() { started_ = false; }

  // Waits on the monotonic clock for the next frame: sleeps, then spins the last moment.
  void wait_for_next_frame();

 private:
  bool started_ = false;
  std::int64_t base_ = 0;
  std::int64_t frames_ = 0;
};

// Nanoseconds of the monotonic clock.
std::int64_t monotonic_nanos();

}  // namespace platform
