// MP3 files through libmp3lame, with the LAME header frame that tells decoders (mpg123 inside
// SDL2_mixer) how much encoder delay and padding to drop, so a short effect starts at once.
#pragma once

#include <string>

#include "sample_buffer.h"

namespace audiogen {

// Temporary name first, then renamed into place. Throws std::runtime_error on failure.
void write_mp3(const std::string& path, const MonoBuffer& samples);
void write_mp3(const std::string& path, const StereoBuffer& samples);

}  // namespace audiogen
