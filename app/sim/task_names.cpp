/*
 * Turns a task's callback into its name by searching a constant table of function pointers and
 * string literals from the top. A lookup changes no state, so calls may come in any order. A task
 * without a row here is still reported, but as unknown_task.
 */
#include "sim/task_names.h"

#include "dialogue/item_menu.h"
#include "dialogue/message_window.h"
#include "frontend/difficulty.h"
#include "frontend/key_config_screen.h"
#include "frontend/options_menu.h"
#include "frontend/title.h"
#include "scene/closing_scenes.h"
#include "scene/game_scene.h"
#include "scene/new_game.h"
#include "scene/stage_transitions.h"

namespace {

struct NamedTask {
  TaskCallback callback;
  // Points to a string literal, so the name task_name returns stays valid for the whole run and
  // must not be freed.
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
    {options_task, "options_task"},
    {key_config_task, "key_config_task"},
    {continue_task, "continue_task"},
    {left_edge_task, "left_edge_task"},
    {right_edge_task, "right_edge_task"},
    {door_task, "door_task"},
    {game_over_task, "game_over_task"},
    {game_clear_task, "game_clear_task"},
};
// clang-format on

}  // namespace

const char* task_name(TaskCallback callback) {
  for (const NamedTask& t : TASKS) {
    if (t.callback == callback) return t.name;
  }
  return "unknown_task";
}
