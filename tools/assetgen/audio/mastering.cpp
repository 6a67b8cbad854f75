/*
 * Measures and finishes rendered buffers in place: level, offset, fades and length. The stereo
 * versions apply the mono steps to both channels, but take peak and trim point from the two
 * together so that balance and length stay matched.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>

#include "filters.h"

namespace audiogen {

namespace {

float fade_gain(std::size_t index, std::size_t length) {
  // Raised cosine sampled at mid-steps: a length of 4 gives about 0.04, 0.31, 0.69 and 0.96.
  return static_cast<float>(0.5 - 0.5 * std::cos(PI * (index + 0.5) / length));
}

// Returns one past the last sample above level, which is the count to keep, or 0 if there is none.
std::size_t last_loud_sample(const std::vector<float>& samples, float level) {
  for (std::size_t i = samples.size(); i > 0; --i) {
    if (std::fabs(samples[i - 1]) > level) return i;
  }
  return 0;
}

}  // namespace

float peak_level(const MonoBuffer& samples) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

float peak_level(const StereoBuffer& samples) {
  return std::max(peak_level(samples.left), peak_level(samples.right));
}

void remove_dc(MonoBuffer& samples) {
  DcBlocker blocker;
  for (float& sample : samples) sample = static_cast<float>(blocker.process(sample));
}

void scale(MonoBuffer& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

void scale(StereoBuffer& samples, float gain) {
  scale(samples.left, gain);
  scale(samples.right, gain);
}

void fade_in(MonoBuffer& samples, std::size_t length) {
  length = std::min(length, samples.size());
  for (std::size_t i = 0; i < length; ++i) samples[i] *= fade_gain(i, length);
}

void fade_out(MonoBuffer& samples, std::size_t length) {
  length = std::min(length, samples.size());
  std::size_t start = samples.size() - length;
  // The fade-in curve read backwards, ending on the smallest gain.
  for (std::size_t i = 0; i < length; ++i) samples[start + i] *= fade_gain(length - 1 - i, length);
}

void fade_out(StereoBuffer& samples, std::size_t length) {
  fade_out(samples.left, length);
  fade_out(samples.right, length);
}

void trim_silent_tail(MonoBuffer& samples, float threshold, std::size_t margin) {
  // The threshold is relative to the peak: 0.001 means 60 dB below it. A silent buffer shrinks to
  // at most margin samples.
  float level = peak_level(samples) * threshold;
  samples.resize(std::min(samples.size(), last_loud_sample(samples, level) + margin));
}

void trim_silent_tail(StereoBuffer& samples, float threshold, std::size_t margin) {
  float level = peak_level(samples) * threshold;
  std::size_t end =
      std::max(last_loud_sample(samples.left, level), last_loud_sample(samples.right, level));
  samples.resize(std::min(samples.frames(), end + margin));
}

}  // namespace audiogen
