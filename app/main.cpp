// Morvik: a side-scrolling action platformer. `morvik --help` lists its options.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "frame/display_settings.h"
#include "frame/settings.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "replay/recorder.h"
#include "replay/replay_file.h"
#include "scene/game_loop.h"
#include "text/language.h"

namespace {

constexpr const char* HELP = R"(Usage: morvik [OPTION]...
A side-scrolling action platformer.

  --fullscreen      play this run in full screen (the saved setting is left as it is)
  --window          play this run in a window (likewise)
  --language LANG   play this run in ja (Japanese) or en (English) (likewise)
  --record FILE     play, and write what is pressed to FILE as a replay file
  --replay FILE     play FILE back (Esc ends it), then hand the game to the player
  --help            show this help and exit
  --version         show the version and exit

Saves are kept in save/ beside the program when it carries its data/ there and may write
there, else in $XDG_DATA_HOME/morvik/save (~/.local/share/morvik/save).
)";

// Returns 2, the exit status for a command line or a named file the game will not take; main()
// returns -1 when its folders or the platform layer fail.
int refuse(const std::string& why) {
  std::fprintf(stderr, "morvik: %s\n", why.c_str());
  return 2;
}

// What the options ask for, for this run. The two file pointers point into argv, so they stay
// valid as long as main() runs.
struct CommandLine {
  bool help = false;
  bool version = false;
  int full_screen = -1;              // -1: as the settings say; 0: window; 1: full screen
  std::optional<Language> language;  // none: as the player chose
  const char* record_file = nullptr;
  const char* replay_file = nullptr;
};

// False, with the reason, for an option the game does not take.
bool read_command_line(int argc, char** argv, CommandLine* line, std::string* error) {
  // Starts at 1, since argv[0] is the program's name. A later option replaces an earlier one of
  // its kind: `--fullscreen --window` ends with full_screen at 0.
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help") {
      line->help = true;
    } else if (option == "--version") {
      line->version = true;
    } else if (option == "--fullscreen" || option == "--window") {
      line->full_screen = option == "--fullscreen" ? 1 : 0;
    } else if (option == "--language") {
      Language language = Language::Ja;
      // The bound is tested first, so a trailing `--language` never reaches the parser. The extra
      // ++i below steps over the value, which would otherwise be read as an option.
      if (i + 1 >= argc || !parse_language_code(argv[i + 1], language)) {
        *error = "--language takes ja or en";
        return false;
      }
      line->language = language;
      ++i;
    } else if (option == "--record" || option == "--replay") {
      if (i + 1 >= argc) {
        *error = option + " needs a file";
        return false;
      }
      (option == "--record" ? line->record_file : line->replay_file) = argv[++i];
    } else {
      *error = "unknown option '" + option + "'";
      return false;
    }
  }
  // Both would set the frame's relayed input, one from the devices and the other from the script,
  // so the pair is refused before either file is opened.
  if (line->record_file && line->replay_file) {
    *error = "--record and --replay cannot go together";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  std::string error;
  // The whole line is read before any option acts, so `--help --foo` is refused, and `--help` wins
  // over `--version` wherever it stands.
  if (!read_command_line(argc, argv, &line, &error))
    return refuse(error + " (morvik --help lists the options)");
  if (line.help) {
    std::fputs(HELP, stdout);
    return 0;
  }
  if (line.version) {
    std::printf("morvik %s\n", MORVIK_VERSION);
    return 0;
  }
  const bool recording = line.record_file != nullptr;
  const bool replaying = line.replay_file != nullptr;

  // Without its own folders the game would read and write save files wherever it was started.
  if (!platform::set_game_folders()) {
    std::fprintf(stderr, "morvik: cannot find the game's own folder\n");
    return -1;
  }
  // A file that cannot be written or played is said before any window opens.
  Recorder recorder;
  ReplayFile replay;
  if (recording && !recorder.create(line.record_file, &error)) return refuse(error);
  if (replaying && !read_replay_file(line.replay_file, &replay, &error)) return refuse(error);
  // Keeps a reference to `replay`, which must be filled first and outlive it. It is built in an
  // ordinary game too, where none of its methods is called.
  Replayer replayer(replay);
  load_settings();
  load_display_settings();
  // Comes after both loads, so the option has the last word over what they set. In a replay,
  // replayer.begin() sets the language once more, from the file.
  if (line.language) set_language(*line.language);

  platform::StartOptions options{};
  options.video = platform::Video::Window;
  options.audio = platform::Audio::Device;
  options.input =
      recording || replaying ? platform::InputSource::Relayed : platform::InputSource::Devices;
  options.full_screen = line.full_screen >= 0 ? line.full_screen == 1 : settings.full_screen != 0;
  options.window_scale = display_settings.window_scale;
  options.title = "Morvik";
  if (!platform::start(options)) {
    const char* why = platform::start_failure();
    std::fprintf(stderr, "morvik: %s\n", why ? why : "the platform layer could not start");
    return -1;
  }

  // The header takes the seed and language in force now, so it has to be written before
  // start_game() runs. begin() also shows the game an empty keyboard and resting pads for
  // start-up.
  if (recording) recorder.begin(platform::random_seed());
  if (replaying) replayer.begin();
  start_game();
  // Takes the title's task off the list, so it has to wait until start_game() has run.
  if (replaying) replayer.start();
  // Input is set before run_frame() so that the frame acts on it. Esc in a replay leaves the loop
  // before another frame is run.
  while (!quit_requested() && platform::process_messages()) {
    if (recording) recorder.capture_frame();
    if (replaying && !replayer.feed_frame()) break;
    run_frame();
    platform::present();
    // Sounds are timed in frames of this loop, in the window as in the runner.
    platform::end_sound_frame();
  }
  // Both ways out of the loop come through here. It notes the player's place, items and flags, so
  // it runs while they are still as the last frame left them.
  if (recording) recorder.finish();
  platform::shut_down();
  return 0;
}
