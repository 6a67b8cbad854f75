// The replay files under tests/replays/: the header lines that say how to run one and what it
// reaches, and the milestones that a whole-game replay checks on its way.
#pragma once

#include <string>
#include <vector>

#include "sim/runner.h"

// "# args: OPTIONS" and "# reaches: stage N" (or "clear", "title") among a file's first comment
// lines. A file without them is no replay.
struct ReplayHeader {
  bool found = false;
  SimOptions options;
  std::string reaches;
  std::string error;
};

ReplayHeader read_replay_header(const std::string& text);

// The game is where a header's "reaches" says: the stage's scene alone, the game clear, or the
// title alone.
bool replay_reached(const std::string& what);

std::string read_text_file(const std::string& path);

// "# milestone FRAME NAME: CHECK, CHECK, ..." anywhere in a replay: after frame FRAME the game's
// state must pass every check. A check is "FIELD OP NUMBER" ("FIELD NUMBER" for "FIELD =
// NUMBER") with FIELD one of stage, area, boss_defeated, easy_mode, hp, hp_max, item[K] (the
// count of item kind K), flag[K] (event flag K), struck_enemies (enemies the hero's strike
// boxes of that frame reach), and OP one of = != > >= < <=; or "top TASK" (the task on top of the
// list) or "only TASK" (the list holds that task alone), by the task's callback name.
struct Milestone {
  int frame = 0;
  std::string name;
  std::vector<std::string> checks;
  int line = 0;
};

// The milestones in file order; false with `error` naming the line when one cannot be read or
// they are not in frame order.
bool read_milestones(const std::string& text, std::vector<Milestone>* milestones,
                     std::string* error);

// The checks that fail in the game's present state, each with the value found; empty when all
// pass. A check that names no known field fails as such.
std::vector<std::string> failed_checks(const Milestone& milestone);
