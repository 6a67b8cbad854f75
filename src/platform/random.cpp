// The game's one random generator: PCG32 (O'Neill), so that a seed gives the same sequence
// on every machine and every build, which replays and the headless runner rely on.
#include <cstdint>

#include "platform/backend.h"
#include "platform/platform.h"

namespace platform {

namespace {

constexpr std::uint64_t MULTIPLIER = 6364136223846793005ull;
constexpr std::uint64_t INCREMENT = 1442695040888963407ull;

constexpr std::uint64_t seeded_state(std::uint32_t seed) {
  std::uint64_t s = INCREMENT;  // one step from state 0
  s += seed;
  return s * MULTIPLIER + INCREMENT;
}

// Seed 1 until the game seeds it, so that even a run that never seeds is repeatable.
std::uint64_t rng_state = seeded_state(1);
std::uint32_t last_seed = 1;

std::uint32_t next_u32() {
  const std::uint64_t old = rng_state;
  rng_state = old * MULTIPLIER + INCREMENT;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((0u - rot) & 31u));
}

}  // namespace

void seed_random(std::uint32_t seed) {
  rng_state = seeded_state(seed);
  last_seed = seed;
}

std::uint32_t random_seed() {
  return last_seed;
}

int random_int(int n) {
  if (n <= 0) return 0;
  // Lemire's multiply-and-reject: every value of 0..n equally likely, no modulo bias.
  const std::uint64_t range = static_cast<std::uint64_t>(n) + 1;
  std::uint64_t m = next_u32() * range;
  auto low = static_cast<std::uint32_t>(m);
  if (low < range) {
    const auto threshold = static_cast<std::uint32_t>((0x100000000ull - range) % range);
    while (low < threshold) {
      m = next_u32() * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(m >> 32);
}

}  // namespace platform
