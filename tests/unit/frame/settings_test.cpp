/*
 * Checks the binary settings file: three 32-bit numbers for full screen, music volume and effect
 * volume. Loading either takes all twelve bytes or falls back to the defaults as a whole.
 */
#include "frame/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/null_platform.h"

namespace {

using SettingsFile = NullPlatformTest;

// Lowest byte first, whatever the machine's own order: 255 becomes FF 00 00 00.
std::string le32(std::uint32_t v) {
  return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
}

TEST_F(SettingsFile, ReadsWhatTheFileHolds) {
  struct Case {
    std::string bytes;
    Settings expected;
  };
  // The third short case has 11 bytes, one too few, so even its two complete numbers are dropped.
  const Case cases[] = {
      {le32(2) + le32(255) + le32(0), {2, 255, 0}},
      // Shorter: no file, the defaults (not the values before the read partly overwritten).
      {le32(1), {0, 0, 255}},
      {le32(0) + "\xFF", {0, 0, 255}},
      {le32(1) + le32(255) + std::string(3, '\xFF'), {0, 0, 255}},
      {"", {0, 0, 255}},
      // Longer: the first twelve bytes count.
      {le32(0) + le32(255) + le32(255) + "garbage", {0, 255, 255}},
  };
  for (const Case& c : cases) {
    // Volumes of 1 are neither a default nor in a case, so a load that leaves them alone is
    // noticed.
    settings = Settings{0, 1, 1};
    write_file("save/config.dat", c.bytes);
    load_settings();
    EXPECT_EQ(settings.full_screen, c.expected.full_screen);
    EXPECT_EQ(settings.music_volume, c.expected.music_volume);
    EXPECT_EQ(settings.effect_volume, c.expected.effect_volume);
  }
}

TEST_F(SettingsFile, MissingFileGivesDefaultsAndNoFolderMeansNothingWritten) {
  block_save_folder();
  load_settings();
  EXPECT_EQ(settings.full_screen, 0);
  EXPECT_EQ(settings.music_volume, 0);
  EXPECT_EQ(settings.effect_volume, 255);
  save_settings();
  load_settings();
  EXPECT_EQ(settings.effect_volume, 255);
}

TEST_F(SettingsFile, SavesTwelveLittleEndianBytes) {
  settings = Settings{1, 255, 0};
  save_settings();
  EXPECT_EQ(read_file("save/config.dat"), le32(1) + le32(255) + le32(0));
}

}  // namespace
