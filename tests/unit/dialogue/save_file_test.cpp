#include "dialogue/save_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "player/player.h"
#include "support/null_platform.h"
#include "world/save_record.h"
#include "world/stage_map.h"

namespace {

using SaveFile = NullPlatformTest;

// A game on `stage` at (x, y), every `flag_every`-th flag set, item counts 0..item_top - 1.
void set_up(int stage, float x, float y, std::uint8_t easy, int flag_every, int item_top) {
  current_stage = stage;
  current_area = 1;
  player.x = x;
  player.y = y;
  easy_mode = easy;
  for (int i = 0; i < EVENT_FLAG_COUNT; ++i) event_flags[i] = (i % flag_every == 0) ? 1 : 0;
  for (int i = 0; i < ITEM_KIND_COUNT; ++i) item_count[i] = static_cast<std::int8_t>(i % item_top);
}

// A game in the middle of stage 0 (80 x 30 tiles), in easy mode, with a few flags and items.
void set_up_game() {
  set_up(0, 1234.5f, 778.25f, 1, 7, 11);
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
  EXPECT_FALSE(std::filesystem::exists(path("save/save.dat.tmp")));
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldSaveWhole) {
  set_up_game();
  ASSERT_TRUE(save_game());
  const std::string old_save = read_file("save/save.dat");

  // A save cut off between writing and renaming leaves its temporary file behind: the save
  // the player had is still the one read.
  write_file("save/save.dat.tmp", std::string(100, '\x7f'));
  player.x = 99.0f;
  ASSERT_TRUE(load_game());
  EXPECT_EQ(player.x, 1234.5f);

  // The temporary file cannot be written (a folder stands in its way): nothing is saved.
  std::filesystem::remove(path("save/save.dat.tmp"));
  std::filesystem::create_directory(path("save/save.dat.tmp"));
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

// A second game, far from the first: stage 3, normal mode, other flags and items.
void set_up_other_game() {
  set_up(3, 300.0f, 200.0f, 0, 3, 4);
}

// The record a save of the game in memory writes.
std::string saved_bytes() {
  save_record.area = current_area;
  save_record.stage = current_stage;
  save_record.x = player.x;
  save_record.y = player.y;
  return record_bytes();
}

// The record load_game finds, or "" without one.
std::string loaded_record() {
  for (auto& count : item_count) count = 0;
  return load_game() ? record_bytes() : std::string();
}

// What the write hook does: the step to fault, counted from 1 over every step of the write,
// and how; every step taken is noted.
struct Interruption {
  int at = 0;
  platform::WriteFault fault = platform::WriteFault::None;
  int steps = 0;
  std::vector<platform::WriteStep> taken;
};
Interruption interruption;

platform::WriteFault interrupt(platform::WriteStep step) {
  interruption.taken.push_back(step);
  return ++interruption.steps == interruption.at ? interruption.fault : platform::WriteFault::None;
}

struct WriteHookGuard {
  WriteHookGuard() { platform::set_write_hook(interrupt); }
  ~WriteHookGuard() { platform::set_write_hook(nullptr); }
};

// A save cut off at any of its steps, by a crash (Stop) or by a call that fails (Fail), leaves
// a save the game reads: the one it had, or the new one. A save that claims success has put
// the new one in place, and the next save after a crash goes through.
TEST_F(SaveFile, ASaveInterruptedAtAnyStepLeavesTheOldSaveOrTheNewOne) {
  WriteHookGuard guard;
  set_up_game();
  const std::string first = saved_bytes();
  set_up_other_game();
  const std::string second = saved_bytes();

  for (const auto fault : {platform::WriteFault::Stop, platform::WriteFault::Fail}) {
    for (const bool over_a_save : {false, true}) {
      bool reached = true;
      for (int k = 1; reached; ++k) {
        SCOPED_TRACE(testing::Message()
                     << (fault == platform::WriteFault::Stop ? "stop" : "fail") << " at step " << k
                     << (over_a_save ? " over a save" : " of a first save"));
        std::filesystem::remove_all(path("save"));
        std::filesystem::create_directory(path("save"));
        interruption = Interruption{};
        if (over_a_save) {
          set_up_game();
          ASSERT_TRUE(save_game());
          ASSERT_TRUE(save_game());
        }

        set_up_other_game();
        interruption = Interruption{k, fault, 0, {}};
        const bool saved = save_game();
        reached = interruption.steps >= k;
        interruption = Interruption{};
        const std::string found = loaded_record();
        if (saved) {
          EXPECT_EQ(found, second);
        } else {
          // The save the player had (none before a first save), or the new one.
          const std::string old = over_a_save ? first : std::string();
          EXPECT_TRUE(found == old || found == second) << "neither the old save nor the new";
        }
        EXPECT_TRUE(reached || saved) << "a save that met no fault did not go through";

        // Whatever the interruption left behind, the next save is the one read.
        set_up_other_game();
        player.x = 333.0f;
        ASSERT_TRUE(save_game());
        const std::string third = saved_bytes();
        EXPECT_EQ(loaded_record(), third);
      }
    }
  }
}

// The new file's bytes are on the disk before the rename puts it in place, and the folder
// after it: in any other order a power cut could leave the save's name on an empty file.
TEST_F(SaveFile, TheSaveReachesTheDiskBeforeItsNameDoesAndItsFolderAfter) {
  using platform::WriteStep;
  WriteHookGuard guard;
  set_up_game();
  ASSERT_TRUE(save_game());
  interruption = Interruption{};
  ASSERT_TRUE(save_game());
  const std::vector<WriteStep> order = {
      WriteStep::OpenTemporary, WriteStep::Write,  WriteStep::SyncFile,  WriteStep::CloseFile,
      WriteStep::KeepPrevious,  WriteStep::Rename, WriteStep::SyncFolder};
  EXPECT_EQ(interruption.taken, order);
}

// save.dat that cannot be read, or holds no real game, gives way to the backup without a word;
// a good save.dat is read before any backup.
TEST_F(SaveFile, TheBackupIsReadWhenTheSaveIsUnreadableOrImpossible) {
  set_up_game();
  const std::string good = saved_bytes();
  set_up_other_game();
  const std::string other = saved_bytes();
  std::string impossible = good;
  put_u32(impossible, 0, 21);
  struct BackupCase {
    const char* what;
    const char* save;    // nullptr: no file; "folder": a folder in its place
    const char* backup;  // the same
    std::string want;
  };
  const BackupCase cases[] = {
      {"a good save", "good", "other", good},
      {"no save", nullptr, "good", good},
      {"an empty save", "", "good", good},
      {"a short save", "short", "good", good},
      {"a save of stage 21", "impossible", "good", good},
      {"a folder for a save", "folder", "good", good},
      {"no save and a bad backup", nullptr, "impossible", ""},
      {"neither", "short", nullptr, ""},
  };
  const auto lay = [&](const char* file, const char* what) {
    std::filesystem::remove_all(path(file));
    if (what == nullptr) return;
    const std::string w = what;
    if (w == "folder") {
      std::filesystem::create_directory(path(file));
    } else {
      write_file(file, w == "good"         ? good
                       : w == "other"      ? other
                       : w == "impossible" ? impossible
                       : w == "short"      ? good.substr(0, 100)
                                           : std::string());
    }
  };
  for (const BackupCase& c : cases) {
    SCOPED_TRACE(c.what);
    lay("save/save.dat", c.save);
    lay("save/save.dat.bak", c.backup);
    EXPECT_EQ(loaded_record(), c.want);
  }
}

// A save.dat that holds no real game is overwritten by the next save without becoming the
// backup: the good backup stays for the day the new save is lost too.
TEST_F(SaveFile, ADamagedSaveNeverPushesOutTheBackup) {
  set_up_game();
  ASSERT_TRUE(save_game());
  ASSERT_TRUE(save_game());
  const std::string backup = read_file("save/save.dat.bak");
  write_file("save/save.dat", std::string(484, '\xA5'));
  set_up_other_game();
  ASSERT_TRUE(save_game());
  EXPECT_EQ(read_file("save/save.dat.bak"), backup);
  EXPECT_EQ(read_file("save/save.dat"), record_bytes());
}

}  // namespace
