/*
 * Loads a replay file and then feeds it to the game frame by frame. read_replay_file() takes the
 * options from the comment lines at the top, then hands the whole text to parse_script(). Replayer
 * works from that result by reference: begin() prepares the seed, language and resting input,
 * start() leaves the title, and feed_frame() supplies the input ahead of a frame. Once the script
 * runs out, feed_frame() hands the game over to the devices.
 */
#include "replay/replay_file.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "frame/input.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "replay/text_file.h"

namespace {

// The whole string has to be a number, so "12x" is refused because strtol stops before its end.
// `out` is written only on success.
bool parse_number(const std::string& s, long min, long max, long* out) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != 0 || v < min || v > max) return false;
  *out = v;
  return true;
}

// "12.5,-3" gives 12.5 and -3; a second comma is left over in the y part and fails. strtof also
// accepts "inf" and "nan", hence the isfinite tests. x may already be stored when y is refused.
bool parse_position(const std::string& s, float* x, float* y) {
  const std::size_t comma = s.find(',');
  if (comma == std::string::npos) return false;
  const std::string xs = s.substr(0, comma), ys = s.substr(comma + 1);
  char* end = nullptr;
  *x = std::strtof(xs.c_str(), &end);
  if (xs.empty() || *end != 0 || !std::isfinite(*x)) return false;
  *y = std::strtof(ys.c_str(), &end);
  return !ys.empty() && *end == 0 && std::isfinite(*y);
}

// The options of an "# args:" line; false with `problem` set.
bool read_args(const std::string& args, ReplayFile* replay, std::string* problem) {
  std::istringstream words(args);
  bool stage_given = false, at_given = false;
  for (std::string w; words >> w;) {
    std::string value;
    const bool takes_value =
        w == "--seed" || w == "--new-game" || w == "--stage" || w == "--at" || w == "--language";
    if (takes_value && !(words >> value)) {
      *problem = w + " needs a value";
      return false;
    }
    long n = 0;
    if (w == "--seed") {
      if (!parse_number(value, 0, 4294967295L, &n)) {
        *problem = "--seed needs a number";
        return false;
      }
      replay->seed = static_cast<std::uint32_t>(n);
    } else if (w == "--new-game") {
      if (value != "normal" && value != "easy") {
        *problem = "--new-game takes normal or easy";
        return false;
      }
      replay->start = value == "easy" ? StartPoint::NewGameEasy : StartPoint::NewGameNormal;
    } else if (w == "--language") {
      if (!parse_language_code(value.c_str(), replay->language)) {
        *problem = "--language takes ja or en";
        return false;
      }
    } else if (w == "--continue") {
      replay->start = StartPoint::Continue;
    } else if (w == "--stage") {
      if (!parse_number(value, 0, 20, &n)) {
        *problem = "--stage takes 0..20";
        return false;
      }
      replay->stage = static_cast<int>(n);
      stage_given = true;
    } else if (w == "--at") {
      if (!parse_position(value, &replay->at_x, &replay->at_y)) {
        *problem = "--at takes X,Y, two finite numbers";
        return false;
      }
      at_given = true;
    } else {
      *problem = "the window does not play a replay with '" + w + "'";
      return false;
    }
  }
  // Checked after the last word, so the options may come in any order on the line.
  if (stage_given != at_given) {
    *problem = "--stage and --at go together";
    return false;
  }
  // skip_title() enters a stage only on its new-game path; with any other start the stage and
  // position would be ignored.
  if (stage_given && replay->start != StartPoint::NewGameNormal &&
      replay->start != StartPoint::NewGameEasy) {
    *problem = "--stage needs --new-game";
    return false;
  }
  return true;
}

}  // namespace

bool read_replay_file(const std::string& path, ReplayFile* replay, std::string* error) {
  std::string text;
  if (!read_text_file(path, &text, error)) {
    *error = "cannot read the replay " + path + ": " + *error;
    return false;
  }
  // Filled aside and moved over at the end, so a refused file leaves the caller's replay as it
  // was.
  ReplayFile read;
  // The header is the comment lines the file opens with.
  std::istringstream lines(text);
  int number = 0;
  // Ends at the first line that does not open with '#', even a blank one; an "# args:" line
  // further down is just a comment.
  for (std::string line; std::getline(lines, line) && line.rfind('#', 0) == 0;) {
    ++number;
    if (line.rfind("# args:", 0) != 0) continue;
    std::string problem;
    if (!read_args(line.substr(7), &read, &problem)) {
      *error = "line " + std::to_string(number) + ": " + problem;
      return false;
    }
  }
  // Gets the header as well: its lines are skipped as comments but still counted, so line numbers
  // in errors match the file.
  if (!parse_script(text, &read.script, error)) return false;
  *replay = std::move(read);
  return true;
}

void Replayer::begin() {
  platform::seed_random(replay_.seed);
  set_language(replay_.language);
  hold_nothing(replay_.script.pad_count);
}

void Replayer::start() {
  skip_title(replay_.start, replay_.stage, replay_.at_x, replay_.at_y);
}

bool Replayer::feed_frame() {
  // frame_ stays at the end from here on, so later calls take this branch too and Esc no longer
  // ends the program.
  if (frame_ >= replay_.script.frames()) {
    // The script is over: the player takes the game where it stands, Esc included.
    platform::relay_input(false);
    return true;
  }
  int pads = 0;
  platform::read_devices(device_keys_, &pads, device_pads_);
  // Looks at the real keyboard. An Esc held in the script is shown to the game like any other key.
  if (device_keys_[KEY_ESCAPE] != 0) return false;
  const FrameInput& input = replay_.script.at(frame_++);
  platform::set_scripted_keyboard(input.keys);
  platform::set_scripted_pads(replay_.script.pad_count, input.pads);
  return true;
}
