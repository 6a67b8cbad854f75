// Replay files: an input script whose first comment lines say how to play it, as the runner's
// options on a "# args:" line (the seed and the start) and what the run reaches. The window
// plays them with --replay; recordings are written in this form.
#pragma once

#include <cstdint>
#include <string>

#include "replay/script.h"
#include "replay/start_point.h"
#include "text/language.h"

struct ReplayFile {
  std::uint32_t seed = 1;  // the runner's default when the file names none
  StartPoint start = StartPoint::Title;
  int stage = -1;
  float at_x = 0, at_y = 0;
  // The language it was recorded in; recordings that name none were made before the game spoke
  // English.
  Language language = Language::Ja;
  Script script;
};

// Reads the file and its "# args:" line (--seed, --new-game, --continue, --stage with --at,
// --language),
// and parses its script. False with `error` set to one line naming the problem, such as
// "line 3: unknown input 'JUMP'".
bool read_replay_file(const std::string& path, ReplayFile* replay, std::string* error);

// Plays a replay file's script in the window: each frame the game is shown the script's input,
// the keyboard and pads ignored but for Esc, which ends the program. When the script is over
// the game goes on under the player's control.
class Replayer {
 public:
  explicit Replayer(const ReplayFile& replay) : replay_(replay) {}
  // Seeds the game, sets the file's language and holds nothing for start-up; call before
  // start_game().
  void begin();
  // Leaves the title as the file says; call after start_game().
  void start();
  // Shows the game this frame's input; call before run_frame(). False when Esc was pressed.
  bool feed_frame();

 private:
  const ReplayFile& replay_;
  int frame_ = 0;
  std::uint8_t device_keys_[256] = {};
  platform::JoypadState device_pads_[platform::MAX_PADS] = {};
};
