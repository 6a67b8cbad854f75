// The task list: every screen and modal process is a task, called once a frame by the walk.
// The last task in the list is the top task; it alone reads input, the others only draw.
#pragma once

enum TaskPhase { Covered = 0, Start = 1, Top = 2 };

using TaskCallback = void (*)(int phase);

constexpr int TASK_SLOTS = 10;

void reset_tasks();
void push_task(TaskCallback callback);
void remove_task(TaskCallback callback);
// Calls every task once: the last with Top, the others with Covered.
void walk_tasks();

// Read access for the runner and the tests, head to tail.
int task_count();
TaskCallback task_at(int index);
