#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/key_config.h"
#include "frontend/title.h"
#include "support/sim_fixture.h"

namespace {

using TitleScenario = SimTest;

TEST_F(TitleScenario, StartsOnTheTitleWithDefaultSettings) {
  SimOptions options;
  options.frames = 3;
  options.print_state = true;
  const std::string state = run("", options);
  EXPECT_NE(state.find("\"tasks\": [\"title_task\"]"), std::string::npos) << state;
  EXPECT_NE(
      state.find("\"settings\": {\"full_screen\": 0, \"music_volume\": 0, \"effect_volume\": 255}"),
      std::string::npos);
  EXPECT_NE(state.find("\"keys\": [[0, 8, 203, 0], [0, 8, 205, 0]"), std::string::npos);
  EXPECT_EQ(json_int(state, "frame"), 3);
  EXPECT_EQ(title_cursor, 0);
}

// A held button's counter climbs by one a frame to 62, then drops back to 60 and cycles through
// 60, 61, 62 for as long as the button is down. Of the 70 frames, the first 62 give 1 to 62 and
// the last eight show the cycle.
TEST_F(TitleScenario, HeldButtonCountsInTheTrace) {
  SimOptions options;
  options.trace_path = trace();
  run("70 X\n", options);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), 70u);
  std::vector<int> counters;
  for (const std::string& line : lines) counters.push_back(json_int(line, "CancelAttack"));
  for (int i = 0; i < 62; ++i) ASSERT_EQ(counters[i], i + 1);
  EXPECT_EQ((std::vector<int>(counters.begin() + 62, counters.end())),
            (std::vector<int>{60, 61, 62, 60, 61, 62, 60, 61}));
}

TEST_F(TitleScenario, CursorWrapsAndSounds) {
  SimOptions options;
  options.trace_path = trace();
  // UP from item 0 wraps to item 3, the last one. The empty frame lets go of the key and must be
  // silent, and DOWN then wraps from 3 back to 0.
  run("1 UP\n1\n1 DOWN\n", options);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(json_int(lines[0], "title"), 3);
  EXPECT_NE(lines[0].find("\"sounds\": [\"data/se/cursor1.mp3\"]"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"sounds\": []"), std::string::npos);
  EXPECT_EQ(json_int(lines[2], "title"), 0);
}

TEST_F(TitleScenario, EscapeAndTheLastItemEndTheGame) {
  struct Case {
    const char* script;
    int frames_run;
  };
  // The run stops in the frame that quits, so the trailing 10 frames are not played: five idle
  // frames and ESCAPE make 6, while UP, a release and the confirm make 3. Z and ENTER both
  // confirm.
  const Case cases[] = {
      {"5\n1 ESCAPE\n10\n", 6},
      {"1 UP\n1\n1 Z\n10\n", 3},
      {"1 UP\n1\n1 ENTER\n10\n", 3},
  };
  for (const Case& c : cases) {
    const std::string state = run(c.script, [] {
      SimOptions o;
      o.print_state = true;
      return o;
    }());
    EXPECT_TRUE(result.quit) << c.script;
    EXPECT_EQ(result.frames_run, c.frames_run) << c.script;
    EXPECT_NE(state.find("\"quit\": true"), std::string::npos);
  }
}

TEST_F(TitleScenario, CancelDoesNothingOnTheTitle) {
  SimOptions options;
  options.print_state = true;
  // The cursor is moved to 1 first, so a cancel that put it back to 0 would be noticed.
  run("1 DOWN\n1\n1 X\n5\n", options);
  EXPECT_FALSE(result.quit);
  EXPECT_EQ(title_cursor, 1);
}

