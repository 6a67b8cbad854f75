// Small files the platform tests make for themselves: a scratch folder, PCM WAV files of an
// exact length, and 24-bit BMP pictures from rows of colours.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform_test {

// A fresh folder under /tmp, removed with everything in it when the test ends.
class ScratchDir {
 public:
  ScratchDir() {
    char pattern[] = "/tmp/morvik-platform-XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr);
    path_ = made ? made : "/tmp";
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void put_u16(std::FILE* f, std::uint16_t v) {
  const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  std::fwrite(b, 1, 2, f);
}

inline void put_u32(std::FILE* f, std::uint32_t v) {
  put_u16(f, static_cast<std::uint16_t>(v));
  put_u16(f, static_cast<std::uint16_t>(v >> 16));
}

// 16-bit mono PCM, a quiet square wave.
inline void write_wav(const std::string& path, int samples, int rate = 44100) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples) * 2;
  std::fwrite("RIFF", 1, 4, f);
  put_u32(f, 36 + data_bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put_u32(f, 16);
  put_u16(f, 1);  // PCM
  put_u16(f, 1);  // mono
  put_u32(f, static_cast<std::uint32_t>(rate));
  put_u32(f, static_cast<std::uint32_t>(rate) * 2);
  put_u16(f, 2);
  put_u16(f, 16);
  std::fwrite("data", 1, 4, f);
  put_u32(f, data_bytes);
  for (int i = 0; i < samples; ++i) put_u16(f, (i / 50) % 2 ? 0x0800 : 0xF800);
  std::fclose(f);
}

// rows[y][x]; bottom-up 24-bit BMP as Windows writes it.
inline void write_bmp(const std::string& path,
                      const std::vector<std::vector<platform::Color>>& rows) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  const int h = static_cast<int>(rows.size());
  const int w = static_cast<int>(rows[0].size());
  const int stride = (w * 3 + 3) / 4 * 4;
  std::fwrite("BM", 1, 2, f);
  put_u32(f, static_cast<std::uint32_t>(54 + stride * h));
  put_u32(f, 0);
  put_u32(f, 54);
  put_u32(f, 40);
  put_u32(f, static_cast<std::uint32_t>(w));
  put_u32(f, static_cast<std::uint32_t>(h));
  put_u16(f, 1);
  put_u16(f, 24);
  for (int i = 0; i < 6; ++i) put_u32(f, 0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const platform::Color c = rows[y][x];
      const unsigned char bgr[3] = {c.b, c.g, c.r};
      std::fwrite(bgr, 1, 3, f);
    }
    for (int pad = w * 3; pad < stride; ++pad) std::fputc(0, f);
  }
  std::fclose(f);
}

}  // namespace platform_test
