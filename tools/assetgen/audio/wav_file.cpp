/*
 * Converts float samples to 16-bit integers, builds the complete WAV file in memory and writes it
 * out in one go. The mono and stereo versions differ only in how they lay out the samples; header
 * and file handling are shared.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace audiogen {

namespace {

// Clamping comes first, because a louder sample would not fit in 16 bits. The scale is symmetric:
// 1.0 becomes 32767 and -1.0 becomes -32767.
std::int16_t to_pcm16(float sample) {
  float clamped = std::clamp(sample, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lrint(clamped * 32767.0f));
}

// Writes the low byte first, as the format requires, whatever the byte order of the machine.
void put_u32(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void put_u16(std::vector<unsigned char>& out, std::uint16_t value) {
  out.push_back(static_cast<unsigned char>(value));
  out.push_back(static_cast<unsigned char>(value >> 8));
}

// Copies exactly four characters and no terminator, so a tag needs its padding, as in "fmt ".
void put_tag(std::vector<unsigned char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

void write_interleaved(const std::string& path, const std::vector<std::int16_t>& pcm,
                       int channels) {
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<unsigned char> bytes;
  bytes.reserve(44 + data_bytes);
  put_tag(bytes, "RIFF");
  // This size leaves out the first 8 bytes of the file, so the 44-byte header counts as 36.
  put_u32(bytes, 36 + data_bytes);
  put_tag(bytes, "WAVE");
  put_tag(bytes, "fmt ");
  put_u32(bytes, 16);
  put_u16(bytes, 1);  // PCM
  put_u16(bytes, static_cast<std::uint16_t>(channels));
  put_u32(bytes, SAMPLE_RATE);
  // Bytes per second, followed by bytes per frame: 2 for mono and 4 for stereo.
  put_u32(bytes, static_cast<std::uint32_t>(SAMPLE_RATE * channels * 2));
  put_u16(bytes, static_cast<std::uint16_t>(channels * 2));
  put_u16(bytes, 16);
  put_tag(bytes, "data");
  put_u32(bytes, data_bytes);
  for (std::int16_t sample : pcm) put_u16(bytes, static_cast<std::uint16_t>(sample));

  const std::string temporary = path + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) throw std::runtime_error(temporary + ": cannot be written");
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose stands first so that the file is closed even after a short write. Its result matters as
  // well, since buffered data may fail to reach the disk only then.
  written = std::fclose(file) == 0 && written;
  // The rename is tried only after a complete write; on either failure the temporary file is
  // removed and the target is not replaced.
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw std::runtime_error(path + ": cannot be written");
  }
}

}  // namespace

void write_wav(const std::string& path, const MonoBuffer& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), to_pcm16);
  write_interleaved(path, pcm, 1);
}

void write_wav(const std::string& path, const StereoBuffer& samples) {
  std::vector<std::int16_t> pcm(samples.frames() * 2);
  for (std::size_t i = 0; i < samples.frames(); ++i) {
    // Left and right alternate, with left first in each frame.
    pcm[2 * i] = to_pcm16(samples.left[i]);
    pcm[2 * i + 1] = to_pcm16(samples.right[i]);
  }
  write_interleaved(path, pcm, 2);
}

}  // namespace audiogen