TEST_F(TitleScenario, NewGameThroughTheDifficultyBox) {
  SimOptions options;
  options.trace_path = trace();
  // Confirm はじめから, go down to EasyMode (up-left counts as a vertical move), confirm.
  run("1 Z\n1\n1 UP LEFT\n1\n1 Z\n1\n", options);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines[0].find("\"tasks\": [\"title_task\", \"difficulty_task\"]"), std::string::npos);
  // UP from the box's first entry lands on entry 1, the same one DOWN reaches in the tests below.
  EXPECT_EQ(json_int(lines[2], "difficulty"), 1);
  EXPECT_NE(lines[2].find("data/se/cursor1.mp3"), std::string::npos);
  EXPECT_EQ(json_int(lines[2], "title"), 0);  // the title menu does not react under the box
  EXPECT_NE(lines[4].find("\"tasks\": [\"game_scene_task\"]"), std::string::npos) << lines[4];
  // The new game's values are read one frame after the scene's task first appears in the list.
  EXPECT_EQ(json_int(lines[5], "hp_max"), 1000);
  EXPECT_EQ(json_int(lines[5], "easy_mode"), 1);
}

TEST_F(TitleScenario, NormalGameThroughTheDifficultyBox) {
  SimOptions options;
  options.trace_path = trace();
  // Confirm はじめから, then NormalMode where the box's cursor starts.
  run("1 Z\n1\n1 Z\n1\n", options);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("\"tasks\": [\"title_task\", \"difficulty_task\"]"), std::string::npos);
  EXPECT_NE(lines[2].find("\"tasks\": [\"game_scene_task\"]"), std::string::npos) << lines[2];
  EXPECT_EQ(json_int(lines[3], "hp_max"), 300);
  EXPECT_EQ(json_int(lines[3], "easy_mode"), 0);
}

TEST_F(TitleScenario, CancelClosesTheDifficultyBox) {
  SimOptions options;
  options.trace_path = trace();
  // DOWN moves the box's cursor to 1 before the cancel, so the 0 checked below proves that closing
  // the box resets it.
  run("1 Z\n1\n1 DOWN\n1\n1 X\n1\n", options);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines[5].find("\"tasks\": [\"title_task\"]"), std::string::npos);
  EXPECT_EQ(json_int(lines[5], "difficulty"), 0);
  EXPECT_EQ(json_int(lines[5], "easy_mode"), 0);
}

// The box's steps all run in the frame its choice is confirmed: a cancel pressed together with
// the confirm is consumed there and puts the cursor back, and the choice stands.
TEST_F(TitleScenario, CancelPressedWithTheConfirmIsConsumedByTheBox) {
  SimOptions options;
  options.trace_path = trace();
  run("1 Z\n1\n1 DOWN\n1\n1 Z X\n1 X\n", options);
  const std::vector<std::string> lines = trace_lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(json_int(lines[3], "difficulty"), 1);
  EXPECT_NE(lines[4].find("\"tasks\": [\"game_scene_task\"]"), std::string::npos) << lines[4];
  EXPECT_EQ(json_int(lines[4], "difficulty"), 0);
  // A fresh press counts 1 in its first frame, as the held-button test shows. The 2 here means the
  // box has already pushed the counter past that value within the same frame.
  EXPECT_EQ(json_int(lines[4], "CancelAttack"), 2);
  EXPECT_EQ(json_int(lines[5], "easy_mode"), 1);
}

