// The title screen: the first task and the screen the game returns to.
#pragma once

extern int title_cursor;

void title_task(int phase);
