/*
 * Runs the game without a window: options go in, and a state line, a bench line, a trace,
 * screenshots or a stage picture come out. SimSession::open replaces stage rows, loads the
 * settings, starts the platform and applies the start point; each step feeds one frame of input,
 * runs the game's own frame and saves what was asked of it; close shuts down and puts the stages
 * back. run_sim and render_stage_image are built on a session, while dump_stage only loads a
 * stage. Stage tables, settings and camera are shared by the whole process, so runs must follow
 * one another and not overlap.
 */
#include "sim/runner.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "frame/display_settings.h"
#include "frame/settings.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "replay/text_file.h"
#include "scene/game_loop.h"
#include "scene/game_scene.h"
#include "sim/map_file.h"
#include "sim/state_json.h"
#include "text/sjis.h"
#include "world/camera.h"
#include "world/save_record.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"

namespace {

// Keyboard and pads are both set on each frame, so an input held in one script step is let go as
// soon as the next step lacks it.
void apply_input(const Script& script, int frame) {
  const FrameInput& input = script.at(frame);
  platform::set_scripted_keyboard(input.keys);
  platform::set_scripted_pads(script.pad_count, input.pads);
}

// Puts the rows of every --map file in place of their stages' own, until
// restore_built_in_stages.
bool apply_maps(const std::vector<MapOption>& maps, std::string* error) {
  // Starting from the built-in rows keeps a map of an earlier run in the same process out of this
  // one.
  restore_built_in_stages();
  for (const MapOption& m : maps) {
    std::string text;
    if (!read_text_file(m.path, &text, error)) {
      *error = "cannot read the map " + m.path + ": " + *error;
      return false;
    }
    MapFile map;
    if (!parse_map_file(text, &map, error)) {
      *error = m.path + " " + *error;
      return false;
    }
    std::vector<const char*> rows;
    // The pointers borrow from map.rows, so they are collected only once that list is complete,
    // and they end with `map` at the end of this turn of the loop.
    for (const std::string& row : map.rows) rows.push_back(row.c_str());
    if (!replace_stage_rows(m.stage, rows.data(), map.width, static_cast<int>(rows.size()))) {
      *error = m.path + ": not a stage map";
      return false;
    }
  }
  return true;
}

// The requested screenshot frames after `last`, as "12, 40"; empty when there are none.
std::string frames_after(const std::vector<Screenshot>& screenshots, int last) {
  std::string frames;
  for (const Screenshot& s : screenshots) {
    // `last` itself counts as reached: requests for 12 and 40 with `last` 12 give "40".
    if (s.frame <= last) continue;
    if (!frames.empty()) frames += ", ";
    frames += std::to_string(s.frame);
  }
  return frames;
}

}  // namespace

bool set_sim_root(const std::string& root, std::string* error) {
  if (root.empty()) {
    if (platform::set_game_folders()) return true;
    *error = "cannot find the runner's own folder: give --root";
    return false;
  }
  if (platform::set_root(root.c_str())) return true;
  *error = "--root: a folder name of at most " + std::to_string(platform::MAX_ROOT_BYTES) +
           " bytes, not " + std::to_string(root.size());
  return false;
}

