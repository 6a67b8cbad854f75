/*
 * Checks the table that ties each game button to a key or pad input: saving and loading it as
 * text, capturing a new input for a row, and describing a row in words. The file has one line for
 * each row, matched by position. Capture compares the devices with their rest state, taken by
 * init_input in SetUp, and writes into the row that key_config_entry selects.
 */
#include "frame/key_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "frame/input.h"
#include "support/null_platform.h"

namespace {

class KeyConfig : public NullPlatformTest {
 protected:
  void SetUp() override {
    NullPlatformTest::SetUp();
    init_input();
    key_config_entry = 0;
  }
};

// Compares raw bytes, so it holds only while a row is plain numbers without padding between them.
bool same_rows(const KeyAssignment* a, const KeyAssignment* b) {
  return std::memcmp(a, b, sizeof(KeyAssignment) * KEY_ASSIGNMENT_ROWS) == 0;
}

TEST_F(KeyConfig, DefaultsSaveInTheFileFormatAndReadBack) {
  set_default_key_config();
  save_key_config();
  const std::string text = read_file("save/keyconfig.dat");
  EXPECT_EQ(text.substr(0, text.find('\n') + 1),
            "PadNo = 0  DirectInputType = 8  SubInfo0 = 203  SubInfo1 = 0 \n");
  // One line for each row; adding a row to the table changes this count.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);

  KeyAssignment saved[KEY_ASSIGNMENT_ROWS];
  std::memcpy(saved, key_assignments, sizeof saved);
  // Wiped first, so that every value compared below has to come from the file.
  std::memset(key_assignments, 0, sizeof key_assignments);
  ASSERT_TRUE(load_key_config());
  EXPECT_TRUE(same_rows(saved, key_assignments));
}

TEST_F(KeyConfig, DamagedFilesKeepTheRowsTheyCannotFill) {
  set_default_key_config();
  KeyAssignment defaults[KEY_ASSIGNMENT_ROWS];
  std::memcpy(defaults, key_assignments, sizeof defaults);
  // Row 0 garbage, row 1 a pad button, row 2 an overlong garbage line, then the file ends.
  write_file("save/keyconfig.dat",
             "garbage\r\n"
             "PadNo = 3  DirectInputType = 7  SubInfo0 = 31  SubInfo1 = 0 \r\n" +
                 std::string(5000, 'x') + "\n");
  // Loading succeeds even though only one row could be filled. The garbage line still uses up row
  // 0, so the good line lands in row 1 and not in row 0.
  ASSERT_TRUE(load_key_config());
  EXPECT_EQ(key_assignments[0].SubInfo0, defaults[0].SubInfo0);
  EXPECT_EQ(key_assignments[1].PadNo, 3);
  EXPECT_EQ(key_assignments[1].SubInfo0, 31);
  for (int row = 2; row < KEY_ASSIGNMENT_ROWS; ++row) {
    EXPECT_EQ(key_assignments[row].SubInfo0, defaults[row].SubInfo0) << row;
  }
}

// A number too large for 32 bits must not wrap round onto a real key (4294967340 is Z's 44 plus
// 2^32): its row reads as never pressed, like any other out-of-range row.
TEST_F(KeyConfig, NumbersTooLargeForAnIntReadAsOutOfRange) {
  struct Case {
    const char* line;
    KeyAssignment row;
  };
  // Each number is chosen to land on a held input if it were cut to 32 bits: -4294967252 would
  // become 44, 4294967304 the keyboard type 8, and 4294967296 pad 0. Instead they stop at the
  // largest or smallest int.
  const Case cases[] = {
      {"PadNo = 0  DirectInputType = 8  SubInfo0 = 4294967340  SubInfo1 = 0 ",
       {0, 8, INT32_MAX, 0}},
      {"PadNo = 0  DirectInputType = 8  SubInfo0 = -4294967252  SubInfo1 = 0 ",
       {0, 8, INT32_MIN, 0}},
      {"PadNo = 0  DirectInputType = 4294967304  SubInfo0 = 44  SubInfo1 = 0 ",
       {0, INT32_MAX, 44, 0}},
      {"PadNo = 0  DirectInputType = 8  SubInfo0 = 99999999999999999999999999  SubInfo1 = 0 ",
       {0, 8, INT32_MAX, 0}},
      {"PadNo = 4294967296  DirectInputType = 7  SubInfo0 = 0  SubInfo1 = 0 ",
       {INT32_MAX, 7, 0, 0}},
  };
  // Z and button 0 of pad 0 are really held, so a wrapped number would give a value other than 0
  // below.
  hold_keys({44});
  pads[0].buttons[0] = 128;
  set_pads(1);
  update_input();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Defaults go back in each time, because two cases expect the same row and a load that did
    // nothing could pass on the old one.
    set_default_key_config();
    write_file("save/keyconfig.dat", std::string(c.line) + "\n");
    ASSERT_TRUE(load_key_config());
    const KeyAssignment& row = key_assignments[0];
    EXPECT_EQ(
        (std::vector<int>{row.PadNo, row.DirectInputType, row.SubInfo0, row.SubInfo1}),
        (std::vector<int>{c.row.PadNo, c.row.DirectInputType, c.row.SubInfo0, c.row.SubInfo1}));
    EXPECT_EQ(assignment_value(row), 0);
  }
  // The extremes that do fit are read as they are.
  write_file("save/keyconfig.dat",
             "PadNo=-2147483648 DirectInputType=+8 SubInfo0=2147483647 SubInfo1=-1\n");
  ASSERT_TRUE(load_key_config());
  EXPECT_EQ(key_assignments[0].PadNo, INT32_MIN);
  EXPECT_EQ(key_assignments[0].DirectInputType, 8);
  EXPECT_EQ(key_assignments[0].SubInfo0, INT32_MAX);
  EXPECT_EQ(key_assignments[0].SubInfo1, -1);
}

