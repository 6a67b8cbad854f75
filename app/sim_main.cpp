// morvik-sim: runs the game headless with scripted input and reports what happened.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "replay/text_file.h"
#include "sim/runner.h"
#include "world/stage_map.h"

namespace {

// Hands back the exit status as well as printing, so that main can stop with a single return. The
// message goes to stderr and leaves stdout to the run's own output.
int usage_error(const std::string& message) {
  std::fprintf(stderr, "morvik-sim: %s\n", message.c_str());
  return 2;
}

// Takes s only if strtol used up all of it: "12x" stops at the x, and "" leaves end at s. A value
// too large for a long comes back as LONG_MAX and is left to the range check. *out is written on
// success alone, so the caller's default survives a failure.
bool parse_number(const char* s, long min, long max, long* out) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (end == s || *end != 0 || v < min || v > max) return false;
  *out = v;
  return true;
}

// "N:FILE" with N a stage number.
bool parse_stage_and_file(const char* s, int* stage, std::string* file) {
  const std::string spec = s;
  // The first colon splits, so the file name may hold more of them: "3:a:b.txt" gives stage 3 and
  // "a:b.txt". With nothing after the colon, as in "3:", the value is turned down.
  const std::size_t colon = spec.find(':');
  long n = 0;
  if (colon == std::string::npos || colon + 1 >= spec.size() ||
      !parse_number(spec.substr(0, colon).c_str(), 0, STAGE_COUNT - 1, &n)) {
    return false;
  }
  *stage = static_cast<int>(n);
  *file = spec.substr(colon + 1);
  return true;
}

// --at X,Y: two finite numbers (a NaN or an infinity would make every position after it one).
bool parse_position(const char* s, float* x, float* y) {
  const char* comma = std::strchr(s, ',');
  if (comma == nullptr) return false;
  const std::string xs(s, comma);
  char* end = nullptr;
  *x = std::strtof(xs.c_str(), &end);
  // For an empty string strtof stops at the terminator at once, which would look like a fully read
  // 0, so ",394" needs its own test. By now *x is already written, so a caller must not use it
  // after a failure.
  if (xs.empty() || *end != 0 || !std::isfinite(*x)) return false;
  *y = std::strtof(comma + 1, &end);
  // The first test catches "140," in the same way; the second refuses "1,2,3", where reading stops
  // at the second comma.
  return end != comma + 1 && *end == 0 && std::isfinite(*y);
}

// The options that take a value, so that one given last without it says so.
bool takes_value(const std::string& arg) {
  // Keep this in step with the branches of main that call value(): an option left out here and
  // given last would pass on argv[argc], a null pointer.
  static const char* const WITH_VALUE[] = {
      "--root",  "--input",      "--frames",     "--seed", "--new-game",    "--stage",   "--at",
      "--trace", "--screenshot", "--dump-stage", "--map",  "--stage-image", "--language"};
  for (const char* option : WITH_VALUE) {
    if (arg == option) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  platform::set_program_name("morvik-sim");
  SimOptions options;
  std::string input_path;
  // -1 stands for "not asked for"; the parsers accept only 0 and up, so no given stage can be
  // mistaken for it.
  long dump = -1;
  int image_stage = -1;
  std::string image_path;
  bool stage_given = false, at_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (takes_value(arg) && i + 1 >= argc) return usage_error(arg + " needs a value");
    // Each call moves i on to the next argument, so a branch must call it exactly once; a second
    // call would swallow the following option.
    auto value = [&]() { return argv[++i]; };
    long n = 0;
    if (arg == "--root") {
      options.root = value();
    } else if (arg == "--input") {
      input_path = value();
    } else if (arg == "--frames") {
      if (!parse_number(value(), 0, 100000000, &n)) return usage_error("--frames needs a count");
      options.frames = static_cast<int>(n);
    } else if (arg == "--seed") {
      if (!parse_number(value(), 0, 4294967295L, &n)) return usage_error("--seed needs a number");
      options.seed = static_cast<std::uint32_t>(n);
    } else if (arg == "--new-game") {
      const std::string mode = value();
      if (mode == "normal")
        options.start = SimStart::NewGameNormal;
      else if (mode == "easy")
        options.start = SimStart::NewGameEasy;
      else
        return usage_error("--new-game takes normal or easy");
    } else if (arg == "--continue") {
      options.start = SimStart::Continue;
    } else if (arg == "--stage") {
      if (!parse_number(value(), 0, 20, &n)) return usage_error("--stage takes 0..20");
      options.stage = static_cast<int>(n);
      stage_given = true;
    } else if (arg == "--at") {
      if (!parse_position(value(), &options.at_x, &options.at_y))
        return usage_error("--at takes X,Y, two finite numbers");
      at_given = true;
    } else if (arg == "--state") {
      options.print_state = true;
    } else if (arg == "--trace") {
      options.trace_path = value();
    } else if (arg == "--screenshot") {
      const std::string spec = value();
      const std::size_t colon = spec.find(':');
      if (colon == std::string::npos || colon + 1 >= spec.size() ||
          !parse_number(spec.substr(0, colon).c_str(), 1, 100000000, &n)) {
        return usage_error("--screenshot takes N:FILE");
      }
      // Repeating the option adds another picture to the list instead of replacing the last one,
      // as --map does with its maps.
      options.screenshots.push_back({static_cast<int>(n), spec.substr(colon + 1)});
    } else if (arg == "--dump-stage") {
      if (!parse_number(value(), 0, 20, &dump)) return usage_error("--dump-stage takes 0..20");
    } else if (arg == "--map") {
      MapOption map;
      if (!parse_stage_and_file(value(), &map.stage, &map.path))
        return usage_error("--map takes N:FILE with N in 0..20");
      options.maps.push_back(map);
    } else if (arg == "--stage-image") {
      if (!parse_stage_and_file(value(), &image_stage, &image_path))
        return usage_error("--stage-image takes N:FILE with N in 0..20");
    } else if (arg == "--language") {
      Language language = Language::Ja;
      if (!parse_language_code(value(), language)) return usage_error("--language takes ja or en");
      options.language = language;
    } else if (arg == "--bench") {
      options.bench = true;
    } else {
      return usage_error("unknown option '" + arg + "'");
    }
  }
  // Tested after the loop because the options may come in any order. The flags are needed since 0
  // is a valid stage and a valid coordinate.
  if (stage_given != at_given) return usage_error("--stage and --at go together");
  if (stage_given && options.start != SimStart::NewGameNormal &&
      options.start != SimStart::NewGameEasy) {
    return usage_error("--stage needs --new-game");
  }

  std::string error;
  // Both print a stage and end the run.
  if (dump >= 0 || image_stage >= 0) {
    // With both options given the dump comes first, and if it fails no image is made. A script
    // named by --input is not opened on this path.
    if (dump >= 0 && !dump_stage(options, static_cast<int>(dump), stdout, &error))
      return usage_error(error);
    if (image_stage >= 0 && !render_stage_image(options, image_stage, image_path, &error))
      return usage_error(error);
    return 0;
  }
  if (!input_path.empty()) {
    std::string text;
    const bool read = input_path == "-" ? read_standard_input(&text, &error)
                                        : read_text_file(input_path, &text, &error);
    if (!read) return usage_error("cannot read the script " + input_path + ": " + error);
    if (!parse_script(text, &options.script, &error)) {
      // The parser's message is printed as it stands, without the program name in front, but the
      // exit status is the same 2.
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  SimResult result;
  if (!run_sim(options, stdout, &result, &error)) return usage_error(error);
  return 0;
}
