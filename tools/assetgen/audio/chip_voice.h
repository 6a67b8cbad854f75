// One note of a melodic instrument: oscillators (with unison spread), pitch bend and vibrato,
// the ADSR envelope and a low-pass filter with its own envelope.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sample_buffer.h"
#include "song.h"

namespace audiogen {

// Renders the note into `out` from frame `start`: the key is held `held` frames, then the
// release rings on. Frames past the buffer's end are dropped. `seed` feeds noise voices.
void render_voice(const Instrument& inst, double pitch, double velocity, std::size_t start,
                  std::size_t held, std::uint32_t seed, StereoBuffer& out);

// How long a note of the instrument rings after its key is let go, in frames.
std::size_t release_frames(const Instrument& inst);

}  // namespace audiogen