TEST_F(KeyConfig, MissingFileOrFolder) {
  EXPECT_FALSE(load_key_config());
  block_save_folder();
  set_default_key_config();
  save_key_config();  // nowhere to write: nothing happens
  EXPECT_FALSE(load_key_config());
}

TEST_F(KeyConfig, CaptureFollowsItsPriorities) {
  // An axis of pad 0, then a stronger axis of pad 1 wins among axes...
  pads[0].x = -1000;
  // Pushed less far than the -1000 on pad 0, and it is pad 0 that ends up in the row.
  pads[1].ry = 400;
  set_pads(2);
  ASSERT_TRUE(detect_new_input());
  // A reference to the table row, so the checks further down see each later capture without
  // fetching it again. For an axis, SubInfo0 holds the side it was pushed to.
  const KeyAssignment& row = key_assignments[0];
  EXPECT_EQ((std::vector<int>{row.PadNo, row.DirectInputType, row.SubInfo0, row.SubInfo1}),
            (std::vector<int>{0, 0, -1, 0}));
  EXPECT_STREQ(describe_assignment(0), "Pad No.0 LEFT");

  // ...a POV beats an axis of an earlier pad...
  pads[1].pov[0] = 9000;
  set_pads(2);
  ASSERT_TRUE(detect_new_input());
  EXPECT_EQ(row.DirectInputType, 6);
  EXPECT_EQ(row.SubInfo1, 9000);
  // The angle is kept in hundredths of a degree, so 9000 is shown as 90.
  EXPECT_STREQ(describe_assignment(0), "Pad No.1 POV 0 Angle 90\x81\x8B");

  // ...and a keyboard change beats everything.
  hold_keys({45});
  // The axes and the POV are still held here, so the key has to win over both. A key belongs to no
  // pad, hence the -1 below.
  ASSERT_TRUE(detect_new_input());
  EXPECT_EQ(row.PadNo, -1);
  EXPECT_EQ(row.DirectInputType, 8);
  EXPECT_EQ(row.SubInfo0, 45);
  EXPECT_STREQ(describe_assignment(0), "Key X");
  EXPECT_TRUE(input_changed());

  // Slot 2 was never touched in this test, so copying it puts both pads at rest.
  pads[0] = pads[2];
  pads[1] = pads[2];
  set_pads(2);
  hold_keys({});
  EXPECT_FALSE(input_changed());
  EXPECT_FALSE(detect_new_input());
}

TEST_F(KeyConfig, Descriptions) {
  struct Case {
    KeyAssignment row;
    const char* text;
  };
  // The type picks the wording and the sign of SubInfo0 the side: type 1 with 1 is DOWN, type 2
  // with -1 is -Z. A type that is not known gives an empty text, while an unknown key still gets a
  // name.
  const Case cases[] = {
      {{0, 8, 125, 0}, "Key \\"},
      {{0, 8, 0, 0}, "Key UNKNOWN"},
      {{2, 1, 1, 0}, "Pad No.2 DOWN"},
      {{0, 2, -1, 0}, "Pad No.0 -Z"},
      {{0, 5, 1, 0}, "Pad No.0 +Rz"},
      {{1, 7, 12, 0}, "Pad No.1 BUTTON 12"},
      {{0, 42, 0, 0}, ""},
  };
  for (const Case& c : cases) {
    key_assignments[3] = c.row;
    EXPECT_STREQ(describe_assignment(3), c.text);
  }
}

}  // namespace
