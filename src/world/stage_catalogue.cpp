#include "world/stage_catalogue.h"

#include <cstring>

#include "frame/settings.h"
#include "platform/platform.h"
#include "world/camera.h"

namespace {

const StageTable* const STAGE_TABLES[STAGE_COUNT] = {
    &STAGE_00, &STAGE_01, &STAGE_02, &STAGE_03, &STAGE_04, &STAGE_05, &STAGE_06,
    &STAGE_07, &STAGE_08, &STAGE_09, &STAGE_10, &STAGE_11, &STAGE_12, &STAGE_13,
    &STAGE_14, &STAGE_15, &STAGE_16, &STAGE_17, &STAGE_18, &STAGE_19, &STAGE_20,
};

// Only the way out of a boss room through its exit door brings the normal music back;
// stepping back out of a boss room through its left edge keeps the boss theme.
bool leaves_boss_room(int from, int to) {
  return (from == 5 && to == 6) || (from == 12 && to == 13) || (from == 19 && to == 20);
}

void start_music(const char* path) {
  platform::play_music(path);
  platform::set_music_volume(settings.music_volume);
}

// Rows that replace a stage's own while it is being tried out.
struct ReplacedRows {
  bool in_use;
  int width, height;
  char rows[MAX_STAGE_ROWS][MAX_STAGE_WIDTH * 2 + 1];
};
ReplacedRows replaced[STAGE_COUNT];

void copy_row(char* to, const char* from, int width) {
  // The tables are checked at compile time; the bound only guards the record.
  const std::size_t length = std::strlen(from);
  const std::size_t limit = static_cast<std::size_t>(width) * 2;
  std::memcpy(to, from, length < limit ? length : limit);
}

}  // namespace

bool replace_stage_rows(int n, const char* const* rows, int width, int height) {
  if (n < 0 || n >= STAGE_COUNT || rows == nullptr) return false;
  if (width < 1 || width > MAX_STAGE_WIDTH || height < 1 || height > MAX_STAGE_ROWS) return false;
  for (int r = 0; r < height; ++r) {
    if (rows[r] == nullptr || !stage_row_fits(rows[r], width)) return false;
  }
  ReplacedRows& to = replaced[n];
  std::memset(to.rows, 0, sizeof to.rows);
  for (int r = 0; r < height; ++r) copy_row(to.rows[r], rows[r], width);
  to.width = width;
  to.height = height;
  to.in_use = true;
  return true;
}

void restore_built_in_stages() {
  for (ReplacedRows& r : replaced) r.in_use = false;
}

const StageTable* stage_table(int n) {
  if (n < 0 || n >= STAGE_COUNT) return nullptr;
  return STAGE_TABLES[n];
}

void load_stage(int n) {
  // Whole rows are wiped, not just cut short, so nothing of the previous stage can be read
  // through a shorter row.
  std::memset(stage_map.rows, 0, sizeof stage_map.rows);
  stage_map.links = StageLinks{NO_NEIGHBOUR, NO_NEIGHBOUR};

  if (is_boss_room(n)) {
    start_music(BOSS_MUSIC);
  } else if (leaves_boss_room(current_stage, n)) {
    start_music(NORMAL_MUSIC);
  }
  current_stage = n;

  const StageTable* table = stage_table(n);
  if (table == nullptr) return;
  current_area = stage_area(n);

  platform::set_background_color(STAGE_BACKGROUND_R, STAGE_BACKGROUND_G, STAGE_BACKGROUND_B);
  stage_map.links = table->links;
  if (replaced[n].in_use) {
    const ReplacedRows& from = replaced[n];
    stage_map.width = from.width;
    stage_map.height = from.height;
    std::memcpy(stage_map.rows, from.rows, sizeof stage_map.rows);
  } else {
    stage_map.width = table->width;
    stage_map.height = table->height;
    const int rows = table->row_count < MAX_STAGE_ROWS ? table->row_count : MAX_STAGE_ROWS;
    for (int r = 0; r < rows; ++r) copy_row(stage_map.rows[r], table->rows[r], table->width);
  }

  if (table->boss_room) boss_defeated = 0;
  if (table->resets_camera_y) camera_y = 0;
}
