/*
 * Synthesises each drum hit into a fresh mono buffer by layering decaying swept sines, filtered
 * noise and square partials. The helpers add to what the buffer already holds, so layers stack in
 * any order, and the buffer's size alone decides how long they run. All randomness comes from the
 * seed, which makes a hit repeatable.
 */
#include "drum_kit.h"

#include <cmath>

#include "filters.h"
#include "oscillators.h"

namespace audiogen {

namespace {

MonoBuffer silence(double seconds) {
  return MonoBuffer(static_cast<std::size_t>(seconds_to_samples(seconds)), 0.0f);
}

// Rises from 0 to 1 in 1.5 ms, so a layer does not begin with a click.
double attack_ramp(double t) {
  return std::min(1.0, t / 0.0015);
}

// A sine falling from `high` to `low` Hz: the body of kicks and toms.
void add_swept_sine(MonoBuffer& out, double high, double low, double sweep_time, double decay,
                    double gain) {
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    double frequency = low + (high - low) * std::exp(-t / sweep_time);
    // Summing the phase step by step keeps the wave continuous while the frequency falls;
    // multiplying the current frequency by t would bend the sweep. For the kick, 30 ms in, the
    // frequency is 47 + 123 * 0.37, about 92 Hz.
    phase += frequency / SAMPLE_RATE;
    out[i] += static_cast<float>(gain * std::sin(2.0 * PI * phase) * std::exp(-t / decay) *
                                 attack_ramp(t));
  }
}

// Filtered noise with an exponential decay; band > 0 makes it a band-pass around `centre`.
void add_noise(MonoBuffer& out, std::uint32_t seed, double centre, bool band, double decay,
               double gain) {
  NoiseSource noise(seed);
  StateVariableFilter filter;
  filter.set(centre, band ? 0.5 : 0.1);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    SvfOutputs filtered = filter.process(noise.next());
    // Without band the filter's high output is used, so centre acts as the lower edge of the
    // noise.
    double value = band ? filtered.band : filtered.high;
    out[i] += static_cast<float>(gain * value * std::exp(-t / decay) * attack_ramp(t));
  }
}

MonoBuffer kick(std::uint32_t seed) {
  MonoBuffer out = silence(0.45);
  add_swept_sine(out, 170.0, 47.0, 0.03, 0.16, 1.0);
  // A short beater click so the kick reads on small speakers too.
  MonoBuffer click = silence(0.012);
  add_noise(click, seed, 3000.0, true, 0.003, 0.5);
  // The click must stay shorter than the drum, as its length bounds the writes into out.
  for (std::size_t i = 0; i < click.size(); ++i) out[i] += click[i];
  // Soft saturation, divided by tanh(1.4) so that a sample of 1 stays 1 while quiet ones rise by
  // up to about 1.58 times.
  for (float& sample : out) sample = static_cast<float>(std::tanh(1.4 * sample) / std::tanh(1.4));
  return out;
}

MonoBuffer snare(std::uint32_t seed) {
  MonoBuffer out = silence(0.32);
  add_swept_sine(out, 260.0, 185.0, 0.02, 0.06, 0.55);
  add_noise(out, seed, 1800.0, false, 0.085, 0.75);
  // A different seed keeps this layer from repeating the noise of the one above.
  add_noise(out, seed + 7, 5200.0, true, 0.05, 0.35);
  return out;
}

MonoBuffer tom(double pitch) {
  MonoBuffer out = silence(0.5);
  // The sweep starts at 1.6 times the final pitch: a tom of 95 Hz begins at 152 Hz.
  add_swept_sine(out, pitch * 1.6, pitch, 0.05, 0.2, 0.9);
  return out;
}