bool SimSession::open(const SimOptions& options, std::string* error) {
  // Only the address is kept: the options must outlive the session, since each step reads the
  // script and the screenshot list through it.
  options_ = &options;
  frame_ = 0;
  seconds_ = 0;
  frames_ = options.frames;
  // A negative count takes the script's length, and an empty script still gives one frame. An
  // explicit 0 is kept: the game starts, but no frame runs.
  if (frames_ < 0) frames_ = options.script.frames() > 0 ? options.script.frames() : 1;
  problem_.clear();
  // Checked before anything is started or replaced, so a request that cannot be met costs no run
  // and needs no undoing.
  const std::string unreachable = frames_after(options.screenshots, frames_);
  if (!unreachable.empty()) {
    *error = "--screenshot of frame " + unreachable + " never reached: the run has " +
             std::to_string(frames_) + " frames";
    return false;
  }
  if (!set_sim_root(options.root, error) || !apply_maps(options.maps, error)) return false;
  // What a fresh process starts with, for runs made one after another in one process.
  easy_mode = 0;
  set_language(Language::Ja);
  load_settings();
  load_display_settings();
  // --language speaks for this run alone, over the player's choice.
  if (options.language) set_language(*options.language);
  platform::StartOptions start{};
  // A screenshot request is enough to turn the offscreen picture on; a run that needs no pixels
  // takes the Null video.
  const bool pixels = options.draw_pixels || !options.screenshots.empty();
  start.video = pixels ? platform::Video::Offscreen : platform::Video::Null;
  start.audio = platform::Audio::SilentClock;
  start.input = platform::InputSource::Scripted;
  start.full_screen = false;
  start.window_scale = display_settings.window_scale;
  start.title = "Morvik";
  if (!platform::start(start)) {
    *error = "the platform layer could not start";
    restore_built_in_stages();
    return false;
  }
  platform::set_frame_pacing(false);
  // Seeded before start_game, so that the start-up too runs from the chosen seed.
  platform::seed_random(options.seed);
  if (!options.trace_path.empty()) {
    trace_ = std::fopen(options.trace_path.c_str(), "w");
    if (trace_ == nullptr) {
      *error = "cannot write the trace file " + options.trace_path;
      // The platform is up by now, so this failure has to undo it as well as the maps: callers do
      // not close a session that failed to open.
      platform::shut_down();
      restore_built_in_stages();
      return false;
    }
  }
  hold_nothing(options.script.pad_count);
  start_game();
  skip_title(options.start, options.stage, options.at_x, options.at_y);
  return true;
}

bool SimSession::quit() const {
  return quit_requested();
}

bool SimSession::can_step() const {
  return frame_ < frames_ && !quit_requested() && problem_.empty();
}

bool SimSession::step() {
  if (!can_step()) return false;
  // The script counts frames from 0 and frame_ is still the number of frames done, so the first
  // step takes the inputs of script frame 0.
  apply_input(options_->script, frame_);
  run_step();
  return true;
}

// Only the keyboard is replaced; the pads stay as open or the last step left them. The frame limit
// still holds: with no script and no frame count, one call uses up the run.
bool SimSession::step_with_keys(const std::uint8_t keys[256]) {
  if (!can_step()) return false;
  platform::set_scripted_keyboard(keys);
  run_step();
  return true;
}

// The clock covers the frame, its presentation and its sound, but not the screenshots and the
// trace, so that asking for output does not change the measured speed. A frame in which the game
// quits is still finished, counted and traced; can_step refuses the one after it.
void SimSession::run_step() {
  const auto t0 = std::chrono::steady_clock::now();
  platform::begin_frame_record();
  run_frame();
  platform::present();
  platform::end_sound_frame();
  seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  ++frame_;
  // frame_ has already gone up, so screenshot frames count from 1: frame 1 is the picture after
  // the inputs of script frame 0. Every request for this frame is tried even after one fails, and
  // the first failure is the one reported.
  for (const Screenshot& s : options_->screenshots) {
    // A picture asked for and not saved ends the run: the caller needs to know.
    if (s.frame == frame_ && !platform::save_screenshot(s.path.c_str()) && problem_.empty())
      problem_ = "cannot write the screenshot " + s.path + " of frame " + std::to_string(frame_);
  }
  if (trace_ != nullptr) {
    // One object a line, each closed by the newline below, so the trace can be read line by line.
    write_state_json(trace_, frame_, quit_requested());
    std::fputc('\n', trace_);
  }
}

void SimSession::close() {
  if (trace_ != nullptr) std::fclose(trace_);
  // Cleared so that the same session, opened again without a trace, does not write to the closed
  // file.
  trace_ = nullptr;
  platform::shut_down();
  restore_built_in_stages();
}

bool run_sim(const SimOptions& options, std::FILE* out, SimResult* result, std::string* error) {
  SimSession session;
  if (!session.open(options, error)) return false;
  while (session.step()) {
  }
  // Filled in before the problem check, so the caller has the counts even when the run is then
  // reported as failed.
  result->frames_run = session.frame();
  result->quit = session.quit();
  result->seconds = session.seconds_;
  // open has already refused frames beyond the run's length, so only an early quit can still miss
  // one. In a run of 60 frames with a screenshot at 40, a quit in frame 12 makes frames_after
  // return "40".
  if (session.problem_.empty() && result->quit) {
    const std::string missed = frames_after(options.screenshots, session.frame());
    if (!missed.empty()) {
      session.problem_ = "--screenshot of frame " + missed +
                         " never reached: the game quit at frame " +
                         std::to_string(session.frame());
    }
  }
  if (!session.problem_.empty()) {
    *error = session.problem_;
    session.close();
    return false;
  }
  if (options.print_state) {
    // Has to come before close, because it reads the state of the running game.
    write_state_json(out, session.frame(), result->quit);
    std::fputc('\n', out);
  }
  if (options.bench) {
    // A run of 0 frames has measured no time; the test keeps it from dividing by zero.
    std::fprintf(out, "frames %d seconds %.6f frames_per_second %.1f\n", session.frame(),
                 session.seconds_, session.seconds_ > 0 ? session.frame() / session.seconds_ : 0.0);
  }
  session.close();
  return true;
}

