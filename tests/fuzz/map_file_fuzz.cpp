// Any text as a --map file, played: the parser takes only rows that make a stage map, a map it
// takes is one the stage catalogue takes too, and the game then plays it without going wrong:
// the stage built from it, the hero put anywhere on it, the actors spawned from its tiles, and
// a second of play with the buttons pressed as the fuzzer says.
//
// The input: byte 0 picks the stage (its area, music and room rules), bytes 1 and 2 where the
// hero starts across and down the map, bytes 3..10 the buttons held through eight stretches of
// eight frames; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/quit.h"
#include "fuzz_root.h"
#include "replay/start_point.h"
#include "scene/game_loop.h"
#include "sim/map_file.h"
#include "world/save_record.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"

namespace {

constexpr std::size_t HEADER_BYTES = 11;
// Left, right, up, down, Z, X, A and T (back to the title): bit k of a stretch's byte holds
// BUTTON_KEYS[k].
constexpr int BUTTON_KEYS[8] = {203, 205, 200, 208, 44, 45, 30, 20};
constexpr int FRAMES_PER_STRETCH = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < HEADER_BYTES) return 0;
  const std::string text(reinterpret_cast<const char*>(data + HEADER_BYTES), size - HEADER_BYTES);
  MapFile map;
  std::string error;
  if (!parse_map_file(text, &map, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (map.width < 1 || map.width > MAX_STAGE_WIDTH || map.rows.empty() ||
      map.rows.size() > static_cast<std::size_t>(MAX_STAGE_ROWS))
    std::abort();

  const int stage = data[0] % STAGE_COUNT;
  std::vector<const char*> rows;
  for (const std::string& row : map.rows) rows.push_back(row.c_str());
  if (!replace_stage_rows(stage, rows.data(), map.width, static_cast<int>(rows.size())))
    std::abort();

  use_fuzz_root();
  easy_mode = 0;
  start_game();
  const float x = static_cast<float>(data[1]) / 255.0f * static_cast<float>(map.width * TILE_SIZE);
  const float y =
      static_cast<float>(data[2]) / 255.0f * static_cast<float>(map.rows.size() * TILE_SIZE);
  skip_title(StartPoint::NewGameNormal, stage, x, y);
  for (std::size_t stretch = 0; stretch < 8 && !quit_requested(); ++stretch) {
    std::uint8_t keys[256] = {};
    for (int k = 0; k < 8; ++k) keys[BUTTON_KEYS[k]] = (data[3 + stretch] >> k) & 1;
    platform::set_scripted_keyboard(keys);
    for (int frame = 0; frame < FRAMES_PER_STRETCH; ++frame) {
      run_frame();
      platform::present();
      platform::end_sound_frame();
    }
  }
  restore_built_in_stages();
  return 0;
}
