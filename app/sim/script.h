// The runner's input scripts: "COUNT [INPUT ...]" holds the inputs for COUNT frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

struct FrameInput {
  std::uint8_t keys[256];
  platform::JoypadState pads[platform::MAX_PADS];
};

struct ScriptStep {
  int count;
  FrameInput input;
  std::int64_t end;  // the first frame after this step, counting from 0
};

struct Script {
  std::vector<ScriptStep> steps;
  int pad_count = 0;  // pads 0..p are connected when the script names pad p
  int frames() const;
  // The inputs held on frame `frame` (counting from 0); nothing held past the end.
  const FrameInput& at(int frame) const;
};

// Parses a script. On a bad line returns false with `error` like "line 3: unknown input 'JUMP'".
bool parse_script(const std::string& text, Script* script, std::string* error);

// The scan code of a key-name-table name written with underscores for spaces, or -1.
int scan_code_of(const std::string& name);