bool dump_stage(const SimOptions& options, int n, std::FILE* out, std::string* error) {
  platform::use_null_backends();
  if (!set_sim_root(options.root, error)) return false;
  if (n < 0 || n >= STAGE_COUNT) {
    *error = "no stage " + std::to_string(n);
    return false;
  }
  if (!apply_maps(options.maps, error)) return false;
  load_stage(n);
  // The replaced rows are needed only while load_stage runs; the printing below reads stage_map
  // alone.
  restore_built_in_stages();
  char utf8[MAX_STAGE_WIDTH * 3 + 1];
  for (int row = 0; row < stage_map.height; ++row) {
    sjis_to_utf8(stage_map.rows[row], utf8, sizeof utf8);
    std::fprintf(out, "%s\n", utf8);
  }
  const StageLinks& l = stage_map.links;
  std::fprintf(out,
               "{\"stage\":%d,\"area\":%d,\"width\":%d,\"height\":%d,\"left\":[%d,%d,%d],"
               "\"right\":[%d,%d,%d]}\n",
               n, current_area, stage_map.width, stage_map.height, l.left.stage, l.left.x, l.left.y,
               l.right.stage, l.right.x, l.right.y);
  return true;
}

bool render_stage_image(const SimOptions& options, int n, const std::string& png_path,
                        std::string* error) {
  if (n < 0 || n >= STAGE_COUNT) {
    *error = "no stage " + std::to_string(n);
    return false;
  }
  // A fresh set of options: only the root and the maps carry over, so the caller's script, seed
  // and language do not affect the picture.
  SimOptions run;
  run.root = options.root;
  run.maps = options.maps;
  run.start = SimStart::NewGameNormal;  // characters stand only in a normal game
  run.stage = n;
  run.draw_pixels = true;
  SimSession session;
  if (!session.open(run, error)) return false;

  // The stage is put together from screen-sized windows of the camera, each drawn as a frame.
  const int width = stage_map.width * TILE_SIZE;
  const int height = stage_map.height * TILE_SIZE;
  std::vector<std::uint32_t> image(static_cast<std::size_t>(width) * height);
  std::vector<std::uint32_t> screen(static_cast<std::size_t>(platform::SCREEN_WIDTH) *
                                    platform::SCREEN_HEIGHT);
  bool drawn = true;
  // No step is run, so nothing moves between one window and the next. The camera is set directly,
  // and a failed read-back ends both loops.
  for (int top = 0; top < height && drawn; top += platform::SCREEN_HEIGHT) {
    for (int left = 0; left < width && drawn; left += platform::SCREEN_WIDTH) {
      camera_x = left;
      camera_y = top;
      platform::clear_screen();
      draw_stage_contents();
      platform::present();
      drawn = platform::read_screen(screen.data());
      // The last window of a row or column may hang over the stage's edge, and only the part
      // inside is copied. If the screen were 640 wide, a stage of 50 tiles (1600 pixels) would be
      // drawn at 0, 640 and 1280, the last giving 320 columns.
      const int w = std::min(platform::SCREEN_WIDTH, width - left);
      const int h = std::min(platform::SCREEN_HEIGHT, height - top);
      for (int y = 0; y < h && drawn; ++y) {
        std::copy_n(&screen[static_cast<std::size_t>(y) * platform::SCREEN_WIDTH], w,
                    &image[static_cast<std::size_t>(top + y) * width + left]);
      }
    }
  }
  const bool saved = drawn && platform::save_png(png_path.c_str(), image.data(), width, height);
  // Closed before the result is looked at, so that success and failure both leave the platform
  // shut down.
  session.close();
  if (!saved) {
    *error = "cannot write the stage image " + png_path;
    return false;
  }
  return true;
}
