/*
 * Turns a replay file into lines that can be edited, then plays them through a simulated session
 * and records the game's state after each step. read_way splits the text into a header and counted
 * lines, shifted_script joins the lines back into script text, and play_way parses that text,
 * opens the session and steps it. The samples are read from the game's globals, such as player,
 * camera_x and current_stage, between one step and the next.
 */
#include "fairness/way_play.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include "actors/enemies.h"
#include "actors/gimmicks.h"
#include "platform/backend.h"
#include "player/player.h"
#include "player/player_drawing.h"
#include "scene/game_scene.h"
#include "support/sim_steps.h"
#include "world/camera.h"
#include "world/stage_map.h"
#include "world/tile_codes.h"

namespace {

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  // An all-blank string must leave here, since substr throws when its start is npos.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The hero reaches a save point: his box touches it, or passes just over it (a way that hops
// over it could as well stop there; a player who has come so far would).
bool reaches_save_point() {
  constexpr float OVER = 64;
  // floor rather than a plain cast: a spot left of or above the map then gives a negative index,
  // which the loop skips, instead of rounding to 0.
  const int first_col = static_cast<int>(std::floor((player.x - 12) / TILE_SIZE));
  const int first_row = static_cast<int>(std::floor((player.y - 22) / TILE_SIZE));
  for (int col = first_col; col <= first_col + 1; ++col) {
    // Five rows cover the box, 44 high, and the 64 pixels below it. With tiles of 32 and y = 100
    // the box ends at 122: a save point in row 5 counts (160 - 64 = 96), one in row 6 does not
    // (192 - 64 = 128).
    for (int row = first_row; row <= first_row + 4; ++row) {
      if (col < 0 || row < 0 || tile_at(col, row) != TILE_SAVE_POINT) continue;
      const float left = TILE_SIZE * col, top = TILE_SIZE * row - OVER;
      if (player.x + 12 > left && left + TILE_SIZE > player.x - 12 && player.y + 22 > top &&
          TILE_SIZE * row + TILE_SIZE > player.y - 22)
        return true;
    }
  }
  return false;
}

bool save_sound_started() {
  for (int i = 0, n = platform::recorded_sound_count(); i < n; ++i) {
    const char* sound = platform::recorded_sound(i);
    if (sound != nullptr && std::strcmp(sound, "data/se/nyu2.mp3") == 0) return true;
  }
  return false;
}

// The game scene is on the list (on top or under a window): the hero is in play.
bool in_game() {
  for (int i = 0; i < task_count(); ++i)
    if (task_at(i) == game_scene_task) return true;
  return false;
}

WaySample sample_now() {
  WaySample s{};
  s.stage = static_cast<std::int16_t>(current_stage);
  s.x = player.x;
  s.y = player.y;
  s.hp = static_cast<std::int16_t>(player.hp);
  s.on_ground = player.on_ground != 0;
  s.on_ladder = player.on_ladder != 0;
  s.in_play = only_task(game_scene_task);
  s.in_game = in_game();
  // Either sign is enough: the sound also marks a frame on which the box test finds no tile.
  s.at_save = reaches_save_point() || save_sound_started();
  s.camera_x = camera_x;
  s.camera_y = camera_y;
  return s;
}

// Counts a frame for every actor whose centre the status bars cover.
void note_hidden_actors(std::vector<HiddenActor>* hidden) {
  if (!only_task(game_scene_task)) return;
  auto note = [&](bool gimmick, int kind, int slot, float x, float y) {
    const float sx = x - static_cast<float>(camera_x), sy = y - static_cast<float>(camera_y);
    if (sx < STATUS_BARS_LEFT || sx >= STATUS_BARS_RIGHT || sy < STATUS_BARS_TOP ||
        sy >= STATUS_BARS_BOTTOM)
      return;
    for (HiddenActor& h : *hidden) {
      // The slot alone does not identify an actor: one of another kind, or in another stage, gets
      // an entry of its own.
      if (h.stage == current_stage && h.gimmick == gimmick && h.slot == slot && h.kind == kind) {
        ++h.frames;
        return;
      }
    }
    hidden->push_back({current_stage, gimmick, kind, slot, 1, static_cast<int>(x) / TILE_SIZE,
                       static_cast<int>(y) / TILE_SIZE});
  };
  for (int i = 0; i < ENEMY_CAPACITY; ++i)
    if (enemies[i].active) note(false, enemies[i].kind, i, enemies[i].x, enemies[i].y);
  for (int i = 0; i < GIMMICK_CAPACITY; ++i)
    if (gimmicks[i].active) note(true, gimmicks[i].kind, i, gimmicks[i].x, gimmicks[i].y);
}

}  // namespace

