// Morvik: a side-scrolling action platformer.
//
//   morvik                  plays
//   morvik --record FILE    plays, and writes what is pressed to FILE as a replay file
//   morvik --replay FILE    plays FILE back (Esc ends it), then hands the game to the player
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/settings.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "replay/recorder.h"
#include "replay/replay_file.h"
#include "scene/game_loop.h"

namespace {

int refuse(const std::string& why) {
  std::fprintf(stderr, "morvik: %s\n", why.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool recording = argc == 3 && std::strcmp(argv[1], "--record") == 0;
  const bool replaying = argc == 3 && std::strcmp(argv[1], "--replay") == 0;
  if (argc != 1 && !recording && !replaying)
    return refuse("usage: morvik [--record FILE | --replay FILE]");

  // Without its own folder the game would read and write save files wherever it was started.
  if (!platform::set_root_to_program_folder()) {
    std::fprintf(stderr, "morvik: cannot find the game's own folder\n");
    return -1;
  }
  // A file that cannot be written or played is said before any window opens.
  std::string error;
  Recorder recorder;
  ReplayFile replay;
  if (recording && !recorder.create(argv[2], &error)) return refuse(error);
  if (replaying && !read_replay_file(argv[2], &replay, &error)) return refuse(error);
  Replayer replayer(replay);
  load_settings();

  platform::StartOptions options{};
  options.video = platform::Video::Window;
  options.audio = platform::Audio::Device;
  options.input =
      recording || replaying ? platform::InputSource::Relayed : platform::InputSource::Devices;
  options.full_screen = settings.full_screen != 0;
  options.title = "Morvik";
  if (!platform::start(options)) {
    const char* why = platform::start_failure();
    std::fprintf(stderr, "morvik: %s\n", why ? why : "the platform layer could not start");
    return -1;
  }

  if (recording) recorder.begin(platform::random_seed());
  if (replaying) replayer.begin();
  start_game();
  if (replaying) replayer.start();
  while (!quit_requested() && platform::process_messages()) {
    if (recording) recorder.capture_frame();
    if (replaying && !replayer.feed_frame()) break;
    run_frame();
    platform::present();
    // Sounds are timed in frames of this loop, in the window as in the runner.
    platform::end_sound_frame();
  }
  if (recording) recorder.finish();
  platform::shut_down();
  return 0;
}
