/*
 * Turns script text into a compact list of steps and gives back the full input of any frame.
 * parse_script() adds one step per line that holds a count, with the frame it ends on and its
 * first place in the shared `inputs`, where keys and pad inputs lie packed in four bytes.
 * Script::at() finds the step covering a frame and unpacks its inputs over a neutral state, which
 * it keeps until another step is reached. Key names go through a sorted table, which
 * scan_code_of() also offers to the script writer.
 */
#include "replay/script.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "frame/key_config.h"
#include "platform/backend.h"

namespace {

// A held input in four bytes: kind, pad, which key, button, axis or POV, and a value.
enum InputKind : std::uint32_t { Key = 0, PadButton = 1, PadAxis = 2, PadPov = 3 };

// The kind sits from bit 28, the pad in bits 24-27, the index in 16-23 and the value in 0-15:
// PAD0:BUTTON3 becomes 0x10030000. Nothing is masked, so callers must keep each part in its range;
// the largest POV value, 36000, fits in 16 bits.
constexpr std::uint32_t pack(InputKind kind, int pad, int index, int value) {
  return static_cast<std::uint32_t>(kind) << 28 | static_cast<std::uint32_t>(pad) << 24 |
         static_cast<std::uint32_t>(index) << 16 | static_cast<std::uint32_t>(value);
}

// Adds one input to what is already held, so the state must be neutral before a step's first one.
// If a line names both ways of an axis, the later one stands.
void apply(std::uint32_t packed, FrameInput* input) {
  const int pad = static_cast<int>(packed >> 24 & 0xF);
  const int index = static_cast<int>(packed >> 16 & 0xFF);
  const int value = static_cast<int>(packed & 0xFFFF);
  platform::JoypadState& p = input->pads[pad];
  switch (packed >> 28) {
    case Key:
      input->keys[value] = 1;
      break;
    case PadButton:
      p.buttons[index] = 128;
      break;
    case PadAxis: {
      std::int32_t* const axes[6] = {&p.x, &p.y, &p.z, &p.rx, &p.ry, &p.rz};
      *axes[index] = value != 0 ? 1000 : -1000;
      break;
    }
    default:
      p.pov[index] = value - 1;  // stored one up, so that centred (-1) fits
      break;
  }
}

// Counting '\r' as a space lets files with CR LF line ends read the same.
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n';
}

// An empty string needs its own test, as strtol would read it as 0 with nothing left over. A
// number too large for long comes back as the type's limit, which lies outside the ranges used
// here.
bool parse_int(const std::string& s, long min, long max, long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (*end != 0 || v < min || v > max) return false;
  *out = v;
  return true;
}

// PAD<p>:BUTTON<b>, PAD<p>:X- / X+ (also Y, Z, RX, RY, RZ), PAD<p>:POV<n>=<angle>.
bool parse_pad_input(const std::string& word, std::uint32_t* packed, int* highest_pad) {
  const std::size_t colon = word.find(':');
  // A colon before position 4 means no pad number: in "PAD:X+" it is at 3.
  if (word.rfind("PAD", 0) != 0 || colon == std::string::npos || colon < 4) return false;
  long p = 0;
  if (!parse_int(word.substr(3, colon - 3), 0, platform::MAX_PADS - 1, &p)) return false;
  const int pad = static_cast<int>(p);
  const std::string what = word.substr(colon + 1);
  if (what.rfind("BUTTON", 0) == 0) {
    long b = 0;
    if (!parse_int(what.substr(6), 0, platform::PAD_BUTTONS - 1, &b)) return false;
    *packed = pack(PadButton, pad, static_cast<int>(b), 0);
  } else if (what.rfind("POV", 0) == 0) {
    // In "POV0=9000" the sign is at 4, so the number is the one character from 3 and the angle is
    // stored as 9001. "POV=0" leaves an empty number, which parse_int refuses.
    const std::size_t eq = what.find('=');
    long n = 0, angle = 0;
    if (eq == std::string::npos ||
        !parse_int(what.substr(3, eq - 3), 0, platform::PAD_POVS - 1, &n) ||
        !parse_int(what.substr(eq + 1), -1, 35999, &angle)) {
      return false;
    }
    *packed = pack(PadPov, pad, static_cast<int>(n), static_cast<int>(angle) + 1);
  } else {
    static const std::array<std::string_view, 6> AXES = {"X", "Y", "Z", "RX", "RY", "RZ"};
    if (what.size() < 2) return false;
    const char side = what.back();
    if (side != '-' && side != '+') return false;
    // All but the last character has to be an axis name: "RX-" gives index 3 with value 0, which
    // apply() turns into -1000.
    const auto axis =
        std::find(AXES.begin(), AXES.end(), std::string_view(what).substr(0, what.size() - 1));
    if (axis == AXES.end()) return false;
    *packed = pack(PadAxis, pad, static_cast<int>(axis - AXES.begin()), side == '+' ? 1 : 0);
  }
  *highest_pad = std::max(*highest_pad, pad);
  return true;
}

