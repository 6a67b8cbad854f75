#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform_fixtures.h"

namespace {

using platform_test::ScratchDir;

TEST(MixerVolume, GameVolumeMapsOntoTheMixersRange) {
  struct Case {
    int game, mixer;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {128, 64}, {254, 127}, {255, 128}, {-5, 0}, {999, 128}};
  for (const Case& c : cases) EXPECT_EQ(platform::mixer_volume(c.game), c.mixer) << c.game;
}

// The mixer on SDL's dummy device: it plays in real time and nobody hears it.
class Mixer : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::set_root(dir.path().c_str());
    platform::StartOptions options;
    options.video = platform::Video::Null;
    options.audio = platform::Audio::Device;
    options.input = platform::InputSource::Scripted;
    ASSERT_TRUE(platform::start(options)) << SDL_GetError();
    platform_test::write_wav(dir / "long.wav", 44100 * 5);
    platform_test::write_wav(dir / "blip.wav", 441);
  }
  void TearDown() override {
    platform::shut_down();
    platform::use_null_backends();
  }
  static int channels_playing() {
    int n = 0;
    for (int ch = 1; ch < Mix_AllocateChannels(-1); ++ch) n += Mix_Playing(ch) != 0;
    return n;
  }
  ScratchDir dir;
};

TEST_F(Mixer, SoundOverlapsItselfUpToItsBuffers) {
  struct Case {
    int buffers, plays, heard;
  };
  const Case cases[] = {{3, 2, 2}, {3, 5, 3}, {1, 4, 1}};
  for (const Case& c : cases) {
    const int h = platform::load_sound("long.wav", c.buffers);
    ASSERT_NE(h, platform::INVALID_HANDLE);
    for (int i = 0; i < c.plays; ++i) platform::play_sound(h);
    EXPECT_TRUE(platform::sound_playing(h));
    EXPECT_EQ(channels_playing(), c.heard) << c.buffers << " buffers, " << c.plays << " plays";
    EXPECT_EQ(platform::live_sound_count(), 1);
    platform::delete_sound(h);
    EXPECT_EQ(channels_playing(), 0) << "deleting a sound stops it";
    EXPECT_EQ(platform::live_sound_count(), 0);
  }
}

// "Still playing" is counted in frames of the game, as in the runner, whatever wall time the
// mixer has taken: a blip heard to its end still plays until its frame is over, and a sound
// of five seconds plays for 300 frames even when they run faster than real time.
TEST_F(Mixer, SoundsPlayForTheirFramesNotForWallTime) {
  struct Case {
    const char* file;
    bool one_shot_file;
    int frames;
  };
  const Case cases[] = {{"blip.wav", false, 1},
                        {"long.wav", false, 300},
                        {"blip.wav", true, 1},
                        {"long.wav", true, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.one_shot_file ? " as the one-shot file" : ""));
    const int h = c.one_shot_file ? platform::INVALID_HANDLE : platform::load_sound(c.file, 3);
    auto playing = [&] {
      return c.one_shot_file ? platform::sound_file_playing() : platform::sound_playing(h);
    };
    for (int i = 0; i < 7; ++i) platform::end_sound_frame();  // start away from frame 0
    if (c.one_shot_file)
      platform::play_sound_file(c.file);
    else
      platform::play_sound(h);
    SDL_Delay(100);  // the blip is over for the ear
    int frames = 0;
    while (playing() && frames < 1000) {
      platform::end_sound_frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    platform::delete_sound(h);
  }
}

TEST_F(Mixer, MissingFilesPlayNothing) {
  EXPECT_EQ(platform::load_sound("missing.wav", 3), platform::INVALID_HANDLE);
  platform::play_sound_file("long.wav");
  EXPECT_TRUE(platform::sound_file_playing());
  platform::play_sound_file("missing.wav");  // the previous file is let go all the same
  EXPECT_FALSE(platform::sound_file_playing());
  platform::play_music("long.wav");
  EXPECT_TRUE(Mix_PlayingMusic());
  platform::play_music("missing.wav");
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(platform::current_music(), nullptr);
  EXPECT_EQ(platform::recorded_sound_count(), 1);
}

