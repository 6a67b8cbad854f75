#include "platform/sdl/mixer_audio.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>

#include "platform/null/silent_clock_audio.h"

namespace platform {

namespace {

constexpr int FILE_CHANNEL = 0;
constexpr int CHANNELS = 64;

// Output devices going and coming, as SDL reports them. SDL may report from its own threads
// (a device lost is found by the audio thread), so the watch only raises these; the frame
// acts on them (MixerAudio::follow_device).
std::atomic<bool> device_removed{false};
std::atomic<bool> device_added{false};
bool watching = false;

int SDLCALL watch_devices(void*, SDL_Event* event) {
  if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0) device_removed = true;
  if (event->type == SDL_AUDIODEVICEADDED && event->adevice.iscapture == 0) device_added = true;
  return 0;
}

// The mixer's one format: the same on every device and in the runner.
bool open_device() {
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) return false;
  Mix_AllocateChannels(CHANNELS);
  Mix_ReserveChannels(FILE_CHANNEL + 1);
  return true;
}

}  // namespace

int mixer_volume(int volume) {
  const int v = volume < 0 ? 0 : volume > 255 ? 255 : volume;
  return (v * MIX_MAX_VOLUME + 127) / 255;
}

bool open_mixer(bool dummy_device) {
  for (int attempt = dummy_device ? 1 : 0; attempt < 2; ++attempt) {
    if (attempt == 1) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
    Mix_Init(MIX_INIT_MP3);
    // No format change allowed: SDL converts for the device behind the mixer's back.
    if (open_device()) {
      device_removed = device_added = false;
      SDL_AddEventWatch(watch_devices, nullptr);
      watching = true;
      return true;
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return false;
}

void close_mixer() {
  if (watching) SDL_DelEventWatch(watch_devices, nullptr);
  watching = false;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundLength chunk_length(const Mix_Chunk* chunk) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk) return SoundLength{false, 0, 0};
  SoundLength length{true, 0, 0};
  if (Mix_QuerySpec(&rate, &format, &channels) != 0 && rate > 0 && channels > 0) {
    const int frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (frame_bytes > 0) length = SoundLength{true, chunk->alen / frame_bytes, rate};
  }
  return length;
}

SoundLength probe_sound_length(const char* full_path) {
  Mix_Chunk* chunk = Mix_LoadWAV(full_path);
  const SoundLength length = chunk_length(chunk);
  if (chunk) Mix_FreeChunk(chunk);
  return length;
}

MixerAudio& mixer_audio() {
  static MixerAudio audio;
  return audio;
}

void MixerAudio::pause_all(bool active) {
  if (active) {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  } else {
    Mix_Pause(-1);
    Mix_PauseMusic();
  }
}

void MixerAudio::end_sound_frame() {
  ++clock_;
  follow_device();
}

// A device lost goes on silently: SDL keeps running the mixer at its pace with nothing to hear,
// so loading, playing and the frame clock work as before. When an output device comes back
// (or another appears) the mixer is opened again on the default device, the music going on
// from where it was. Sounds already loaded stay, being in the one format on every device.
void MixerAudio::follow_device() {
  if (device_removed.exchange(false)) lost_ = true;
  if (!device_added.exchange(false) || !lost_) return;
  const double position = music_ != nullptr ? Mix_GetMusicPosition(music_) : -1.0;
  const int music_volume = Mix_VolumeMusic(-1);
  Mix_CloseAudio();
  if (!open_device()) return;  // still lost: tried again when the next device comes
  lost_ = false;
  Mix_VolumeMusic(music_volume);
  if (music_ != nullptr && Mix_PlayMusic(music_, -1) == 0 && position > 0) {
    Mix_SetMusicPosition(position);
  }
}

bool MixerAudio::buffer_playing(const Sound& s, int b) const {
  const int ch = s.channel[b];
  // The channel may have finished and gone on to another sound since.
  return ch >= 0 && Mix_Playing(ch) && Mix_GetChunk(ch) == s.chunk;
}

bool MixerAudio::playing_at(std::int64_t started, std::int64_t frames) const {
  return started >= 0 && clock_ - started < frames;
}

int MixerAudio::load_sound(const char* full_path, const char* name, int buffers) {
  Mix_Chunk* chunk = Mix_LoadWAV(full_path);
  if (!chunk) return INVALID_HANDLE;
  Sound s{};
  s.chunk = chunk;
  std::snprintf(s.name, sizeof s.name, "%s", name);
  s.buffers = buffers < 1 ? 1 : buffers > MAX_BUFFERS ? MAX_BUFFERS : buffers;
  for (int& ch : s.channel) ch = -1;
  for (auto& f : s.started_frame) f = -1;
  s.frames = silent_clock_frames(chunk_length(chunk));
  const int handle = sounds_.add(s);
  if (handle == INVALID_HANDLE) Mix_FreeChunk(chunk);
  return handle;
}

void MixerAudio::delete_sound(int handle) {
  Sound* s = sounds_.get(handle);
  if (!s) return;
  Mix_FreeChunk(s->chunk);  // halts its channels first
  sounds_.remove(handle);
}

void MixerAudio::set_sound_volume(int handle, int volume) {
  if (Sound* s = sounds_.get(handle)) Mix_VolumeChunk(s->chunk, mixer_volume(volume));
}

bool MixerAudio::play_sound(int handle) {
  Sound* s = sounds_.get(handle);
  if (!s) return false;
  // A free buffer if there is one; when all are busy the one started longest ago restarts.
  int pick = -1;
  for (int b = 0; b < s->buffers && pick < 0; ++b) {
    if (!buffer_playing(*s, b)) pick = b;
  }
  if (pick < 0) {
    pick = 0;
    for (int b = 1; b < s->buffers; ++b) {
      if (s->started[b] < s->started[pick]) pick = b;
    }
    Mix_HaltChannel(s->channel[pick]);
  }
  const int ch = Mix_PlayChannel(-1, s->chunk, 0);
  s->channel[pick] = ch;
  s->started[pick] = ++plays_;
  s->started_frame[pick] = ch >= 0 ? clock_ : -1;
  return ch >= 0;
}

bool MixerAudio::sound_playing(int handle) {
  const Sound* s = sounds_.get(handle);
  if (!s) return false;
  for (int b = 0; b < s->buffers; ++b) {
    if (playing_at(s->started_frame[b], s->frames)) return true;
  }
  return false;
}

const char* MixerAudio::sound_name(int handle) {
  const Sound* s = sounds_.get(handle);
  return s ? s->name : nullptr;
}

bool MixerAudio::play_sound_file(const char* full_path) {
  Mix_HaltChannel(FILE_CHANNEL);
  if (file_chunk_) Mix_FreeChunk(file_chunk_);
  file_started_ = -1;
  file_frames_ = 0;
  file_chunk_ = full_path ? Mix_LoadWAV(full_path) : nullptr;
  if (!file_chunk_) return false;
  if (Mix_PlayChannel(FILE_CHANNEL, file_chunk_, 0) < 0) return false;
  file_started_ = clock_;
  file_frames_ = silent_clock_frames(chunk_length(file_chunk_));
  return true;
}

bool MixerAudio::sound_file_playing() {
  return playing_at(file_started_, file_frames_);
}

bool MixerAudio::play_music(const char* full_path) {
  stop_music();
  music_ = Mix_LoadMUS(full_path);
  if (!music_) return false;
  if (Mix_PlayMusic(music_, -1) != 0) {
    stop_music();
    return false;
  }
  return true;
}

void MixerAudio::set_music_volume(int volume) {
  Mix_VolumeMusic(mixer_volume(volume));
}

void MixerAudio::stop_music() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

void MixerAudio::release() {
  stop_music();
  Mix_HaltChannel(-1);
  if (file_chunk_) Mix_FreeChunk(file_chunk_);
  file_chunk_ = nullptr;
  sounds_.clear([](Sound& s) { Mix_FreeChunk(s.chunk); });
  plays_ = 0;
  clock_ = 0;
  file_started_ = -1;
  file_frames_ = 0;
  lost_ = false;
}

}  // namespace platform
