// The space the music plays in: a plate-like reverb (eight damped combs into four all-passes
// per side) and a darkening ping-pong echo timed to the beat. Both are linear and keep their
// state across the buffer, so a loop rendered twice is in its steady state the second time.
#pragma once

#include "sample_buffer.h"

namespace audiogen {

// Adds the reverb of `send` (mono) to `out`.
void add_reverb(const MonoBuffer& send, double room, double damp, double level, StereoBuffer& out);

// Adds the echoes of `send` to `out`: left and right repeats alternate.
void add_echo(const StereoBuffer& send, double delay_seconds, double feedback, double tone_hz,
              StereoBuffer& out);

}  // namespace audiogen
