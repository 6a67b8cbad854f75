#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_fixture.h"

namespace {

using OptionsScenario = SimTest;

TEST_F(OptionsScenario, EffectsOffThenCancelSavesAndTheTitleStartsOver) {
  SimOptions options;
  options.trace_path = trace();
  // 設定; down to the effects line, switch them off, cancel.
  run("1 DOWN\n1\n1 DOWN\n1\n1 Z\n1\n1 DOWN\n1\n1 DOWN\n1\n1 RIGHT\n1\n1 X\n1\n1 DOWN\n", options);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_NE(lines[4].find("\"tasks\": [\"title_task\", \"options_task\"]"), std::string::npos);
  EXPECT_NE(lines[4].find("\"sounds\": [\"data/se/decision4.mp3\"]"), std::string::npos);
  EXPECT_EQ(json_int(lines[4], "title"), 2);
  EXPECT_EQ(json_int(lines[9], "options"), 2);
  // The effects switch reloads the title, whose arrow goes back to はじめから.
  EXPECT_EQ(json_int(lines[11], "effect_volume"), 0);
  EXPECT_EQ(json_int(lines[11], "title"), 0);
  // Cancel: gone at once, without a sound, settings written.
  EXPECT_NE(lines[12].find("\"tasks\": [\"title_task\"]"), std::string::npos) << lines[12];
  EXPECT_NE(lines[12].find("\"sounds\": []"), std::string::npos) << lines[12];
  EXPECT_EQ(json_int(lines[14], "title"), 1);
  std::ifstream in(path("save/config.dat"), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), std::string(12, '\0'));
}

}  // namespace
