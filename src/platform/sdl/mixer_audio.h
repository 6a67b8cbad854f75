// Sounds and music through SDL2_mixer. Channel 0 is kept for the one-shot sound file; every
// other channel serves the sound handles, each of which may be heard up to its number of
// play buffers at once.
#pragma once

#include <SDL_mixer.h>

#include "platform/backend.h"
#include "platform/null/handle_table.h"

namespace platform {

// SDL_mixer's volume (0..128) for the game's (0..255).
int mixer_volume(int volume);

// Opens SDL's audio and the mixer: on the machine's device, or on SDL's dummy device that
// plays in real time and is never heard. A machine without a working device falls back to
// the dummy one. False when neither opens.
bool open_mixer(bool dummy_device);
void close_mixer();

// The length of a sound file as the mixer decodes it. Needs an open mixer.
SoundLength probe_sound_length(const char* full_path);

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
  void end_headless_frame() override {}
  std::int64_t headless_frame() override { return 0; }
  void release() override;

  // Everything waits while the window is inactive.
  static void pause_all(bool active);

 private:
  struct Sound {
    Mix_Chunk* chunk;
    char name[NAME_BYTES];
    int buffers;
    int channel[MAX_BUFFERS];            // -1 when the buffer never played
    std::uint32_t started[MAX_BUFFERS];  // start order, to restart the oldest
  };

  bool buffer_playing(const Sound& s, int b) const;

  HandleTable<Sound, 8> sounds_;
  Mix_Chunk* file_chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  std::uint32_t plays_ = 0;
};

MixerAudio& mixer_audio();

}  // namespace platform
