// Sample buffers shared by the sound-effect and music synthesisers: floats in -1..1 at one
// fixed rate, so every file the game plays needs no resampling.
#pragma once

#include <cstddef>
#include <vector>

namespace audiogen {

constexpr int SAMPLE_RATE = 44100;
constexpr double PI = 3.14159265358979323846;

using MonoBuffer = std::vector<float>;

struct StereoBuffer {
  std::vector<float> left;
  std::vector<float> right;

  explicit StereoBuffer(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
  std::size_t frames() const { return left.size(); }
  void resize(std::size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
  }
};

inline double seconds_to_samples(double seconds) {
  return seconds * SAMPLE_RATE;
}

}  // namespace audiogen
