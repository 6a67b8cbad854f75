/*
 * Checks the text file that holds the window scale and the language: how it is read, what damage
 * it survives and what is written back. Loading fills the global display_settings and also
 * switches the game's current language, so the tests look at both. Since both are globals, the
 * tests set them to other values before a load, and the fixture puts them back afterwards.
 */
#include "frame/display_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/settings.h"
#include "support/null_platform.h"
#include "text/language.h"

namespace {

class DisplaySettingsFile : public NullPlatformTest {
 protected:
  // These globals outlive a test, so without the reset a language of English would carry over into
  // tests that expect Japanese.
  void TearDown() override {
    display_settings = DEFAULT_DISPLAY_SETTINGS;
    set_language(Language::Ja);
    NullPlatformTest::TearDown();
  }
};

TEST_F(DisplaySettingsFile, ReadsWhatItCanAndDefaultsTheRest) {
  struct Case {
    const char* what;
    std::string text;
    int window_scale;
    Language language;
  };
  // A bad line costs only its own value: after "language fr" the scale of 2 is still read. The
  // binary junk needs its length of 18 spelled out, because it begins with a zero byte and would
  // otherwise be an empty string; its key is not found as it does not start the line.
  const Case cases[] = {
      {"both", "window_scale 3\nlanguage en\n", 3, Language::En},
      {"in the other order, without a last newline", "language en\nwindow_scale 1", 1,
       Language::En},
      {"written elsewhere: CRLF, tabs, trailing spaces", "window_scale\t2 \r\nlanguage  ja\r\n", 2,
       Language::Ja},
      {"lines of a later copy skipped", "vsync off\nwindow_scale 2\nshader crt\nlanguage en\n", 2,
       Language::En},
      {"the last of two lines wins", "language en\nlanguage ja\n", 0, Language::Ja},
      {"empty", "", 0, Language::Ja},
      {"cut off in the middle of a line", "window_scale 2\nlangu", 2, Language::Ja},
      {"cut off in the middle of a value", "window_scale 2\nlanguage e", 2, Language::Ja},
      {"a scale of 0", "window_scale 0\nlanguage en\n", 0, Language::En},
      {"a negative scale", "window_scale -2\n", 0, Language::Ja},
      {"a scale beyond any display", "window_scale 999999999999\n", 0, Language::Ja},
      {"a scale with more after it", "window_scale 2x\n", 0, Language::Ja},
      {"a language the game does not speak", "language fr\nwindow_scale 2\n", 2, Language::Ja},
      {"a key run into its value", "window_scale2\nlanguageen\n", 0, Language::Ja},
      {"binary junk", std::string("\0\xFF\x82\xA0window_scale 2", 18), 0, Language::Ja},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("save/display.txt", c.text);
    // English beforehand, so that an expected Japanese must come from the load. The scale left by
    // the case before does the same for an expected 0.
    set_language(Language::En);
    load_display_settings();
    EXPECT_EQ(display_settings.window_scale, c.window_scale);
    EXPECT_EQ(display_settings.language, c.language);
    EXPECT_EQ(current_language(), c.language) << "the file's language is the game's";
  }
}

TEST_F(DisplaySettingsFile, MissingOrUnreadableFileGivesTheDefaults) {
  const char* const what[] = {"missing", "a folder", "no save folder"};
  for (const char* w : what) {
    SCOPED_TRACE(w);
    // Each round starts from an empty save folder, so the folder made in place of the file does
    // not reach the next round.
    std::filesystem::remove_all(path("save"));
    std::filesystem::create_directory(path("save"));
    if (std::string(w) == "a folder") std::filesystem::create_directory(path("save/display.txt"));
    if (std::string(w) == "no save folder") block_save_folder();
    display_settings = DisplaySettings{4, Language::En};
    set_language(Language::En);
    load_display_settings();
    EXPECT_EQ(display_settings.window_scale, 0);
    EXPECT_EQ(display_settings.language, Language::Ja);
    EXPECT_EQ(current_language(), Language::Ja);
  }
}

TEST_F(DisplaySettingsFile, RoundTripLeavesConfigDatAlone) {
  // The length is given because the bytes hold zeros: three little-endian numbers, 1, 0 and 255.
  const std::string config = std::string("\1\0\0\0\0\0\0\0\xFF\0\0\0", 12);
  write_file("save/config.dat", config);
  const DisplaySettings cases[] = {{2, Language::En}, {1, Language::Ja}, {0, Language::En}};
  for (const DisplaySettings& c : cases) {
    display_settings = c;
    save_display_settings();
    // Neither value matches what was saved, so equality can only come from the load. For the scale
    // of 0, which is not written, the load itself must turn the 7 back into 0.
    display_settings = DisplaySettings{7, c.language == Language::En ? Language::Ja : Language::En};
    load_display_settings();
    EXPECT_EQ(display_settings.window_scale, c.window_scale);
    EXPECT_EQ(display_settings.language, c.language);
    EXPECT_EQ(read_file("save/config.dat"), config);
  }
  // What a person opening the file reads; a size never chosen is not written.
  EXPECT_EQ(read_file("save/display.txt"), "language en\n");
  display_settings = DisplaySettings{2, Language::Ja};
  save_display_settings();
  EXPECT_EQ(read_file("save/display.txt"), "window_scale 2\nlanguage ja\n");
}

}  // namespace
