/*
 * Mixes one synthesised note into a stereo buffer, frame by frame. Each frame first derives pitch,
 * pulse width and FM depth from the time since the note began, then sums up to four detuned
 * oscillator voices with fixed stereo gains, filters the two channels if the instrument has a
 * cutoff, and scales them by the envelope. Phases, envelope and filters carry state from one frame
 * to the next, so frames must be computed in order from zero.
 */
#include "chip_voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "filters.h"
#include "oscillators.h"

namespace audiogen {

namespace {

constexpr int FILTER_UPDATE = 16;
constexpr int MAX_UNISON = 4;

// Attack, decay towards the sustain level, and after the key is let go an exponential release
// that is also tapered to exactly zero, so no note ends on a step.
class Envelope {
 public:
  Envelope(const Instrument& inst, std::size_t held)
      : inst_(inst),
        attack_(static_cast<std::size_t>(seconds_to_samples(inst.attack))),
        held_(held),
        release_(release_frames(inst)),
        decay_coefficient_(std::exp(-3.0 / seconds_to_samples(inst.decay))),
        release_coefficient_(std::exp(-4.0 / static_cast<double>(release_))) {}

  std::size_t length() const { return held_ + release_; }

  // Call once per frame with i counting up from 0: decay and release multiply stored levels
  // instead of computing them from i.
  double next(std::size_t i) {
    if (i < held_) {
      if (i < attack_) {
        // An attack of 3 frames gives 0.25, 0.5 and 0.75; the decay then scales down from 0.75, so
        // the level does not jump.
        level_ = static_cast<double>(i + 1) / static_cast<double>(attack_ + 1);
        peak_reached_ = level_;
      } else {
        decaying_ = inst_.sustain + (decaying_ - inst_.sustain) * decay_coefficient_;
        level_ = peak_reached_ * decaying_;
      }
      // Kept so that a key let go in mid-attack releases from the level reached there. With held
      // at 0 it stays 0 and the note is silent.
      release_level_ = level_;
      return level_;
    }
    std::size_t r = i - held_;
    release_level_ *= release_coefficient_;
    return release_level_ * (1.0 - static_cast<double>(r) / static_cast<double>(release_));
  }

