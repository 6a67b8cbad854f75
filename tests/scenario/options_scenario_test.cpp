#include <gtest/gtest.h>

#include <cstdio>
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

// CancelAttack wins over everything else pressed in the same frame: the menu leaves, writes the
// settings as they are and does nothing else. Before, Right with it switched the value after the
// file was written (the change was lost), and DecideJump on ボタン設定 opened the key screen over
// the title with the menu gone.
TEST_F(OptionsScenario, CancelWinsOverASwitchAndAConfirmInTheSameFrame) {
  const std::string open_options = "1 DOWN\n1\n1 DOWN\n1\n1 Z\n1\n";
  struct Case {
    const char* what;
    std::string script;  // ends with the frame of the two presses and one frame after
  };
  const Case cases[] = {
      {"Right on the music line", open_options + "1 DOWN\n1\n1 RIGHT X\n1\n"},
      {"Left on the screen-mode line", open_options + "1 LEFT X\n1\n"},
      {"DecideJump on the key-configuration line",
       open_options + "1 DOWN\n1\n1 DOWN\n1\n1 DOWN\n1\n1 Z X\n1\n"},
      {"Enter on the key-configuration line",
       open_options + "1 DOWN\n1\n1 DOWN\n1\n1 DOWN\n1\n1 ENTER X\n1\n"},
      {"Right on the language line", open_options + "1 UP\n1\n1 UP\n1\n1 RIGHT X\n1\n"},
      {"DecideJump on the back line", open_options + "1 UP\n1\n1 Z X\n1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimOptions options;
    options.trace_path = trace();
    std::remove(path("save/config.dat").c_str());
    std::remove(path("save/display.txt").c_str());
    run(c.script, options);
    const std::vector<std::string> lines = trace_lines();
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : {lines[lines.size() - 2], lines.back()}) {
      EXPECT_NE(line.find("\"tasks\": [\"title_task\"]"), std::string::npos) << line;
      EXPECT_NE(line.find("\"settings\": {\"full_screen\": 0, \"music_volume\": 0, "
                          "\"effect_volume\": 255}"),
                std::string::npos)
          << line;
      EXPECT_NE(line.find("\"sounds\": []"), std::string::npos) << line;
    }
    std::ifstream in(path("save/config.dat"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), std::string(8, '\0') + "\xFF" + std::string(3, '\0'));
    std::ifstream display(path("save/display.txt"));
    std::ostringstream text;
    text << display.rdbuf();
    EXPECT_EQ(text.str(), "language ja\n");
  }
}

}  // namespace
