#include "frontend/options_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "frame/display_settings.h"
#include "frame/settings.h"
#include "frame/task_list.h"
#include "frontend/title.h"
#include "platform/backend.h"
#include "scene/game_loop.h"
#include "support/null_platform.h"
#include "text/language.h"
#include "text/sjis.h"

namespace {

constexpr int DOWN = 208, UP = 200, RIGHT = 205, LEFT = 203, Z = 44, X = 45;

std::string le32(std::uint32_t v) {
  return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
}

// The game from its start-up, with the built data/ so that its sounds really load, and the
// options menu opened from the title.
class OptionsMenu : public NullPlatformTest {
 protected:
  void SetUp() override {
    NullPlatformTest::SetUp();
    std::filesystem::create_directory_symlink(MORVIK_BUILD_DIR "/data", root_ + "/data");
  }

  void TearDown() override {
    display_settings = DEFAULT_DISPLAY_SETTINGS;
    set_language(Language::Ja);
    NullPlatformTest::TearDown();
  }

  void start(Settings start_settings) {
    settings = start_settings;
    display_settings = DEFAULT_DISPLAY_SETTINGS;
    set_language(Language::Ja);
    // The window opens at the kept size, as at start-up: the largest that fits.
    platform::set_window_scale(display_settings.window_scale);
    start_game();
    frame({});
  }
  // One frame with exactly these keys held.
  void frame(std::initializer_list<int> keys) {
    hold_keys(keys);
    platform::begin_frame_record();
    run_frame();
  }
  // A press and a frame of letting go.
  void tap(int key) {
    frame({key});
    frame({});
  }
  void open_options() {
    tap(DOWN);
    tap(DOWN);
    tap(Z);
    ASSERT_EQ(task_count(), 2);
    ASSERT_EQ(task_at(1), options_task);
  }
  void move_to(int line) {
    while (options_cursor != line) tap(DOWN);
  }
  // The x of the value marker drawn on each of the three first lines in the last frame.
  void expect_markers(int screen_x, int music_x, int effects_x) {
    const auto& pictures = platform::draw_record().pictures;
    const int xs[3] = {screen_x, music_x, effects_x};
    for (int line = 0; line < 3; ++line) {
      const platform::DrawnPicture* p = pictures.newest(2 - line);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->x, xs[line]) << "line " << line;
      EXPECT_EQ(p->y, 160 + 40 * line) << "line " << line;
    }
  }
  // The text drawn last frame at (x, y), or "" when none was.
  std::string text_at(int x, int y) {
    const auto& texts = platform::draw_record().texts;
    for (int back = 0; back < texts.kept(); ++back) {
      const platform::DrawnText* t = texts.newest(back);
      if (t->x == x && t->y == y) return t->sjis;
    }
    return "";
  }
};

TEST_F(OptionsMenu, MarkersShowTheSettingsAndSwitchBothWays) {
  struct Case {
    Settings at_start;
    int screen_x, music_x, effects_x;
  };
  const Case cases[] = {
      {{0, 0, 255}, 250, 400, 250},
      {{1, 255, 0}, 400, 250, 400},
      // Any non-zero value in the file means full screen.
      {{2, 0, 255}, 400, 400, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at_start.full_screen);
    start(c.at_start);
    open_options();
    frame({});
    expect_markers(c.screen_x, c.music_x, c.effects_x);
    // Left or right switches a line; twice brings the old value back (2 comes back as 1).
    for (int line = ScreenModeLine; line <= EffectsLine; ++line) {
      move_to(line);
      tap(line == MusicLine ? LEFT : RIGHT);
    }
    frame({});
    expect_markers(650 - c.screen_x, 650 - c.music_x, 650 - c.effects_x);
    for (int line = ScreenModeLine; line <= EffectsLine; ++line) {
      move_to(line);
      tap(RIGHT);
    }
    frame({});
    expect_markers(c.screen_x, c.music_x, c.effects_x);
    EXPECT_EQ(settings.full_screen, c.at_start.full_screen != 0 ? 1 : 0);
    EXPECT_EQ(settings.music_volume, c.at_start.music_volume);
    EXPECT_EQ(settings.effect_volume, c.at_start.effect_volume);
  }
}

TEST_F(OptionsMenu, FullScreenChoiceAppliesAtOnce) {
  start({0, 0, 255});
  open_options();
  EXPECT_FALSE(platform::full_screen());
  tap(RIGHT);
  EXPECT_EQ(settings.full_screen, 1);
  EXPECT_TRUE(platform::full_screen());
  tap(LEFT);
  EXPECT_EQ(settings.full_screen, 0);
  EXPECT_FALSE(platform::full_screen());
}

TEST_F(OptionsMenu, SwitchingEffectsReloadsEverySoundAtTheNewVolume) {
  start({0, 0, 255});
  open_options();
  platform::LoadedSound before[64];
  const int loaded = platform::loaded_sounds(before, 64);
  ASSERT_GT(loaded, 4);  // the title's two, the hero's, the menu's two
  move_to(EffectsLine);
  for (int volume : {0, 255}) {
    SCOPED_TRACE(volume);
    tap(RIGHT);
    EXPECT_EQ(settings.effect_volume, volume);
    platform::LoadedSound now[64];
    // Reloaded, not piled up: as many sounds as before, every one at the new volume.
    ASSERT_EQ(platform::loaded_sounds(now, 64), loaded);
    for (int i = 0; i < loaded; ++i) EXPECT_EQ(now[i].volume, volume) << now[i].name;
    // The title ran its start again: its arrow is back on はじめから.
    EXPECT_EQ(title_cursor, 0);
    EXPECT_EQ(options_cursor, EffectsLine);
  }
}