 private:
  const Instrument& inst_;
  std::size_t attack_;
  std::size_t held_;
  std::size_t release_;
  double decay_coefficient_;
  double release_coefficient_;
  double level_ = 0.0;
  double peak_reached_ = 1.0;
  double decaying_ = 1.0;
  double release_level_ = 0.0;
};

// Phase counts cycles, not radians, while modulation is added in radians. Noise ignores the phase,
// so bend and vibrato do not change it.
double oscillator(const Instrument& inst, double phase, double step, double duty, double modulation,
                  NoiseSource& noise) {
  switch (inst.wave) {
    case Wave::Square:
      return pulse_wave(phase, step, duty);
    case Wave::Saw:
      return saw_wave(phase, step);
    case Wave::Triangle:
      return stepped_triangle(phase, inst.steps);
    case Wave::Sine:
      return std::sin(2.0 * PI * phase);
    case Wave::Fm:
      return std::sin(2.0 * PI * phase + modulation);
    case Wave::Noise:
      return noise.next();
  }
  return 0.0;
}

}  // namespace

std::size_t release_frames(const Instrument& inst) {
  // At least 16 frames, so a zero release still ramps down and the envelope never divides by zero.
  return std::max<std::size_t>(16, static_cast<std::size_t>(seconds_to_samples(inst.release)));
}

void render_voice(const Instrument& inst, double pitch, double velocity, std::size_t start,
                  std::size_t held, std::uint32_t seed, StereoBuffer& out) {
  if (start >= out.frames()) return;
  Envelope envelope(inst, held);
  const std::size_t length = std::min(envelope.length(), out.frames() - start);
  // Pitch 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
  const double base_frequency = 440.0 * semitones_to_ratio(pitch - 69.0);
  const int voices = std::clamp(inst.unison, 1, MAX_UNISON);

  std::array<double, MAX_UNISON> phase{};
  std::array<double, MAX_UNISON> modulator_phase{};
  std::array<double, MAX_UNISON> detune{};
  std::array<double, MAX_UNISON> voice_pan{};
  for (int v = 0; v < voices; ++v) {
    // Three voices get spreads of -0.5, 0 and 0.5: a detune of 10 cents becomes -5, 0 and +5. A
    // lone voice is handled apart because voices - 1 would be zero.
    double spread = voices == 1 ? 0.0 : static_cast<double>(v) / (voices - 1) - 0.5;
    detune[v] = semitones_to_ratio(spread * inst.detune / 100.0);
    voice_pan[v] = std::clamp(inst.pan + spread * 0.6, -1.0, 1.0);
    // Unison voices start out of step with each other so the attack does not phase.
    phase[v] = voices == 1 ? 0.0 : 0.31 * v;
  }
  std::array<double, MAX_UNISON> gain_left{};
  std::array<double, MAX_UNISON> gain_right{};
  for (int v = 0; v < voices; ++v) {
    // Equal-power panning: a centred voice gets 0.707 on both sides. Dividing by the root of the
    // voice count keeps the power roughly level as unison voices are added.
    double angle = (voice_pan[v] + 1.0) * PI / 4.0;
    gain_left[v] = std::cos(angle) / std::sqrt(static_cast<double>(voices));
    gain_right[v] = std::sin(angle) / std::sqrt(static_cast<double>(voices));
  }

  NoiseSource noise(seed);
  std::array<StateVariableFilter, 2> filters;
  const bool filtered = inst.cutoff > 0.0;
  const double amplitude = inst.volume * velocity;
  const double bend_frames = seconds_to_samples(inst.bend_time);
  const double fm_decay_coefficient = 1.0 / seconds_to_samples(inst.fm_decay);

  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    double semitones = 0.0;
    // The note starts the full bend away and glides linearly to its own pitch: a bend of 12 is
    // down to 6 semitones halfway through.
    if (inst.bend != 0.0 && i < bend_frames) semitones += inst.bend * (1.0 - i / bend_frames);
    if (inst.vibrato_depth > 0.0 && t > inst.vibrato_delay) {
      // Vibrato grows over a quarter of a second, and its sine starts at zero when the delay ends,
      // so the pitch does not jump.
      double depth = inst.vibrato_depth * std::min(1.0, (t - inst.vibrato_delay) / 0.25);
      semitones += depth * std::sin(2.0 * PI * inst.vibrato_rate * (t - inst.vibrato_delay));
    }
    const double frequency =
        base_frequency * (semitones != 0.0 ? semitones_to_ratio(semitones) : 1.0);
    double duty = inst.duty;
    if (inst.pwm_depth > 0.0) duty += inst.pwm_depth * std::sin(2.0 * PI * inst.pwm_rate * t);
    duty = std::clamp(duty, 0.05, 0.95);
    double index = 0.0;
    if (inst.wave == Wave::Fm) {
      index = inst.fm_index_end + (inst.fm_index - inst.fm_index_end) *
                                      std::exp(-static_cast<double>(i) * fm_decay_coefficient);
    }

    // Retuning on every 16th frame saves a tangent and exponentials. Frame 0 counts, so the
    // filters are set before their first sample.
    if (filtered && i % FILTER_UPDATE == 0) {
      double cutoff = inst.cutoff + inst.filter_env * std::exp(-t / inst.filter_decay);
      for (StateVariableFilter& filter : filters) filter.set(cutoff, inst.resonance);
    }

    const double level = envelope.next(i) * amplitude;
    double left = 0.0;
    double right = 0.0;
    for (int v = 0; v < voices; ++v) {
      double step = frequency * detune[v] / SAMPLE_RATE;
      double modulation = 0.0;
      if (inst.wave == Wave::Fm) {
        modulation = index * std::sin(2.0 * PI * modulator_phase[v]);
        modulator_phase[v] += step * inst.fm_ratio;
        modulator_phase[v] -= std::floor(modulator_phase[v]);
      }
      double value = oscillator(inst, phase[v], step, duty, modulation, noise);
      phase[v] += step;
      phase[v] -= std::floor(phase[v]);
      left += value * gain_left[v];
      right += value * gain_right[v];
    }
    if (filtered) {
      left = filters[0].process(left).low;
      right = filters[1].process(right).low;
    }
    out.left[start + i] += static_cast<float>(left * level);
    out.right[start + i] += static_cast<float>(right * level);
  }
}

}  // namespace audiogen
