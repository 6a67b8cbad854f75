// Morvik: a side-scrolling action platformer.
#include <cstdio>

#include "frame/settings.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "scene/game_loop.h"

int main() {
  // Without its own folder the game would read and write save files wherever it was started.
  if (!platform::set_root_to_program_folder()) {
    std::fprintf(stderr, "morvik: cannot find the game's own folder\n");
    return -1;
  }
  load_settings();

  platform::StartOptions options{};
  options.video = platform::Video::Window;
  options.audio = platform::Audio::Device;
  options.input = platform::InputSource::Devices;
  options.full_screen = settings.full_screen != 0;
  options.title = "Morvik";
  if (!platform::start(options)) {
    const char* why = platform::start_failure();
    std::fprintf(stderr, "morvik: %s\n", why ? why : "the platform layer could not start");
    return -1;
  }

  start_game();
  while (!quit_requested() && platform::process_messages()) {
    run_frame();
    platform::present();
  }
  platform::shut_down();
  return 0;
}
