#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_fixture.h"

namespace {

using KeyConfigScenario = SimTest;

// From the title to the key-configuration screen: 設定, then down three times to ボタン設定.
const char* const OPEN_KEY_CONFIG =
    "1 DOWN\n1\n1 DOWN\n1\n1 Z\n1\n"
    "1 DOWN\n1\n1 DOWN\n1\n1 DOWN\n1\n1 Z\n1\n";
constexpr int OPEN_FRAMES = 14;

std::string line_of(int pad, int type, int sub0, int sub1) {
  std::ostringstream s;
  s << "PadNo = " << pad << "  DirectInputType = " << type << "  SubInfo0 = " << sub0
    << "  SubInfo1 = " << sub1 << " \n";
  return s.str();
}

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

double json_float(const std::string& json, const std::string& key) {
  const std::string needle = "\"" + key + "\": ";
  const std::size_t at = json.find(needle);
  return at == std::string::npos ? 1e9 : std::atof(json.c_str() + at + needle.size());
}

TEST_F(KeyConfigScenario, NineFromKeysAndAPadAreWrittenReadBackAndPlayed) {
  std::string script = OPEN_KEY_CONFIG;
  // Left, Right, Up, Down, DecideJump, CancelAttack, Shield, Examine, Item.
  for (const char* input :
       {"LEFT", "RIGHT", "PAD0:POV0=0", "PAD0:Y+", "PAD0:BUTTON3", "X", "PAD0:Z-", "E", "A"})
    script += std::string("1 ") + input + "\n1\n";
  // Leave the options menu, go up to はじめから with the POV, start a normal game with button 3,
  // then press the old jump key and the new jump button.
  script +=
      "1 X\n1\n1 PAD0:POV0=0\n1\n1 PAD0:POV0=0\n1\n1 PAD0:BUTTON3\n1\n1 PAD0:BUTTON3\n10\n"
      "1 Z\n5\n1 PAD0:BUTTON3\n5\n";
  SimOptions options;
  options.trace_path = trace();
  run(script, options);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(OPEN_FRAMES + 49));

  // During the captures the screen shows which entry it asks for.
  EXPECT_NE(lines[OPEN_FRAMES - 1].find("\"tasks\": [\"title_task\", \"options_task\", "
                                        "\"key_config_task\"]"),
            std::string::npos)
      << lines[OPEN_FRAMES - 1];
  EXPECT_EQ(json_int(lines[OPEN_FRAMES + 4], "key_config_entry"), 3);

  const std::string expected = line_of(-1, 8, 203, 0) + line_of(-1, 8, 205, 0) +
                               line_of(0, 6, 0, 0) + line_of(0, 1, 1, 0) + line_of(0, 7, 3, 0) +
                               line_of(-1, 8, 45, 0) + line_of(0, 2, -1, 0) +
                               line_of(-1, 8, 18, 0) + line_of(-1, 8, 30, 0);
  EXPECT_EQ(read_all(path("save/keyconfig.dat")), expected);
  // Back on the options menu with the table read back from the file.
  const std::string& after = lines[OPEN_FRAMES + 18 - 1];
  EXPECT_NE(after.find("\"tasks\": [\"title_task\", \"options_task\"]"), std::string::npos)
      << after;
  EXPECT_NE(after.find("\"keys\": [[-1, 8, 203, 0], [-1, 8, 205, 0], [0, 6, 0, 0], "
                       "[0, 1, 1, 0], [0, 7, 3, 0], [-1, 8, 45, 0], [0, 2, -1, 0], "
                       "[-1, 8, 18, 0], [-1, 8, 30, 0]]"),
            std::string::npos)
      << after;

  // The POV moved the title's arrow, button 3 confirmed twice: the game runs.
  const std::string& in_game = lines[OPEN_FRAMES + 36];
  EXPECT_NE(in_game.find("\"tasks\": [\"game_scene_task\"]"), std::string::npos) << in_game;
  // Z no longer jumps; button 3 does.
  const std::string& after_z = lines[OPEN_FRAMES + 37];
  EXPECT_GE(json_float(after_z, "vy"), 0.0) << after_z;
  EXPECT_EQ(json_int(after_z, "on_ground"), 1);
  const std::string& after_button = lines[OPEN_FRAMES + 43];
  EXPECT_LT(json_float(after_button, "vy"), 0.0) << after_button;
}

