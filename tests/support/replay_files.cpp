/*
 * Turns the "#" lines of a replay into run options, a goal and milestones, and judges the running
 * game against them. The text from read_text_file goes through read_replay_header and
 * read_milestones before the run; failed_checks and replay_reached are then asked between frames.
 * Those two read the game's globals, so an answer holds just for the moment of the call.
 */
#include "support/replay_files.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "actors/enemies.h"
#include "frame/task_list.h"
#include "frontend/title.h"
#include "player/player.h"
#include "scene/closing_scenes.h"
#include "scene/game_scene.h"
#include "sim/task_names.h"
#include "support/sim_steps.h"
#include "text/language.h"
#include "world/save_record.h"
#include "world/stage_map.h"

namespace {

// Strips spaces alone, not tabs. A string of nothing but spaces gives an empty one, which
// read_milestones uses to drop empty checks.
std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Enemies that one of the hero's strike boxes of this frame reaches: they take the blow on the
// next. With a sword in hand the boxes are the sword's, so a run can show the sword used on an
// enemy.
long struck_enemies() {
  long count = 0;
  for (const Enemy& e : enemies) count += enemy_in_hero_strike(e) ? 1 : 0;
  return count;
}

// Pairs a name used in checks with a function that reads the global at the time of the check, so
// the table itself holds no stale values.
struct NamedField {
  const char* name;
  long (*read)();
};

const NamedField FIELDS[] = {
    {"stage", [] { return long{current_stage}; }},
    {"area", [] { return long{current_area}; }},
    {"boss_defeated", [] { return long{boss_defeated}; }},
    {"easy_mode", [] { return long{easy_mode}; }},
    {"hp", [] { return long{player.hp}; }},
    {"hp_max", [] { return long{player.hp_max}; }},
    {"struck_enemies", struck_enemies},
};

// The field's value in the present state; false when the name is no field or the index is out
// of range.
bool field_value(const std::string& field, long* value) {
  // Reads names such as "item[3]": the prefix "item[" is 5 characters long, strtol takes the 3,
  // and parsing must stop exactly on the closing bracket. An index below 0 or from count upwards
  // is refused before the array is touched. The prefix test comes first, so back() is not called
  // on an empty name.
  const auto indexed = [&](const char* prefix, int count, auto read) {
    const std::size_t n = std::strlen(prefix);
    if (field.compare(0, n, prefix) != 0 || field.back() != ']') return false;
    char* end = nullptr;
    const long k = std::strtol(field.c_str() + n, &end, 10);
    if (end != field.c_str() + field.size() - 1 || k < 0 || k >= count) return false;
    *value = read(static_cast<int>(k));
    return true;
  };
  for (const NamedField& named : FIELDS) {
    if (field == named.name) {
      *value = named.read();
      return true;
    }
  }
  return indexed("item[", ITEM_KIND_COUNT, [](int k) { return long{item_count[k]}; }) ||
         indexed("flag[", EVENT_FLAG_COUNT, [](int k) { return long{event_flags[k]}; });
}

// An unknown operator also returns false, so `known` is what tells a malformed check from a
// comparison that failed.
bool compare(long a, const std::string& op, long b, bool* known) {
  *known = true;
  if (op == "=") return a == b;
  if (op == "!=") return a != b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  *known = false;
  return false;
}

std::string top_name() {
  return top_task() != nullptr ? task_name(top_task()) : "nothing";
}

}  // namespace