TEST_F(OptionsMenu, LeavingSavesTheSettings) {
  struct Case {
    const char* how;
    bool save_folder;
    int back_key;  // X cancels anywhere; Z on "戻る"
    bool decision_sound;
  };
  const Case cases[] = {
      {"cancel", true, X, false},
      {"back", true, Z, true},
      {"cancel where no save folder can be made", false, X, false},
      {"back where no save folder can be made", false, Z, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::filesystem::remove_all(path("save"));
    if (c.save_folder) {
      std::filesystem::create_directory(path("save"));
    } else {
      block_save_folder();
    }
    start({0, 0, 255});
    open_options();
    move_to(MusicLine);
    tap(RIGHT);
    if (c.back_key == Z) move_to(BackLine);
    frame({c.back_key});
    ASSERT_EQ(task_count(), 1);
    EXPECT_EQ(task_at(0), title_task);
    EXPECT_EQ(platform::recorded_sound_count(), c.decision_sound ? 1 : 0);
    if (c.save_folder) {
      EXPECT_EQ(read_file("save/config.dat"), le32(0) + le32(255) + le32(255));
    } else {
      EXPECT_EQ(read_file("save"), "not a folder");
    }
    // The title is in charge again and the arrow stayed on 設定.
    frame({});
    tap(UP);
    EXPECT_EQ(title_cursor, 1);
  }
}

// The window size and the language sit between ボタン設定 and 戻る; the lines above keep their
// places and the arrow still wraps from the first line to 戻る.
TEST_F(OptionsMenu, NewLinesStandAboveBackAndTheOldOnesKeepTheirPlaces) {
  start({0, 0, 255});
  open_options();
  frame({});
  const char* const lines[] = {"画面モード　　　WINDOW　　FULLSCREEN"_sj,
                               "　ＢＧＭ　　　　ＯＮ　　　ＯＦＦ"_sj,
                               "　効果音　　　　ＯＮ　　　ＯＦＦ　"_sj,
                               "ボタン設定"_sj,
                               "ウィンドウ"_sj,
                               "言語"_sj,
                               "　戻る　　"_sj};
  for (int line = 0; line < 7; ++line) EXPECT_EQ(text_at(60, 160 + 40 * line), lines[line]);
  EXPECT_EQ(text_at(284, 320), "２倍"_sj) << "the largest that fits, as a first start takes";
  EXPECT_EQ(text_at(284, 360), "日本語"_sj);
  const auto& boxes = platform::draw_record().boxes;
  const platform::DrawnBox* outline = boxes.newest(0);
  ASSERT_NE(outline, nullptr);
  EXPECT_GE(outline->bottom, 400 + 28 + 8) << "戻る sits inside the box";
  EXPECT_LE(outline->bottom, 480);
  tap(UP);
  EXPECT_EQ(options_cursor, BackLine);
  tap(DOWN);
  EXPECT_EQ(options_cursor, ScreenModeLine);
}

TEST_F(OptionsMenu, WindowSizeStepsBetweenOneAndTheLargestThatFits) {
  start({0, 0, 255});
  open_options();
  move_to(WindowSizeLine);
  // The null backend stands for a 1920x1080 display: 1x and 2x.
  struct Step {
    int key, scale;
    const char* shown;
  };
  const Step steps[] = {
      {RIGHT, 2, "２倍"_sj}, {LEFT, 1, "１倍"_sj}, {LEFT, 1, "１倍"_sj}, {RIGHT, 2, "２倍"_sj}};
  for (const Step& s : steps) {
    tap(s.key);
    EXPECT_EQ(platform::window_scale(), s.scale);
    EXPECT_EQ(text_at(284, 320), s.shown);
  }
  EXPECT_EQ(display_settings.window_scale, 2);
  EXPECT_EQ(options_cursor, WindowSizeLine);
  EXPECT_EQ(settings.full_screen, 0) << "the size leaves the other lines alone";
}

TEST_F(OptionsMenu, LanguageSwitchesEitherWayAndTheNewLinesSpeakIt) {
  start({0, 0, 255});
  open_options();
  move_to(LanguageLine);
  for (int key : {RIGHT, LEFT}) {
    tap(key);
    EXPECT_EQ(current_language(), Language::En);
    EXPECT_EQ(display_settings.language, Language::En);
    EXPECT_EQ(text_at(60, 320), "Window size");
    EXPECT_EQ(text_at(284, 320), "2x");
    EXPECT_EQ(text_at(60, 360), "Language");
    EXPECT_EQ(text_at(284, 360), "English");
    tap(key);
    EXPECT_EQ(current_language(), Language::Ja);
    EXPECT_EQ(text_at(284, 360), "日本語"_sj);
  }
}

// The size and the language go to a file of their own: config.dat keeps its twelve bytes, so
// a copy of the game from before these lines reads it as it always did.
TEST_F(OptionsMenu, LeavingKeepsSizeAndLanguageApartFromConfigDat) {
  const std::string config = le32(1) + le32(255) + le32(0);
  for (int back_key : {X, Z}) {
    SCOPED_TRACE(back_key == X ? "cancel" : "back");
    write_file("save/config.dat", config);
    std::filesystem::remove(path("save/display.txt"));
    load_settings();
    start(settings);
    open_options();
    move_to(WindowSizeLine);
    tap(LEFT);
    move_to(LanguageLine);
    tap(RIGHT);
    if (back_key == Z) move_to(BackLine);
    frame({back_key});
    ASSERT_EQ(task_count(), 1);
    EXPECT_EQ(read_file("save/config.dat"), config);
    EXPECT_EQ(read_file("save/display.txt"), "window_scale 1\nlanguage en\n");
  }
}

}  // namespace
