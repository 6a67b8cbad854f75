/*
 * Packs the save record into a fixed 484-byte layout, unpacks and checks it, and moves it between
 * memory and the save slot. Saving gathers the live position into save_record, encodes that and
 * replaces the file. Loading decodes into a local record and commits it to save_record and the
 * player only after its checks have passed. Both directions use read_save, so what counts as a
 * usable file is decided in one place.
 */
#include "dialogue/save_file.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "dialogue/inventory.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/save_record.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"

namespace {

// Where each field sits in the file.
constexpr int STAGE_AT = 0;
constexpr int AREA_AT = 4;
constexpr int X_AT = 8;
constexpr int Y_AT = 12;
constexpr int EASY_MODE_AT = 16;
constexpr int FLAGS_AT = 20;
constexpr int ITEMS_AT = 420;
// The two asserts pin the layout: 100 flags of 4 bytes fill 20..419 and 64 one-byte item counts
// fill 420..483. Changing either count stops the build instead of shifting fields in existing
// saves.
static_assert(ITEMS_AT + ITEM_KIND_COUNT == SAVE_FILE_BYTES);
static_assert(FLAGS_AT + 4 * EVENT_FLAG_COUNT == ITEMS_AT);

// Writes byte by byte with shifts, so the file does not depend on the machine's byte order: 0x0102
// becomes 02 01 00 00.
void put_u32(unsigned char* at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) at[k] = static_cast<unsigned char>(v >> (8 * k));
}

std::uint32_t get_u32(const unsigned char* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Inside the stage as the world clamp keeps the hero: 0..width x 32, 0..height x 32.
bool inside_stage(int stage, float x, float y) {
  const StageTable* table = stage_table(stage);
  // The null test has to come before the width and height are used, and it is also what refuses a
  // stage number without a table.
  if (table == nullptr || !std::isfinite(x) || !std::isfinite(y)) return false;
  return x >= 0.0f && x <= static_cast<float>(table->width * TILE_SIZE) && y >= 0.0f &&
         y <= static_cast<float>(table->height * TILE_SIZE);
}

// The record in the file at `path`, if the file holds one that can be a real game.
bool read_save(const char* path, SaveRecord* record) {
  std::FILE* f = platform::open_file(path, "rb");
  if (f == nullptr) return false;
  unsigned char bytes[SAVE_FILE_BYTES];
  // A short read is left for the decoder to refuse by its size. A longer file is cut here, and its
  // first 484 bytes decide.
  const std::size_t size = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  return decode_save_record(bytes, static_cast<int>(size), record);
}

void no_save() {
  save_record.stage = 0;
  easy_mode = 0;
  for (auto& flag : event_flags) flag = 0;
}

}  // namespace

void encode_save_record(unsigned char (&bytes)[SAVE_FILE_BYTES]) {
  const SaveRecord& r = save_record;
  put_u32(bytes + STAGE_AT, static_cast<std::uint32_t>(r.stage));
  put_u32(bytes + AREA_AT, static_cast<std::uint32_t>(r.area));
  put_u32(bytes + X_AT, std::bit_cast<std::uint32_t>(r.x));
  put_u32(bytes + Y_AT, std::bit_cast<std::uint32_t>(r.y));
  bytes[EASY_MODE_AT] = r.easy_mode;
  // Bytes 17..19 are unused, but the caller's buffer is uninitialised, so they are cleared to keep
  // stray memory out of the file.
  for (int i = EASY_MODE_AT + 1; i < FLAGS_AT; ++i) bytes[i] = 0;
  for (int i = 0; i < EVENT_FLAG_COUNT; ++i)
    put_u32(bytes + FLAGS_AT + 4 * i, static_cast<std::uint32_t>(r.event_flags[i]));
  for (int i = 0; i < ITEM_KIND_COUNT; ++i)
    bytes[ITEMS_AT + i] = static_cast<unsigned char>(r.item_count[i]);
}

bool decode_save_record(const unsigned char* bytes, int size) {
  return decode_save_record(bytes, size, &save_record);
}

bool decode_save_record(const unsigned char* bytes, int size, SaveRecord* record) {
  // The game always writes the whole record; anything shorter is a broken file.
  if (bytes == nullptr || size < SAVE_FILE_BYTES) return false;
  const auto stage = static_cast<std::int32_t>(get_u32(bytes + STAGE_AT));
  const float x = std::bit_cast<float>(get_u32(bytes + X_AT));
  const float y = std::bit_cast<float>(get_u32(bytes + Y_AT));
  if (!inside_stage(stage, x, y)) return false;
  for (int i = 0; i < ITEM_KIND_COUNT; ++i) {
    // Checked before the first write to the record, so a refusal leaves it untouched. Read as
    // signed: 0xFF is -1 and is refused.
    const auto count = static_cast<std::int8_t>(bytes[ITEMS_AT + i]);
    if (count < 0 || count > MAX_ITEM_COUNT) return false;
  }
  SaveRecord& r = *record;
  r.stage = stage;
  r.area = static_cast<std::int32_t>(get_u32(bytes + AREA_AT));
  r.x = x;
  r.y = y;
  r.easy_mode = bytes[EASY_MODE_AT];
  for (auto& pad : r.padding) pad = 0;
  for (int i = 0; i < EVENT_FLAG_COUNT; ++i)
    r.event_flags[i] = static_cast<std::int32_t>(get_u32(bytes + FLAGS_AT + 4 * i));
  for (int i = 0; i < ITEM_KIND_COUNT; ++i)
    r.item_count[i] = static_cast<std::int8_t>(bytes[ITEMS_AT + i]);
  return true;
}

bool save_game() {
  save_record.area = current_area;
  save_record.stage = current_stage;
  save_record.x = player.x;
  save_record.y = player.y;
  unsigned char bytes[SAVE_FILE_BYTES];
  encode_save_record(bytes);
  // Only a good save becomes the backup: a damaged save.dat must not push out the backup that
  // is read in its place.
  SaveRecord old;
  // Must run before the write, which replaces the file being judged. The local record keeps
  // save_record as it is.
  const bool keep = read_save(SAVE_PATH, &old);
  return platform::write_whole_file(
      SAVE_PATH, bytes, sizeof bytes,
      keep ? platform::KeepPrevious::Yes : platform::KeepPrevious::No);
}

bool load_game() {
  SaveRecord read;
  // The backup is opened only when the main file was refused.
  if (!read_save(SAVE_PATH, &read) && !read_save(SAVE_BACKUP_PATH, &read)) {
    no_save();
    return false;
  }
  save_record = read;
  player.x = save_record.x;
  player.y = save_record.y;
  current_stage = save_record.stage;
  return true;
}