TEST_F(Mixer, OneShotFileAndMusicKeepToTheirOwnChannels) {
  const int h = platform::load_sound("long.wav", 3);
  for (int i = 0; i < 70; ++i) platform::play_sound(h);  // more plays than channels
  platform::play_sound_file("long.wav");
  EXPECT_TRUE(platform::sound_file_playing());
  platform::set_music_volume(128);
  platform::play_music("long.wav");
  EXPECT_STREQ(platform::current_music(), "long.wav");
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  platform::MixerAudio::pause_all(false);
  EXPECT_TRUE(Mix_PausedMusic());
  platform::MixerAudio::pause_all(true);
  EXPECT_FALSE(Mix_PausedMusic());
  platform::stop_music();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(platform::current_music(), nullptr);
}

// The output device pulled out while playing: the game goes on silently, loading and playing
// as before on the frame clock; a device plugged in opens the mixer on it again, the music
// going on and every sound loaded before or during the outage playing. SDL's own events drive
// it, pushed here as a device would send them.
TEST_F(Mixer, ALostDeviceGoesOnSilentlyAndOpensAgainWhenOneComesBack) {
  const auto device_event = [](Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.adevice.which = 2;
    event.adevice.iscapture = 0;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  };
  platform::MixerAudio& audio = platform::mixer_audio();
  const int before = platform::load_sound("long.wav", 3);
  platform::set_music_volume(128);
  platform::play_music("long.wav");

  // A device that comes while none is lost changes nothing.
  device_event(SDL_AUDIODEVICEADDED);
  platform::end_sound_frame();
  EXPECT_FALSE(audio.device_lost());

  device_event(SDL_AUDIODEVICEREMOVED);
  platform::end_sound_frame();
  EXPECT_TRUE(audio.device_lost());
  const int during = platform::load_sound("blip.wav", 1);
  ASSERT_NE(during, platform::INVALID_HANDLE);
  platform::play_sound(before);
  EXPECT_TRUE(platform::sound_playing(before));
  platform::end_sound_frame();

  device_event(SDL_AUDIODEVICEADDED);
  platform::end_sound_frame();
  EXPECT_FALSE(audio.device_lost());
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  EXPECT_STREQ(platform::current_music(), "long.wav");
  for (const int h : {before, during}) {
    platform::play_sound(h);
    EXPECT_TRUE(platform::sound_playing(h)) << h;
  }
  EXPECT_GE(channels_playing(), 2);
}

// The runner's set-up: the mixer decodes the file once for its length, the clock does the rest.
TEST(SilentClockLengths, DecodedFromTheFileItself) {
  ScratchDir dir;
  platform::set_root(dir.path().c_str());
  platform::StartOptions options;
  options.video = platform::Video::Null;
  options.audio = platform::Audio::SilentClock;
  options.input = platform::InputSource::Scripted;
  ASSERT_TRUE(platform::start(options)) << SDL_GetError();
  platform_test::write_wav(dir / "half.wav", 22050, 44100);
  platform_test::write_wav(dir / "odd.wav", 8001, 8000);
  const int half = platform::load_sound("half.wav", 3);
  const int odd = platform::load_sound("odd.wav", 3);
  platform::play_sound(half);
  platform::play_sound(odd);
  int half_frames = 0, odd_frames = 0;
  for (int f = 0; f < 100; ++f) {
    half_frames += platform::sound_playing(half);
    odd_frames += platform::sound_playing(odd);
    platform::end_sound_frame();
  }
  EXPECT_EQ(half_frames, 30);
  EXPECT_EQ(odd_frames, 61);  // a second and a sample, at any mixing rate
  platform::shut_down();
  platform::use_null_backends();
}

}  // namespace
