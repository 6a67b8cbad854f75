/*
 * Renders each layer of a recipe into one shared mono mix and then finishes the mix as a whole.
 * Within a layer every sample follows the same path: time gives the pitch, the pitch advances an
 * oscillator phase, the phase gives a value, and filters, phaser, envelope and gain shape that
 * value before it is added. Oscillator, filter and phaser state belongs to a single layer, so
 * layers affect each other only through the sum and the final level.
 */
#include "sfx_synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "filters.h"
#include "mastering.h"

namespace audiogen {

namespace {

constexpr int FILTER_UPDATE = 16;  // samples between filter coefficient updates

// Subtracting each stage's length makes t relative to the next stage. A stage of length 0 is
// skipped by its comparison, so the divisions never meet a zero. With attack 0.1, hold 0.2 and
// punch 0.5, t = 0.2 lies halfway through the hold and gives 1 + 0.5 * 0.5 = 1.25.
double envelope(const SfxLayer& layer, double t) {
  if (t < layer.attack) return t / layer.attack;
  t -= layer.attack;
  if (t < layer.hold) return 1.0 + layer.punch * (1.0 - t / layer.hold);
  t -= layer.hold;
  if (t < layer.decay) return std::pow(1.0 - t / layer.decay, layer.curve);
  return 0.0;
}

double pitch_offset(const SfxLayer& layer, double t) {
  // The distance covered at a changing speed: slide 12 and slide_accel 24 give 6 + 3 = 9 semitones
  // after half a second.
  double semitones = layer.slide * t + 0.5 * layer.slide_accel * t * t;
  double arpeggio = 0.0;
  for (const ArpeggioStep& step : layer.arpeggio) {
    // Steps replace one another instead of adding up; the last one already begun counts.
    if (t >= step.time) arpeggio = step.semitones;
  }
  return semitones + arpeggio;
}

// The phaser of the old generators: the sound plus a copy of itself a few sweeping
// milliseconds late, which carves moving notches into it.
class Phaser {
 public:
  double process(double input, double delay_ms) {
    // The mask wraps the index around the ring, which works because the array size is a power of
    // two. It also brings a negative index back into range: position 5 with delay 10 reads slot
    // 2043.
    history_[position_ & MASK] = input;
    // The delay is held to what the ring can store, however far the sweep runs.
    int delay = std::clamp(static_cast<int>(delay_ms * SAMPLE_RATE / 1000.0), 0, MASK);
    double output = input - history_[(position_ - delay) & MASK];
    ++position_;
    return output * 0.5;
  }

