// Playing one way (a replay file) the way a fairness measure needs it: frame by frame, keeping
// what a player's chances depend on (hit points, where the hero stands, what the camera shows,
// the save points he reaches), so that damage, blind drops and timing can be read afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/replay_files.h"

// A replay as its lines: COUNT frames of the same inputs each. Timing is shifted by moving a
// line, so a way is kept in this form rather than as the runner's packed script.
struct WayLine {
  int frames;
  std::string inputs;
};

struct Way {
  std::string name;         // the file's name, without its folder
  std::string header_text;  // the comment lines before the first input line
  ReplayHeader header;
  std::vector<WayLine> lines;
  bool whole_game = false;  // a run from the title: judged by where it ends, not by milestones
};

// Reads a replay file; false with `error` set when it is none.
bool read_way(const std::string& path, Way* way, std::string* error);

// The script text of the lines, with `line` moved `shift` frames later (earlier when negative):
// the line before it grows and the line after it shrinks. Empty when the move would leave a
// line with no frames.
std::string shifted_script(const Way& way, int line, int shift);

// The frame (counting from 0) on which line `line` starts.
int line_start(const Way& way, int line);

// What one frame of a way left behind.
struct WaySample {
  std::int16_t stage;
  float x, y;
  std::int16_t hp;
  bool on_ground;
  bool on_ladder;
  bool in_play;  // the game scene alone runs: no window, transition or menu over it
  bool in_game;  // the game scene is on the list, under a window or a menu perhaps
  bool at_save;  // the hero is at a save point (on it or just over it), or one saved this frame
  int camera_x, camera_y;
};

// An enemy or a gimmick that stays under the status bars while the hero is near it.
struct HiddenActor {
  int stage = 0;
  bool gimmick = false;
  int kind = 0;
  int slot = 0;
  int frames = 0;        // frames it spent there
  int col = 0, row = 0;  // its tile when first seen there
};

struct WayRun {
  bool reached = false;  // got where the header says, the hero alive
  int hp_end = 0;
  std::vector<WaySample> samples;  // one per frame played
  std::vector<HiddenActor> hidden;
};

// Plays the way's script (or `script`, when not empty, in its place) with the given seed from a
// root folder holding data/ and an empty save/, until the way reaches what its header says or
// its script has run out and the game has had `grace` frames more to get there.
WayRun play_way(const Way& way, const std::string& script, std::uint32_t seed,
                const std::string& root, int grace = 600);
