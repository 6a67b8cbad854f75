// Bringing the SDL backends up and down.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <ctime>

#include "platform/backend.h"
#include "platform/game_folders.h"
#include "platform/null/null_video.h"
#include "platform/null/silent_clock_audio.h"
#include "platform/sdl/device_input.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/sdl_video.h"

namespace platform {

namespace {

bool started = false;
bool ttf_open = false;
bool mixer_open = false;
const char* failure = nullptr;
char failure_text[256];

// SDL falls back to its offscreen or dummy video driver when no display answers; a game
// window there is invisible and the game would run on with nobody to see it. Those drivers
// serve only when asked for by name (SDL_VIDEODRIVER, a comma-separated list).
bool invisible_driver_not_asked_for() {
  const char* current = SDL_GetCurrentVideoDriver();
  if (current == nullptr) return true;
  if (SDL_strcasecmp(current, "offscreen") != 0 && SDL_strcasecmp(current, "dummy") != 0)
    return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::size_t length = SDL_strlen(current);
  for (const char* name = asked; name != nullptr && *name != 0;) {
    const char* comma = SDL_strchr(name, ',');
    const std::size_t n = comma ? static_cast<std::size_t>(comma - name) : SDL_strlen(name);
    if (n == length && SDL_strncasecmp(name, current, n) == 0) return false;
    name = comma ? comma + 1 : nullptr;
  }
  return true;
}

}  // namespace

const char* start_failure() {
  return failure;
}

bool set_root_to_program_folder() {
  char* base = SDL_GetBasePath();
  const bool taken = set_root(base);
  SDL_free(base);
  return taken;
}

bool set_game_folders() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return false;
  const GameFolders folders =
      choose_game_folders(look_around(base, MORVIK_INSTALLED_DATA_RELATIVE));
  SDL_free(base);
  return set_root(folders.data_root.c_str()) && set_save_root(folders.save_root.c_str());
}

bool start(const StartOptions& options) {
  shut_down();
  failure = nullptr;
  if (!root_was_set()) set_root_to_program_folder();
  const bool window = options.video == Video::Window;
  // Headless runs leave Ctrl+C to the shell; a window turns it into a close.
  if (!window) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  Uint32 subsystems = SDL_INIT_EVENTS;
  if (window) subsystems |= SDL_INIT_VIDEO;
  const bool devices = options.input != InputSource::Scripted;
  if (devices) subsystems |= SDL_INIT_JOYSTICK;
  if (SDL_Init(subsystems) != 0) {
    // For a window, SDL fails here when no video driver at all can serve it.
    SDL_snprintf(failure_text, sizeof failure_text, "%s (SDL: %s)",
                 window ? "no display was found" : "SDL could not start", SDL_GetError());
    failure = failure_text;
    SDL_Quit();
    return false;
  }
  started = true;
  if (window && invisible_driver_not_asked_for()) {
    failure = "no display was found";
    shut_down();
    return false;
  }

  VideoDevice* video = nullptr;
  if (options.video != Video::Null) {
    ttf_open = TTF_Init() == 0;
    if (!sdl_video().open(options)) {
      failure =
          window ? "the window could not be opened" : "the offscreen picture could not be made";
      shut_down();
      return false;
    }
    sdl_video().set_activity_hook(options.audio == Audio::Device ? MixerAudio::pause_all : nullptr);
    video = &sdl_video();
  }

  AudioDevice* audio = nullptr;
  mixer_open = open_mixer(options.audio == Audio::SilentClock);
  if (options.audio == Audio::Device) {
    if (mixer_open) audio = &mixer_audio();
  } else if (mixer_open) {
    set_sound_length_probe(probe_sound_length);
  }
  if (!audio) {
    // The silent clock starts at frame 0 with no sounds loaded.
    silent_clock_audio().release();
  }

  InputDevice* input = nullptr;
  if (devices) {
    device_input().open();
    input = &device_input();
  }

  install_devices(video, audio, input);
  relay_input(options.input == InputSource::Relayed);
  if (!video) null_video().release();
  reset_draw_record();
  reset_front_state();
  set_frame_pacing(true);
  if (window) seed_random(static_cast<std::uint32_t>(std::time(nullptr)));
  return true;
}

void shut_down() {
  if (!started) return;
  install_devices(nullptr, nullptr, nullptr);
  set_sound_length_probe(nullptr);
  silent_clock_audio().release();
  if (mixer_open) close_mixer();
  if (ttf_open) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  reset_front_state();
  mixer_open = ttf_open = started = false;
}

}  // namespace platform
