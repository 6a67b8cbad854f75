// The save record: what the game keeps of a run beyond the stage the hero is in. Its fields are
// the live game variables themselves (the difficulty, the flags of what stays done, the item
// counts), so that writing the record saves them and reading it restores them in place. The
// file format (484 bytes, little-endian, no header) is this record's memory image.
#pragma once

#include <cstdint>

constexpr int EVENT_FLAG_COUNT = 100;
constexpr int ITEM_KIND_COUNT = 64;

struct SaveRecord {
  std::int32_t stage;  // 0..20
  std::int32_t area;   // 1..3, written for the reader's sake; loading goes by the stage
  float x, y;          // the hero's position in world pixels
  std::uint8_t easy_mode;
  std::uint8_t padding[3];
  std::int32_t event_flags[EVENT_FLAG_COUNT];  // chests, trades, the treasure: 0 or 1
  std::int8_t item_count[ITEM_KIND_COUNT];     // how many of each item kind the hero carries
};
static_assert(sizeof(SaveRecord) == 484, "the save file is the record's memory image");

extern SaveRecord save_record;

// The record's live fields under the names the rest of the game knows them by.
extern std::uint8_t& easy_mode;                        // 0 normal, 1 easy
extern std::int32_t (&event_flags)[EVENT_FLAG_COUNT];  // one-shot flags of what stays done
extern std::int8_t (&item_count)[ITEM_KIND_COUNT];     // the inventory
