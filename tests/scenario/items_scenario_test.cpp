#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sim_fixture.h"

namespace {

using ItemsScenario = SimTest;

bool has(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

TEST_F(ItemsScenario, TheItemButtonOpensTheGridOverTheFrozenSceneAndClosesIt) {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.trace_path = trace();
  // Settle, open, walk and move the arrow while it is open, close, walk.
  run("5\n1 A\n20 RIGHT\n1 X\n20 RIGHT\n", options);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), 47u);

  const std::string& opened = lines[5];
  EXPECT_TRUE(has(opened, "\"tasks\": [\"game_scene_task\", \"item_menu_task\"]")) << opened;
  EXPECT_TRUE(has(opened, "\"sounds\": [\"data/se/menu1.mp3\"]")) << opened;
  EXPECT_EQ(json_int(opened, "Item"), 2);

  // Opening consumed the direction counter, so a direction pressed right after waits for its
  // repeat before the arrow moves; the hero stays where he was under the menu.
  EXPECT_EQ(json_int(lines[25], "item_column"), 0);
  const std::string x_before = opened.substr(opened.find("\"x\": "), 12);
  for (int i = 6; i < 26; ++i) {
    EXPECT_EQ(lines[i].substr(lines[i].find("\"x\": "), 12), x_before) << i;
  }

  const std::string& closed = lines[26];
  EXPECT_TRUE(has(closed, "\"tasks\": [\"game_scene_task\"]")) << closed;
  EXPECT_TRUE(has(closed, "\"sounds\": [\"data/se/menu1.mp3\"]")) << closed;
  EXPECT_NE(lines[46].substr(lines[46].find("\"x\": "), 12), x_before);
  EXPECT_TRUE(has(lines[46], "\"items\": [0, 0, 0"));
}

}  // namespace
