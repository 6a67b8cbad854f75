// The names of the task callbacks, for the runner's report of the task list.
#pragma once

#include "frame/task_list.h"

// The callback's name, or "unknown_task".
const char* task_name(TaskCallback callback);