struct NamedKey {
  std::string name;  // spaces written as underscores
  int code;
};

// The key-name table sorted by name, for a binary search; the first row of a name wins, as
// in the table's own search.
const std::vector<NamedKey>& keys_by_name() {
  static const std::vector<NamedKey> keys = [] {
    std::vector<NamedKey> k;
    for (const KeyName& key : KEY_NAMES) {
      std::string n = key.name;
      std::replace(n.begin(), n.end(), ' ', '_');
      k.push_back({n, key.code});
    }
    // A stable sort keeps rows of one name in table order, and lower_bound then lands on the first
    // of them.
    std::stable_sort(k.begin(), k.end(),
                     [](const NamedKey& a, const NamedKey& b) { return a.name < b.name; });
    return k;
  }();
  return keys;
}

}  // namespace

int scan_code_of(const std::string& name) {
  const std::vector<NamedKey>& keys = keys_by_name();
  const auto k =
      std::lower_bound(keys.begin(), keys.end(), name,
                       [](const NamedKey& a, const std::string& n) { return a.name < n; });
  return k != keys.end() && k->name == name ? k->code : -1;
}

// Steps store running ends, so the last one is the length: counts 3 and 2 give ends 3 and 5, thus
// 5 frames. Lengths beyond int are cut to INT_MAX.
int Script::frames() const {
  const std::uint32_t n = steps.empty() ? 0 : steps.back().end;
  return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

// A binary search: long scripts (a bench walks 100000 frames) cost the same per frame as short.
// The frame's whole input is rebuilt only when the run moves on to another step.
const FrameInput& Script::at(int frame) const {
  // Finds the first step that ends after the frame. With ends 3 and 5, frame 2 is in step 0, frame
  // 3 in step 1, and frame 5 is past the script. The 64-bit frame keeps the comparison with an
  // unsigned end from wrapping.
  const auto step = std::upper_bound(steps.begin(), steps.end(), static_cast<std::int64_t>(frame),
                                     [](std::int64_t f, const ScriptStep& s) { return f < s.end; });
  const std::size_t index = static_cast<std::size_t>(step - steps.begin());
  // held_step_ starts at SIZE_MAX, so the first call builds the state. Steps and inputs must not
  // change after that, or the kept state would no longer match them.
  if (index != held_step_) {
    held_step_ = index;
    std::fill(std::begin(held_.keys), std::end(held_.keys), std::uint8_t{0});
    for (auto& pad : held_.pads) pad = platform::neutral_joypad();
    if (step != steps.end()) {
      const std::size_t last = index + 1 < steps.size() ? steps[index + 1].first : inputs.size();
      for (std::size_t i = step->first; i < last; ++i) apply(inputs[i], &held_);
    }
  }
  return held_;
}

bool parse_script(const std::string& text, Script* script, std::string* error) {
  Script parsed;
  parsed.steps.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  int highest_pad = -1;
  std::uint64_t end = 0;
  std::string word;
  std::size_t at = 0;
  for (int number = 1; at < text.size(); ++number) {
    std::size_t line_end = text.find('\n', at);
    if (line_end == std::string::npos) line_end = text.size();
    std::string_view line(text.data() + at, line_end - at);
    at = line_end + 1;
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));

    // The words of the line, one after another; false at its end.
    std::size_t pos = 0;
    auto next_word = [&]() {
      while (pos < line.size() && is_space(line[pos])) ++pos;
      const std::size_t start = pos;
      while (pos < line.size() && !is_space(line[pos])) ++pos;
      word.assign(line.substr(start, pos - start));
      return !word.empty();
    };
    // Blank and comment lines add no step, though `number` still counts them.
    if (!next_word()) continue;
    long count = 0;
    if (!parse_int(word, 1, 100000000, &count)) {
      *error = "line " + std::to_string(number) + ": bad frame count '" + word + "'";
      *script = Script{};
      return false;
    }
    // The sum is made in 64 bits and then capped, so ends never run backwards, which the binary
    // search in at() relies on.
    end = std::min<std::uint64_t>(end + static_cast<std::uint64_t>(count), UINT32_MAX);
    // `first` is taken before the line's own inputs are added. After "3 PAD0:X+" and "2", the
    // steps start at 0 and 1, and the second holds nothing.
    parsed.steps.push_back(
        {static_cast<std::uint32_t>(end), static_cast<std::uint32_t>(parsed.inputs.size())});
    while (next_word()) {
      const int code = scan_code_of(word);
      std::uint32_t packed = 0;
      if (code >= 0) {
        packed = pack(Key, 0, 0, code);
      } else if (!parse_pad_input(word, &packed, &highest_pad)) {
        *error = "line " + std::to_string(number) + ": unknown input '" + word + "'";
        *script = Script{};
        return false;
      }
      parsed.inputs.push_back(packed);
    }
  }
  parsed.steps.shrink_to_fit();
  parsed.inputs.shrink_to_fit();
  // With no pad named, highest_pad is still -1 and the count is 0.
  parsed.pad_count = highest_pad + 1;
  *script = std::move(parsed);
  return true;
}
