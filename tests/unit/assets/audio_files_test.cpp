// Every sound effect and tune the game loads, decoded through SDL2_mixer as the game decodes
// them: each must load, last as long as its moment needs, sit at a sound level (not silent, not
// clipped, no offset), start and end without a click, and, for the looping tunes, join its end
// to its start without a jump.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 44100;
constexpr int CHANNELS = 2;

struct AudioCase {
  const char* path;  // under data/
  double min_seconds;
  double max_seconds;
};

// The lengths follow each sound's moment: a typed character is a tick, the fanfare holds a
// talk window for two to four seconds.
const AudioCase EFFECT_CASES[] = {
    {"se/cursor1.mp3", 0.03, 0.25},      {"se/decision4.mp3", 0.1, 0.8},
    {"se/bosu08.wav", 0.01, 0.06},       {"se/magic-status-cure1.mp3", 0.5, 2.5},
    {"se/menu1.mp3", 0.05, 0.4},         {"se/decision8.mp3", 0.15, 1.0},
    {"se/nyu2.mp3", 0.3, 2.0},           {"se/muci_fan_07.mp3", 2.0, 4.0},
    {"se/ban1.mp3", 1.0, 4.0},           {"se/close04.wav", 0.05, 0.3},
    {"se/jump_close09.wav", 0.05, 0.35}, {"se/punch-middle2.mp3", 0.05, 0.4},
    {"se/tackle1.mp3", 0.1, 0.6},        {"se/sword-clash1.mp3", 0.15, 0.8},
    {"se/baku011.wav", 0.3, 1.5},
};

// The stage tune loops for a minute or more; the game-over tune outlasts its 3.3-second scene.
const AudioCase TUNE_CASES[] = {
    {"bgm/BGM074-100119-urarakanahirusagari-wav.wav", 60.0, 180.0},
    {"bgm/BGM065-090708-kinokomonchaku-wav.wav", 30.0, 120.0},
    {"bgm/ME042-141031-gameover04-wav.wav", 3.4, 8.0},
    {"bgm/BGM167-141031-kyounoosarai-wav.wav", 8.0, 60.0},
};

std::string data_path(const char* path) {
  return std::string(MORVIK_BUILD_DIR) + "/data/" + path;
}

// Interleaved stereo samples in -1..1, as the mixer holds them after loading.
struct Decoded {
  std::vector<float> samples;
  std::size_t frames() const { return samples.size() / CHANNELS; }
  float at(std::size_t frame, int channel) const { return samples[frame * CHANNELS + channel]; }
};

Decoded decode(Mix_Chunk* chunk) {
  Decoded decoded;
  const auto* pcm = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  decoded.samples.resize(chunk->alen / sizeof(std::int16_t));
  for (std::size_t i = 0; i < decoded.samples.size(); ++i) decoded.samples[i] = pcm[i] / 32768.0f;
  return decoded;
}

double rms(const Decoded& sound, std::size_t first, std::size_t count) {
  double sum = 0.0;
  for (std::size_t f = first; f < first + count; ++f) {
    for (int c = 0; c < CHANNELS; ++c) sum += sound.at(f, c) * sound.at(f, c);
  }
  return std::sqrt(sum / (count * CHANNELS));
}

std::size_t milliseconds(double ms) {
  return static_cast<std::size_t>(ms * RATE / 1000.0);
}

class AudioFile : public ::testing::TestWithParam<AudioCase> {
 protected:
  static void SetUpTestSuite() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(RATE, AUDIO_S16SYS, CHANNELS, 1024), 0) << Mix_GetError();
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    // The checks below read the mixer's buffer as 16-bit stereo at the files' own rate, so
    // nothing is resampled between the file and the test.
    ASSERT_EQ(rate, RATE);
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, CHANNELS);
  }

  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void SetUp() override {
    chunk_ = Mix_LoadWAV(data_path(GetParam().path).c_str());
    ASSERT_NE(chunk_, nullptr) << GetParam().path << ": " << Mix_GetError();
    sound_ = decode(chunk_);
    ASSERT_GT(sound_.frames(), milliseconds(5));
  }

  void TearDown() override {
    if (chunk_) Mix_FreeChunk(chunk_);
  }

  Mix_Chunk* chunk_ = nullptr;
  Decoded sound_;
};

