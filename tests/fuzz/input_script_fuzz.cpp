// Any text as an input script or a replay file (the runner's --input, the game's --replay): a
// file that is refused says why in one line naming its line; a file that is taken lasts as many
// frames as its counts add up to, and written out again frame by frame, as a recording is, it
// reads back as the same input on every frame.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_root.h"
#include "replay/replay_file.h"
#include "replay/script.h"
#include "replay/script_writer.h"

namespace {

// Longer scripts are read, but not written back: a line may hold a hundred million frames.
constexpr int LONGEST_ROUND_TRIP = 2000;

bool same_input(const FrameInput& a, const FrameInput& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  use_fuzz_root_once();
  put_root_file("script.txt", data, size);
  ReplayFile replay;
  std::string error;
  if (!read_replay_file(fuzz_root() + "/script.txt", &replay, &error)) {
    if (error.rfind("line ", 0) != 0 || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  const Script& script = replay.script;
  if (script.frames() < 0 || script.pad_count < 0 || script.pad_count > platform::MAX_PADS)
    std::abort();
  if (script.frames() > LONGEST_ROUND_TRIP) return 0;

  char* written = nullptr;
  std::size_t written_size = 0;
  std::FILE* out = open_memstream(&written, &written_size);
  if (out == nullptr) std::abort();
  ScriptWriter writer(out);
  FrameInput input;
  for (int frame = 0; frame < script.frames(); ++frame) {
    input = script.at(frame);
    make_writable(&input);
    writer.add(input);
  }
  writer.finish();
  std::fclose(out);
  const std::string text(written, written_size);
  std::free(written);

  Script again;
  if (!parse_script(text, &again, &error)) std::abort();
  if (again.frames() != script.frames()) std::abort();
  for (int frame = 0; frame < script.frames(); ++frame) {
    input = script.at(frame);
    make_writable(&input);
    if (!same_input(again.at(frame), input)) std::abort();
  }
  return 0;
}
