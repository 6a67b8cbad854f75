#include "frame/task_list.h"

namespace {

struct Task {
  bool active;
  Task* next;
  Task* previous;
  TaskCallback callback;
};

Task slots[TASK_SLOTS];
Task* head = nullptr;
Task* tail = nullptr;
Task* free_head = nullptr;
// Counts the list's resets, so that a walk can tell that the list it was walking is gone.
unsigned resets = 0;

}  // namespace

void reset_tasks() {
  ++resets;
  head = nullptr;
  tail = nullptr;
  for (int i = 0; i < TASK_SLOTS; ++i) {
    slots[i].active = false;
    slots[i].previous = nullptr;
    slots[i].next = i + 1 < TASK_SLOTS ? &slots[i + 1] : nullptr;
  }
  free_head = &slots[0];
}

void push_task(TaskCallback callback) {
  if (free_head == nullptr) return;
  Task* slot = free_head;
  free_head = slot->next;
  slot->next = nullptr;
  slot->previous = tail;
  if (tail != nullptr)
    tail->next = slot;
  else
    head = slot;
  tail = slot;
  slot->callback = callback;
  // The start phase runs before the slot counts as active, so a task can push or remove
  // tasks from it; a set-up task that removes itself there leaves a free slot behind, which
  // the walk never reaches.
  callback(Start);
  slot->active = true;
}

void remove_task(TaskCallback callback) {
  Task* slot = head;
  while (slot != nullptr && slot->callback != callback) slot = slot->next;
  if (slot == nullptr) return;
  if (slot->previous != nullptr)
    slot->previous->next = slot->next;
  else
    head = slot->next;
  if (slot->next != nullptr)
    slot->next->previous = slot->previous;
  else
    tail = slot->previous;
  slot->next = free_head;
  slot->previous = nullptr;
  slot->active = false;
  free_head = slot;
}

void walk_tasks() {
  // The successor is read before the call, so a task may remove itself or push over itself;
  // a walk that reaches a freed slot stops there for this frame.
  // A task that empties the list ends the walk after itself, even when a task it pushed landed
  // in the slot the walk would visit next: that task is first called in the next frame.
  const unsigned walk_resets = resets;
  Task* current = head;
  while (current != nullptr && current != free_head && current->active && walk_resets == resets) {
    Task* next = current->next;
    current->callback(next == nullptr ? Top : Covered);
    current = next;
  }
}

int task_count() {
  int n = 0;
  for (const Task* t = head; t != nullptr; t = t->next) ++n;
  return n;
}

TaskCallback task_at(int index) {
  const Task* t = head;
  for (int i = 0; t != nullptr && i < index; ++i) t = t->next;
  return t != nullptr ? t->callback : nullptr;
}
