/*
 * Tests the sound backend that plays nothing but keeps time in frames, 60 to the second. Sound
 * files here are text holding a sample count and a rate, which a probe installed by the fixture
 * turns into a length. Tests start sounds, advance the clock with end_sound_frame, and check what
 * is still playing and which names were recorded. The clock, record and probe are global, so the
 * fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform_fixtures.h"

namespace {

using platform_test::ScratchDir;

// Sound files of the tests hold their length as text, "samples rate".
platform::SoundLength length_from_text(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return {false, 0, 0};
  long long samples = 0;
  int rate = 0;
  // Both numbers must parse; otherwise the length is reported as unknown.
  const bool ok = std::fscanf(f, "%lld %d", &samples, &rate) == 2;
  std::fclose(f);
  return {ok, samples, rate};
}

class SilentClock : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::use_null_backends();
    // Installed after the reset to null backends and before any test loads a sound, since the
    // lengths come from it.
    platform::set_sound_length_probe(length_from_text);
    platform::set_root(dir.path().c_str());
  }
  void TearDown() override {
    platform::set_sound_length_probe(nullptr);
    platform::use_null_backends();
  }
  void sound_file(const char* name, long long samples, int rate) {
    std::FILE* f = std::fopen((dir / name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "%lld %d", samples, rate);
    std::fclose(f);
  }
  // Frames in a row, from now, during which `playing` holds.
  template <typename F>
  int frames_playing(F playing) {
    // Checks before advancing, so a sound that is not playing gives 0. The limit of 1000 ends the
    // loop if a sound never stops.
    int n = 0;
    while (playing() && n < 1000) {
      ++n;
      platform::end_sound_frame();
    }
    return n;
  }
  std::vector<std::string> record() {
    std::vector<std::string> out;
    for (int i = 0; i < platform::recorded_sound_count(); ++i) {
      const char* s = platform::recorded_sound(i);
      // A null name means the sound was counted but its name was not stored.
      out.push_back(s ? s : "<not kept>");
    }
    return out;
  }
  ScratchDir dir;
};

TEST_F(SilentClock, SoundPlaysForItsLengthInFramesRoundedUp) {
  struct Case {
    long long samples;
    int rate;
    int frames;
  };
  // Frames are samples * 60 / rate, rounded up: 22050 * 60 / 44100 is exactly 30, and 22051 gives
  // just over 30, hence 31. At a rate of 60 one sample is one frame, which the other tests use for
  // easy numbers.
  const Case cases[] = {
      {22050, 44100, 30},                 // half a second
      {22051, 44100, 31},                 // a sample more takes a frame more
      {1, 44100, 1},      {0, 44100, 0},  // empty: never playing, and nothing waits on it
      {90, 60, 90},
  };
  for (const Case& c : cases) {
    sound_file("se.wav", c.samples, c.rate);
    platform::end_sound_frame();  // start away from frame 0
    const int h = platform::load_sound("se.wav", 3);
    ASSERT_NE(h, platform::INVALID_HANDLE);
    EXPECT_FALSE(platform::sound_playing(h));
    platform::play_sound(h);
    EXPECT_EQ(frames_playing([h] { return platform::sound_playing(h); }), c.frames)
        << c.samples << " samples at " << c.rate;
    platform::delete_sound(h);
  }
}

TEST_F(SilentClock, AllBuffersBusyRestartsOneSoTheNewestPlayIsHeardToTheEnd) {
  sound_file("hit.wav", 10, 60);
  const int h = platform::load_sound("hit.wav", 2);
  platform::play_sound(h);  // frame 0
  for (int i = 0; i < 4; ++i) platform::end_sound_frame();
  platform::play_sound(h);  // frame 4
  for (int i = 0; i < 2; ++i) platform::end_sound_frame();
  // The earlier plays end at frames 10 and 14. Restarting a buffer now makes the sound last until
  // 16, ten frames on; ignoring the play would give only eight.
  platform::play_sound(h);  // frame 6: both buffers busy
  EXPECT_EQ(frames_playing([h] { return platform::sound_playing(h); }), 10);
}

TEST_F(SilentClock, OneShotFileReplacesThePreviousOne) {
  sound_file("long.wav", 20, 60);
  sound_file("short.wav", 3, 60);
  platform::play_sound_file("long.wav");
  // Leaves 15 frames of the long file, so a result of 3 below shows that it was cut off.
  for (int i = 0; i < 5; ++i) platform::end_sound_frame();
  EXPECT_TRUE(platform::sound_file_playing());
  platform::play_sound_file("short.wav");
  EXPECT_EQ(frames_playing([] { return platform::sound_file_playing(); }), 3);

  platform::play_sound_file("long.wav");
  platform::play_sound_file("missing.wav");  // releases the long one, plays nothing
  EXPECT_FALSE(platform::sound_file_playing());
  EXPECT_EQ(record(), (std::vector<std::string>{"long.wav", "short.wav", "long.wav"}));
}

TEST_F(SilentClock, RecordListsWhatStartedThisFrameInOrder) {
  sound_file("a.wav", 60, 60);
  sound_file("b.wav", 60, 60);
  const int a = platform::load_sound("a.wav", 3);
  const int b = platform::load_sound("b.wav", 3);
  const int missing = platform::load_sound("missing.wav", 3);
  EXPECT_EQ(missing, platform::INVALID_HANDLE);

  // Started before the record begins, so it must not be listed.
  platform::play_sound(b);
  platform::begin_frame_record();
  platform::play_sound(a);
  // An invalid handle is ignored and leaves no entry in the record.
  platform::play_sound(missing);
  platform::play_sound_file("b.wav");
  platform::play_sound(a);
  platform::play_sound_file("missing.wav");
  EXPECT_EQ(record(), (std::vector<std::string>{"a.wav", "b.wav", "a.wav"}));

  platform::begin_frame_record();
  EXPECT_EQ(platform::recorded_sound_count(), 0);
  // Past the capacity the count keeps rising but names are no longer stored, so the last stored
  // index is SOUND_RECORD_CAPACITY - 1.
  for (int i = 0; i < platform::SOUND_RECORD_CAPACITY + 6; ++i) platform::play_sound(a);
  EXPECT_EQ(platform::recorded_sound_count(), platform::SOUND_RECORD_CAPACITY + 6);
  EXPECT_STREQ(platform::recorded_sound(platform::SOUND_RECORD_CAPACITY - 1), "a.wav");
  EXPECT_EQ(platform::recorded_sound(platform::SOUND_RECORD_CAPACITY), nullptr);
  EXPECT_EQ(platform::recorded_sound(-1), nullptr);
}

TEST_F(SilentClock, CurrentMusicFollowsPlayStopAndMissingFiles) {
  sound_file("stage.wav", 600, 60);
  sound_file("boss.wav", 600, 60);
  EXPECT_EQ(platform::current_music(), nullptr);
  platform::play_music("stage.wav");
  EXPECT_STREQ(platform::current_music(), "stage.wav");
  platform::play_music("boss.wav");
  EXPECT_STREQ(platform::current_music(), "boss.wav");
  platform::play_music("missing.wav");  // the old track has stopped, nothing new plays
  EXPECT_EQ(platform::current_music(), nullptr);
  platform::play_music("stage.wav");
  platform::stop_music();
  EXPECT_EQ(platform::current_music(), nullptr);
  platform::play_music(nullptr);
  EXPECT_EQ(platform::current_music(), nullptr);
}

TEST_F(SilentClock, WithoutALengthASoundStillStartsButIsNeverPlaying) {
  // With no probe the length is unknown, so the 600 frames written in the file have no effect.
  platform::set_sound_length_probe(nullptr);
  sound_file("se.wav", 600, 60);
  const int h = platform::load_sound("se.wav", 3);
  ASSERT_NE(h, platform::INVALID_HANDLE);
  platform::play_sound(h);
  platform::play_sound_file("se.wav");
  EXPECT_FALSE(platform::sound_playing(h));
  EXPECT_FALSE(platform::sound_file_playing());
  EXPECT_EQ(record(), (std::vector<std::string>{"se.wav", "se.wav"}));
  // A missing file is still noticed without a probe.
  EXPECT_EQ(platform::load_sound("missing.wav", 3), platform::INVALID_HANDLE);
}

TEST_F(SilentClock, NullBackendsRestartTheClockAndForgetSounds) {
  sound_file("se.wav", 600, 60);
  const int h = platform::load_sound("se.wav", 3);
  platform::play_sound(h);
  platform::play_music("se.wav");
  // Moves the clock off 0, so that the check for frame 0 below proves a restart.
  platform::end_sound_frame();
  platform::use_null_backends();
  EXPECT_EQ(platform::sound_frame(), 0);
  EXPECT_FALSE(platform::sound_playing(h));
  EXPECT_EQ(platform::current_music(), nullptr);
  EXPECT_EQ(platform::recorded_sound_count(), 0);
}

}  // namespace