// A file that cannot be opened gives an empty string, which read_replay_header then reports as not
// found.
std::string read_text_file(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ReplayHeader read_replay_header(const std::string& text) {
  ReplayHeader h;
  std::istringstream lines(text);
  bool have_args = false;
  // The header ends at the first line that does not start with "#"; "# args:" or "# reaches:"
  // further down is not seen.
  for (std::string line; std::getline(lines, line) && line.rfind("#", 0) == 0;) {
    if (line.rfind("# args:", 0) == 0) {
      have_args = true;
      std::istringstream words(line.substr(7));
      for (std::string w; words >> w;) {
        std::string value;
        // An option that lacks its value fails the read in its own branch and falls through to the
        // last else, so it is reported as an error too. A later error replaces an earlier one.
        if (w == "--continue") {
          h.options.start = SimStart::Continue;
        } else if (w == "--new-game" && words >> value) {
          h.options.start = value == "easy" ? SimStart::NewGameEasy : SimStart::NewGameNormal;
        } else if (w == "--stage" && words >> value) {
          h.options.stage = std::atoi(value.c_str());
        } else if (w == "--at" && words >> value) {
          // For "100,778" strtof stops at the comma and gives x = 100; the text after the comma
          // gives y = 778.
          h.options.at_x = std::strtof(value.c_str(), nullptr);
          h.options.at_y = std::strtof(value.substr(value.find(',') + 1).c_str(), nullptr);
        } else if (w == "--language" && words >> value) {
          Language language = Language::Ja;
          if (parse_language_code(value.c_str(), language))
            h.options.language = language;
          else
            h.error = "not a language: " + value;
        } else if (w == "--seed" && words >> value) {
          h.options.seed = static_cast<std::uint32_t>(std::atol(value.c_str()));
        } else if (w == "--map" && words >> value) {
          // The value has the form STAGE:PATH. atoi stops at the colon, and the path is taken
          // relative to the source folder.
          h.options.maps.push_back({std::atoi(value.c_str()),
                                    MORVIK_SOURCE_DIR "/" + value.substr(value.find(':') + 1)});
        } else {
          h.error = "an option the replays do not take: " + w;
        }
      }
    } else if (line.rfind("# reaches:", 0) == 0) {
      std::istringstream words(line.substr(10));
      std::string what, n;
      words >> what >> n;
      // The number is kept for a stage goal alone, giving "stage 6" in the very form that
      // replay_reached builds for its comparison.
      h.reaches = what == "stage" ? what + " " + n : what;
    }
  }
  // This says that both lines are present, not that the options were good: `error` may be set
  // while `found` is true, so a caller has to look at both.
  h.found = have_args && !h.reaches.empty();
  return h;
}

// The title and a stage need their task to be alone in the list, while the game clear needs just
// to be on top. An unknown goal matches no stage text and gives false.
bool replay_reached(const std::string& what) {
  if (what == "title") return only_task(title_task);
  if (what == "clear") return top_task() == game_clear_task;
  return what == "stage " + std::to_string(current_stage) && only_task(game_scene_task);
}

// Appends to `milestones` without clearing it, and the frame order is checked against what is
// already there. After a failure the milestones read before the bad line remain in the vector.
bool read_milestones(const std::string& text, std::vector<Milestone>* milestones,
                     std::string* error) {
  static const std::string MARK = "# milestone ";
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.rfind(MARK, 0) != 0) continue;
    Milestone m;
    m.line = number;
    const std::string rest = line.substr(MARK.size());
    const auto colon = rest.find(':');
    char* end = nullptr;
    m.frame = static_cast<int>(std::strtol(rest.c_str(), &end, 10));
    // A milestone needs a colon, a leading number and a frame of at least 1; `end` still at the
    // start means that strtol found no digits.
    if (colon == std::string::npos || end == rest.c_str() || m.frame < 1) {
      *error = "line " + std::to_string(number) + ": not \"# milestone FRAME NAME: CHECKS\"";
      return false;
    }
    // In "120 boss door: stage 5" the number ends at 3 and the colon is at 13, so 10 characters
    // are cut and trimmed to "boss door". The length cannot be negative, since strtol does not
    // read past a colon.
    m.name = trim(rest.substr(end - rest.c_str(), colon - (end - rest.c_str())));
    std::istringstream checks(rest.substr(colon + 1));
    for (std::string check; std::getline(checks, check, ',');) {
      if (!trim(check).empty()) m.checks.push_back(trim(check));
    }
    // Frames must strictly increase: two milestones on the same frame are refused.
    if (m.checks.empty() || (!milestones->empty() && milestones->back().frame >= m.frame)) {
      *error = "line " + std::to_string(number) + ": no checks, or a frame out of order";
      return false;
    }
    milestones->push_back(m);
  }
  return true;
}

std::vector<std::string> failed_checks(const Milestone& milestone) {
  std::vector<std::string> failed;
  for (const std::string& check : milestone.checks) {
    std::istringstream words(check);
    std::string field, op, extra;
    long expected = 0;
    words >> field >> op;
    // Here the second word is a task name, not an operator, so these checks leave before any
    // number is parsed.
    if (field == "top" || field == "only") {
      const bool ok = field == "top" ? top_name() == op : task_count() == 1 && top_name() == op;
      if (!ok)
        failed.push_back(check + " (the top task is " + top_name() + ", " +
                         std::to_string(task_count()) + " in the list)");
      continue;
    }
    // "stage 6" says "stage = 6".
    char* end = nullptr;
    expected = std::strtol(op.c_str(), &end, 10);
    // For "stage 6" strtol uses up the whole word and 6 is the expected value; for "hp >= 3" it
    // stops at once on ">", and the number is read from the next word. The empty test matters
    // because an empty word also ends at once.
    const bool bare = !op.empty() && *end == '\0';
    if (bare) op = "=";
    long value = 0;
    bool known = false;
    // Words left over after the number make the check malformed, so "hp > 3 4" fails as such
    // instead of being judged on its first part.
    const bool read = (bare || static_cast<bool>(words >> expected)) && !(words >> extra) &&
                      field_value(field, &value);
    // compare runs only when the field and the number were read; otherwise `known` keeps its
    // false.
    const bool ok = read && compare(value, op, expected, &known) && known;
    if (!read || !known)
      failed.push_back(check + " (not a check)");
    else if (!ok)
      failed.push_back(check + " (found " + std::to_string(value) + ")");
  }
  return failed;
}
