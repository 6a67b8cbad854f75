// The tasks that start play from the title. They belong to the game's scene, a floor above the
// title and the difficulty select, so the scene hands them down at start-up (start_game) and the
// menus push whatever was handed to them, never naming the scene.
#pragma once

#include "frame/task_list.h"

struct StartTasks {
  // Sets up a new game in the difficulty of easy_mode; pushed once the difficulty is chosen.
  TaskCallback new_game = nullptr;
  // Sets up the game kept in the save file; pushed by "つづきから".
  TaskCallback continue_game = nullptr;
};

// Replaces the registered start tasks; the game's start-up registers them before it pushes the
// title.
void register_start_tasks(const StartTasks& tasks);
// The start tasks registered last; both empty before any registration.
const StartTasks& start_tasks();
