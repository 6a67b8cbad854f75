#include "replay/recorder.h"

#include <ctime>

#include "frame/task_list.h"
#include "frontend/title.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "replay/start_point.h"
#include "scene/closing_scenes.h"
#include "text/language.h"
#include "world/save_record.h"
#include "world/stage_map.h"

namespace {

// The "# reaches:" line is written before the game starts and filled in when it ends, in
// place: its value is padded to the longest one ("stage 20").
constexpr int REACHES_WIDTH = 8;

// The files under save/ a game starts from: the key assignments turn the recorded keys into
// buttons, the settings and the save game are where the options menu and "つづきから" begin,
// and the language decides how many frames each window takes to type its text.
const char* const SAVE_FILES[] = {"save/config.dat", "save/keyconfig.dat", "save/save.dat",
                                  "save/display.txt"};

}  // namespace

std::string reached_now() {
  for (int i = 0; i < task_count(); ++i) {
    if (task_at(i) == title_task) return "title";
  }
  if (task_count() > 0 && task_at(task_count() - 1) == game_clear_task) return "clear";
  return "stage " + std::to_string(current_stage);
}

Recorder::~Recorder() {
  if (file_ != nullptr) std::fclose(file_);
}

bool Recorder::create(const std::string& path, std::string* error) {
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) {
    *error = "cannot write the recording " + path;
    return false;
  }
  writer_ = ScriptWriter(file_);
  // The key-name lookups are built here, not in the first frame of the game.
  make_writable(&frame_);
  return true;
}

void Recorder::begin(std::uint32_t seed) {
  char date[64] = "";
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  if (gmtime_r(&now, &utc) != nullptr) std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", &utc);
  std::fprintf(file_, "# A game of Morvik recorded in its window on %s.\n", date);
  // The language too: the texts' lengths decide how long a window types, so a replay in
  // another language would press its buttons at other moments.
  std::fprintf(file_, "# args: --seed %u --language %s\n", static_cast<unsigned>(seed),
               language_code(current_language()));
  reaches_at_ = std::ftell(file_);
  std::fprintf(file_, "# reaches: %-*s\n", REACHES_WIDTH, "?");
  bool named = false;
  for (const char* name : SAVE_FILES) {
    std::FILE* f = platform::open_file(name, "rb");
    if (f == nullptr) continue;
    std::fclose(f);
    std::fprintf(file_, "%s %s", named ? "" : "# save files:", name);
    named = true;
  }
  if (named) std::fputs(" (the game started from these; it replays from the same ones)\n", file_);
  std::fflush(file_);

  hold_nothing(0);
}

void Recorder::capture_frame() {
  int pads = 0;
  platform::read_devices(frame_.keys, &pads, frame_.pads);
  make_writable(&frame_);
  platform::set_scripted_keyboard(frame_.keys);
  platform::set_scripted_pads(pads, frame_.pads);
  writer_.add(frame_);
}

void Recorder::finish() {
  if (file_ == nullptr) return;
  writer_.finish();
  // Where the recorded game stopped, for whoever plays it again to compare with.
  std::fprintf(file_,
               "# ends: {\"frame\": %lld, \"stage\": %d, \"x\": %.9g, \"y\": %.9g, \"hp\": %d, "
               "\"items\": [",
               static_cast<long long>(writer_.frames()), current_stage, player.x, player.y,
               player.hp);
  for (int i = 0; i < ITEM_KIND_COUNT; ++i)
    std::fprintf(file_, "%s%d", i == 0 ? "" : ", ", item_count[i]);
  std::fputs("], \"event_flags\": [", file_);
  for (int i = 0; i < EVENT_FLAG_COUNT; ++i)
    std::fprintf(file_, "%s%d", i == 0 ? "" : ", ", static_cast<int>(event_flags[i]));
  std::fputs("]}\n", file_);
  if (reaches_at_ >= 0 && std::fseek(file_, reaches_at_, SEEK_SET) == 0)
    std::fprintf(file_, "# reaches: %-*s\n", REACHES_WIDTH, reached_now().c_str());
  std::fclose(file_);
  file_ = nullptr;
}
