/*
 * Turns script text into a list of steps and answers which inputs are held on a given frame.
 * parse_script reads a line as a count and its words, each a key name or a pad input, and gives
 * each step the running total of frames as its end; Script::at searches those ends. After a failed
 * parse the steps read so far remain, so the script is not to be used.
 */
#include "sim/script.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "frame/key_config.h"
#include "platform/backend.h"

namespace {

FrameInput resting_input() {
  FrameInput input{};
  for (auto& pad : input.pads) pad = platform::neutral_joypad();
  return input;
}

// The whole string must be a number. An empty one is refused first, since strtol would leave `end`
// on its zero byte and pass it as 0. A number too big for long comes back as the nearest limit of
// long, which the ranges used here refuse.
bool parse_int(const std::string& s, long min, long max, long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (*end != 0 || v < min || v > max) return false;
  *out = v;
  return true;
}

// PAD<p>:BUTTON<b>, PAD<p>:X- / X+ (also Y, Z, RX, RY, RZ), PAD<p>:POV<n>=<angle>.
bool apply_pad_input(const std::string& word, FrameInput* input, int* highest_pad) {
  const std::size_t colon = word.find(':');
  // The pad number starts at index 3, so a colon before index 4 leaves no digit for it.
  if (colon == std::string::npos || colon < 4) return false;
  long p = 0;
  if (!parse_int(word.substr(3, colon - 3), 0, platform::MAX_PADS - 1, &p)) return false;
  platform::JoypadState& pad = input->pads[p];
  const std::string what = word.substr(colon + 1);
  if (what.rfind("BUTTON", 0) == 0) {
    long b = 0;
    if (!parse_int(what.substr(6), 0, platform::PAD_BUTTONS - 1, &b)) return false;
    pad.buttons[b] = 128;
  } else if (what.rfind("POV", 0) == 0) {
    const std::size_t eq = what.find('=');
    long n = 0, angle = 0;
    if (eq == std::string::npos ||
        !parse_int(what.substr(3, eq - 3), 0, platform::PAD_POVS - 1, &n) ||
        !parse_int(what.substr(eq + 1), -1, 35999, &angle)) {
      return false;
    }
    pad.pov[n] = static_cast<std::int32_t>(angle);
  } else {
    if (what.size() < 2) return false;
    const char side = what.back();
    if (side != '-' && side != '+') return false;
    const std::string axis = what.substr(0, what.size() - 1);
    const std::int32_t value = side == '-' ? -1000 : 1000;
    if (axis == "X")
      pad.x = value;
    else if (axis == "Y")
      pad.y = value;
    else if (axis == "Z")
      pad.z = value;
    else if (axis == "RX")
      pad.rx = value;
    else if (axis == "RY")
      pad.ry = value;
    else if (axis == "RZ")
      pad.rz = value;
    else
      return false;
  }
  if (p > *highest_pad) *highest_pad = static_cast<int>(p);
  return true;
}

}  // namespace

int scan_code_of(const std::string& name) {
  for (const KeyName& k : KEY_NAMES) {
    std::string n = k.name;
    for (char& c : n) {
      if (c == ' ') c = '_';
    }
    // Script words are split at spaces, hence the underscores. The comparison is exact, capitals
    // included.
    if (n == name) return k.code;
  }
  return -1;
}

int Script::frames() const {
  // The total is kept in 64 bits because it can pass the range of int: 22 steps of the largest
  // count, 100000000, already do.
  const std::int64_t n = steps.empty() ? 0 : steps.back().end;
  return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

// A binary search: long scripts (a bench walks 100000 frames) cost the same per frame as short.
const FrameInput& Script::at(int frame) const {
  static const FrameInput NOTHING = resting_input();
  // Finds the first step whose end lies beyond the frame. Counts 10 and 5 give ends 10 and 15:
  // frame 9 is in the first step, 10 in the second, 15 past both. The ends must rise, which the
  // minimum count of 1 ensures.
  const auto step = std::upper_bound(steps.begin(), steps.end(), static_cast<std::int64_t>(frame),
                                     [](std::int64_t f, const ScriptStep& s) { return f < s.end; });
  return step == steps.end() ? NOTHING : step->input;
}

bool parse_script(const std::string& text, Script* script, std::string* error) {
  script->steps.clear();
  int highest_pad = -1;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string word;
    // Blank and comment-only lines make no step but still count in the line number. A carriage
    // return at the end of a line is skipped as white space.
    if (!(words >> word)) continue;
    long count = 0;
    if (!parse_int(word, 1, 100000000, &count)) {
      *error = "line " + std::to_string(number) + ": bad frame count '" + word + "'";
      return false;
    }
    const std::int64_t start = script->steps.empty() ? 0 : script->steps.back().end;
    ScriptStep step{static_cast<int>(count), resting_input(), start + count};
    while (words >> word) {
      const int code = scan_code_of(word);
      if (code >= 0) {
        step.input.keys[code] = 1;
      } else if (word.rfind("PAD", 0) != 0 || !apply_pad_input(word, &step.input, &highest_pad)) {
        *error = "line " + std::to_string(number) + ": unknown input '" + word + "'";
        return false;
      }
    }
    script->steps.push_back(step);
  }
  // With no pad named, -1 becomes 0 pads. PAD2 alone gives 3, pads 0 and 1 staying at rest.
  script->pad_count = highest_pad + 1;
  return true;
}
