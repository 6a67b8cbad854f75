// The last touches every file gets before it is written: offset removal, levels, and the short
// fades that keep a sound from clicking when it starts or is cut off.
#pragma once

#include <cstddef>

#include "sample_buffer.h"

namespace audiogen {

float peak_level(const MonoBuffer& samples);
float peak_level(const StereoBuffer& samples);

void remove_dc(MonoBuffer& samples);
void scale(MonoBuffer& samples, float gain);
void scale(StereoBuffer& samples, float gain);

// Raised-cosine fades over the first / last `length` samples.
void fade_in(MonoBuffer& samples, std::size_t length);
void fade_out(MonoBuffer& samples, std::size_t length);
void fade_out(StereoBuffer& samples, std::size_t length);

// Cuts the tail once the sound has stayed below `threshold` (relative to its peak) for good,
// keeping `margin` samples past the last louder sample for the fade.
void trim_silent_tail(MonoBuffer& samples, float threshold, std::size_t margin);
void trim_silent_tail(StereoBuffer& samples, float threshold, std::size_t margin);

}  // namespace audiogen
