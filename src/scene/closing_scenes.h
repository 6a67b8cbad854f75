// The two scenes that close a game and lead back to the title: game over when the hero's hit
// points reach 0, game clear after the treasure ending. Each lays its picture over the world as
// the game left it (nothing moves any more, the camera stays), plays its tune, and after a fixed
// number of frames hands over to the title. Neither saves anything.
#pragma once

constexpr int GAME_OVER_FRAMES = 200;
constexpr int GAME_CLEAR_FRAMES = 320;

constexpr const char* GAME_OVER_MUSIC = "data/bgm/ME042-141031-gameover04-wav.wav";
constexpr const char* GAME_CLEAR_MUSIC = "data/bgm/BGM167-141031-kyounoosarai-wav.wav";
constexpr const char* GAME_CLEAR_PICTURE = "data/image/gameclear.bmp";

// Start prepares the scene; later calls, on top or covered, draw and count.
void game_over_task(int phase);
void game_clear_task(int phase);

// The game scene gives way to game over.
void start_game_over();
// The game scene gives way to game clear: the last step of the treasure ending.
void start_game_clear();
