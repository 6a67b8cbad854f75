// Sounds and music through SDL2_mixer. Channel 0 is kept for the one-shot sound file; every
// other channel serves the sound handles, each of which may be heard up to its number of
// play buffers at once.
//
// Whether a sound is still playing is answered from the frame clock, as on the silent clock:
// ceil(seconds * 60) frames from the frame it started in. The game waits for sounds (the
// fanfare of a trade); counted in frames, the wait lasts as long in the window as in the
// runner, whatever the machine's audio latency or a timed wait in between, so a recorded game
// plays back frame for frame.
#pragma once

#include <SDL_mixer.h>

#include "platform/backend.h"
#include "platform/null/handle_table.h"

namespace platform {

// SDL_mixer's volume (0..128) for the game's (0..255).
int mixer_volume(int volume);

// Opens SDL's audio and the mixer: on the machine's device, or on SDL's dummy device that
// plays in real time and is never heard. A machine without a working device falls back to
// the dummy one. False when neither opens. The mixer always works at 44100 Hz, 16-bit stereo
// (SDL converts for a device that wants another format), so that a sound decodes to the same
// length, in frames, on every machine and in the runner.
bool open_mixer(bool dummy_device);
void close_mixer();

// The length of a sound file as the mixer decodes it. Needs an open mixer.
SoundLength probe_sound_length(const char* full_path);
// The length of a decoded sound in the mixer's own format.
SoundLength chunk_length(const Mix_Chunk* chunk);

class MixerAudio final : public AudioDevice {
 public:
  static constexpr int MAX_BUFFERS = 8;
  static constexpr int NAME_BYTES = 160;

  int load_sound(const char* full_path, const char* name, int buffers) override;
  void delete_sound(int handle) override;
  void set_sound_volume(int handle, int volume) override;
  bool play_sound(int handle) override;
  bool sound_playing(int handle) override;
  const char* sound_name(int handle) override;
  bool play_sound_file(const char* full_path) override;
  bool sound_file_playing() override;
  bool play_music(const char* full_path) override;
  void set_music_volume(int volume) override;
  void stop_music() override;
  // Also follows the output device going and coming back (below).
  void end_sound_frame() override;
  std::int64_t sound_frame() override { return clock_; }
  int live_sounds() override { return sounds_.size(); }
  void release() override;

  // Everything waits while the window is inactive.
  static void pause_all(bool active);
  // True from the frame after SDL reports the output device removed until the mixer is open
  // again on a device that came back.
  bool device_lost() const { return lost_; }

 private:
  struct Sound {
    Mix_Chunk* chunk;
    char name[NAME_BYTES];
    int buffers;
    int channel[MAX_BUFFERS];                 // -1 when the buffer never played
    std::uint32_t started[MAX_BUFFERS];       // start order, to restart the oldest
    std::int64_t frames;                      // how long it plays, in frames of the clock
    std::int64_t started_frame[MAX_BUFFERS];  // clock when each buffer started; -1 never
  };

  // Heard now: a buffer whose channel still plays this sound.
  bool buffer_playing(const Sound& s, int b) const;
  // Playing as the game is told: within its frames of the clock.
  bool playing_at(std::int64_t started, std::int64_t frames) const;
  void follow_device();

  HandleTable<Sound, 8> sounds_;
  Mix_Chunk* file_chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  std::uint32_t plays_ = 0;
  std::int64_t clock_ = 0;
  std::int64_t file_started_ = -1;
  std::int64_t file_frames_ = 0;
  bool lost_ = false;
};

MixerAudio& mixer_audio();

}  // namespace platform
