// morvik_audiogen SOURCE OUTPUT
//
// Turns one text source into one sound file of the game: a .sfx parameter text into a mono
// effect, a .mml note text into stereo music (looping or one-shot as the text says). The
// output's extension picks the format: .wav (16-bit PCM) or .mp3. One file per run lets the
// build regenerate only what changed, two at a time on two cores.
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "mastering.h"
#include "mml_parser.h"
#include "mp3_file.h"
#include "sfx_recipe.h"
#include "sfx_synth.h"
#include "song_renderer.h"
#include "wav_file.h"

namespace {

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

double decibels(double level) {
  return level > 0.0 ? 20.0 * std::log10(level) : -999.0;
}

double rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float sample : samples) sum += static_cast<double>(sample) * sample;
  return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

template <typename Buffer>
void write(const std::string& output, const Buffer& samples) {
  if (ends_with(output, ".wav")) {
    audiogen::write_wav(output, samples);
  } else if (ends_with(output, ".mp3")) {
    audiogen::write_mp3(output, samples);
  } else {
    throw std::runtime_error(output + ": the output must end in .wav or .mp3");
  }
}

void report(const std::string& output, std::size_t frames, double peak, double level) {
  std::string name = output.substr(output.find_last_of('/') + 1);
  std::printf("%-48s %7.3f s  peak %6.1f dBFS  rms %6.1f dBFS\n", name.c_str(),
              static_cast<double>(frames) / audiogen::SAMPLE_RATE, decibels(peak), decibels(level));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE.sfx|SOURCE.mml OUTPUT.wav|OUTPUT.mp3\n", argv[0]);
    return 2;
  }
  const std::string source = argv[1];
  const std::string output = argv[2];
  try {
    if (ends_with(source, ".sfx")) {
      audiogen::MonoBuffer effect = audiogen::render_sfx(audiogen::read_sfx_recipe(source));
      write(output, effect);
      report(output, effect.size(), audiogen::peak_level(effect), rms(effect));
    } else if (ends_with(source, ".mml")) {
      audiogen::StereoBuffer music = audiogen::render_song(audiogen::read_song(source));
      write(output, music);
      report(output, music.frames(), audiogen::peak_level(music),
             std::sqrt(0.5 *
                       (rms(music.left) * rms(music.left) + rms(music.right) * rms(music.right))));
    } else {
      throw std::runtime_error(source + ": the source must end in .sfx or .mml");
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "morvik_audiogen: %s\n", error.what());
    return 1;
  }
  return 0;
}
