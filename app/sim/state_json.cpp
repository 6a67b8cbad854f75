/*
 * Writes the state of the running game as one JSON object on a single line. write_state_json calls
 * one writer for each section and puts the commas between them; a section writer prints complete
 * members with no comma before or after, so sections can be moved or added without touching their
 * neighbours. The writers read the game's globals directly and change none of them, so the output
 * shows the moment of the call. Text kept in Shift-JIS is converted to UTF-8 before it goes
 * through write_string, which does the escaping.
 */
#include "sim/state_json.h"

#include "actors/enemies.h"
#include "actors/gimmicks.h"
#include "actors/npcs.h"
#include "actors/shots.h"
#include "dialogue/item_menu.h"
#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "frame/input.h"
#include "frame/key_config.h"
#include "frame/settings.h"
#include "frame/task_list.h"
#include "frontend/difficulty.h"
#include "frontend/options_menu.h"
#include "frontend/title.h"
#include "platform/backend.h"
#include "player/player.h"
#include "scene/game_scene.h"
#include "scene/new_game.h"
#include "sim/task_names.h"
#include "text/language.h"
#include "text/sjis.h"
#include "world/camera.h"
#include "world/save_record.h"
#include "world/stage_map.h"

namespace {

void write_string(std::FILE* out, const char* utf8) {
  std::fputc('"', out);
  for (const char* p = utf8; *p != 0; ++p) {
    // Unsigned matters here: where char is signed, the UTF-8 byte 0xE3 would be -29, fall below
    // 0x20 and be escaped as a control character. As 227 it passes through unchanged.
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

// Keeps the order of the task list, so a task that changes place shows in the output as well as
// one that comes or goes.
void write_tasks(std::FILE* out) {
  std::fputs("\"tasks\": [", out);
  for (int i = 0, n = task_count(); i < n; ++i) {
    if (i > 0) std::fputs(", ", out);
    write_string(out, task_name(task_at(i)));
  }
  std::fputs("]", out);
}

// These members go straight into the outer object, without a "stage" object around them; a new
// name here must not clash with those of other sections.
void write_stage(std::FILE* out) {
  std::fprintf(out,
               "\"stage\": %d, \"area\": %d, \"width\": %d, \"height\": %d, \"boss_defeated\": %d",
               current_stage, current_area, stage_map.width, stage_map.height, boss_defeated);
  std::fprintf(out, ", \"camera\": [%d, %d]", camera_x, camera_y);
}

void write_player(std::FILE* out) {
  const PlayerState& p = player;
  // Nine significant digits are enough to bring any 32-bit float back exactly, so two runs can be
  // compared by their text without rounding hiding a difference. The values must stay in the order
  // of the names in the format.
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
  // Matched to button_counter by position alone, so a change in the order of the buttons has to be
  // made here too. With a larger BUTTON_COUNT and no new name, the last entries would be null
  // pointers handed to %s.
  static const char* const NAMES[BUTTON_COUNT] = {
      "Left", "Right", "Up", "Down", "DecideJump", "CancelAttack", "Shield", "Examine", "Item"};
  std::fputs("\"buttons\": {", out);
  for (int b = 0; b < BUTTON_COUNT; ++b) {
    std::fprintf(out, "%s\"%s\": %d", b > 0 ? ", " : "", NAMES[b], button_counter[b]);
  }
  std::fprintf(out, "}, \"dir\": [%d, %d]", dir_code, dir_counter);
}

// Each cursor is written whether or not its menu is showing, so a value here does not mean that
// the menu is open.
void write_cursors(std::FILE* out) {
  std::fprintf(out,
               "\"cursors\": {\"title\": %d, \"options\": %d, \"difficulty\": %d, "
               "\"key_config_entry\": %d, \"item_column\": %d, \"item_row\": %d, "
               "\"item_action\": %d}",
               title_cursor, options_cursor, difficulty_cursor, key_config_entry, item_menu_column,
               item_menu_row, item_action_cursor);
}

const char* json_bool(bool b) {
  return b ? "true" : "false";
}

// Gives WINDOW_LINES strings however much has been typed, so a reader can rely on the array's
// length.
void write_lines(std::FILE* out, const WindowTyping& typing) {
  std::fputs("\"lines\": [", out);
  for (int i = 0; i < WINDOW_LINES; ++i) {
    // Up to 20 characters of three UTF-8 bytes each.
    char utf8[3 * WINDOW_LINE_CHARS + 1];
    sjis_to_utf8(typing.lines[i], utf8, sizeof utf8);
    if (i > 0) std::fputs(", ", out);
    write_string(out, utf8);
  }
  std::fputs("]", out);
}

void write_windows(std::FILE* out) {
  const TalkWindow& t = talk_window;
  // The face is reported only for a window of kind TALK_FACE; other kinds give -1, whatever the
  // field holds.
  std::fprintf(out, "\"talk\": {\"open\": %s, \"face\": %d, ", json_bool(t.open),
               t.kind == TALK_FACE ? t.face : -1);
  write_lines(out, t.typing);
  std::fprintf(out, ", \"wait\": %s, \"stop\": %s}, ", json_bool(t.typing.wait),
               json_bool(t.typing.stop));
  // The choice window is written when closed too, like the talk window, so readers should look at
  // "open" before using its lines or cursor.
  const ChoiceWindow& c = choice_window;
  std::fprintf(out, "\"choice\": {\"open\": %s, ", json_bool(c.open));
  write_lines(out, c.typing);
  std::fprintf(out, ", \"cursor\": %d, \"wait\": %s}, \"queue\": %d", c.cursor,
               json_bool(c.typing.wait), queued_requests());
}

// Empty slots are left out, so an entry's place in the array is not its slot: with slots 0 and 2
// active, the second entry says "slot": 2. That number is what matches an entry to the same slot
// in another frame. The writers for shots, gimmicks and npcs work the same way.
void write_enemies(std::FILE* out) {
  std::fputs("\"enemies\": [", out);
  // A flag decides on the comma because the index cannot: with slot 0 empty, testing i > 0 would
  // put a comma before the first entry.
  bool first = true;
  for (int i = 0; i < ENEMY_CAPACITY; ++i) {
    const Enemy& e = enemies[i];
    if (!e.active) continue;
    std::fprintf(out, "%s{\"slot\": %d, \"kind\": %d, \"x\": %.9g, \"y\": %.9g, \"hp\": %d}",
                 first ? "" : ", ", i, e.kind, e.x, e.y, e.hp);
    first = false;
  }
  std::fputs("]", out);
}

void write_shots(std::FILE* out) {
  std::fputs("\"shots\": [", out);
  bool first = true;
  for (int i = 0; i < SHOT_CAPACITY; ++i) {
    const Shot& s = shots[i];
    if (!s.active) continue;
    std::fprintf(out, "%s{\"slot\": %d, \"kind\": %d, \"x\": %.9g, \"y\": %.9g}", first ? "" : ", ",
                 i, s.kind, s.x, s.y);
    first = false;
  }
  std::fputs("]", out);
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

void write_npcs(std::FILE* out) {
  std::fputs("\"npcs\": [", out);
  bool first = true;
  for (int i = 0; i < NPC_CAPACITY; ++i) {
    const Npc& n = npcs[i];
    if (!n.active) continue;
    std::fprintf(out, "%s{\"slot\": %d, \"kind\": %d, \"x\": %.9g, \"y\": %.9g}", first ? "" : ", ",
                 i, n.kind, n.x, n.y);
    first = false;
  }
  std::fputs("]", out);
}

void write_actors(std::FILE* out) {
  write_enemies(out);
  std::fputs(", ", out);
  write_shots(out);
  std::fputs(", ", out);
  write_gimmicks(out);
  std::fputs(", ", out);
  write_npcs(out);
}

void write_ints(std::FILE* out, const char* name, const int* values, int count) {
  std::fprintf(out, "\"%s\": [", name);
  // The index will do for the comma here, since no element is skipped; a count of 0 leaves an
  // empty array.
  for (int i = 0; i < count; ++i) std::fprintf(out, i > 0 ? ", %d" : "%d", values[i]);
  std::fputs("]", out);
}

void write_item_counts(std::FILE* out) {
  std::fputs("\"items\": [", out);
  for (int i = 0; i < ITEM_KIND_COUNT; ++i) std::fprintf(out, i > 0 ? ", %d" : "%d", item_count[i]);
  std::fputs("]", out);
}

void write_settings_and_keys(std::FILE* out) {
  std::fprintf(out,
               "\"easy_mode\": %d, \"settings\": {\"full_screen\": %d, \"music_volume\": %d, "
               "\"effect_volume\": %d}, \"language\": \"%s\", \"keys\": [",
               easy_mode, settings.full_screen, settings.music_volume, settings.effect_volume,
               language_code(current_language()));
  // Each row is a bare array of four numbers, told apart by position only, so a reader depends on
  // their order.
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
  // With no music the value is null without quotes, which a reader can tell from a track name;
  // write_string could not take the null pointer.
  if (music != nullptr)
    write_string(out, music);
  else
    std::fputs("null", out);
  std::fputs(", \"sounds\": [", out);
  for (int i = 0, n = platform::recorded_sound_count(); i < n; ++i) {
    const char* sound = platform::recorded_sound(i);
    // Stops at the first missing name instead of skipping it, so write_string gets no null and the
    // comma test on the index stays right.
    if (sound == nullptr) break;
    if (i > 0) std::fputs(", ", out);
    write_string(out, sound);
  }
  std::fputs("]", out);
}

}  // namespace

// Ends without a newline: callers add their own, which lets them put one object on each line.
// `frame` and `quit` are passed in and printed as given, while the rest is read from the game. In
// a trace it is called after the frame's sound has ended, so the sounds recorded by then are
// listed with that frame.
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
  write_item_counts(out);
  std::fputs(", ", out);
  write_ints(out, "event_flags", event_flags, EVENT_FLAG_COUNT);
  std::fputs(", ", out);
  write_settings_and_keys(out);
  std::fputs(", ", out);
  write_audio(out);
  std::fputs("}", out);
}
