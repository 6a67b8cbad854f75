// Where a run of the game starts: at the title, or as if a choice on the title had just been
// confirmed. The runner's --new-game and --continue, and a replay's "# args:" line, name them.
#pragma once

enum class StartPoint { Title, NewGameNormal, NewGameEasy, Continue };

// Run after start_game(): leaves the title as the start point says. With a new game and a
// stage of 0 or more, that stage is built as a stage transition builds it, the hero at (x, y).
void skip_title(StartPoint start, int stage, float x, float y);

// Start-up sees nothing held and pads 0..pad_count-1 at rest, so that frame 1 of a script or
// a recording is the first frame anything is pressed.
void hold_nothing(int pad_count);