MonoBuffer clap(std::uint32_t seed) {
  MonoBuffer out = silence(0.3);
  // Three hands a few milliseconds apart, then the room.
  for (int hand = 0; hand < 3; ++hand) {
    MonoBuffer burst = silence(0.012);
    add_noise(burst, seed + hand, 1400.0, true, 0.004, 0.8);
    // Bursts start at 0, 9 and 18 ms and last 12 ms, so neighbours overlap by 3 ms.
    std::size_t at = static_cast<std::size_t>(seconds_to_samples(0.009 * hand));
    for (std::size_t i = 0; i < burst.size(); ++i) out[at + i] += burst[i];
  }
  MonoBuffer room = silence(0.28);
  add_noise(room, seed + 9, 1300.0, true, 0.07, 0.7);
  std::size_t at = static_cast<std::size_t>(seconds_to_samples(0.027));
  // The loop is bounded by out, not room: 0.3 - 0.027 leaves 0.273 s to fill, and room must be at
  // least that long. Its 0.28 s suffices.
  for (std::size_t i = 0; i + at < out.size(); ++i) out[at + i] += room[i];
  return out;
}

MonoBuffer shaker(std::uint32_t seed) {
  MonoBuffer out = silence(0.09);
  NoiseSource noise(seed);
  StateVariableFilter filter;
  filter.set(6500.0, 0.3);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    // Beads swing in, then settle: a soft rise instead of a hit.
    double envelope = t < 0.025 ? t / 0.025 : std::exp(-(t - 0.025) / 0.018);
    out[i] = static_cast<float>(0.6 * filter.process(noise.next()).band * envelope);
  }
  return out;
}

// The metal layer starts from the same phases on every hit; only the noise layer varies with the
// seed.
MonoBuffer cymbal(std::uint32_t seed, double seconds, double decay, double centre, double gain) {
  MonoBuffer out = silence(seconds);
  add_noise(out, seed, centre, false, decay, gain);
  // Square partials at clashing ratios give the metal its shimmer.
  static constexpr double PARTIALS[] = {587.0, 845.0, 1253.0, 1579.0, 2093.0, 3111.0};
  // The size here and the loop bound below must match the number of partials.
  double phases[6] = {0, 0, 0, 0, 0, 0};
  StateVariableFilter shimmer;
  shimmer.set(centre, 0.2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    double metal = 0.0;
    for (int p = 0; p < 6; ++p) {
      // The table is scaled by 1.7, so 587 sounds at about 998 Hz. The high-pass then favours the
      // harmonics above centre.
      phases[p] += PARTIALS[p] * 1.7 / SAMPLE_RATE;
      phases[p] -= std::floor(phases[p]);
      metal += phases[p] < 0.5 ? 1.0 : -1.0;
    }
    out[i] += static_cast<float>(gain * 0.12 * shimmer.process(metal).high * std::exp(-t / decay) *
                                 attack_ramp(t));
  }
  return out;
}

}  // namespace

MonoBuffer render_drum(DrumSound sound, std::uint32_t seed) {
  switch (sound) {
    case DrumSound::Kick:
      return kick(seed);
    case DrumSound::Snare:
      return snare(seed);
    case DrumSound::Hat:
      // Hats and crash share one recipe; the buffer lasts several decay times, here 0.12 / 0.022
      // or about 5.5, so the cut at its end is faint.
      return cymbal(seed, 0.12, 0.022, 8000.0, 0.5);
    case DrumSound::OpenHat:
      return cymbal(seed, 0.6, 0.16, 7500.0, 0.45);
    case DrumSound::Crash:
      return cymbal(seed, 2.2, 0.6, 4500.0, 0.6);
    case DrumSound::LowTom:
      return tom(95.0);
    case DrumSound::MidTom:
      return tom(130.0);
    case DrumSound::HighTom:
      return tom(175.0);
    case DrumSound::Clap:
      return clap(seed);
    case DrumSound::Shaker:
      return shaker(seed);
  }
  // A value outside the enum yields an empty buffer.
  return {};
}

double drum_pan(DrumSound sound) {
  switch (sound) {
    case DrumSound::Hat:
    case DrumSound::OpenHat:
      return 0.3;
    case DrumSound::Shaker:
      return -0.35;
    case DrumSound::LowTom:
      return -0.3;
    case DrumSound::HighTom:
      return 0.3;
    case DrumSound::Crash:
      return -0.2;
    // Kick, snare, middle tom and clap stay in the centre.
    default:
      return 0.0;
  }
}

}  // namespace audiogen
