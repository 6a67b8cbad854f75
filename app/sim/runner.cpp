#include "sim/runner.h"

#include <chrono>
#include <cstring>

#include "frame/game_loop.h"
#include "frame/settings.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "sim/state_json.h"

namespace {

void apply_input(const Script& script, int frame) {
  const FrameInput& input = script.at(frame);
  platform::set_scripted_keyboard(input.keys);
  platform::set_scripted_pads(script.pad_count, input.pads);
}

}  // namespace

bool run_sim(const SimOptions& options, std::FILE* out, SimResult* result, std::string* error) {
  if (options.start != SimStart::Title) {
    *error = "--new-game and --continue are not available in this build";
    return false;
  }
  platform::set_root(options.root.c_str());
  load_settings();
  platform::StartOptions start{};
  start.video = options.screenshots.empty() ? platform::Video::Null : platform::Video::Offscreen;
  start.audio = platform::Audio::SilentClock;
  start.input = platform::InputSource::Scripted;
  start.full_screen = false;
  start.title = "Morvik";
  if (!platform::start(start)) {
    *error = "the platform layer could not start";
    return false;
  }
  platform::set_frame_pacing(false);
  platform::seed_random(options.seed);

  std::FILE* trace = nullptr;
  if (!options.trace_path.empty()) {
    trace = std::fopen(options.trace_path.c_str(), "w");
    if (trace == nullptr) {
      *error = "cannot write the trace file " + options.trace_path;
      platform::shut_down();
      return false;
    }
  }

  apply_input(options.script, 0);
  start_game();

  int frames = options.frames;
  if (frames < 0) frames = options.script.frames() > 0 ? options.script.frames() : 1;

  double seconds = 0;
  int frame = 0;
  while (frame < frames && !quit_requested()) {
    apply_input(options.script, frame);
    const auto t0 = std::chrono::steady_clock::now();
    platform::begin_headless_frame();
    run_frame();
    platform::present();
    platform::end_headless_frame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++frame;
    for (const Screenshot& s : options.screenshots) {
      if (s.frame == frame) platform::save_screenshot(s.path.c_str());
    }
    if (trace != nullptr) {
      write_state_json(trace, frame, quit_requested());
      std::fputc('\n', trace);
    }
  }
  if (trace != nullptr) std::fclose(trace);

  result->frames_run = frame;
  result->quit = quit_requested();
  result->seconds = seconds;
  if (options.print_state) {
    write_state_json(out, frame, result->quit);
    std::fputc('\n', out);
  }
  if (options.bench) {
    std::fprintf(out, "frames %d seconds %.6f frames_per_second %.1f\n", frame, seconds,
                 seconds > 0 ? frame / seconds : 0.0);
  }
  platform::shut_down();
  return true;
}

bool dump_stage(const std::string&, int, std::FILE*, std::string* error) {
  *error = "--dump-stage is not available in this build";
  return false;
}
