// A sound effect as its parameter text describes it: one or more layers in the manner of the
// classic sfxr generator (an oscillator with a pitch slide, arpeggio, vibrato, a punchy
// envelope and sweeping filters), each starting at its own moment, plus an echo for the whole.
// Units are the ones a sound designer thinks in: Hz, seconds, semitones.
#pragma once

#include <string>
#include <vector>

#include "oscillators.h"

namespace audiogen {

struct ArpeggioStep {
  double time;       // seconds after the layer (or its latest repeat) starts
  double semitones;  // offset from the base pitch from then on
};

struct SfxLayer {
  Wave wave = Wave::Square;
  double start = 0.0;
  double gain = 1.0;

  double frequency = 440.0;
  double frequency_floor = 20.0;  // the slide never goes below this
  double slide = 0.0;             // semitones per second
  double slide_accel = 0.0;       // semitones per second, per second
  std::vector<ArpeggioStep> arpeggio;
  double vibrato_depth = 0.0;  // semitones
  double vibrato_rate = 0.0;   // Hz
  double repeat = 0.0;         // seconds; restarts pitch, slide and arpeggio

  double duty = 0.5;
  double duty_sweep = 0.0;  // per second
  int triangle_steps = 0;
  double fm_ratio = 0.0;  // sine modulator as a multiple of the pitch; 0 = none
  double fm_index = 0.0;

  double attack = 0.0;
  double hold = 0.0;
  double punch = 0.0;  // extra level at the start of the hold, fading over it
  double decay = 0.1;
  double curve = 1.0;  // decay shape: 1 straight, higher falls away faster at first

  double lowpass = 0.0;  // Hz; 0 = open
  double lowpass_resonance = 0.0;
  double lowpass_sweep = 0.0;  // octaves per second
  double highpass = 0.0;       // Hz; 0 = none
  double highpass_sweep = 0.0;
  double phaser_offset = 0.0;  // milliseconds
  double phaser_sweep = 0.0;   // milliseconds per second

  unsigned seed = 1;

  double length() const { return attack + hold + decay; }
};

struct SfxRecipe {
  std::vector<SfxLayer> layers;
  double peak = 0.8;  // the loudest sample of the finished effect
  double echo_delay = 0.0;
  double echo_feedback = 0.0;
  double echo_mix = 0.0;
};

// Throws SourceError naming the file and line of the first mistake.
SfxRecipe read_sfx_recipe(const std::string& path);

}  // namespace audiogen
