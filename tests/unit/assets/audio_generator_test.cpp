// The sound generator run as the build runs it, on small sources: a mistake in a source must
// stop the build with a message that points at it (and leave no file behind), and a looping
// piece must come out exactly one loop long with the tails of its end already sounding at its
// start.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  // Holds the generator's own exit code, or -1 when the shell running it did not exit normally,
  // for instance when a signal ended it.
  int exit_code;
  std::string errors;
};

// The 16-bit PCM the generator writes, channels interleaved.
struct Wav {
  // Stays 0 when read_wav turns a file down. frames() divides by this, so a test must assert the
  // channel count before it asks for the frame count.
  int channels = 0;
  int rate = 0;
  std::vector<std::int16_t> samples;
  std::size_t frames() const { return samples.size() / channels; }
};

class AudioGenerator : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterised test's name contains a slash, as in
    // StopsTheBuildAndNamesTheMistake/miscounted_bar. Replacing it keeps the folder a single path
    // component, and the process id keeps test processes running at the same time out of each
    // other's folders.
    std::replace(test.begin(), test.end(), '/', '_');
    folder_ =
        fs::temp_directory_path() / ("morvik_audiogen_" + std::to_string(getpid()) + "_" + test);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string write_source(const std::string& name, const std::string& text) {
    fs::path path = folder_ / name;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // generator opens the file.
    std::ofstream(path) << text;
    return path.string();
  }

  // Goes through the shell: standard output is dropped, and standard error lands in a file inside
  // the test's folder, which is read back once the command has finished. The single quotes let the
  // paths contain spaces.
  RunResult run(const std::string& source, const std::string& output) {
    const fs::path errors = folder_ / "errors.txt";
    const std::string command = std::string("'") + MORVIK_BUILD_DIR +
                                "/tools/assetgen/audio/morvik_audiogen' '" + source + "' '" +
                                output + "' >/dev/null 2>'" + errors.string() + "'";
    int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    // std::system returns a wait status, not an exit code, so it has to be unpacked first.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
  }

  static Wav read_wav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first argument stop this line from being parsed as a
    // function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    // Samples are taken to start at byte 44, straight after the header, so a shorter file or one
    // without the RIFF mark gives an empty Wav with 0 channels.
    if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF") return wav;
    // Joins two bytes, low byte first. The casts prevent sign extension: bytes 0x44 0xAC must give
    // 0xAC44, which is 44100, and a signed 0xAC would make the result negative.
    auto u16 = [&](std::size_t at) {
      return static_cast<int>(static_cast<unsigned char>(bytes[at]) |
                              (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    wav.channels = u16(22);
    wav.rate = u16(24) | (u16(26) << 16);
    wav.samples.resize((bytes.size() - 44) / 2);
    for (std::size_t i = 0; i < wav.samples.size(); ++i) {
      wav.samples[i] = static_cast<std::int16_t>(u16(44 + 2 * i));
    }
    return wav;
  }

  fs::path folder_;
};

struct BadSource {
  const char* label;
  const char* file_name;
  const char* text;
  const char* message;  // part of what the generator must say
};

const char* const TUNE_HEAD = "tempo 120\ninst lead wave=pulse\n";

const BadSource BAD_SOURCES[] = {
    {"miscounted_bar", "bar.mml", "track a @lead c4 d4 e4 | f4 g4 a4 b4 |\n",
     "bar line falls 144 ticks into a bar"},
    {"tracks_of_different_lengths", "lengths.mml", "track a @lead c1\ntrack b @lead c2\n",
     "track b lasts 0.5"},
    {"unknown_instrument", "inst.mml", "track a @horn c1\n", "no instrument \"horn\""},
    {"note_before_instrument", "first.mml", "track a c1\n", "before any @instrument"},
    {"missing_phrase", "phrase.mml", "track a @lead $tune\n", "no phrase \"tune\""},
    {"phrase_calling_itself", "loop.mml", "phrase p c4 $p\ntrack a @lead $p\n", "nest too deep"},
    {"unknown_setting", "setting.mml", "inst pad wave=pulse shimmer=1\ntrack a @lead c1\n",
     "setting.mml:3"},
    {"unknown_effect_key", "key.sfx", "[layer]\nwave = square\nloudness = 3\n", "key.sfx:3"},
    {"effect_without_layer", "empty.sfx", "peak = 0.5\n", "no [layer]"},
    {"effect_bad_number", "number.sfx", "[layer]\nfreq = 44o\n", "\"44o\" is not a number"},
};

// Joins the fixture's folder and run helpers with a BadSource parameter, so each row becomes a
// test of its own with its own folder.
class RejectedSource : public AudioGenerator, public ::testing::WithParamInterface<BadSource> {};

TEST_P(RejectedSource, StopsTheBuildAndNamesTheMistake) {
  const BadSource& bad = GetParam();
  const std::string name = bad.file_name;
  std::string text = bad.text;
  if (name.ends_with(".mml")) text = TUNE_HEAD + text;
  const std::string output = (folder_ / "out.wav").string();
  RunResult result = run(write_source(name, text), output);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.errors.find(bad.message), std::string::npos) << result.errors;
  EXPECT_FALSE(fs::exists(output));
  // A half-written file under the .part name counts as left behind too.
  EXPECT_FALSE(fs::exists(output + ".part"));
}

