/*
 * Writes frames of input as script lines that parse_script() reads back to the same state.
 * make_writable() first reduces a frame to what a script can express; the caller shows that
 * version to the game and passes it to ScriptWriter::add(). Equal frames in a row are only
 * counted, and a line goes out when the input changes, the count reaches its limit or finish()
 * closes the last run.
 */
#include "replay/script_writer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "frame/key_config.h"
#include "platform/backend.h"

namespace {

constexpr int NAME_BYTES = 24;
// The longest run on one line: the parser takes counts up to 100000000.
constexpr std::uint32_t MAX_RUN = 100000000;

// The name written for each scan code, empty when none reads back as that code (a name with
// "#" would start a comment).
struct KeyNames {
  char names[256][NAME_BYTES] = {};
  KeyNames() {
    for (const KeyName& key : KEY_NAMES) {
      // A code keeps the first of its names that passes the tests below.
      if (key.code < 0 || key.code > 255 || names[key.code][0] != 0) continue;
      std::string n = key.name;
      std::replace(n.begin(), n.end(), ' ', '_');
      // A name must be shorter than NAME_BYTES, because its closing zero is copied too.
      if (n.empty() || n.size() >= NAME_BYTES || n.find('#') != std::string::npos) continue;
      // Where two codes share a name, the parser knows just the first row's code, so the other
      // must not be written under it.
      if (scan_code_of(n) != key.code) continue;
      std::memcpy(names[key.code], n.c_str(), n.size() + 1);
    }
  }
};

const KeyNames& key_names() {
  static const KeyNames names;
  return names;
}

bool same(const FrameInput& a, const FrameInput& b) {
  return std::memcmp(a.keys, b.keys, sizeof a.keys) == 0 &&
         std::memcmp(a.pads, b.pads, sizeof a.pads) == 0;
}

std::int32_t* axes(platform::JoypadState& p, int i) {
  std::int32_t* const all[6] = {&p.x, &p.y, &p.z, &p.rx, &p.ry, &p.rz};
  return all[i];
}

}  // namespace

// Running it again on its own result changes nothing. The 1000, 128 and -1 left here are the
// values Script::at() rebuilds.
void make_writable(FrameInput* input) {
  const KeyNames& names = key_names();
  for (int code = 0; code < 256; ++code) {
    input->keys[code] = input->keys[code] != 0 && names.names[code][0] != 0 ? 1 : 0;
  }
  for (platform::JoypadState& p : input->pads) {
    for (int a = 0; a < 6; ++a) {
      std::int32_t& v = *axes(p, a);
      v = v < 0 ? -1000 : v > 0 ? 1000 : 0;
    }
    p.slider[0] = p.slider[1] = 0;
    for (std::int32_t& pov : p.pov) {
      if (pov < 0 || pov > 35999) pov = -1;
    }
    // write_run() names a button only at exactly 128, so any other value must read as released
    // here as well.
    for (std::uint8_t& b : p.buttons) b = b == 128 ? 128 : 0;
  }
}

void ScriptWriter::add(const FrameInput& input) {
  // For frames A, A, B, the third call writes the line for two A frames and then opens a run for
  // B.
  if (run_length_ > 0 && (run_length_ == MAX_RUN || !same(input, run_))) write_run();
  if (run_length_ == 0) run_ = input;
  ++run_length_;
  ++frames_;
}

void ScriptWriter::finish() {
  // With no run open nothing is written, so a second call adds no line. frames() keeps its total
  // for the recorder's closing line.
  if (run_length_ > 0) write_run();
}

void ScriptWriter::write_run() {
  static const char* const AXIS_NAMES[6] = {"X", "Y", "Z", "RX", "RY", "RZ"};
  const KeyNames& names = key_names();
  std::fprintf(out_, "%u", run_length_);
  for (int code = 0; code < 256; ++code) {
    if (run_.keys[code] != 0) std::fprintf(out_, " %s", names.names[code]);
  }
  for (int p = 0; p < platform::MAX_PADS; ++p) {
    platform::JoypadState& pad = run_.pads[p];
    for (int b = 0; b < platform::PAD_BUTTONS; ++b) {
      if (pad.buttons[b] == 128) std::fprintf(out_, " PAD%d:BUTTON%d", p, b);
    }
    for (int a = 0; a < 6; ++a) {
      const std::int32_t v = *axes(pad, a);
      if (v != 0) std::fprintf(out_, " PAD%d:%s%c", p, AXIS_NAMES[a], v < 0 ? '-' : '+');
    }
    for (int n = 0; n < platform::PAD_POVS; ++n) {
      if (pad.pov[n] != -1) std::fprintf(out_, " PAD%d:POV%d=%d", p, n, pad.pov[n]);
    }
  }
  std::fputc('\n', out_);
  std::fflush(out_);
  // A zero length marks the run as closed, and the next add() then replaces run_.
  run_length_ = 0;
}
