#include "platform/null/frame_pacer.h"

#include <chrono>
#include <thread>

namespace platform {

std::int64_t FramePacer::next_wait(std::int64_t now) {
  if (!started_) {
    started_ = true;
    base_ = now;
    frames_ = 0;
  }
  ++frames_;
  const std::int64_t deadline = base_ + frames_ * NANOS_PER_SECOND / FRAME_RATE;
  if (now - deadline > MAX_LAG_NANOS) {
    base_ = now;
    frames_ = 0;
    return 0;
  }
  return deadline > now ? deadline - now : 0;
}

void FramePacer::wait_for_next_frame() {
  const std::int64_t now = monotonic_nanos();
  const std::int64_t wait = next_wait(now);
  if (wait <= 0) return;
  const std::int64_t until = now + wait;
  // Sleeping wakes up late by up to a millisecond or so; spin through the last stretch.
  constexpr std::int64_t SPIN_NANOS = 1500000;
  if (wait > SPIN_NANOS) std::this_thread::sleep_for(std::chrono::nanoseconds(wait - SPIN_NANOS));
  while (monotonic_nanos() < until) std::this_thread::yield();
}

std::int64_t monotonic_nanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace platform
