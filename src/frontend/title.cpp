/*
 * Runs the title screen as one task whose phase decides the work: Start resets the arrow and loads
 * pictures and sounds, Covered only redraws, and any other phase reads input, moves the arrow,
 * draws and then confirms. The arrow's index ties the steps together, picking both the drawn row
 * and the action. Confirming pushes another task or quits.
 */
#include "frontend/title.h"

#include "frame/input.h"
#include "frame/quit.h"
#include "frame/resources.h"
#include "frame/task_list.h"
#include "frontend/difficulty.h"
#include "frontend/menu_art.h"
#include "frontend/options_menu.h"
#include "frontend/start_tasks.h"
#include "platform/platform.h"
#include "text/language.h"
#include "text/sjis.h"

int title_cursor = 0;

const Translated TITLE_ITEMS[TITLE_ITEM_COUNT] = {{"はじめから"_sj, "New Game"_sj},
                                                  {"つづきから"_sj, "Continue"_sj},
                                                  {"　設定　　"_sj, "Options"_sj},
                                                  {"　終了　　"_sj, "Quit"_sj}};

namespace {

constexpr int ITEM_COUNT = TITLE_ITEM_COUNT;
// Same order as TITLE_ITEMS: title_cursor counts drawn rows and is switched on as one of these.
enum TitleItem { NewGame, Continue, Options, Quit };

int title_picture = platform::INVALID_HANDLE;
int cursor_sound = platform::INVALID_HANDLE;
int decision_sound = platform::INVALID_HANDLE;

void draw_title() {
  platform::draw_picture(0, 0, title_picture, false);
  draw_menu_box(200, 250, 440, 420);
  for (int i = 0; i < ITEM_COUNT; ++i)
    platform::draw_text(260, 260 + 40 * i, in_language(TITLE_ITEMS[i]), platform::WHITE);
  // Shares the text's 40-pixel pitch, so cursor 2 puts the arrow at y 340, level with the third
  // item.
  platform::draw_picture(200, 260 + 40 * title_cursor, menu_cursor_picture, true);
}

void confirm() {
  switch (title_cursor) {
    case NewGame:
      platform::play_sound(decision_sound);
      consume(DecideJump);
      title_cursor = 0;
      push_task(difficulty_task);
      break;
    case Continue: {
      // The continue set-up is the scene's task, registered at start-up; with none registered
      // the item does nothing.
      const TaskCallback continue_game = start_tasks().continue_game;
      if (continue_game == nullptr) break;
      platform::play_sound(decision_sound);
      consume(DecideJump);
      title_cursor = 0;
      // Unlike New Game and Options, which leave the title in the list, this takes it out.
      remove_task(title_task);
      push_task(continue_game);
      break;
    }
    case Options:
      // The menu opens over the title; the arrow stays on 設定 for when it closes.
      push_task(options_task);
      platform::play_sound(decision_sound);
      consume(DecideJump);
      break;
    case Quit:
      platform::play_sound(decision_sound);
      consume(DecideJump);
      title_cursor = 0;
      quit_game();
      break;
  }
}

}  // namespace

void title_task(int phase) {
  if (phase == Start) {
    title_cursor = 0;
    reload_picture(title_picture, "data/image/title.bmp");
    load_menu_pictures();
    platform::set_font_size(28);
    reload_effect_sound(cursor_sound, "data/se/cursor1.mp3");
    reload_effect_sound(decision_sound, "data/se/decision4.mp3");
    return;
  }
  if (phase == Covered) {
    draw_title();
    return;
  }
  if (key_counter[KEY_ESCAPE] != 0) {
    quit_game();
    return;
  }
  const int step = vertical_step();
  // A positive step moves up: from 0, a step of 1 gives -1, which wraps to 3; from 3, a step of -1
  // gives 4, which wraps to 0.
  title_cursor -= step;
  if (step != 0) platform::play_sound(cursor_sound);
  if (title_cursor < 0) title_cursor = ITEM_COUNT - 1;
  if (title_cursor >= ITEM_COUNT) title_cursor = 0;
  // The frame loop presents once per step, so the title keeps the game's 60 steps a second.
  draw_title();
  // Comes after drawing because confirm() may reset the arrow to 0, which would show it on the
  // wrong row this frame. Enter counts only at 1, so holding it does not confirm again.
  if (pressed(DecideJump) || key_counter[KEY_ENTER] == 1) confirm();
  platform::set_blend_mode(platform::BlendMode::None, 0);
}
