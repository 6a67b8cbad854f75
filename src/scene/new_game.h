// Setting up play: a new game from the start of stage 0, a game continued from the save, and
// entering a stage the way a stage change does.
#pragma once

#include <cstdint>

constexpr int NORMAL_START_HP = 300;
constexpr int EASY_START_HP = 1000;
constexpr int START_STAMINA = 300;
// Where a new game puts the hero: near the left edge of stage 0, standing, facing right.
constexpr float NEW_GAME_X = 100.0f;
constexpr float NEW_GAME_Y = 778.0f;

// The game-over overlay, loaded by the game's set-ups for the whole game.
extern int gameover_picture;

// One-shot task: whatever the phase, sets up a new game in the difficulty of easy_mode, pushes
// the game scene and removes itself. Pushed once the difficulty is chosen (start_game registers
// it with the title as its new-game start task).
void new_game_task(int phase);

// One-shot task: sets up the game kept in save/save.dat (without one, a normal game from the
// start of stage 0 with nothing carried), always with full hit points, pushes the game scene
// and removes itself. Pushed by "つづきから" on the title (registered by start_game).
void continue_task(int phase);

// Builds stage n, puts the hero at (x, y) and spawns the stage's actors afresh, as a stage
// change does halfway through.
void enter_stage(int stage, float x, float y);

// Empties the actor tables and spawns the actors of the stage just built from its map; the
// gimmick pictures are loaded again on the way, as every stage set-up does.
void reset_actors();
