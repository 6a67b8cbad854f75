// Writing input in the runner's script form, as the game sees it frame by frame: a run of
// equal frames becomes one line "COUNT INPUT ...", keys by their names in the key-name table,
// pads as PAD<p>:.... What a script cannot say is first taken out of the frame (make_writable),
// so that the game is shown exactly what the script will show it again.
#pragma once

#include <cstdint>
#include <cstdio>

#include "replay/script.h"

// Keys without a writable name are let go; an axis pushed any way reads as pushed all the way
// (the game only asks which way an axis is pushed); sliders read at rest.
void make_writable(FrameInput* input);

class ScriptWriter {
 public:
  // Lines go to `out`, each flushed when it is written: a game that ends badly keeps its
  // input up to the last change.
  explicit ScriptWriter(std::FILE* out) : out_(out) {}
  // One frame's input, already writable.
  void add(const FrameInput& input);
  // Writes the run of frames still open.
  void finish();
  std::int64_t frames() const { return frames_; }

 private:
  void write_run();

  std::FILE* out_;
  FrameInput run_{};
  std::uint32_t run_length_ = 0;
  std::int64_t frames_ = 0;
};
