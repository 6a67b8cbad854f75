// Audio that nothing hears, on a clock of frames: a sound of d seconds is "still playing" for
// ceil(d * 60) frames from the frame it starts in, so a headless run does not depend on the
// machine's speed. Music is only remembered. Unit tests and the headless runner use it.
#pragma once

#include "platform/backend.h"
#include "platform/null/handle_table.h"

namespace platform {

// Frames a sound of `length` lasts on the silent clock: ceil(samples * 60 / rate).
std::int64_t silent_clock_frames(const SoundLength& length);

class SilentClockAudio final : public AudioDevice {
 public:
  static constexpr int MAX_BUFFERS = 8;
  static constexpr int NAME_BYTES = 160;

  int load_sound(const char* full_path, const char* name, int buffers) override;
  void delete_sound(int handle) override { sounds_.remove(handle); }
  void set_sound_volume(int handle, int volume) override;
  bool play_sound(int handle) override;
  bool sound_playing(int handle) override;
  const char* sound_name(int handle) override;
  int loaded_sounds(LoadedSound* out, int cap) override;
  bool play_sound_file(const char* full_path) override;
  bool sound_file_playing() override;
  bool play_music(const char* full_path) override;
  void set_music_volume(int) override {}
  void stop_music() override {}
  void end_sound_frame() override { ++clock_; }
  std::int64_t sound_frame() override { return clock_; }
  int live_sounds() override { return sounds_.size(); }
  void release() override;

  void set_probe(SoundLengthProbe probe) { probe_ = probe; }

 private:
  struct Sound {
    char name[NAME_BYTES];
    std::int64_t frames;
    int buffers;
    int volume;
    std::int64_t started[MAX_BUFFERS];  // clock at the start of each buffer's play; -1 never
  };

  SoundLength probe(const char* full_path) const;
  bool playing_at(std::int64_t started, std::int64_t frames) const;

  HandleTable<Sound, 8> sounds_;
  SoundLengthProbe probe_ = nullptr;
  std::int64_t clock_ = 0;
  std::int64_t file_started_ = -1;
  std::int64_t file_frames_ = 0;
};

SilentClockAudio& silent_clock_audio();

}  // namespace platform
