#include "sim/task_names.h"

#include "dialogue/item_menu.h"
#include "dialogue/message_window.h"
#include "frontend/difficulty.h"
#include "frontend/title.h"
#include "scene/game_scene.h"
#include "scene/new_game.h"

namespace {

struct NamedTask {
  TaskCallback callback;
  const char* name;
};

// One task a line, so that tasks added on other branches merge cleanly.
// clang-format off
const NamedTask TASKS[] = {
    {title_task, "title_task"},
    {difficulty_task, "difficulty_task"},
    {new_game_task, "new_game_task"},
    {game_scene_task, "game_scene_task"},
    {talk_task, "talk_task"},
    {choice_task, "choice_task"},
    {item_menu_task, "item_menu_task"},
    {item_action_task, "item_action_task"},
};
// clang-format on

}  // namespace

const char* task_name(TaskCallback callback) {
  for (const NamedTask& t : TASKS) {
    if (t.callback == callback) return t.name;
  }
  return "unknown_task";
}