TEST(SimScript, BadLinesAreNamed) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"1 Z\n\n5 JUMP\n", "line 3: unknown input 'JUMP'"},
      {"0 Z\n", "line 1: bad frame count '0'"},
      {"1 PAD16:BUTTON0\n", "line 1: unknown input 'PAD16:BUTTON0'"},
      {"1 PAD0:BUTTON32\n", "line 1: unknown input 'PAD0:BUTTON32'"},
      {"1 PAD0:W+\n", "line 1: unknown input 'PAD0:W+'"},
  };
  for (const Case& c : cases) {
    Script script;
    std::string error;
    EXPECT_FALSE(parse_script(c.text, &script, &error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(SimScript, InputsAndPads) {
  Script script;
  std::string error;
  ASSERT_TRUE(
      parse_script("# comment\n2 L_SHIFT NUMPAD_0 # held\n1 PAD1:X- PAD0:POV0=9000 PAD0:BUTTON3\n",
                   &script, &error))
      << error;
  // Frames are numbered from 0: the two keys are held in frames 0 and 1, the pads in frame 2.
  // Naming PAD1 makes the pad count 2. A pressed button reads 128, an untouched POV -1, and frame
  // 5, past the end, holds nothing.
  EXPECT_EQ(script.frames(), 3);
  EXPECT_EQ(script.pad_count, 2);
  EXPECT_EQ(script.at(1).keys[42], 1);
  EXPECT_EQ(script.at(1).keys[82], 1);
  EXPECT_EQ(script.at(2).pads[1].x, -1000);
  EXPECT_EQ(script.at(2).pads[0].pov[0], 9000);
  EXPECT_EQ(script.at(2).pads[0].pov[1], -1);
  EXPECT_EQ(script.at(2).pads[0].buttons[3], 128);
  EXPECT_EQ(script.at(5).keys[42], 0);
  EXPECT_EQ(script.at(5).pads[1].x, 0);
  // Each step holds only its own inputs, whichever way the run moves through them.
  EXPECT_EQ(script.at(2).keys[42], 0);
  EXPECT_EQ(script.at(0).pads[0].buttons[3], 0);
  EXPECT_EQ(script.at(0).keys[82], 1);
  EXPECT_EQ(script.at(2).pads[0].buttons[3], 128);
}

// A script as long as a full game recorded frame by frame: frame counts add up past what one
// step can hold, and every line still holds its own inputs.
TEST(SimScript, LongScriptsKeepEveryLine) {
  std::string text;
  // Each pass adds one frame, since comment lines take none: even frames are empty and odd ones
  // hold RIGHT and Z. The two long lines then start at frames 20000 and 100020000, for a total of
  // 200020000.
  for (int i = 0; i < 20000; ++i) text += i % 2 ? "1 RIGHT Z\n" : "# a comment\n1\n";
  text += "100000000 LEFT\n100000000\n";
  Script script;
  std::string error;
  ASSERT_TRUE(parse_script(text, &script, &error)) << error;
  EXPECT_EQ(script.frames(), 200020000);
  EXPECT_EQ(script.at(0).keys[205], 0);
  EXPECT_EQ(script.at(1).keys[205], 1);
  EXPECT_EQ(script.at(19999).keys[44], 1);
  EXPECT_EQ(script.at(20000).keys[203], 1);
  EXPECT_EQ(script.at(20000).keys[44], 0);
  EXPECT_EQ(script.at(100020000).keys[203], 0);
}

}  // namespace

namespace {

// Without data/ the game still runs and draws what it has; without save/ it writes nothing.
TEST(BareRoot, RunsWithoutDataOrSaveFolders) {
  // mkdtemp writes the folder's final name over the X's, so this has to be a writable array and
  // not a pointer to a literal.
  char templ[] = "/tmp/morvik-bare-XXXXXX";
  const std::string root = mkdtemp(templ);
  SimOptions options;
  options.root = root;
  // The frame limit cuts the 64-frame script short in its fifth frame, which is also the one the
  // screenshot is taken in.
  options.frames = 5;
  options.screenshots.push_back({5, root + "/shot.png"});
  std::string error;
  // DOWN then Z confirms つづきから, so the run also looks for a save where there is no save folder.
  ASSERT_TRUE(parse_script("1 DOWN\n1\n1 Z\n1 X\n60 RIGHT\n", &options.script, &error));
  SimResult result;
  std::FILE* out = std::tmpfile();
  ASSERT_TRUE(run_sim(options, out, &result, &error)) << error;
  std::fclose(out);
  EXPECT_EQ(result.frames_run, 5);
  EXPECT_FALSE(std::filesystem::exists(root + "/save"));
  EXPECT_TRUE(std::filesystem::exists(root + "/shot.png"));
  std::filesystem::remove_all(root);
}

}  // namespace