INSTANTIATE_TEST_SUITE_P(AudioGenerator, RejectedSource, ::testing::ValuesIn(BAD_SOURCES),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioGenerator, LoopingPieceIsOneLoopLongWithItsTailWrappedToTheStart) {
  // One bar at 120 is two seconds. The only note sounds in the last beat; its long release
  // crosses the loop point, so it must be heard at the start of the file.
  const std::string source = write_source(
      "loop.mml",
      "tempo 120\nloop on\ninst soft wave=triangle release=0.5\ntrack a @soft o4 r2. a4 |\n");
  const std::string output = (folder_ / "loop.wav").string();
  ASSERT_EQ(run(source, output).exit_code, 0);
  Wav wav = read_wav(output);
  ASSERT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.rate, 44100);
  // Two seconds at 44100 frames each. A release appended after the bar instead of wrapped would
  // make the file longer.
  EXPECT_EQ(wav.frames(), 88200u);

  // Takes frames and doubles them into sample indexes, so it fits stereo only. Widening to int
  // leaves room for the magnitude of -32768.
  auto loudest = [&](std::size_t first, std::size_t count) {
    int peak = 0;
    for (std::size_t i = first * 2; i < (first + count) * 2; ++i)
      peak = std::max(peak, std::abs(int(wav.samples[i])));
    return peak;
  };
  // The first 2205 frames are 50 ms, well within the half-second release.
  EXPECT_GT(loudest(0, 2205), 1000) << "the release does not ring on past the loop point";
  // Covers 0.5 to 1.0 seconds: the wrapped release is over by then, and the note does not begin
  // until 1.5 seconds, at frame 66150.
  EXPECT_LT(loudest(22050, 22050), 30) << "the middle of the bar should be silent";
}

TEST_F(AudioGenerator, EffectIsMonoAndAsLongAsItsLayers) {
  const std::string source =
      write_source("blip.sfx", "[layer]\nwave = square\nfreq = 440\nhold = 0.05\ndecay = 0.05\n");
  const std::string output = (folder_ / "blip.wav").string();
  ASSERT_EQ(run(source, output).exit_code, 0);
  Wav wav = read_wav(output);
  ASSERT_EQ(wav.channels, 1);
  // Hold and decay add up to 0.1 seconds, or 4410 frames, with 441 frames of leeway either way.
  EXPECT_NEAR(static_cast<double>(wav.frames()) / 44100.0, 0.1, 0.01);
}

}  // namespace
