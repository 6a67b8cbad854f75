#include "replay/script_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "replay/script.h"

namespace {

FrameInput nothing_held() {
  FrameInput f{};
  for (auto& pad : f.pads) pad = platform::neutral_joypad();
  return f;
}

// Writes the frames as the recorder does and returns the script's text.
std::string write(const std::vector<FrameInput>& frames) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  ScriptWriter writer(out);
  for (const FrameInput& f : frames) writer.add(f);
  writer.finish();
  std::fclose(out);
  std::string s(text, size);
  std::free(text);
  return s;
}

bool same(const FrameInput& a, const FrameInput& b) {
  return std::memcmp(a.keys, b.keys, sizeof a.keys) == 0 &&
         std::memcmp(a.pads, b.pads, sizeof a.pads) == 0;
}

// What the writer writes, the runner's parser reads back frame for frame: keys by name, pad
// buttons, axes both ways and POVs on several pads, runs of equal frames folded into a line.
TEST(ScriptWriter, ParserReadsBackEveryFrame) {
  struct Run {
    int frames;
    std::vector<int> keys;  // scan codes
    void (*pads)(platform::JoypadState*);
  };
  const Run runs[] = {
      {3, {}, nullptr},
      {5, {203, 44}, nullptr},  // LEFT and Z
      {1, {42}, [](platform::JoypadState* p) { p[0].buttons[3] = 128; }},
      {2,
       {},
       [](platform::JoypadState* p) {
         p[2].x = -1000;
         p[2].ry = 1000;
         p[1].pov[0] = 9000;
       }},
      {1, {1, 28}, [](platform::JoypadState* p) { p[15].pov[3] = 0; }},  // ESCAPE, ENTER
      {4, {}, nullptr},
  };
  std::vector<FrameInput> frames;
  for (const Run& run : runs) {
    FrameInput f = nothing_held();
    for (int k : run.keys) f.keys[k] = 1;
    if (run.pads) run.pads(f.pads);
    frames.insert(frames.end(), run.frames, f);
  }
  const std::string text = write(frames);
  Script script;
  std::string error;
  ASSERT_TRUE(parse_script(text, &script, &error)) << error << "\n" << text;
  EXPECT_EQ(script.frames(), static_cast<int>(frames.size()));
  EXPECT_EQ(script.steps.size(), std::size(runs)) << text;
  EXPECT_EQ(script.pad_count, 16);
  for (int i = 0; i < static_cast<int>(frames.size()); ++i)
    EXPECT_TRUE(same(script.at(i), frames[i])) << "frame " << i << " of\n" << text;
  EXPECT_NE(text.find("\n5 Z LEFT\n"), std::string::npos) << text;
}

// A frame is made writable before the game sees it: what the script cannot say is taken out,
// in the same way the parser will put it back.
TEST(ScriptWriter, KeepsOfAFrameWhatAScriptCanSay) {
  FrameInput f = nothing_held();
  f.keys[0] = 1;    // no key has scan code 0: no name
  f.keys[205] = 7;  // RIGHT, any non-zero byte
  f.pads[0].x = -3;
  f.pads[0].z = 999;
  f.pads[0].rz = 0;
  f.pads[0].slider[1] = 500;
  f.pads[0].pov[1] = 36000;  // no angle
  f.pads[0].buttons[4] = 1;  // not pressed: pressed is 128
  f.pads[0].buttons[5] = 128;
  make_writable(&f);

  FrameInput expected = nothing_held();
  expected.keys[205] = 1;
  expected.pads[0].x = -1000;
  expected.pads[0].z = 1000;
  expected.pads[0].buttons[5] = 128;
  EXPECT_TRUE(same(f, expected));

  Script script;
  std::string error;
  ASSERT_TRUE(parse_script(write({f}), &script, &error)) << error;
  EXPECT_TRUE(same(script.at(0), f));
}

}  // namespace
