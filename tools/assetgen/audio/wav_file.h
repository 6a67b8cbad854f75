// 16-bit PCM RIFF/WAVE files, the form SDL2_mixer streams music from.
#pragma once

#include <string>

#include "sample_buffer.h"

namespace audiogen {

// Both write to a temporary name first and rename it into place, so an interrupted build never
// leaves a half-written file that looks up to date. Throw std::runtime_error on failure.
void write_wav(const std::string& path, const MonoBuffer& samples);
void write_wav(const std::string& path, const StereoBuffer& samples);

}  // namespace audiogen
