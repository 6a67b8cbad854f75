// The end of the game: the hero takes the treasure behind the last boss. A chime, two closing
// texts, then the game scene gives way to game clear, which leads back to the title. The
// treasure's tile starts it once; its event flag keeps it from starting again.
#pragma once

#include "text/language.h"

constexpr const char* TREASURE_SOUND = "data/se/ban1.mp3";

// The two closing texts. The second also ends a game at the end-of-game chest of the areas
// made before the last.
extern const Translated TREASURE_FOUND;
extern const Translated THE_END;

// Queue steps: the ending's texts, then the hand-over to game clear.
bool treasure_ending(int);
bool end_game(int);
