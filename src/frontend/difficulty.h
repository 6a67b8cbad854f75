// The difficulty select: a small box over the title that starts a new game in NormalMode or
// EasyMode.
#pragma once

extern int difficulty_cursor;

void difficulty_task(int phase);
