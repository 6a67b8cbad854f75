// The headless runner: the game's own frame loop with scripted input, no window and no
// pacing. morvik-sim is a command line over run_sim; tests call it directly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "replay/script.h"
#include "replay/start_point.h"
#include "text/language.h"

using SimStart = StartPoint;

struct Screenshot {
  int frame;
  std::string path;
};

// --map N:FILE: stage N played with the rows of FILE.
struct MapOption {
  int stage;
  std::string path;
};

struct SimOptions {
  std::string root;  // holds data/ and save/; empty: the runner's own folder
  Script script;
  int frames = -1;  // -1: as many as the script lasts, at least 1
  std::uint32_t seed = 1;
  SimStart start = SimStart::Title;
  int stage = -1;  // with a new game: build this stage and place the hero at (at_x, at_y)
  float at_x = 0, at_y = 0;
  bool print_state = false;
  std::string trace_path;
  std::vector<Screenshot> screenshots;
  bool bench = false;
  std::vector<MapOption> maps;
  bool draw_pixels = false;          // draw into an offscreen picture even without a screenshot
  std::optional<Language> language;  // this run's language; none: the player's choice
};

struct SimResult {
  int frames_run = 0;
  bool quit = false;
  double seconds = 0;  // wall time of the frames alone
};

// A run in progress, for tests that step it frame by frame.
class SimSession {
 public:
  // Starts the platform and the game as the options say (the start-up of a run).
  bool open(const SimOptions& options, std::string* error);
  // Runs the next frame with the script's inputs; false once the run is over.
  bool step();
  // Runs the next frame with this keyboard held (bytes by DirectInput scan code, 1 = down)
  // in place of the script's: for drivers that choose each frame's keys from what they see.
  bool step_with_keys(const std::uint8_t keys[256]);
  // Finishes the run: trace file closed, platform shut down.
  void close();
  int frame() const { return frame_; }
  bool quit() const;
  // What stopped the run short of what it was asked (a screenshot that could not be written);
  // empty while all is well.
  const std::string& problem() const { return problem_; }

 private:
  bool can_step() const;
  void run_step();

  const SimOptions* options_ = nullptr;
  std::FILE* trace_ = nullptr;
  int frame_ = 0;
  int frames_ = 0;
  double seconds_ = 0;
  std::string problem_;
  friend bool run_sim(const SimOptions&, std::FILE*, SimResult*, std::string*);
};

// Runs the game as the options say, writing the state and bench lines to `out`. Returns
// false with `error` set, and prints nothing, when the run cannot start or cannot do all it was
// asked: a screenshot that cannot be written or whose frame the run never reaches (the runner
// then exits with 2).
bool run_sim(const SimOptions& options, std::FILE* out, SimResult* result, std::string* error);

// The root of a run: the folder given, or the program's own folder. False with `error` set
// when that cannot be the root (a name too long); the run then reads and writes nothing.
bool set_sim_root(const std::string& root, std::string* error);

// Prints stage n's rows as UTF-8 and its JSON line (the runner's --dump-stage), after the
// options' --map files.
bool dump_stage(const SimOptions& options, int n, std::FILE* out, std::string* error);

// Renders the whole of stage n (after the options' --map files) into one PNG of width x 32 by
// height x 32 pixels: its tiles and every actor at its spawn point as it looks when spawned
// (the runner's --stage-image).
bool render_stage_image(const SimOptions& options, int n, const std::string& png_path,
                        std::string* error);
