// Runs the headless runner in-process on a fresh root folder that shares the built data/.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/runner.h"

class SimTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs with the script text; returns what the runner printed (state, bench).
  std::string run(const std::string& script, SimOptions options = {});
  // The trace lines of the last run that asked for one with trace().
  std::vector<std::string> trace_lines() const;
  std::string trace() const { return root_ + "/trace.jsonl"; }
  std::string path(const char* relative) const { return root_ + "/" + relative; }

  SimResult result;
  std::string root_;
};

// The integer value of "key": N in a JSON line, or -1000000 when absent.
int json_int(const std::string& json, const std::string& key);
