/*
 * Simulates playback by comparing start times with a frame counter that moves only in
 * end_sound_frame(). Loading turns a file's length into frames, playing stamps the current frame
 * on a buffer, and the playing queries work out the rest, so nothing has to be updated when a
 * sound ends.
 */
#include "platform/null/silent_clock_audio.h"

#include <cstdio>
#include <cstring>

namespace platform {

namespace {
constexpr std::int64_t FRAMES_PER_SECOND = 60;
}

std::int64_t silent_clock_frames(const SoundLength& length) {
  if (!length.readable || length.samples <= 0 || length.rate <= 0) return 0;
  // Adding rate - 1 rounds up: 44100 samples at 44100 Hz give 60 frames, and a single sample still
  // gives 1.
  return (length.samples * FRAMES_PER_SECOND + length.rate - 1) / length.rate;
}

SilentClockAudio& silent_clock_audio() {
  static SilentClockAudio audio;
  return audio;
}

// Without a probe a file that opens is readable but has no length, so its sounds load and play yet
// are never reported as playing.
SoundLength SilentClockAudio::probe(const char* full_path) const {
  if (probe_) return probe_(full_path);
  std::FILE* f = std::fopen(full_path, "rb");
  if (!f) return SoundLength{false, 0, 0};
  std::fclose(f);
  return SoundLength{true, 0, 0};
}

bool SilentClockAudio::playing_at(std::int64_t started, std::int64_t frames) const {
  // A sound of 3 frames started at 10 plays at 10, 11 and 12 and is over at 13. A negative start
  // means never started.
  return started >= 0 && clock_ - started < frames;
}

int SilentClockAudio::load_sound(const char* full_path, const char* name, int buffers) {
  const SoundLength length = probe(full_path);
  if (!length.readable) return INVALID_HANDLE;
  Sound s{};
  std::snprintf(s.name, sizeof s.name, "%s", name);
  s.frames = silent_clock_frames(length);
  s.buffers = buffers < 1 ? 1 : buffers > MAX_BUFFERS ? MAX_BUFFERS : buffers;
  s.volume = 255;
  for (auto& t : s.started) t = -1;
  return sounds_.add(s);
}

int SilentClockAudio::loaded_sounds(LoadedSound* out, int cap) {
  int n = 0;
  sounds_.for_each([&](const Sound& s) {
    if (n < cap) out[n] = LoadedSound{s.name, s.volume};
    // Counts past `cap` too, so the result is the full number even when the array is too small.
    ++n;
  });
  return n;
}

void SilentClockAudio::set_sound_volume(int handle, int volume) {
  if (Sound* s = sounds_.get(handle)) s->volume = volume;
}

bool SilentClockAudio::play_sound(int handle) {
  Sound* s = sounds_.get(handle);
  if (!s) return false;
  // A free buffer if there is one; when all are busy the one started longest ago restarts.
  int pick = 0;
  // The first idle buffer ends the search. Until then `pick` follows the smallest start time, and
  // the lower index wins a tie.
  for (int b = 0; b < s->buffers; ++b) {
    if (!playing_at(s->started[b], s->frames)) {
      pick = b;
      break;
    }
    if (s->started[b] < s->started[pick]) pick = b;
  }
  s->started[pick] = clock_;
  return true;
}

bool SilentClockAudio::sound_playing(int handle) {
  Sound* s = sounds_.get(handle);
  if (!s) return false;
  for (int b = 0; b < s->buffers; ++b) {
    if (playing_at(s->started[b], s->frames)) return true;
  }
  return false;
}

const char* SilentClockAudio::sound_name(int handle) {
  Sound* s = sounds_.get(handle);
  return s ? s->name : nullptr;
}

bool SilentClockAudio::play_sound_file(const char* full_path) {
  // The previous one-shot file is released whether or not the new one can be read.
  file_started_ = -1;
  file_frames_ = 0;
  if (!full_path) return false;
  const SoundLength length = probe(full_path);
  if (!length.readable) return false;
  file_started_ = clock_;
  file_frames_ = silent_clock_frames(length);
  return true;
}

bool SilentClockAudio::sound_file_playing() {
  return playing_at(file_started_, file_frames_);
}

bool SilentClockAudio::play_music(const char* full_path) {
  std::FILE* f = std::fopen(full_path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

void SilentClockAudio::release() {
  // The probe is kept, while the clock restarts at 0 along with the emptied table.
  sounds_.clear([](Sound&) {});
  clock_ = 0;
  file_started_ = -1;
  file_frames_ = 0;
}

}  // namespace platform
