// A run of the runner stepped frame by frame in-process, for tests that look at the game (and
// change it) between frames.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "frame/task_list.h"
#include "sim/runner.h"

class Steps {
 public:
  Steps(SimOptions options, const std::string& script, const std::string& root) {
    options_ = std::move(options);
    options_.root = root;
    std::string error;
    EXPECT_TRUE(parse_script(script, &options_.script, &error)) << error;
    opened_ = session_.open(options_, &error);
    EXPECT_TRUE(opened_) << error;
  }
  ~Steps() {
    if (opened_) session_.close();
  }
  bool step() { return opened_ && session_.step(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  // Steps until the predicate holds; false when the run ended first.
  template <typename F>
  bool until(F done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (!step()) return false;
      if (done()) return true;
    }
    return false;
  }

 private:
  SimOptions options_;
  SimSession session_;
  bool opened_ = false;
};

// The task on top of the list, or nullptr when it is empty.
inline TaskCallback top_task() {
  return task_count() > 0 ? task_at(task_count() - 1) : nullptr;
}

// The list holds this task alone.
inline bool only_task(TaskCallback task) {
  return task_count() == 1 && task_at(0) == task;
}
