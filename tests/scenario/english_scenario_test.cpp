// The game in English through the runner (--language en): the title's menu, a sign that writes
// one of the window's control letters as a letter, a chest, and the item the chest gave in the
// item menu. The trades and the ending in English are played beside their Japanese runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/message_window.h"
#include "platform/backend.h"
#include "support/sim_fixture.h"
#include "support/sim_steps.h"
#include "text/language.h"
#include "text/sjis.h"

namespace {

class EnglishScenario : public SimTest {
 protected:
  void TearDown() override {
    talk_window.open = false;
    close_choice_window();
    SimTest::TearDown();
  }
};

SimOptions in_english() {
  SimOptions options;
  options.language = Language::En;
  return options;
}

// The last `count` texts drawn, oldest first, as UTF-8.
std::vector<std::string> last_drawn_texts(int count) {
  const auto& texts = platform::draw_record().texts;
  std::vector<std::string> out;
  for (int back = count - 1; back >= 0; --back) {
    const platform::DrawnText* t = texts.newest(back);
    if (t == nullptr) continue;
    char utf8[3 * platform::DRAWN_TEXT_BYTES];
    sjis_to_utf8(t->sjis, utf8, sizeof utf8);
    out.push_back(utf8);
  }
  return out;
}

std::vector<std::string> talk_lines() {
  std::vector<std::string> lines;
  for (const auto& line : talk_window.typing.lines) {
    char utf8[3 * WINDOW_LINE_BYTES];
    sjis_to_utf8(line, utf8, sizeof utf8);
    lines.push_back(utf8);
  }
  return lines;
}

TEST_F(EnglishScenario, TheLanguageIsTheRunsAndTheStateSaysIt) {
  SimOptions options = in_english();
  options.print_state = true;
  EXPECT_NE(run("1\n", options).find("\"language\": \"en\", \"keys\""), std::string::npos);
  // The next run of the same process is back in the player's language.
  options.language.reset();
  EXPECT_NE(run("1\n", options).find("\"language\": \"ja\", \"keys\""), std::string::npos);
}

TEST_F(EnglishScenario, TheTitleMenu) {
  Steps run(in_english(), "2\n", root_);
  run.steps(2);
  EXPECT_EQ(last_drawn_texts(4),
            (std::vector<std::string>{"New Game", "Continue", "Options", "Quit"}));
}

// Area 2's sign "ｶ4" names button B, written "`B" so that the window shows the letter instead of
// waiting; the chest "ﾀ1" a few steps on, and its gyoza in the item menu.
SimOptions at_column_of_area2_map(int column) {
  SimOptions options = in_english();
  options.start = SimStart::NewGameNormal;
  options.maps.push_back({7, MORVIK_SOURCE_DIR "/tests/maps/sign_and_chest_area2.txt"});
  options.stage = 7;
  options.at_x = column * 32 + 16;
  options.at_y = 12 * 32 - 22;
  return options;
}

TEST_F(EnglishScenario, ASign) {
  Steps run(at_column_of_area2_map(3), "2\n1 UP\n40\n1 Z\n5\n", root_);
  run.steps(42);
  EXPECT_TRUE(talk_window.typing.wait);
  EXPECT_EQ(talk_lines(), (std::vector<std::string>{"Press button B to attack.", "", "", ""}));
  run.steps(6);
  EXPECT_FALSE(talk_window.open);
}

TEST_F(EnglishScenario, AChestAndTheItemsDescription) {
  Steps run(at_column_of_area2_map(8), "2\n1 UP\n40\n1 Z\n5\n1 A\n5\n", root_);
  run.steps(42);
  EXPECT_EQ(talk_lines(), (std::vector<std::string>{"You found some gyoza!", "", "", ""}));
  run.steps(12);
  EXPECT_FALSE(talk_window.open);
  // The grid's last texts: the name, the description's two lines, the menu's title.
  EXPECT_EQ(last_drawn_texts(4),
            (std::vector<std::string>{"Gyoza", "Gyoza with crackly, golden wings.",
                                      "Eat them to restore 300 HP.", "Items"}));
}

}  // namespace
