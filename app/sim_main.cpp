// morvik-sim: runs the game headless with scripted input and reports what happened.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "sim/runner.h"
#include "world/stage_map.h"

namespace {

int usage_error(const std::string& message) {
  std::fprintf(stderr, "morvik-sim: %s\n", message.c_str());
  return 2;
}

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

bool read_all(const std::string& path, std::string* text) {
  std::ostringstream buffer;
  if (path == "-") {
    buffer << std::cin.rdbuf();
  } else {
    std::ifstream in(path);
    if (!in) return false;
    buffer << in.rdbuf();
  }
  *text = buffer.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  SimOptions options;
  std::string input_path;
  long dump = -1;
  int image_stage = -1;
  std::string image_path;
  bool stage_given = false, at_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    auto value = [&]() { return argv[++i]; };
    long n = 0;
    if (arg == "--root" && has_value) {
      options.root = value();
    } else if (arg == "--input" && has_value) {
      input_path = value();
    } else if (arg == "--frames" && has_value) {
      if (!parse_number(value(), 0, 100000000, &n)) return usage_error("--frames needs a count");
      options.frames = static_cast<int>(n);
    } else if (arg == "--seed" && has_value) {
      if (!parse_number(value(), 0, 4294967295L, &n)) return usage_error("--seed needs a number");
      options.seed = static_cast<std::uint32_t>(n);
    } else if (arg == "--new-game" && has_value) {
      const std::string mode = value();
      if (mode == "normal")
        options.start = SimStart::NewGameNormal;
      else if (mode == "easy")
        options.start = SimStart::NewGameEasy;
      else
        return usage_error("--new-game takes normal or easy");
    } else if (arg == "--continue") {
      options.start = SimStart::Continue;
    } else if (arg == "--stage" && has_value) {
      if (!parse_number(value(), 0, 20, &n)) return usage_error("--stage takes 0..20");
      options.stage = static_cast<int>(n);
      stage_given = true;
    } else if (arg == "--at" && has_value) {
      float x = 0, y = 0;
      char tail = 0;
      if (std::sscanf(value(), "%f,%f%c", &x, &y, &tail) != 2) return usage_error("--at takes X,Y");
      options.at_x = x;
      options.at_y = y;
      at_given = true;
    } else if (arg == "--state") {
      options.print_state = true;
    } else if (arg == "--trace" && has_value) {
      options.trace_path = value();
    } else if (arg == "--screenshot" && has_value) {
      const std::string spec = value();
      const std::size_t colon = spec.find(':');
      if (colon == std::string::npos || colon + 1 >= spec.size() ||
          !parse_number(spec.substr(0, colon).c_str(), 1, 100000000, &n)) {
        return usage_error("--screenshot takes N:FILE");
      }
      options.screenshots.push_back({static_cast<int>(n), spec.substr(colon + 1)});
    } else if (arg == "--dump-stage" && has_value) {
      if (!parse_number(value(), 0, 20, &dump)) return usage_error("--dump-stage takes 0..20");
    } else if (arg == "--map" && has_value) {
      MapOption map;
      if (!parse_stage_and_file(value(), &map.stage, &map.path))
        return usage_error("--map takes N:FILE with N in 0..20");
      options.maps.push_back(map);
    } else if (arg == "--stage-image" && has_value) {
      if (!parse_stage_and_file(value(), &image_stage, &image_path))
        return usage_error("--stage-image takes N:FILE with N in 0..20");
    } else if (arg == "--bench") {
      options.bench = true;
    } else {
      return usage_error("unknown option '" + arg + "'");
    }
  }
  if (stage_given != at_given) return usage_error("--stage and --at go together");
  if (stage_given && options.start != SimStart::NewGameNormal &&
      options.start != SimStart::NewGameEasy) {
    return usage_error("--stage needs --new-game");
  }

  std::string error;
  // Both print a stage and end the run.
  if (dump >= 0 || image_stage >= 0) {
    if (dump >= 0 && !dump_stage(options, static_cast<int>(dump), stdout, &error))
      return usage_error(error);
    if (image_stage >= 0 && !render_stage_image(options, image_stage, image_path, &error))
      return usage_error(error);
    return 0;
  }
  if (!input_path.empty()) {
    std::string text;
    if (!read_all(input_path, &text)) return usage_error("cannot read " + input_path);
    if (!parse_script(text, &options.script, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  SimResult result;
  if (!run_sim(options, stdout, &result, &error)) return usage_error(error);
  return 0;
}
