#include "frontend/key_config_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/input.h"
#include "frame/key_config.h"
#include "frame/settings.h"
#include "frame/task_list.h"
#include "frontend/options_menu.h"
#include "platform/backend.h"
#include "scene/game_loop.h"
#include "support/null_platform.h"

namespace {

constexpr int KEY_Z = 44, KEY_A = 30;

bool operator==(const KeyAssignment& a, const KeyAssignment& b) {
  return a.PadNo == b.PadNo && a.DirectInputType == b.DirectInputType && a.SubInfo0 == b.SubInfo0 &&
         a.SubInfo1 == b.SubInfo1;
}

// The screen opened over the options menu, as its ボタン設定 line does.
void open_screen() {
  push_task(options_task);
  push_task(key_config_task);
}

using KeyConfigScreen = NullPlatformTest;

TEST_F(KeyConfigScreen, WaitsForReleaseBetweenEntriesAndMarksTheCurrentOne) {
  start_game();
  open_screen();
  hold_keys({KEY_Z});
  run_frame();
  EXPECT_EQ(key_config_entry, 1);
  // Still held: nothing more is taken, however long.
  for (int i = 0; i < 3; ++i) run_frame();
  EXPECT_EQ(key_config_entry, 1);
  EXPECT_TRUE(key_config_waiting_for_release);
  // Another key while the first is held is not taken either: everything must be let go first.
  hold_keys({KEY_Z, KEY_A});
  run_frame();
  EXPECT_EQ(key_config_entry, 1);
  hold_keys({});
  run_frame();
  EXPECT_FALSE(key_config_waiting_for_release);
  hold_keys({KEY_Z});
  platform::reset_draw_record();
  run_frame();
  // The same key may go to several entries.
  EXPECT_EQ(key_config_entry, 2);
  EXPECT_TRUE((key_assignments[0] == KeyAssignment{-1, 8, KEY_Z, 0}));
  EXPECT_TRUE((key_assignments[1] == KeyAssignment{-1, 8, KEY_Z, 0}));
  // The entry being asked for is red, the others white.
  const auto& texts = platform::draw_record().texts;
  int red = 0;
  for (int i = 0; i < texts.kept(); ++i) {
    const platform::DrawnText* t = texts.newest(i);
    if (t->color.r == 255 && t->color.g == 0) {
      ++red;
      EXPECT_EQ(t->y, 50 + 30 * 2);
    }
  }
  EXPECT_EQ(red, 2);  // its name and its description
}

TEST_F(KeyConfigScreen, NewKeysStayInForceWhenTheFileCannotBeWritten) {
  block_save_folder();
  start_game();
  open_screen();
  const int keys[KEY_ASSIGNMENT_ROWS] = {30, 31, 32, 33, 34, 35, 36, 37, 38};
  for (int key : keys) {
    hold_keys({key});
    run_frame();
    hold_keys({});
    run_frame();
  }
  ASSERT_EQ(task_count(), 2);  // back on the options menu
  EXPECT_EQ(read_file("save"), "not a folder");
  for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row)
    EXPECT_TRUE((key_assignments[row] == KeyAssignment{-1, 8, keys[row], 0})) << row;
  // And they drive the game: the key given to DecideJump presses it.
  hold_keys({keys[DecideJump]});
  run_frame();
  EXPECT_EQ(button_counter[DecideJump], 1);
}

// Every assignment's description is drawn whole inside the screen's box and clear of the
// entry names, for each kind of assignment at its widest: every key name, every axis side, and
// pad 15's POV 3 at every angle a pad can report (hundredths of a degree, 0..35999), button 31.
// The game's font (IPAGothic) is fixed-pitch: at size s a single-byte Shift-JIS character is
// s/2 pixels wide and a double-byte one s ("Pad No.15 POV 3 Angle 359°" is 378 pixels at 28).
TEST_F(KeyConfigScreen, EveryAssignmentsTextFitsInsideTheBox) {
  constexpr int BOX_LEFT = 10, BOX_RIGHT = 630;
  static_assert(BOX_RIGHT <= platform::SCREEN_WIDTH);
  std::vector<KeyAssignment> widest;
  for (const KeyName& k : KEY_NAMES) widest.push_back({-1, 8, k.code, 0});
  widest.push_back({-1, 8, 0, 0});  // Key UNKNOWN
  for (int type = 0; type < 6; ++type) {
    widest.push_back({platform::MAX_PADS - 1, type, -1, 0});
    widest.push_back({platform::MAX_PADS - 1, type, 1, 0});
  }
  for (int angle : {0, 4500, 9000, 13500, 18000, 22500, 27000, 31500, 35999})
    widest.push_back({platform::MAX_PADS - 1, 6, platform::PAD_POVS - 1, angle});
  widest.push_back({platform::MAX_PADS - 1, 7, platform::PAD_BUTTONS - 1, 0});

  start_game();
  // The screen alone, so that only its own texts are drawn.
  reset_tasks();
  push_task(key_config_task);
  run_frame();
  int widest_seen = 0;
  for (const KeyAssignment& a : widest) {
    for (KeyAssignment& row : key_assignments) row = a;
    platform::reset_draw_record();
    run_frame();
    ASSERT_EQ(key_config_entry, 0);
    const auto& texts = platform::draw_record().texts;
    for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row) {
      // The row's name and its description, drawn in that order at the row's y.
      std::vector<const platform::DrawnText*> drawn;
      for (int i = texts.kept() - 1; i >= 0; --i) {
        if (texts.newest(i)->y == 50 + 30 * row) drawn.push_back(texts.newest(i));
      }
      ASSERT_EQ(drawn.size(), 2u) << row;
      const platform::DrawnText& name = *drawn[0];
      const platform::DrawnText& description = *drawn[1];
      ASSERT_STREQ(description.sjis, describe_assignment(row));
      auto right_end = [](const platform::DrawnText& t) {
        return t.x + static_cast<int>(std::strlen(t.sjis)) * t.font_size / 2;
      };
      EXPECT_GE(name.x, BOX_LEFT);
      EXPECT_LE(right_end(name), description.x) << row;
      EXPECT_LE(right_end(description), BOX_RIGHT) << description.sjis;
      widest_seen = std::max(widest_seen, right_end(description) - description.x);
    }
  }
  EXPECT_EQ(widest_seen, 378);  // "Pad No.15 POV 3 Angle 359°"
}

