// The program's life: start-up after the window is open, one step of the frame loop, and
// quit_game. The entry points (the game and the headless runner) own the window and pacing.
#pragma once

// Steps of start-up that follow opening the window: brightness, input and key assignments,
// the player's resources, and the title as the first task.
void start_game();
// One frame: input, clear, the task walk, the message queue and the two message windows.
// The caller presents the picture.
void run_frame();
// Ends the program from inside a task: the walk stops after the calling task returns (callers
// return at once) and the frame loop ends with exit code 0. Nothing is saved on this path.
void quit_game();
bool quit_requested();
