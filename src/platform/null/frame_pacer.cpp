/*
 * Turns a monotonic clock into a steady frame rate, either by waiting for computed deadlines or by
 * measuring how far apart presents fall. WindowPacing passes each present to one of the two, and
 * once the measured pace fails it stays on the timer until start() is called again. Time comes in
 * through PacerClock, so the logic runs the same on a simulated clock.
 */
#include "platform/null/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

namespace {

class SystemClock final : public PacerClock {
 public:
  std::int64_t now() override { return monotonic_nanos(); }
  void sleep_for(std::int64_t nanos) override {
    std::this_thread::sleep_for(std::chrono::nanoseconds(nanos));
  }
  void yield() override { std::this_thread::yield(); }
};

}  // namespace

std::int64_t monotonic_nanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

PacerClock& system_clock() {
  static SystemClock clock;
  return clock;
}

// ---- FramePacer ----------------------------------------------------------------------------

std::int64_t FramePacer::next_wait(std::int64_t now) {
  if (!started_) {
    started_ = true;
    base_ = now;
    frames_ = 0;
  }
  ++frames_;
  // Multiplying before dividing keeps the fraction: frame 1 is due at 16666666 ns and frame 3 at
  // exactly 50000000 ns.
  const std::int64_t deadline = base_ + frames_ * NANOS_PER_SECOND / FRAME_RATE;
  if (now - deadline > MAX_LAG_NANOS) {
    base_ = now;
    frames_ = 0;
    return 0;
  }
  return deadline > now ? deadline - now : 0;
}

void FramePacer::wait_for_next_frame(PacerClock& clock) {
  std::int64_t now = clock.now();
  const std::int64_t wait = next_wait(now);
  if (wait <= 0) return;
  const std::int64_t deadline = now + wait;
  // Waking late costs nothing that adds up: the next deadline is counted from the base, not
  // from when this wait ended.
  if (wait > FIRST_SLEEP_MARGIN_NANOS) {
    // A wait of 16.6 ms sleeps 15.6 ms here and leaves the rest to the shorter sleeps.
    clock.sleep_for(wait - FIRST_SLEEP_MARGIN_NANOS);
    now = clock.now();
  }
  while (deadline - now > SPIN_NANOS) {
    clock.sleep_for(deadline - now - SPIN_NANOS);
    now = clock.now();
  }
  while (now < deadline) {
    clock.yield();
    now = clock.now();
  }
}

// ---- VsyncCheck ----------------------------------------------------------------------------

void VsyncCheck::reset() {
  last_ = 0;
  count_ = 0;
}

bool VsyncCheck::holds(std::int64_t now) {
  const std::int64_t last = last_;
  last_ = now;
  // Zero marks that no present has been seen yet, so there is no interval to measure.
  if (last == 0) return true;
  intervals_[count_++] = now - last;
  if (count_ < FRAMES) return true;
  count_ = 0;
  // Index 15 of 30 in sorted order. nth_element() shuffles the array, which is harmless because
  // the next round overwrites it from the start.
  std::int64_t* middle = intervals_ + FRAMES / 2;
  std::nth_element(intervals_, middle, intervals_ + FRAMES);
  constexpr std::int64_t FRAME = NANOS_PER_SECOND / FRAME_RATE;
  // 499999 ns, so a 59 Hz interval of about 16949152 ns still passes.
  constexpr std::int64_t TOLERANCE = FRAME * 3 / 100;
  return *middle >= FRAME - TOLERANCE && *middle <= FRAME + TOLERANCE;
}

// ---- WindowPacing --------------------------------------------------------------------------

void WindowPacing::start(bool vsync) {
  vsync_ = vsync;
  reset();
}

void WindowPacing::reset() {
  pacer_.reset();
  check_.reset();
}

bool WindowPacing::after_present(PacerClock& clock) {
  if (!vsync_) {
    pacer_.wait_for_next_frame(clock);
    return true;
  }
  if (check_.holds(clock.now())) return true;
  vsync_ = false;
  // The timer's first frame then counts from its own time, not from an older base.
  pacer_.reset();
  return false;
}

}  // namespace platform