 private:
  static constexpr int MASK = 2047;
  std::array<double, MASK + 1> history_{};
  int position_ = 0;
};

void render_layer(const SfxLayer& layer, MonoBuffer& mix) {
  const std::size_t offset = static_cast<std::size_t>(std::lround(seconds_to_samples(layer.start)));
  const std::size_t length =
      static_cast<std::size_t>(std::ceil(seconds_to_samples(layer.length())));
  // The mix only ever grows, so a short layer after a long one leaves the earlier samples in
  // place.
  if (mix.size() < offset + length) mix.resize(offset + length, 0.0f);

  NoiseSource noise(layer.seed * 2654435761u + 12345u);
  StateVariableFilter lowpass;
  StateVariableFilter highpass;
  Phaser phaser;
  double phase = 0.0;
  double modulator_phase = 0.0;
  double noise_value = noise.next();
  double vibrato_phase = 0.0;

  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    // Only slide and arpeggio use the restarted time; envelope, duty and filter sweeps run on with
    // t. With repeat 0.2, t = 0.5 gives a pitch time of 0.1.
    const double pitch_time = layer.repeat > 0.0 ? std::fmod(t, layer.repeat) : t;
    vibrato_phase += layer.vibrato_rate / SAMPLE_RATE;
    double semitones =
        pitch_offset(layer, pitch_time) + layer.vibrato_depth * std::sin(2.0 * PI * vibrato_phase);
    double frequency =
        std::clamp(layer.frequency * semitones_to_ratio(semitones), layer.frequency_floor, 20000.0);
    double step = frequency / SAMPLE_RATE;

    double value = 0.0;
    double duty = std::clamp(layer.duty + layer.duty_sweep * t, 0.02, 0.98);
    switch (layer.wave) {
      case Wave::Square:
        value = pulse_wave(phase, step, duty);
        break;
      case Wave::Saw:
        value = saw_wave(phase, step);
        break;
      case Wave::Triangle:
        value = stepped_triangle(phase, layer.triangle_steps);
        break;
      case Wave::Sine:
      case Wave::Fm: {
        double modulation = 0.0;
        // A ratio of 0 leaves a plain sine, which is why Sine and Fm can share this branch.
        if (layer.fm_ratio > 0.0) {
          modulation = layer.fm_index * std::sin(2.0 * PI * modulator_phase);
          modulator_phase += step * layer.fm_ratio;
          modulator_phase -= std::floor(modulator_phase);
        }
        value = std::sin(2.0 * PI * phase + modulation);
        break;
      }
      case Wave::Noise:
        value = noise_value;
        break;
    }
    // Noise takes a new random value 32 times a cycle, so its "pitch" colours it from a
    // low crackle to a hiss.
    const double noise_slot = std::floor(phase * 32.0);
    phase += step;
    if (layer.wave == Wave::Noise && std::floor(phase * 32.0) != noise_slot) {
      noise_value = noise.next();
    }
    phase -= std::floor(phase);

    // The test holds at i = 0, so a filter in use has its coefficients before it processes its
    // first sample. Sweeps count in octaves: 1000 Hz with a sweep of -2 stands at 500 Hz after
    // half a second.
    if (i % FILTER_UPDATE == 0) {
      if (layer.lowpass > 0.0) {
        lowpass.set(layer.lowpass * std::exp2(layer.lowpass_sweep * t), layer.lowpass_resonance);
      }
      if (layer.highpass > 0.0)
        highpass.set(layer.highpass * std::exp2(layer.highpass_sweep * t), 0.0);
    }
    if (layer.lowpass > 0.0) value = lowpass.process(value).low;
    if (layer.highpass > 0.0) value = highpass.process(value).high;
    if (layer.phaser_offset > 0.0 || layer.phaser_sweep != 0.0) {
      value = phaser.process(value, layer.phaser_offset + layer.phaser_sweep * t);
    }
    mix[offset + i] += static_cast<float>(value * envelope(layer, t) * layer.gain);
  }
}

void add_echo(const SfxRecipe& recipe, MonoBuffer& mix) {
  if (recipe.echo_mix <= 0.0) return;
  const std::size_t delay = static_cast<std::size_t>(seconds_to_samples(recipe.echo_delay));
  // Ring until the echoes fall 60 dB below the sound.
  double repeats =
      recipe.echo_feedback > 0.0 ? std::log(0.001) / std::log(recipe.echo_feedback) : 1;
  // Feedback 0.5 needs about 9.97 repeats, so the tail is nearly 11 delays long. Without feedback
  // one repeat is assumed, which gives two delays.
  std::size_t tail = static_cast<std::size_t>(delay * (repeats + 1));
  std::size_t dry_length = mix.size();
  mix.resize(dry_length + tail, 0.0f);
  std::vector<double> line(mix.size(), 0.0);
  OnePoleLowPass darken;
  darken.set(5000.0);
  for (std::size_t i = 0; i < mix.size(); ++i) {
    double fed_back = i >= delay ? line[i - delay] : 0.0;
    double input = i < dry_length ? mix[i] : 0.0;
    // The delay line stores the darkened sum, so each further trip through the feedback loses more
    // treble.
    line[i] = darken.process(input + recipe.echo_feedback * fed_back);
    // The dry sample was copied into input first, because this line overwrites it.
    mix[i] = static_cast<float>(input + recipe.echo_mix * fed_back);
  }
}

}  // namespace

MonoBuffer render_sfx(const SfxRecipe& recipe) {
  MonoBuffer mix;
  for (const SfxLayer& layer : recipe.layers) render_layer(layer, mix);
  add_echo(recipe, mix);
  remove_dc(mix);
  float peak = peak_level(mix);
  // A silent mix has no peak to divide by and is left as it is.
  if (peak > 0.0f) scale(mix, static_cast<float>(recipe.peak / peak));
  // The threshold is compared after scaling, so it refers to the final level. The closing fade has
  // to follow the trim, or the trim could cut away the faded end.
  trim_silent_tail(mix, 0.0003f, static_cast<std::size_t>(seconds_to_samples(0.004)));
  fade_in(mix, static_cast<std::size_t>(seconds_to_samples(0.0008)));
  fade_out(mix, static_cast<std::size_t>(seconds_to_samples(0.004)));
  return mix;
}

}  // namespace audiogen
