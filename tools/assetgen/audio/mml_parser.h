// Reads a piece of music written as note text (an MML dialect; assets/music/README.md is its
// manual) into a Song.
#pragma once

#include <string>

#include "song.h"

namespace audiogen {

// Throws SourceError naming the file, and the line or track, of the first mistake. Tracks of
// different lengths and bar lines ("|") that fall inside a bar are mistakes: they are how a
// miscounted note shows itself.
Song read_song(const std::string& path);

}  // namespace audiogen
