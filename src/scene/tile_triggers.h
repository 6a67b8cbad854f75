// Tiles that act on the hero: ladders hold him in climbing, spikes hurt, and signs, save points,
// doors, chests and the treasure answer the Examine button while he touches them. The game
// scene runs the pass once a frame, after the terrain around the hero is built and before he
// moves. Each area has its own table of codes, texts, items and door targets.
//
// A press of Examine is taken by the first examinable tile in scan order (columns left to
// right, rows top to bottom), so one press never opens two things.
#pragma once

#include "dialogue/inventory.h"
#include "dialogue/window_text.h"
#include "text/language.h"

constexpr int SPIKE_DAMAGE = 100;
// After a spike hit the hero has this many frames to get away.
constexpr int SPIKE_SAFE_FRAMES = 300;
constexpr int SAVE_POINT_HEAL = 1000;

// The pass over the tiles the hero can touch this frame, for the current area; x, y, vx and vy
// are his position and speed.
void run_tile_triggers(float x, float y, float vx, float vy);

// What a save point says: saved, or the save could not be written (the hero is healed either way).
extern const Translated SAVE_POINT_SAVED;
extern const Translated SAVE_POINT_NOT_SAVED;

// A chest's text in the current language: the item found, or, when it was not taken, that
// there is no room for it.
void format_chest_text(char (&text)[WINDOW_TEXT_BYTES], ItemId item, bool taken);

// Calls visit with the text of every sign and door of the three areas, easy mode's included.
void visit_tile_trigger_texts(void (*visit)(const Translated& text));
