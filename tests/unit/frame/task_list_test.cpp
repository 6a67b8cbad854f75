#include "frame/task_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test task logs "<name><phase>" so a test reads the whole order of calls in one string.
std::string log;
TaskCallback on_start_push = nullptr;
TaskCallback on_top_push = nullptr;
TaskCallback on_covered_push = nullptr;
TaskCallback remove_on_start = nullptr;
bool reset_on_top = false;
bool reset_on_covered = false;

void task(char name, int phase, TaskCallback self) {
  log += name;
  log += static_cast<char>('0' + phase);
  if (phase == Start) {
    if (remove_on_start == self) remove_task(self);
    if (on_start_push != nullptr) {
      TaskCallback next = on_start_push;
      on_start_push = nullptr;
      push_task(next);
    }
  } else if (phase == Top) {
    if (reset_on_top) {
      reset_on_top = false;
      reset_tasks();
    }
    if (on_top_push != nullptr) {
      TaskCallback next = on_top_push;
      on_top_push = nullptr;
      push_task(next);
    }
  } else {
    if (reset_on_covered) {
      reset_on_covered = false;
      reset_tasks();
    }
    if (on_covered_push != nullptr) {
      TaskCallback next = on_covered_push;
      on_covered_push = nullptr;
      push_task(next);
    }
  }
}

void a(int phase) {
  task('a', phase, a);
}
void b(int phase) {
  task('b', phase, b);
}
void c(int phase) {
  task('c', phase, c);
}

class TaskList : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tasks();
    log.clear();
    on_start_push = on_top_push = on_covered_push = nullptr;
    remove_on_start = nullptr;
    reset_on_top = false;
    reset_on_covered = false;
  }
};

TEST_F(TaskList, OnlyTheLastTaskIsTop) {
  push_task(a);
  push_task(b);
  EXPECT_EQ(log, "a1b1");
  log.clear();
  walk_tasks();
  EXPECT_EQ(log, "a0b2");
}

TEST_F(TaskList, AnEleventhTaskIsNotAddedNorStarted) {
  for (int i = 0; i < TASK_SLOTS; ++i) push_task(a);
  log.clear();
  push_task(b);
  EXPECT_EQ(log, "");
  EXPECT_EQ(task_count(), TASK_SLOTS);
}

TEST_F(TaskList, APushFromTheTopWaitsForTheNextFrame) {
  push_task(a);
  on_top_push = b;
  log.clear();
  walk_tasks();
  EXPECT_EQ(log, "a2b1");
  log.clear();
  walk_tasks();
  EXPECT_EQ(log, "a0b2");
}

TEST_F(TaskList, APushFromACoveredTaskRunsAsTopInTheSameFrame) {
  push_task(a);
  push_task(b);
  on_covered_push = c;
  log.clear();
  walk_tasks();
  EXPECT_EQ(log, "a0c1b0c2");
}

TEST_F(TaskList, RemovalUnlinksTheFirstOccurrenceOnlyOnce) {
  push_task(a);
  push_task(b);
  push_task(a);
  remove_task(a);
  remove_task(c);  // not in the list: nothing happens
  ASSERT_EQ(task_count(), 2);
  EXPECT_EQ(task_at(0), b);
  EXPECT_EQ(task_at(1), a);
  remove_task(b);
  remove_task(a);
  remove_task(a);
  EXPECT_EQ(task_count(), 0);
  log.clear();
  walk_tasks();
  EXPECT_EQ(log, "");
}

TEST_F(TaskList, ASetUpTaskThatRemovesItselfInStartLeavesNoSlotBehind) {
  remove_on_start = a;
  on_start_push = b;
  push_task(a);
  ASSERT_EQ(task_count(), 1);
  EXPECT_EQ(task_at(0), b);
  log.clear();
  walk_tasks();
  EXPECT_EQ(log, "b2");
}

TEST_F(TaskList, ResetFromInsideTheWalkEndsItThere) {
  push_task(a);
  push_task(b);
  // a is covered, so let b reset and push c: nothing after b runs this frame, c runs next.
  reset_on_top = true;
  on_top_push = c;
  log.clear();
  walk_tasks();
  EXPECT_EQ(log, "a0b2c1");
  log.clear();
  walk_tasks();
  EXPECT_EQ(log, "c2");
}

// The scene's return to the title from under a window: the covered scene empties the list and
// pushes the title. When the window sat in the slot the walk was to visit next, the title now
// sits there; it still waits for the next frame, or it would act on the keys of this one (the
// T that brought it, with an arrow and Z held, picking 終了).
TEST_F(TaskList, AResetFromACoveredTaskEndsTheWalkWhereverThePushLands) {
  push_task(c);
  push_task(a);
  remove_task(c);
  push_task(b);  // into the slot c left: the walk's next after a
  reset_on_covered = true;
  on_covered_push = c;
  log.clear();
  walk_tasks();
  EXPECT_EQ(log, "a0c1");
  log.clear();
  walk_tasks();
  EXPECT_EQ(log, "c2");
}

}  // namespace
