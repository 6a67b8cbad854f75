#include "sim/state_json.h"

#include "actors/gimmicks.h"
#include "frame/input.h"
#include "frame/key_config.h"
#include "frame/settings.h"
#include "frame/task_list.h"
#include "frontend/difficulty.h"
#include "frontend/title.h"
#include "platform/backend.h"
#include "player/player.h"
#include "sim/task_names.h"
#include "scene/game_scene.h"
#include "world/camera.h"
#include "scene/new_game.h"
#include "world/save_record.h"
#include "world/stage_map.h"

namespace {

void write_string(std::FILE* out, const char* utf8) {
  std::fputc('"', out);
  for (const char* p = utf8; *p != 0; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\')
      std::fprintf(out, "\\%c", c);
    else if (c < 0x20)
      std::fprintf(out, "\\u%04x", c);
    else
      std::fputc(c, out);
  }
  std::fputc('"', out);
}

void write_tasks(std::FILE* out) {
  std::fputs("\"tasks\": [", out);
  for (int i = 0, n = task_count(); i < n; ++i) {
    if (i > 0) std::fputs(", ", out);
    write_string(out, task_name(task_at(i)));
  }
  std::fputs("]", out);
}

void write_stage(std::FILE* out) {
  std::fprintf(out,
               "\"stage\": %d, \"area\": %d, \"width\": %d, \"height\": %d, \"boss_defeated\": %d",
               current_stage, current_area, stage_map.width, stage_map.height, boss_defeated);
  std::fprintf(out, ", \"camera\": [%d, %d]", camera_x, camera_y);
}

void write_player(std::FILE* out) {
  const PlayerState& p = player;
  std::fprintf(out,
               "\"player\": {\"x\": %.9g, \"y\": %.9g, \"vx\": %.9g, \"vy\": %.9g, "
               "\"facing\": %d, \"mode\": %d, \"hp\": %d, \"hp_max\": %d, \"stamina\": %d, "
               "\"stamina_max\": %d, \"invulnerable_timer\": %d, \"attack_timer\": %d, "
               "\"guarding\": %d, \"on_ground\": %d, \"jump_timer\": %d, "
               "\"air_jump_used\": %d, \"on_ladder\": %d}",
               p.x, p.y, p.vx, p.vy, p.facing, p.mode, p.hp, p.hp_max, p.stamina, p.stamina_max,
               p.invulnerable_timer, p.attack_timer, p.guarding, p.on_ground, p.jump_timer,
               p.air_jump_used, p.on_ladder);
}

void write_buttons(std::FILE* out) {
  static const char* const NAMES[BUTTON_COUNT] = {
      "Left", "Right", "Up", "Down", "DecideJump", "CancelAttack", "Shield", "Examine", "Item"};
  std::fputs("\"buttons\": {", out);
  for (int b = 0; b < BUTTON_COUNT; ++b) {
    std::fprintf(out, "%s\"%s\": %d", b > 0 ? ", " : "", NAMES[b], button_counter[b]);
  }
  std::fprintf(out, "}, \"dir\": [%d, %d]", dir_code, dir_counter);
}

void write_cursors(std::FILE* out) {
  std::fprintf(out,
               "\"cursors\": {\"title\": %d, \"options\": 0, \"difficulty\": %d, "
               "\"key_config_entry\": %d, \"item_column\": 0, \"item_row\": 0, "
               "\"item_action\": 0}",
               title_cursor, difficulty_cursor, key_config_entry);
}

void write_windows(std::FILE* out) {
  std::fputs(
      "\"talk\": {\"open\": false, \"face\": -1, \"lines\": [\"\", \"\", \"\", \"\"], "
      "\"wait\": false, \"stop\": false}, "
      "\"choice\": {\"open\": false, \"lines\": [\"\", \"\", \"\", \"\"], \"cursor\": 0, "
      "\"wait\": false}, \"queue\": 0",
      out);
}

void write_gimmicks(std::FILE* out) {
  std::fputs("\"gimmicks\": [", out);
  bool first = true;
  for (int i = 0; i < GIMMICK_CAPACITY; ++i) {
    const Gimmick& g = gimmicks[i];
    if (!g.active) continue;
    std::fprintf(out,
                 "%s{\"slot\": %d, \"kind\": %d, \"x\": %.9g, \"y\": %.9g, \"vx\": %.9g, "
                 "\"vy\": %.9g, \"timer\": %d, \"rider_flag\": %d}",
                 first ? "" : ", ", i, g.kind, g.x, g.y, g.vx, g.vy, g.timer, g.rider_flag);
    first = false;
  }
  std::fputs("]", out);
}

void write_actors(std::FILE* out) {
  std::fputs("\"enemies\": [], \"shots\": [], ", out);
  write_gimmicks(out);
  std::fputs(", \"npcs\": []", out);
}

void write_zeros(std::FILE* out, const char* name, int count) {
  std::fprintf(out, "\"%s\": [", name);
  for (int i = 0; i < count; ++i) std::fputs(i > 0 ? ", 0" : "0", out);
  std::fputs("]", out);
}

void write_ints(std::FILE* out, const char* name, const int* values, int count) {
  std::fprintf(out, "\"%s\": [", name);
  for (int i = 0; i < count; ++i) std::fprintf(out, i > 0 ? ", %d" : "%d", values[i]);
  std::fputs("]", out);
}

void write_settings_and_keys(std::FILE* out) {
  std::fprintf(out,
               "\"easy_mode\": %d, \"settings\": {\"full_screen\": %d, \"music_volume\": %d, "
               "\"effect_volume\": %d}, \"keys\": [",
               easy_mode, settings.full_screen, settings.music_volume, settings.effect_volume);
  for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row) {
    const KeyAssignment& a = key_assignments[row];
    std::fprintf(out, "%s[%d, %d, %d, %d]", row > 0 ? ", " : "", a.PadNo, a.DirectInputType,
                 a.SubInfo0, a.SubInfo1);
  }
  std::fputs("]", out);
}

void write_audio(std::FILE* out) {
  std::fputs("\"music\": ", out);
  const char* music = platform::current_music();
  if (music != nullptr)
    write_string(out, music);
  else
    std::fputs("null", out);
  std::fputs(", \"sounds\": [", out);
  for (int i = 0, n = platform::recorded_sound_count(); i < n; ++i) {
    const char* sound = platform::recorded_sound(i);
    if (sound == nullptr) break;
    if (i > 0) std::fputs(", ", out);
    write_string(out, sound);
  }
  std::fputs("]", out);
}

}  // namespace

void write_state_json(std::FILE* out, int frame, bool quit) {
  std::fprintf(out, "{\"frame\": %d, \"quit\": %s, ", frame, quit ? "true" : "false");
  write_tasks(out);
  std::fputs(", ", out);
  write_stage(out);
  std::fputs(", ", out);
  write_player(out);
  std::fputs(", ", out);
  write_buttons(out);
  std::fputs(", ", out);
  write_cursors(out);
  std::fputs(", ", out);
  write_windows(out);
  std::fputs(", ", out);
  write_actors(out);
  std::fputs(", ", out);
  write_zeros(out, "items", 64);
  std::fputs(", ", out);
  write_ints(out, "event_flags", event_flags, EVENT_FLAG_COUNT);
  std::fputs(", ", out);
  write_settings_and_keys(out);
  std::fputs(", ", out);
  write_audio(out);
  std::fputs("}", out);
}