// A real-looking pad through the SDL backend: SDL's virtual joystick, plugged in after the game
// has started, captured, pulled out in the middle of a capture and plugged in again.
class KeyConfigWithLivePad : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/morvik-pad-XXXXXX";
    root_ = mkdtemp(templ);
    std::filesystem::create_directory(root_ + "/save");
    platform::set_root(root_.c_str());
    platform::StartOptions options;
    options.video = platform::Video::Offscreen;
    options.audio = platform::Audio::SilentClock;
    options.input = platform::InputSource::Devices;
    saved_settings_ = settings;
    ASSERT_TRUE(platform::start(options)) << SDL_GetError();
    platform::set_frame_pacing(false);
    if (platform::joypad_count() != 0) GTEST_SKIP() << "a real pad is connected";
  }
  void TearDown() override {
    for (SDL_Joystick* js : held_) {
      if (js) SDL_JoystickClose(js);
    }
    platform::shut_down();
    platform::use_null_backends();
    std::filesystem::remove_all(root_);
    settings = saved_settings_;
  }
  SDL_Joystick* plug_in() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 32, 2);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* js = SDL_JoystickOpen(index);
    EXPECT_NE(js, nullptr) << SDL_GetError();
    held_[held_count_++] = js;
    return js;
  }
  void pull_out(SDL_Joystick*& js) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(js);
    for (SDL_Joystick*& h : held_) {
      if (h == js) h = nullptr;
    }
    SDL_JoystickClose(js);
    js = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
  }
  // One frame of the game as its loop runs it.
  void frame() {
    ASSERT_TRUE(platform::process_messages());
    run_frame();
    platform::present();
  }

  std::string root_;
  Settings saved_settings_{};
  SDL_Joystick* held_[4] = {};
  int held_count_ = 0;
};

TEST_F(KeyConfigWithLivePad, CapturesAndPlaysWithAPadPluggedInLater) {
  start_game();
  frame();
  SDL_Joystick* pad = plug_in();
  frame();
  ASSERT_EQ(platform::joypad_count(), 1);
  open_screen();

  // Button, axis and POV, each pressed for a frame and let go for a frame.
  SDL_JoystickSetVirtualButton(pad, 3, SDL_PRESSED);
  frame();
  SDL_JoystickSetVirtualButton(pad, 3, SDL_RELEASED);
  frame();
  SDL_JoystickSetVirtualAxis(pad, 1, -32768);
  frame();
  SDL_JoystickSetVirtualAxis(pad, 1, 0);
  frame();
  SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_LEFT);
  frame();
  SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_CENTERED);
  frame();
  ASSERT_EQ(key_config_entry, 3);
  EXPECT_TRUE((key_assignments[0] == KeyAssignment{0, 7, 3, 0}));
  EXPECT_TRUE((key_assignments[1] == KeyAssignment{0, 1, -1, 0}));
  EXPECT_TRUE((key_assignments[2] == KeyAssignment{0, 6, 0, 27000}));

  // Pulled out with a button still held: the slot reads at rest, so the screen stops waiting
  // and carries on.
  SDL_JoystickSetVirtualButton(pad, 5, SDL_PRESSED);
  frame();
  ASSERT_EQ(key_config_entry, 4);
  EXPECT_TRUE(key_config_waiting_for_release);
  pull_out(pad);
  frame();
  EXPECT_FALSE(key_config_waiting_for_release);
  frame();
  EXPECT_EQ(key_config_entry, 4);  // a pad going away is not a press

  // Plugged in again, it takes the same slot; buttons 6..10 finish the table.
  pad = plug_in();
  frame();
  for (int button = 6; button <= 10; ++button) {
    SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
    frame();
    SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
    frame();
  }
  ASSERT_EQ(task_count(), 2);
  EXPECT_EQ(task_at(1), options_task);

  // Written, read back the same, and in force: button 3 is now Left.
  const KeyAssignment captured[3] = {key_assignments[0], key_assignments[1], key_assignments[2]};
  set_default_key_config();
  ASSERT_TRUE(load_key_config());
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(key_assignments[row] == captured[row]) << row;
  EXPECT_TRUE((key_assignments[8] == KeyAssignment{0, 7, 10, 0}));
  SDL_JoystickSetVirtualButton(pad, 3, SDL_PRESSED);
  frame();
  EXPECT_EQ(button_counter[Left], 1);
  EXPECT_EQ(dir_code, DirLeft);
}

}  // namespace
