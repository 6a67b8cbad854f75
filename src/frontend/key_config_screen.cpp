#include "frontend/key_config_screen.h"

#include "frame/input.h"
#include "frame/key_config.h"
#include "frame/resources.h"
#include "frame/task_list.h"
#include "frontend/menu_art.h"
#include "platform/platform.h"
#include "text/sjis.h"

bool key_config_waiting_for_release = false;

const Translated KEY_CONFIG_ENTRY_NAMES[KEY_ASSIGNMENT_ROWS] = {
    {"左"_sj, "Left"_sj},
    {"右"_sj, "Right"_sj},
    {"上"_sj, "Up"_sj},
    {"下"_sj, "Down"_sj},
    {"決定/ジャンプ"_sj, "OK/Jump"_sj},
    {"キャンセル/攻撃"_sj, "Cancel/Attack"_sj},
    {"盾を構える"_sj, "Raise Shield"_sj},
    {"調べる/扉に入る"_sj, "Examine/Door"_sj},
    {"アイテム"_sj, "Items"_sj}};
const Translated KEY_CONFIG_HINT = {"ESCキーでボタン設定をキャンセルできます"_sj,
                                    "Press Esc to cancel the button setup."_sj};

namespace {

constexpr platform::Color RED{255, 0, 0};

// The box is (10, 10)-(630, 470). At the font size of 28 a half-width character is 14 pixels
// wide and a full-width one 28 (the font is fixed-pitch). The longest entry name,
// "調べる/扉に入る", is 210 pixels, so names run from 22 to at most 232; the longest description
// any assignment can have, "Pad No.15 POV 3 Angle 359°" (pad 15, POV 3, an angle of 0..359
// degrees), is 378 pixels, so descriptions run from 248 to at most 626, inside the box. (From
// x 350 a POV's angle went past the screen's right edge.)
constexpr int NAME_X = 22;
constexpr int DESCRIPTION_X = 248;

int decision_sound = platform::INVALID_HANDLE;

void reload_assignments() {
  if (!load_key_config()) set_default_key_config();
}

bool same_assignments(const KeyAssignment* a, const KeyAssignment* b) {
  for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row) {
    if (a[row].PadNo != b[row].PadNo || a[row].DirectInputType != b[row].DirectInputType ||
        a[row].SubInfo0 != b[row].SubInfo0 || a[row].SubInfo1 != b[row].SubInfo1)
      return false;
  }
  return true;
}

void finish() {
  platform::play_sound(decision_sound);
  platform::wait_ms(1000);
  remove_task(key_config_task);
  KeyAssignment captured[KEY_ASSIGNMENT_ROWS];
  for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row) captured[row] = key_assignments[row];
  save_key_config();
  // Starting input again takes a new rest state and reads the file just written. When the
  // file could not be written (no save folder, a full disk) that read would bring back the
  // old rows and silently throw away what the player has just set: keep the new ones for
  // this run instead.
  init_input();
  if (!same_assignments(captured, key_assignments)) {
    for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row) key_assignments[row] = captured[row];
  }
}

void draw_screen() {
  draw_menu_box(10, 10, 630, 470);
  for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row) {
    const platform::Color color = row == key_config_entry ? RED : platform::WHITE;
    const int y = 50 + 30 * row;
    platform::draw_text(NAME_X, y, in_language(KEY_CONFIG_ENTRY_NAMES[row]), color);
    platform::draw_text(DESCRIPTION_X, y, describe_assignment(row), color);
  }
  platform::draw_text(50, 400, in_language(KEY_CONFIG_HINT), platform::WHITE);
}

}  // namespace

void key_config_task(int phase) {
  if (phase == Start) {
    reload_effect_sound(decision_sound, "data/se/decision4.mp3");
    key_config_waiting_for_release = false;
    key_config_entry = 0;
    reload_assignments();
    return;
  }
  if (phase != Top) return;

  if (key_counter[KEY_ESCAPE] == 1) {
    key_counter[KEY_ESCAPE] = 2;
    remove_task(key_config_task);
    reload_assignments();  // every row set here is undone
    return;
  }
  if (key_config_entry >= KEY_ASSIGNMENT_ROWS) {
    finish();
    return;
  }
  // input_changed and detect_new_input read the devices themselves, so the live states need
  // no refresh of their own here.
  if (key_config_waiting_for_release) {
    if (!input_changed()) key_config_waiting_for_release = false;
  } else if (detect_new_input()) {
    ++key_config_entry;
    key_config_waiting_for_release = true;
  }
  draw_screen();
}
