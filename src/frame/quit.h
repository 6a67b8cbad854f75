// The end of the program as the game asks for it: a task (the title's last item, Esc in the
// game scene) asks, and the frame loop ends after the frame it is in.
#pragma once

// Ends the program from inside a task: the walk stops after the calling task returns (callers
// return at once) and the frame loop ends with exit code 0. Nothing is saved on this path.
void quit_game();
bool quit_requested();
// A new start of the game forgets an earlier request.
void clear_quit_request();
