/*
 * Keeps the single program-wide set of start tasks; registering again replaces both callbacks.
 */
#include "frontend/start_tasks.h"

namespace {

StartTasks registered;

}  // namespace

void register_start_tasks(const StartTasks& tasks) {
  registered = tasks;
}

const StartTasks& start_tasks() {
  return registered;
}
