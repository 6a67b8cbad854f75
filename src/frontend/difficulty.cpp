#include "frontend/difficulty.h"

#include "frame/input.h"
#include "frame/resources.h"
#include "frame/task_list.h"
#include "frontend/menu_art.h"
#include "frontend/start_tasks.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "text/sjis.h"
#include "world/save_record.h"

int difficulty_cursor = 0;

const Translated DIFFICULTY_NAMES[2] = {{"NormalMode"_sj, "Normal Mode"_sj},
                                        {"EasyMode"_sj, "Easy Mode"_sj}};

namespace {

int cursor_sound = platform::INVALID_HANDLE;
int decision_sound = platform::INVALID_HANDLE;

void draw_difficulty_box() {
  draw_menu_box(400, 250, 630, 340);
  platform::draw_text(460, 260, in_language(DIFFICULTY_NAMES[0]), platform::WHITE);
  platform::draw_text(460, 300, in_language(DIFFICULTY_NAMES[1]), platform::WHITE);
  platform::draw_picture(400, 260 + 40 * difficulty_cursor, menu_cursor_picture, true);
}

}  // namespace

void difficulty_task(int phase) {
  if (phase == Start) {
    reload_effect_sound(cursor_sound, "data/se/cursor1.mp3");
    reload_effect_sound(decision_sound, "data/se/decision4.mp3");
    difficulty_cursor = 0;
    return;
  }
  if (phase != Top) return;  // not drawn while covered

  // A step up or down moves the cursor, and only a step sounds.
  const int step = vertical_step();
  if (step != 0) platform::play_sound(cursor_sound);
  difficulty_cursor -= step;
  if (difficulty_cursor < 0) difficulty_cursor = 1;
  if (difficulty_cursor > 1) difficulty_cursor = 0;
  draw_difficulty_box();

  // The new game is the scene's task, registered at start-up; with none registered the box
  // offers nothing to confirm.
  const TaskCallback new_game = start_tasks().new_game;
  if (new_game != nullptr && (pressed(DecideJump) || key_counter[KEY_ENTER] == 1)) {
    consume(DecideJump);
    platform::play_sound(decision_sound);
    easy_mode = static_cast<std::uint8_t>(difficulty_cursor);
    remove_task(title_task);
    remove_task(difficulty_task);
    push_task(new_game);
    // No return: the cancel step below still runs in this frame, so a cancel press made
    // together with the confirm is consumed here and cannot act on the game's first frame.
  }
  if (pressed(CancelAttack)) {
    consume(CancelAttack);
    difficulty_cursor = 0;
    remove_task(difficulty_task);
  }
}
