#include "platform/sdl/joypads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

TEST(Joypads, DirectInputRanges) {
  struct Axis {
    int sdl, direct_input;
  };
  const Axis axes[] = {{-32768, -1000}, {-32767, -1000}, {0, 0}, {16384, 500}, {32767, 1000}};
  for (const Axis& a : axes) EXPECT_EQ(platform::direct_input_axis(a.sdl), a.direct_input) << a.sdl;
  struct Trigger {
    int initial, sdl, direct_input;
  };
  const Trigger triggers[] = {
      // Resting at the bottom end: 0 at rest, 1000 pressed fully.
      {-32768, -32768, 0},
      {-32768, 0, 500},
      {-32768, 32767, 1000},
      // Resting at the top end: pressed towards -1000.
      {32767, 32767, 0},
      {32767, -32768, -1000},
      // A centred axis is read as a stick.
      {0, -32768, -1000},
      {-31000, 16384, 500},
  };
  for (const Trigger& t : triggers) {
    EXPECT_EQ(platform::direct_input_trigger(t.sdl, platform::trigger_rest(t.initial)),
              t.direct_input)
        << t.initial << " " << t.sdl;
  }
  struct Hat {
    int sdl, pov;
  };
  const Hat hats[] = {{SDL_HAT_CENTERED, -1},     {SDL_HAT_UP, 0},
                      {SDL_HAT_RIGHTUP, 4500},    {SDL_HAT_RIGHT, 9000},
                      {SDL_HAT_RIGHTDOWN, 13500}, {SDL_HAT_DOWN, 18000},
                      {SDL_HAT_LEFTDOWN, 22500},  {SDL_HAT_LEFT, 27000},
                      {SDL_HAT_LEFTUP, 31500}};
  for (const Hat& h : hats) EXPECT_EQ(platform::direct_input_pov(h.sdl), h.pov) << h.sdl;
}

// Real-looking pads from SDL's virtual joysticks, plugged in and out while the game runs.
class LivePads : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::StartOptions options;
    options.video = platform::Video::Offscreen;
    options.audio = platform::Audio::SilentClock;
    options.input = platform::InputSource::Devices;
    ASSERT_TRUE(platform::start(options)) << SDL_GetError();
    platform::set_frame_pacing(false);
    base_count_ = platform::joypad_count();
  }
  void TearDown() override {
    platform::shut_down();
    platform::use_null_backends();
  }
  // Plugs a pad in; the returned joystick sets what the pad reports.
  SDL_Joystick* plug_in() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 32, 2);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* js = SDL_JoystickOpen(index);
    EXPECT_NE(js, nullptr) << SDL_GetError();
    platform::process_messages();
    return js;
  }
  void pull_out(SDL_Joystick* js) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(js);
    SDL_JoystickClose(js);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    platform::process_messages();
  }
  platform::JoypadState read(int slot) {
    platform::process_messages();
    platform::JoypadState s{};
    platform::get_joypad_state(slot, &s);
    return s;
  }
  int base_count_ = 0;
};

TEST_F(LivePads, PadReadsInDirectInputShape) {
  if (base_count_ != 0) GTEST_SKIP() << "a real pad is connected";
  SDL_Joystick* pad = plug_in();
  ASSERT_EQ(platform::joypad_count(), 1);
  SDL_JoystickSetVirtualAxis(pad, 0, -32768);
  SDL_JoystickSetVirtualAxis(pad, 1, 32767);
  SDL_JoystickSetVirtualAxis(pad, 5, 16384);
  SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_RIGHT);
  SDL_JoystickSetVirtualButton(pad, 5, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(pad, 31, SDL_PRESSED);
  const platform::JoypadState s = read(0);
  EXPECT_EQ(s.x, -1000);
  EXPECT_EQ(s.y, 1000);
  EXPECT_EQ(s.z, 0);
  EXPECT_EQ(s.ry, 0);    // a trigger at rest
  EXPECT_EQ(s.rz, 750);  // a trigger: it rested at -32768 when the pad came
  EXPECT_EQ(s.pov[0], 9000);
  EXPECT_EQ(s.pov[1], -1);  // a hat at rest
  EXPECT_EQ(s.pov[2], -1);  // no such hat
  EXPECT_EQ(s.buttons[5], 128);
  EXPECT_EQ(s.buttons[31], 128);
  EXPECT_EQ(s.buttons[4], 0);
  SDL_JoystickClose(pad);
}

TEST_F(LivePads, PulledOutPadReadsNeutralAndKeepsItsSlot) {
  if (base_count_ != 0) GTEST_SKIP() << "a real pad is connected";
  SDL_Joystick* first = plug_in();
  SDL_Joystick* second = plug_in();
  ASSERT_EQ(platform::joypad_count(), 2);
  SDL_JoystickSetVirtualButton(first, 0, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(first, 0, 32767);
  SDL_JoystickSetVirtualButton(second, 1, SDL_PRESSED);
  EXPECT_EQ(read(0).buttons[0], 128);
  EXPECT_EQ(read(1).buttons[1], 128);

  pull_out(first);
  // The second pad stays pad 1, so its key assignments still point at it.
  EXPECT_EQ(platform::joypad_count(), 2);
  const platform::JoypadState gone = read(0);
  EXPECT_EQ(gone.buttons[0], 0);
  EXPECT_EQ(gone.x, 0);
  EXPECT_EQ(gone.pov[0], -1);
  EXPECT_EQ(read(1).buttons[1], 128);

  // The next pad plugged in takes the empty slot.
  SDL_Joystick* third = plug_in();
  SDL_JoystickSetVirtualButton(third, 2, SDL_PRESSED);
  EXPECT_EQ(platform::joypad_count(), 2);
  EXPECT_EQ(read(0).buttons[2], 128);
  SDL_JoystickClose(second);
  SDL_JoystickClose(third);
}

}  // namespace