TEST_F(KeyConfigScenario, EscapeAfterFourCapturesRestoresTheFile) {
  const std::string file = line_of(-1, 8, 203, 0) + line_of(-1, 8, 205, 0) +
                           line_of(-1, 8, 200, 0) + line_of(-1, 8, 208, 0) + line_of(-1, 8, 44, 0) +
                           line_of(-1, 8, 45, 0) + line_of(-1, 8, 31, 0) + line_of(-1, 8, 18, 0) +
                           line_of(-1, 8, 16, 0);
  {
    std::ofstream out(path("save/keyconfig.dat"), std::ios::binary);
    out << file;
  }
  std::string script = OPEN_KEY_CONFIG;
  script += "1 F1\n1\n1 F2\n1\n1 F3\n1\n1 F4\n1\n1 ESCAPE\n1\n";
  SimOptions options;
  options.trace_path = trace();
  run(script, options);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(OPEN_FRAMES + 10));

  const std::string& before = lines[OPEN_FRAMES + 7];
  EXPECT_EQ(json_int(before, "key_config_entry"), 4);
  EXPECT_NE(before.find("\"keys\": [[-1, 8, 59, 0], [-1, 8, 60, 0], [-1, 8, 61, 0], "
                        "[-1, 8, 62, 0], [-1, 8, 44, 0]"),
            std::string::npos)
      << before;
  const std::string& after = lines[OPEN_FRAMES + 8];
  EXPECT_NE(after.find("\"tasks\": [\"title_task\", \"options_task\"]"), std::string::npos)
      << after;
  EXPECT_NE(after.find("\"keys\": [[-1, 8, 203, 0], [-1, 8, 205, 0], [-1, 8, 200, 0], "
                       "[-1, 8, 208, 0], [-1, 8, 44, 0], [-1, 8, 45, 0], [-1, 8, 31, 0], "
                       "[-1, 8, 18, 0], [-1, 8, 16, 0]]"),
            std::string::npos)
      << after;
  EXPECT_EQ(read_all(path("save/keyconfig.dat")), file);
}

// The key screen's last capture still held when it finishes: the new rest state is taken with it
// held. Once it is let go, the rest state must not go on remembering it as held, or the next
// time the screen waits for everything to be let go it waits for ever (a key held then was even
// taken, on its release, as the first assignment).
TEST_F(KeyConfigScenario, AnInputHeldWhenTheRestStateIsTakenDoesNotKeepTheScreenWaiting) {
  for (const char* last : {"PAD0:BUTTON3", "A"}) {
    SCOPED_TRACE(last);
    std::string script = OPEN_KEY_CONFIG;
    for (const char* input : {"LEFT", "RIGHT", "UP", "DOWN", "Z", "X", "DOWN", "UP"})
      script += std::string("1 ") + input + "\n1\n";
    // Held over the frame that finishes and takes the rest state.
    script += std::string("2 ") + last + "\n1\n";
    // Back on the options menu at ボタン設定: open the screen again and give it three keys.
    script += "1 Z\n1\n1 F1\n1\n1 F2\n1\n1 F3\n1\n";
    SimOptions options;
    options.trace_path = trace();
    run(script, options);
    const std::vector<std::string> lines = trace_lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(OPEN_FRAMES + 16 + 3 + 8));
    const std::string& reopened = lines[OPEN_FRAMES + 20];
    EXPECT_NE(reopened.find("\"tasks\": [\"title_task\", \"options_task\", \"key_config_task\"]"),
              std::string::npos)
        << reopened;
    EXPECT_EQ(json_int(reopened, "key_config_entry"), 0) << reopened;
    const std::string& last_line = lines.back();
    EXPECT_EQ(json_int(last_line, "key_config_entry"), 3) << last_line;
    EXPECT_NE(last_line.find("\"keys\": [[-1, 8, 59, 0], [-1, 8, 60, 0], [-1, 8, 61, 0], "),
              std::string::npos)
        << last_line;
  }
}

}  // namespace
