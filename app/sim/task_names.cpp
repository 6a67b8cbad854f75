#include "sim/task_names.h"

#include "frontend/title.h"

namespace {

struct NamedTask {
  TaskCallback callback;
  const char* name;
};

const NamedTask TASKS[] = {
    {title_task, "title_task"},
};

}  // namespace

const char* task_name(TaskCallback callback) {
  for (const NamedTask& t : TASKS) {
    if (t.callback == callback) return t.name;
  }
  return "unknown_task";
}