// Appends to the header text and the lines, so the way passed in must be fresh; after a false
// return it may be partly filled.
bool read_way(const std::string& path, Way* way, std::string* error) {
  const std::string text = read_text_file(path);
  way->name = path.substr(path.find_last_of('/') + 1);
  way->header = read_replay_header(text);
  if (!way->header.found) {
    *error = way->name + ": no '# args:' and '# reaches:' lines";
    return false;
  }
  if (!way->header.error.empty()) {
    *error = way->name + ": " + way->header.error;
    return false;
  }
  way->whole_game = way->header.options.start == SimStart::Title;
  std::istringstream lines(text);
  bool header = true;
  for (std::string line; std::getline(lines, line);) {
    // The first line without a leading #, even a blank one, ends the header; later comment lines
    // are dropped.
    if (header && line.rfind("#", 0) == 0) {
      way->header_text += line + "\n";
      continue;
    }
    header = false;
    const std::string step = trim(line.substr(0, line.find('#')));
    if (step.empty()) continue;
    const auto space = step.find(' ');
    WayLine w;
    w.frames = std::atoi(step.substr(0, space).c_str());
    w.inputs = space == std::string::npos ? "" : trim(step.substr(space + 1));
    // atoi gives 0 for text that is no number, so such a line is refused here too.
    if (w.frames < 1) {
      *error = way->name + ": a line of no frames: " + step;
      return false;
    }
    way->lines.push_back(w);
  }
  return true;
}

std::string shifted_script(const Way& way, int line, int shift) {
  std::vector<WayLine> lines = way.lines;
  if (shift != 0) {
    if (line < 1 || line + 1 >= static_cast<int>(lines.size())) return "";
    lines[line - 1].frames += shift;
    lines[line + 1].frames -= shift;
    if (lines[line - 1].frames < 1 || lines[line + 1].frames < 1) return "";
  }
  std::string text;
  for (const WayLine& w : lines) text += std::to_string(w.frames) + " " + w.inputs + "\n";
  return text;
}

int line_start(const Way& way, int line) {
  int frame = 0;
  for (int i = 0; i < line && i < static_cast<int>(way.lines.size()); ++i)
    frame += way.lines[i].frames;
  return frame;
}

WayRun play_way(const Way& way, const std::string& script, std::uint32_t seed,
                const std::string& root, int grace) {
  WayRun run;
  SimOptions options = way.header.options;
  options.seed = seed;
  options.root = root;
  std::string error;
  const std::string text = script.empty() ? shifted_script(way, 0, 0) : script;
  // A script or session that fails to open returns a run with no samples and reached false.
  if (!parse_script(text, &options.script, &error)) return run;
  const int limit = options.script.frames() + grace;
  options.frames = limit;
  SimSession session;
  if (!session.open(options, &error)) return run;
  run.samples.reserve(limit);
  const std::string& what = way.header.reaches;
  // A run from the title passes the title on its way too (a return to it and a continue), so
  // only its end counts there.
  const int end_checks_from = what == "title" ? options.script.frames() : 0;
  while (session.step()) {
    // Sampled before the checks below, so the frame that ends the run is kept as well.
    run.samples.push_back(sample_now());
    note_hidden_actors(&run.hidden);
    if (player.hp <= 0 && in_game()) break;
    if (session.frame() >= end_checks_from && replay_reached(what)) {
      // A death ends the loop above only while the game scene is listed, so hit points are tested
      // again here, except for a way that ends on the title.
      run.reached = what == "title" || player.hp > 0;
      break;
    }
  }
  run.hp_end = player.hp;
  session.close();
  return run;
}