TEST_P(AudioFile, LastsAsLongAsItsMomentNeeds) {
  const double seconds = static_cast<double>(sound_.frames()) / RATE;
  EXPECT_GE(seconds, GetParam().min_seconds);
  EXPECT_LE(seconds, GetParam().max_seconds);
}

TEST_P(AudioFile, IsAudibleUnclippedAndCentred) {
  float peak = 0.0f;
  std::size_t pinned = 0;
  double sum[CHANNELS] = {0.0, 0.0};
  for (std::size_t f = 0; f < sound_.frames(); ++f) {
    for (int c = 0; c < CHANNELS; ++c) {
      float sample = sound_.at(f, c);
      peak = std::max(peak, std::fabs(sample));
      if (std::fabs(sample) > 0.999f) ++pinned;
      sum[c] += sample;
    }
  }
  // Loud enough to be heard at the game's volumes, with headroom left for the decoder.
  EXPECT_GT(peak, 0.3f);
  EXPECT_EQ(pinned, 0u) << "samples at full scale: the file clips";
  for (int c = 0; c < CHANNELS; ++c) {
    EXPECT_LT(std::fabs(sum[c] / sound_.frames()), 0.01) << "a constant offset on channel " << c;
  }
}

class AudioEffectFile : public AudioFile {};
class AudioTuneFile : public AudioFile {};

TEST_P(AudioEffectFile, StartsAndEndsWithoutAClick) {
  for (int c = 0; c < CHANNELS; ++c) {
    EXPECT_LT(std::fabs(sound_.at(0, c)), 0.02f);
    EXPECT_LT(std::fabs(sound_.at(sound_.frames() - 1, c)), 0.02f);
  }
}

TEST_P(AudioTuneFile, LoopsWithoutAJump) {
  const std::size_t last = sound_.frames() - 1;
  const std::size_t near = milliseconds(10);

  // A click is a step that stands out above everything the music does around it. Played in a
  // loop, the step from the last sample to the first must be no larger than the largest step
  // within 10 ms on either side of the seam.
  for (int c = 0; c < CHANNELS; ++c) {
    float largest_near = 0.0f;
    for (std::size_t f = 0; f < near; ++f) {
      largest_near = std::max(largest_near, std::fabs(sound_.at(f + 1, c) - sound_.at(f, c)));
      largest_near =
          std::max(largest_near, std::fabs(sound_.at(last - f, c) - sound_.at(last - f - 1, c)));
    }
    EXPECT_LE(std::fabs(sound_.at(0, c) - sound_.at(last, c)), largest_near)
        << "channel " << c << " jumps at the loop point";
  }

  // And the level carries across: the last and first 20 ms are as loud as each other, give or
  // take what a new note can add.
  const std::size_t window = milliseconds(20);
  const double before = rms(sound_, sound_.frames() - window, window);
  const double after = rms(sound_, 0, window);
  EXPECT_GT(before, 0.0);
  EXPECT_LT(std::max(before, after) / std::max(1e-6, std::min(before, after)), 4.0)
      << "level " << before << " before the loop point, " << after << " after it";
}

TEST_P(AudioTuneFile, StreamsAsMusic) {
  Mix_Music* music = Mix_LoadMUS(data_path(GetParam().path).c_str());
  ASSERT_NE(music, nullptr) << Mix_GetError();
  EXPECT_EQ(Mix_GetMusicType(music), MUS_WAV);
  Mix_FreeMusic(music);
}

std::string case_name(const ::testing::TestParamInfo<AudioCase>& info) {
  std::string name = info.param.path;
  name = name.substr(name.find('/') + 1);
  name = name.substr(0, name.find('.'));
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Effects, AudioFile, ::testing::ValuesIn(EFFECT_CASES), case_name);
INSTANTIATE_TEST_SUITE_P(Tunes, AudioFile, ::testing::ValuesIn(TUNE_CASES), case_name);
INSTANTIATE_TEST_SUITE_P(Effects, AudioEffectFile, ::testing::ValuesIn(EFFECT_CASES), case_name);
INSTANTIATE_TEST_SUITE_P(Tunes, AudioTuneFile, ::testing::ValuesIn(TUNE_CASES), case_name);

}  // namespace
