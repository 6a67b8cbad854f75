#include "fairness/fairness.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

namespace {

// The hero's feet lie this far below his centre.
constexpr float FEET = 22;

// Beyond this distance from the recorded path (pixels) the hero is somewhere else: a missed
// ledge, a fall, a turn back.
constexpr float LOST_PATH = 96;

}  // namespace

std::vector<Leg> legs_of(const WayRun& run) {
  std::vector<Leg> legs;
  if (run.samples.empty()) return legs;
  // A run from the title has no stage until play starts.
  Leg leg;
  leg.first_stage = leg.last_stage = -1;
  bool was_at_save = run.samples[0].at_save;
  // A hop over a save point leaves it and comes back at once: one visit, one save.
  constexpr int SAME_VISIT = 300;
  int last_at_save = was_at_save ? 0 : -SAME_VISIT;
  for (std::size_t i = 1; i < run.samples.size(); ++i) {
    const WaySample& a = run.samples[i - 1];
    const WaySample& b = run.samples[i];
    // Hit points change outside play too (a continue starts at full): only play counts.
    if (a.in_game && b.in_game) {
      const int change = b.hp - a.hp;
      if (change < 0) leg.damage -= change;
      // A save point heals as it saves; that is the save point's, not food.
      if (change > 0 && !b.at_save) leg.food += change;
    }
    if (b.in_game) {
      if (leg.first_stage < 0) leg.first_stage = b.stage;
      leg.last_stage = b.stage;
    }
    if (b.at_save && !was_at_save && b.in_game &&
        static_cast<int>(i) - last_at_save >= SAME_VISIT) {
      leg.ends_at_save = true;
      legs.push_back(leg);
      leg = Leg{};
      leg.first_stage = leg.last_stage = b.stage;
    }
    was_at_save = b.at_save;
    if (b.at_save) last_at_save = static_cast<int>(i);
  }
  legs.push_back(leg);
  return legs;
}

std::vector<BlindLanding> blind_landings(const WayRun& run) {
  std::vector<BlindLanding> found;
  const auto& s = run.samples;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const WaySample& before = s[i - 1];
    const WaySample& now = s[i];
    const bool standing = before.on_ground || before.on_ladder;
    const bool airborne = !now.on_ground && !now.on_ladder;
    if (!standing || !airborne || !before.in_play || now.stage != before.stage) continue;
    std::size_t j = i + 1;
    while (j < s.size() && !s[j].on_ground && !s[j].on_ladder && s[j].stage == now.stage) ++j;
    if (j >= s.size() || s[j].stage != now.stage) continue;
    const WaySample& landing = s[j];
    BlindLanding b;
    b.stage = now.stage;
    b.frame = static_cast<int>(i);
    b.from_x = before.x;
    b.from_y = before.y;
    b.to_x = landing.x;
    b.to_y = landing.y;
    const float feet = landing.y + FEET;
    const float view_top = static_cast<float>(before.camera_y);
    const float view_left = static_cast<float>(before.camera_x);
    b.below = std::max(0, static_cast<int>(feet - (view_top + platform::SCREEN_HEIGHT)));
    // Landing on a ledge he cannot see from below: his whole body must fit in the view above.
    b.above = std::max(0, static_cast<int>(view_top - (landing.y - FEET)));
    const float left_gap = view_left - landing.x;
    const float right_gap = landing.x - (view_left + platform::SCREEN_WIDTH);
    b.beside = std::max(0, static_cast<int>(std::max(left_gap, right_gap)));
    // Level with the take-off a landing out of view to the side is ground the hero runs on to.
    if (b.below > 0 || b.above > 0) found.push_back(b);
    i = j;
  }
  return found;
}

ShiftOutcome judge_shift(const WayRun& recorded, const WayRun& shifted, bool shifted_script_ok,
                         int change_frame) {
  if (!shifted_script_ok) return ShiftOutcome::NotPossible;
  if (shifted.reached) return ShiftOutcome::Passes;
  // Where the shifted run first leaves the recorded one: a hit the recorded run did not take, a
  // stage it was not on, or a place far from its path.
  const std::size_t n = std::min(recorded.samples.size(), shifted.samples.size());
  std::size_t parted = shifted.samples.size();
  for (std::size_t f = static_cast<std::size_t>(std::max(change_frame, 0)); f < n; ++f) {
    const WaySample& a = recorded.samples[f];
    const WaySample& b = shifted.samples[f];
    if (b.hp < a.hp || b.stage != a.stage || std::hypot(b.x - a.x, b.y - a.y) > LOST_PATH) {
      parted = f;
      break;
    }
  }
  return static_cast<int>(parted) - change_frame <= BLAME_FRAMES ? ShiftOutcome::FailsHere
                                                                 : ShiftOutcome::FailsLater;
}

