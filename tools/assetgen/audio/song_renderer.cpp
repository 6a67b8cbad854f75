/*
 * Converts a song's ticks to frames and plays its notes one instrument at a time. Each instrument
 * is gathered on a bus that is cleared for it, then added to the dry mix and, by its own amounts,
 * to the echo and reverb sends. The two effects run once, after all instruments, and a looping
 * piece is cut to its second pass only after that. render_song takes this mix, sets its level and
 * closes a one-shot piece.
 */
#include "song_renderer.h"

#include <algorithm>
#include <cmath>

#include "chip_voice.h"
#include "drum_kit.h"
#include "filters.h"
#include "mastering.h"
#include "room_effects.h"

namespace audiogen {

namespace {

// Within each quarter note the off-beat eighth is pushed late; the beats themselves stay put.
double swung_tick(const Song& song, long tick) {
  // Each half of the quarter is stretched or squeezed linearly. With a swing of 1/3 the off-beat
  // moves from tick 24 to 32, tick 12 goes to 16 and tick 36 to 40, while tick 48 is the next beat
  // and stays.
  const double half = TICKS_PER_QUARTER / 2.0;
  const long beat = tick / TICKS_PER_QUARTER;
  const double inside = static_cast<double>(tick - beat * TICKS_PER_QUARTER);
  const double late = half * (1.0 + song.swing);
  double warped = inside <= half ? inside * late / half
                                 : late + (inside - half) * (TICKS_PER_QUARTER - late) / half;
  return static_cast<double>(beat * TICKS_PER_QUARTER) + warped;
}

// Depends only on the note's start, track and pitch, so both passes of a loop, and every later
// render, get the same seed for the same note.
std::uint32_t note_seed(const NoteEvent& note) {
  std::uint32_t seed = static_cast<std::uint32_t>(note.start) * 2654435761u;
  seed ^= static_cast<std::uint32_t>(note.track + 1) * 40503u;
  seed ^= static_cast<std::uint32_t>(note.pitch * 97.0);
  return seed ? seed : 1u;
}

void add_panned(const MonoBuffer& hit, double pan, double gain, std::size_t start,
                StereoBuffer& out) {
  // Equal-power panning scaled so that the centre is unchanged: pan 0 gives 1.0 on both sides, pan
  // 1 gives 0 on the left and about 1.41 on the right.
  double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * PI / 4.0;
  double left = std::cos(angle) * std::sqrt(2.0) * gain;
  double right = std::sin(angle) * std::sqrt(2.0) * gain;
  // A hit that rings past the end of the buffer is cut there.
  for (std::size_t i = 0; i < hit.size() && start + i < out.frames(); ++i) {
    out.left[start + i] += static_cast<float>(hit[i] * left);
    out.right[start + i] += static_cast<float>(hit[i] * right);
  }
}

}  // namespace

std::size_t tick_to_frame(const Song& song, long tick) {
  const double frames_per_tick = 60.0 * SAMPLE_RATE / (song.tempo * TICKS_PER_QUARTER);
  // Rounds the absolute position, so rounding errors do not add up along the song.
  return static_cast<std::size_t>(std::llround(swung_tick(song, tick) * frames_per_tick));
}

StereoBuffer mix_song(const Song& song) {
  const std::size_t loop_frames = tick_to_frame(song, song.length);
  const int passes = song.loop ? 2 : 1;
  const std::size_t total =
      song.loop ? 2 * loop_frames
                : loop_frames + static_cast<std::size_t>(seconds_to_samples(song.tail));

  StereoBuffer mix(total);
  StereoBuffer echo_send(total);
  MonoBuffer reverb_send(total, 0.0f);
  StereoBuffer bus(total);

  for (std::size_t index = 0; index < song.instruments.size(); ++index) {
    const Instrument& inst = song.instruments[index];
    std::fill(bus.left.begin(), bus.left.end(), 0.0f);
    std::fill(bus.right.begin(), bus.right.end(), 0.0f);
    bool used = false;
    for (const NoteEvent& note : song.notes) {
      if (note.instrument != static_cast<int>(index)) continue;
      used = true;
      const std::size_t start = tick_to_frame(song, note.start);
      // The difference of two converted positions, so swing changes lengths too: at 1/3 an on-beat
      // eighth lasts 32 ticks and the off-beat one 16.
      const std::size_t held = tick_to_frame(song, note.start + note.length) - start;
      for (int pass = 0; pass < passes; ++pass) {
        // The second pass repeats the same notes exactly one loop later.
        const std::size_t at = start + static_cast<std::size_t>(pass) * loop_frames;
        if (inst.drums) {
          add_panned(render_drum(note.drum, note_seed(note)), inst.pan + drum_pan(note.drum),
                     inst.volume * note.velocity, at, bus);
        } else {
          render_voice(inst, note.pitch, note.velocity, at, held, note_seed(note), bus);
        }
      }
    }
    if (!used) continue;
    for (std::size_t i = 0; i < total; ++i) {
      mix.left[i] += bus.left[i];
      mix.right[i] += bus.right[i];
      echo_send.left[i] += static_cast<float>(bus.left[i] * inst.echo);
      echo_send.right[i] += static_cast<float>(bus.right[i] * inst.echo);
      reverb_send[i] += static_cast<float>((bus.left[i] + bus.right[i]) * 0.5 * inst.reverb);
    }
  }

  // The echo time is given in beats: 0.75 at tempo 120 is 0.375 s.
  const double beat_seconds = 60.0 / song.tempo;
  add_echo(echo_send, song.echo_beats * beat_seconds, song.echo_feedback, song.echo_tone, mix);
  add_reverb(reverb_send, song.reverb_room, song.reverb_damp, song.reverb_level, mix);
  remove_dc(mix.left);
  remove_dc(mix.right);

  if (!song.loop) return mix;
  StereoBuffer result;
  // Drops the first pass and keeps exactly loop_frames frames. This has to come after the effects,
  // whose tails cross from one pass into the next.
  result.left.assign(mix.left.begin() + static_cast<long>(loop_frames), mix.left.end());
  result.right.assign(mix.right.begin() + static_cast<long>(loop_frames), mix.right.end());
  return result;
}

StereoBuffer render_song(const Song& song) {
  StereoBuffer result = mix_song(song);
  float peak = peak_level(result);
  if (peak > 0.0f) scale(result, static_cast<float>(song.peak / peak));
  // A loop is neither trimmed nor faded, since a changed length or a dip in level would be heard
  // at the seam.
  if (!song.loop) {
    trim_silent_tail(result, 0.0005f, static_cast<std::size_t>(seconds_to_samples(0.02)));
    fade_out(result, static_cast<std::size_t>(seconds_to_samples(0.02)));
  }
  return result;
}

}  // namespace audiogen
