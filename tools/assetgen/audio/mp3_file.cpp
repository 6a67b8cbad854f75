#include "mp3_file.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace audiogen {

namespace {

struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// A sharp attack smears quantisation noise ("pre-echo") a few milliseconds ahead of itself. That
// much silence in front of every sound lets the smear fade in out of silence instead of
// starting the decoded sound on a click. Half a game frame; nobody hears the wait.
constexpr std::size_t LEAD_IN = SAMPLE_RATE * 8 / 1000;

std::vector<short> to_pcm16(const std::vector<float>& samples) {
  std::vector<short> pcm(LEAD_IN + samples.size(), 0);
  std::transform(samples.begin(), samples.end(), pcm.begin() + LEAD_IN, [](float sample) {
    return static_cast<short>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
  });
  return pcm;
}

void encode(const std::string& path, const std::vector<float>& left,
            const std::vector<float>* right) {
  std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
  if (!lame) throw std::runtime_error("libmp3lame cannot start");
  const int channels = right ? 2 : 1;
  lame_set_num_channels(lame.get(), channels);
  lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
  lame_set_out_samplerate(lame.get(), SAMPLE_RATE);
  lame_set_mode(lame.get(), right ? JOINT_STEREO : MONO);
  lame_set_VBR(lame.get(), vbr_default);
  lame_set_VBR_quality(lame.get(), 2.0f);
  lame_set_write_id3tag_automatic(lame.get(), 0);
  lame_set_bWriteVbrTag(lame.get(), 1);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("libmp3lame rejects settings");

  std::vector<short> pcm_left = to_pcm16(left);
  std::vector<short> pcm_right = right ? to_pcm16(*right) : pcm_left;
  const int frames = static_cast<int>(pcm_left.size());
  std::vector<unsigned char> mp3(static_cast<std::size_t>(1.25 * frames + 7200 + 16384));
  int size = lame_encode_buffer(lame.get(), pcm_left.data(), pcm_right.data(), frames, mp3.data(),
                                static_cast<int>(mp3.size()));
  if (size < 0) throw std::runtime_error(path + ": libmp3lame failed to encode");
  int flushed =
      lame_encode_flush(lame.get(), mp3.data() + size, static_cast<int>(mp3.size()) - size);
  if (flushed < 0) throw std::runtime_error(path + ": libmp3lame failed to flush");
  mp3.resize(static_cast<std::size_t>(size + flushed));

  // The first frame written was a placeholder of the header frame's size; fill it in now that
  // the encoder knows the delay, the padding and the frame count.
  unsigned char tag[2880];
  std::size_t tag_size = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
  if (tag_size > 0 && tag_size <= mp3.size()) std::copy(tag, tag + tag_size, mp3.begin());

  const std::string temporary = path + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) throw std::runtime_error(temporary + ": cannot be written");
  bool written = std::fwrite(mp3.data(), 1, mp3.size(), file) == mp3.size();
  written = std::fclose(file) == 0 && written;
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw std::runtime_error(path + ": cannot be written");
  }
}

}  // namespace

void write_mp3(const std::string& path, const MonoBuffer& samples) {
  encode(path, samples, nullptr);
}

void write_mp3(const std::string& path, const StereoBuffer& samples) {
  encode(path, samples.left, &samples.right);
}

}  // namespace audiogen
