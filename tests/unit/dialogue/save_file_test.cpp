#include "dialogue/save_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "player/player.h"
#include "support/null_platform.h"
#include "world/save_record.h"
#include "world/stage_map.h"

namespace {

using SaveFile = NullPlatformTest;

// A game in the middle of stage 0 (80 x 30 tiles), in easy mode, with a few flags and items.
void set_up_game() {
  current_stage = 0;
  current_area = 1;
  player.x = 1234.5f;
  player.y = 778.25f;
  easy_mode = 1;
  for (int i = 0; i < EVENT_FLAG_COUNT; ++i) event_flags[i] = (i % 7 == 0) ? 1 : 0;
  for (int i = 0; i < ITEM_KIND_COUNT; ++i) item_count[i] = static_cast<std::int8_t>(i % 11);
}

std::string record_bytes() {
  unsigned char bytes[SAVE_FILE_BYTES];
  encode_save_record(bytes);
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::uint32_t u32_at(const std::string& bytes, int at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(bytes[at + k]);
  return v;
}

void put_u32(std::string& bytes, int at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(v >> (8 * k));
}

TEST_F(SaveFile, EveryFieldSitsAtItsOffsetLittleEndian) {
  set_up_game();
  current_stage = 14;
  current_area = 3;
  event_flags[0] = 0x01020304;
  event_flags[99] = 1;
  item_count[0] = 10;
  item_count[63] = 7;
  ASSERT_TRUE(save_game());
  const std::string file = read_file("save/save.dat");
  ASSERT_EQ(file.size(), 484u);
  struct FieldCase {
    const char* field;
    int offset;
    std::uint32_t want;
  };
  const FieldCase fields[] = {
      {"stage", 0, 14},
      {"area", 4, 3},
      {"x", 8, std::bit_cast<std::uint32_t>(1234.5f)},
      {"y", 12, std::bit_cast<std::uint32_t>(778.25f)},
      {"event flag 0", 20, 0x01020304},
      {"event flag 99", 416, 1},
  };
  for (const FieldCase& f : fields) EXPECT_EQ(u32_at(file, f.offset), f.want) << f.field;
  EXPECT_EQ(file[16], 1) << "easy_mode";
  EXPECT_EQ(file.substr(17, 3), std::string(3, '\0')) << "padding";
  EXPECT_EQ(file[420], 10) << "item 0";
  EXPECT_EQ(file[483], 7) << "item 63";
}

TEST_F(SaveFile, WhatIsSavedReadsBackByteForByte) {
  set_up_game();
  ASSERT_TRUE(save_game());
  const std::string saved = record_bytes();

  // Another game in memory; loading puts the saved one back.
  current_stage = 7;
  player.x = player.y = 5.0f;
  easy_mode = 0;
  for (auto& flag : event_flags) flag = 0;
  for (auto& count : item_count) count = 0;
  ASSERT_TRUE(load_game());
  EXPECT_EQ(record_bytes(), saved);
  EXPECT_EQ(current_stage, 0);
  EXPECT_EQ(player.x, 1234.5f);
  EXPECT_EQ(player.y, 778.25f);
  EXPECT_EQ(easy_mode, 1);
  EXPECT_EQ(item_count[10], 10);
  // No temporary file is left beside the save.
  EXPECT_FALSE(std::filesystem::exists(path("save/save.tmp")));
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldSaveWhole) {
  set_up_game();
  ASSERT_TRUE(save_game());
  const std::string old_save = read_file("save/save.dat");

  // A save cut off between writing and renaming leaves its temporary file behind: the save
  // the player had is still the one read.
  write_file("save/save.tmp", std::string(100, '\x7f'));
  player.x = 99.0f;
  ASSERT_TRUE(load_game());
  EXPECT_EQ(player.x, 1234.5f);

  // The temporary file cannot be written (a folder stands in its way): nothing is saved.
  std::filesystem::remove(path("save/save.tmp"));
  std::filesystem::create_directory(path("save/save.tmp"));
  player.x = 200.0f;
  EXPECT_FALSE(save_game());
  EXPECT_EQ(read_file("save/save.dat"), old_save);

  // No save folder, and none can be made.
  block_save_folder();
  EXPECT_FALSE(save_game());
}

TEST_F(SaveFile, ARecordThatCannotBeARealGameReadsAsNoSave) {
  set_up_game();
  const std::string good = record_bytes();
  const auto with_u32 = [&](int at, std::uint32_t v) {
    std::string b = good;
    put_u32(b, at, v);
    return b;
  };
  const auto with_float = [&](int at, float v) {
    return with_u32(at, std::bit_cast<std::uint32_t>(v));
  };
  const auto with_byte = [&](int at, char v) {
    std::string b = good;
    b[at] = v;
    return b;
  };
  struct FileCase {
    const char* what;
    bool present;
    std::string bytes;
    bool loads;
  };
  const FileCase cases[] = {
      {"a whole record", true, good, true},
      {"longer than a record: the rest is not read", true, good + std::string(1000, 'x'), true},
      {"the area does not matter", true, with_u32(4, 77), true},
      {"on the stage's far corner", true, with_float(8, 2560.0f), true},
      {"no file", false, "", false},
      {"an empty file", true, "", false},
      {"one byte short", true, good.substr(0, 483), false},
      {"stage 21", true, with_u32(0, 21), false},
      {"stage -1", true, with_u32(0, 0xFFFFFFFF), false},
      {"x not a number", true, with_float(8, std::numeric_limits<float>::quiet_NaN()), false},
      {"y infinite", true, with_float(12, std::numeric_limits<float>::infinity()), false},
      {"x left of the stage", true, with_float(8, -0.5f), false},
      {"x right of the stage", true, with_float(8, 2560.5f), false},
      {"y below the stage", true, with_float(12, 961.0f), false},
      {"eleven of an item", true, with_byte(420, 11), false},
      {"a negative item count", true, with_byte(483, -1), false},
      {"nonsense", true, std::string(484, '\xA5'), false},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(path("save/save.dat"));
    if (c.present) write_file("save/save.dat", c.bytes);
    // What the continue set-up has in memory before it reads the save.
    for (auto& count : item_count) count = 0;
    current_stage = 0;
    current_area = 1;
    player.x = 100.0f;
    player.y = 778.0f;
    save_record.stage = 5;
    easy_mode = 1;
    event_flags[3] = 1;

    EXPECT_EQ(load_game(), c.loads);
    if (c.loads) {
      EXPECT_EQ(item_count[10], 10);
      EXPECT_EQ(current_area, 1);
    } else {
      EXPECT_EQ(save_record.stage, 0);
      EXPECT_EQ(easy_mode, 0);
      EXPECT_EQ(event_flags[3], 0);
      EXPECT_EQ(player.x, 100.0f);
      EXPECT_EQ(player.y, 778.0f);
      EXPECT_EQ(item_count[10], 0);
    }
    if (c.present) {
      EXPECT_EQ(read_file("save/save.dat"), c.bytes);
    }
  }
}

}  // namespace
