// The program's life between opening and closing the window: start-up, and one frame of the
// loop. The entry points (the game and the headless runner) own the window and the pacing; this
// is the one place where the frame's layers meet: input, the task list, the message queue and
// the two message windows drawn over every task.
#pragma once

#include "frame/quit.h"

// Steps of start-up that follow opening the window: brightness, input and key assignments,
// the player's resources, the scene's start tasks registered with the title (new game,
// continue), and the title as the first task.
void start_game();
// One frame: input, clear, the task walk, the message queue and the two message windows.
// The caller presents the picture.
void run_frame();
