// What makes a way fair or not to a player who has never seen it, read from the runs of its
// replay: the damage between save points (and the food eaten on the way, counted apart), the
// drops and jumps whose landing the camera does not show at take-off, and how far a press may
// come early or late before the place it is made for fails.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "fairness/way_play.h"

// A stretch of a run from one save point (or its start) to the next (or its end).
struct Leg {
  int first_stage = 0, last_stage = 0;
  int damage = 0;  // hit points lost
  int food = 0;    // hit points gained other than at a save point
  bool ends_at_save = false;
};

// The run cut at each save point the hero reaches: a new player saves at every one he passes.
std::vector<Leg> legs_of(const WayRun& run);

// A take-off (a jump, or a walk off a ledge) whose landing lies outside what the camera showed
// at that moment.
struct BlindLanding {
  int stage = 0;
  int frame = 0;
  float from_x = 0, from_y = 0, to_x = 0, to_y = 0;
  int below = 0;   // pixels of the landing below the view's bottom (0: not below)
  int above = 0;   // above the view's top
  int beside = 0;  // left or right of the view
};

std::vector<BlindLanding> blind_landings(const WayRun& run);

// A press moved in time, judged against the way as recorded.
enum class ShiftOutcome {
  Passes,       // the way still reaches its end
  FailsHere,    // the hero takes a hit or leaves the recorded path within a few seconds of it
  FailsLater,   // the place is passed, but the rest of the way no longer fits
  NotPossible,  // the neighbouring lines are too short to move it so far
};

// Within this many frames of a press, a divergence from the recorded way is blamed on it.
constexpr int BLAME_FRAMES = 180;

ShiftOutcome judge_shift(const WayRun& recorded, const WayRun& shifted, bool shifted_script_ok,
                         int change_frame);

// How far a press may move and the place still be passed: shifts of 1..MAX_SHIFT frames each
// way, counted until the first failure there. A side stopped by a failure is closed; an open side
// ran out of shifts (or of room in the script) without one.
constexpr int MAX_SHIFT = 4;

struct TimingWindow {
  int line = 0;
  int frame = 0;  // where the press is made in the recorded way
  int earlier = 0, later = 0;
  bool closed_earlier = false, closed_later = false;
  int width() const { return 1 + earlier + later; }
  bool closed() const { return closed_earlier || closed_later; }
};

// outcomes[k + MAX_SHIFT] is the outcome of a shift by k frames (k = 0 unused).
TimingWindow timing_window(int line, int frame, const ShiftOutcome* outcomes);

// The ways a player takes one after the other: along them the stretches between save points are
// summed, the damage a player pays from one save point to the next.
struct Route {
  const char* name;
  std::vector<const char*> ways;
};
extern const std::vector<Route> ROUTES;

// A way's run on one seed, as the stretches need it.
struct SeedLegs {
  bool reached = false;
  std::vector<Leg> legs;
};

// A stretch of a route between save points, over the seeds.
struct StretchCost {
  int first_stage = -1, last_stage = -1;
  std::vector<int> damage;  // per seed; a seed on which a way fails costs at least 300
  int failed = 0;           // seeds on which a way of the stretch fails
};

// The stretches along a route, from each way's runs on the same seeds in the same order (the
// first the way's own seed, whose legs say where its save points lie). Empty when a way of the
// route has no runs.
std::vector<StretchCost> stretches_along(const Route& route,
                                         const std::map<std::string, std::vector<SeedLegs>>& runs);

// The median (lower of the two middle ones) and the largest of a list.
int median_of(std::vector<int> values);
int largest_of(const std::vector<int>& values);
