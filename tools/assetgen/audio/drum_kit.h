// The drum kit of the music: every hit synthesised from sines and noise, the way drum
// machines of the chip era made them.
#pragma once

#include <cstdint>

#include "sample_buffer.h"
#include "song.h"

namespace audiogen {

// One hit at full strength; `seed` picks its noise, so the same hit in the same place of a
// loop is the same sound on every pass.
MonoBuffer render_drum(DrumSound sound, std::uint32_t seed);

// Where each drum sits in the stereo picture, -1 left .. 1 right.
double drum_pan(DrumSound sound);

}  // namespace audiogen
