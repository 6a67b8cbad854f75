// A piece of music as the note text describes it: instruments, and the notes of every track
// in ticks, ready for the renderer.
#pragma once

#include <string>
#include <vector>

#include "oscillators.h"

namespace audiogen {

constexpr int TICKS_PER_QUARTER = 48;
constexpr int TICKS_PER_BAR = 4 * TICKS_PER_QUARTER;

enum class DrumSound { Kick, Snare, Hat, OpenHat, Crash, LowTom, MidTom, HighTom, Clap, Shaker };

struct Instrument {
  std::string name;
  bool drums = false;
  Wave wave = Wave::Square;
  double duty = 0.5;
  double pwm_depth = 0.0;  // duty swings by this much...
  double pwm_rate = 0.0;   // ...this many times a second
  int steps = 0;           // stepped triangle levels; 0 = smooth
  int unison = 1;
  double detune = 0.0;  // cents between the outermost unison voices
  double fm_ratio = 1.0;
  double fm_index = 0.0;      // modulation at the note's start...
  double fm_index_end = 0.0;  // ...settling to this
  double fm_decay = 0.2;

  double attack = 0.005;
  double decay = 0.2;
  double sustain = 0.7;
  double release = 0.1;

  double vibrato_depth = 0.0;  // semitones
  double vibrato_rate = 5.5;
  double vibrato_delay = 0.25;  // seconds into a note before it sings
  double bend = 0.0;            // semitones the note starts away from its pitch...
  double bend_time = 0.03;      // ...gliding in over this long

  double cutoff = 0.0;  // low-pass Hz; 0 = open
  double resonance = 0.0;
  double filter_env = 0.0;  // Hz added at the note's start, falling away...
  double filter_decay = 0.2;

  double volume = 0.5;
  double pan = 0.0;  // -1 left .. 1 right
  double reverb = 0.0;
  double echo = 0.0;
  int gate = 8;  // default q: eighths of each note that sound before the release
};

struct NoteEvent {
  long start = 0;       // ticks from the start of the song
  long length = 0;      // ticks the key is held
  double pitch = 60.0;  // MIDI note number (69 = A 440 Hz)
  DrumSound drum = DrumSound::Kick;
  double velocity = 1.0;
  int instrument = 0;
  int track = 0;
};

struct Song {
  std::string path;
  double tempo = 120.0;  // quarter notes per minute
  double swing = 0.0;    // how far the off-beat eighth is pushed late, as a part of an eighth
  bool loop = true;
  double tail = 2.0;  // seconds rendered after a one-shot piece ends
  double peak = 0.89;

  double reverb_room = 0.8;
  double reverb_damp = 0.4;
  double reverb_level = 1.0;
  double echo_beats = 0.75;
  double echo_feedback = 0.3;
  double echo_tone = 3500.0;

  std::vector<Instrument> instruments;
  std::vector<std::string> track_names;
  std::vector<NoteEvent> notes;
  long length = 0;  // ticks; every track ends here
};

}  // namespace audiogen
