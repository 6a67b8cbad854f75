// Band-limited chip waveforms. The pulse and the saw use polyBLEP corrections at their edges,
// so high notes stay clean instead of whistling with aliases.
#pragma once

#include <cmath>
#include <cstdint>

#include "sample_buffer.h"

namespace audiogen {

enum class Wave { Square, Saw, Triangle, Sine, Noise, Fm };

// phase in [0, 1), step = frequency / sample rate.
inline double poly_blep(double phase, double step) {
  if (phase < step) {
    double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

inline double pulse_wave(double phase, double step, double duty) {
  double value = phase < duty ? 1.0 : -1.0;
  value += poly_blep(phase, step);
  double shifted = phase - duty;
  if (shifted < 0.0) shifted += 1.0;
  value -= poly_blep(shifted, step);
  // Keep the average at zero whatever the duty, as a real chip's output capacitor does.
  return value - (2.0 * duty - 1.0);
}

inline double saw_wave(double phase, double step) {
  return (2.0 * phase - 1.0) - poly_blep(phase, step);
}

inline double triangle_wave(double phase) {
  return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
}

// A stepped triangle as old sound chips made it: a few levels give it its reedy colour.
inline double stepped_triangle(double phase, int steps) {
  double value = triangle_wave(phase);
  if (steps < 2) return value;
  double half = steps / 2.0;
  return std::round(value * half) / half;
}

// A small fast generator with a seed, so every noise in a file is the same on every build.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

inline double semitones_to_ratio(double semitones) {
  return std::exp2(semitones / 12.0);
}

}  // namespace audiogen
