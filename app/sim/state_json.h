// The runner's report of the game's state as one JSON object (see the runner's interface).
#pragma once

#include <cstdio>

// Writes the state after `frame` frames, without a line end.
void write_state_json(std::FILE* out, int frame, bool quit);
