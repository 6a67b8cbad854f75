// Plays a Song into a finished stereo buffer. A looping piece is rendered twice over and its
// second pass kept: release tails, echoes and reverb from the end of the piece are then already
// sounding at its start, exactly as when the game loops it, so the seam cannot be heard.
#pragma once

#include "sample_buffer.h"
#include "song.h"

namespace audiogen {

StereoBuffer render_song(const Song& song);

// The same before the master level and the closing fade: every instrument at the level its
// text gives, for comparing parts against each other.
StereoBuffer mix_song(const Song& song);

// The frame at which a tick falls, with the piece's swing applied.
std::size_t tick_to_frame(const Song& song, long tick);

}  // namespace audiogen