TimingWindow timing_window(int line, int frame, const ShiftOutcome* outcomes) {
  TimingWindow w;
  w.line = line;
  w.frame = frame;
  for (int k = 1; k <= MAX_SHIFT; ++k) {
    const ShiftOutcome o = outcomes[MAX_SHIFT - k];
    if (o == ShiftOutcome::NotPossible) break;
    if (o == ShiftOutcome::FailsHere) {
      w.closed_earlier = true;
      break;
    }
    ++w.earlier;
  }
  for (int k = 1; k <= MAX_SHIFT; ++k) {
    const ShiftOutcome o = outcomes[MAX_SHIFT + k];
    if (o == ShiftOutcome::NotPossible) break;
    if (o == ShiftOutcome::FailsHere) {
      w.closed_later = true;
      break;
    }
    ++w.later;
  }
  return w;
}

const std::vector<Route> ROUTES = {
    {"the game, start to treasure",
     {"stage0_into_stage1.txt",          "stage1_left_to_right.txt",
      "stage2_left_to_right.txt",        "stage3_left_to_right.txt",
      "stage4_door_into_boss_room.txt",  "stage5_boss_beaten_to_exit.txt",
      "stage6_door_to_stage7.txt",       "stage7_left_to_right.txt",
      "stage8_left_to_right.txt",        "stage9_left_to_right.txt",
      "stage10_left_to_right.txt",       "stage11_left_to_boss_room.txt",
      "stage12_boss_beaten_to_exit.txt", "stage13_door_to_stage14.txt",
      "stage14_left_to_right.txt",       "stage15_left_to_right.txt",
      "stage16_left_to_right.txt",       "stage17_left_to_right.txt",
      "stage18_left_to_boss_room.txt",   "stage19_boss_beaten_to_exit.txt",
      "stage20_treasure_to_clear.txt"}},
    // The girl of stage 14 wants what lies in stage 16: a player walks back for it.
    {"back from stage 18 to 13",
     {"stage17_right_to_left.txt", "stage16_right_to_left.txt", "stage15_right_to_left.txt",
      "stage14_right_to_left.txt"}},
    {"back from stage 11 to 6",
     {"stage10_right_to_left.txt", "stage9_right_to_left.txt", "stage8_right_to_left.txt",
      "stage7_right_to_left.txt"}},
    {"back from stage 4 to 0",
     {"stage3_right_to_left.txt", "stage2_right_to_left.txt", "stage1_right_to_left.txt"}},
};

std::vector<StretchCost> stretches_along(const Route& route,
                                         const std::map<std::string, std::vector<SeedLegs>>& runs) {
  std::vector<StretchCost> stretches;
  std::size_t seeds = 0;
  for (const char* name : route.ways) {
    const auto found = runs.find(name);
    if (found == runs.end() || found->second.empty()) return {};
    seeds = found->second.size();
  }
  for (std::size_t s = 0; s < seeds; ++s) {
    std::size_t at = 0;
    int damage = 0;
    bool failed = false;
    int first = -1, last = -1;
    auto close_stretch = [&] {
      if (stretches.size() <= at) stretches.push_back({});
      StretchCost& st = stretches[at++];
      if (st.first_stage < 0) st.first_stage = first;
      st.last_stage = last;
      st.damage.push_back(failed ? std::max(damage, 300) : damage);
      st.failed += failed;
      damage = 0;
      failed = false;
      first = -1;
    };
    for (const char* name : route.ways) {
      const std::vector<SeedLegs>& way = runs.at(name);
      const SeedLegs& own = way[0];
      const SeedLegs& run = way[s];
      // A failed run may end before a save point the way passes: its stretches follow the way's
      // own run, the failure charged to the first.
      const bool ok = run.reached && run.legs.size() == own.legs.size();
      for (std::size_t l = 0; l < own.legs.size(); ++l) {
        if (first < 0) first = own.legs[l].first_stage;
        last = own.legs[l].last_stage;
        damage += ok ? run.legs[l].damage : (l == 0 ? 300 : 0);
        failed = failed || !ok;
        if (own.legs[l].ends_at_save) close_stretch();
      }
    }
    if (first >= 0) close_stretch();
  }
  return stretches;
}

int median_of(std::vector<int> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[(values.size() - 1) / 2];
}

int largest_of(const std::vector<int>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}
