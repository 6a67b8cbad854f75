// Recording a game played in the window: every frame's input, as the game is shown it, goes
// to a file in the runner's script form, with the header of a replay file, so that the runner
// (or the window, with --replay) plays the same game again frame for frame.
//
// The game reads relayed input while it records: each frame the recorder reads the devices,
// keeps what a script can say, shows that to the game and writes it down. Start-up sees nothing
// held, as in the runner.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "replay/script_writer.h"

class Recorder {
 public:
  ~Recorder();
  // Creates the file (before the window opens, so that a path that cannot be written is said
  // at once). False with `error` set.
  bool create(const std::string& path, std::string* error);
  // Writes the header: the seed and the language the game runs in, the date, the save files it
  // starts from.
  // Call after the platform has started, before start_game().
  void begin(std::uint32_t seed);
  // Reads the devices and shows the game this frame's input; call before run_frame().
  void capture_frame();
  // Writes the last run of frames and where the game stopped, and closes the file.
  void finish();

 private:
  std::FILE* file_ = nullptr;
  long reaches_at_ = -1;  // where the "# reaches:" line starts in the file
  ScriptWriter writer_{nullptr};
  FrameInput frame_{};
};

// Where the game is now, in the words of a replay's "# reaches:" line: "title" when the title
// is among the tasks, "clear" on the game-clear screen, else "stage N".
std::string reached_now();
