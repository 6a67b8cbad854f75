// Input scripts, as the runner plays them and the game records and replays them: "COUNT
// [INPUT ...]" holds the inputs for COUNT frames.
//
// Full-game replays are written frame by frame, hundreds of thousands of lines, so a script
// keeps only what its lines say: per line the frame it ends on and the inputs it names, each
// packed in four bytes. The whole keyboard and pad state of a frame is rebuilt from them when
// the run reaches the line.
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
  std::uint32_t end;    // the first frame after this step, counting from 0 (saturates)
  std::uint32_t first;  // its inputs are inputs[first] up to the next step's first
};

class Script {
 public:
  std::vector<ScriptStep> steps;
  std::vector<std::uint32_t> inputs;  // packed inputs of all steps, in order
  int pad_count = 0;                  // pads 0..p are connected when the script names pad p

  int frames() const;
  // The inputs held on frame `frame` (counting from 0); nothing held past the end. The
  // reference stays valid until the next call.
  const FrameInput& at(int frame) const;

 private:
  mutable FrameInput held_{};
  mutable std::size_t held_step_ = SIZE_MAX;  // the step held_ was built for
};

// Parses a script. On a bad line returns false with `error` like "line 3: unknown input 'JUMP'".
bool parse_script(const std::string& text, Script* script, std::string* error);

// The scan code of a key-name-table name written with underscores for spaces, or -1.
int scan_code_of(const std::string& name);
