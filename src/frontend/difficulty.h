// The difficulty select: a small box over the title that starts a new game in NormalMode or
// EasyMode.
#pragma once

#include "text/language.h"

// "NormalMode" and "EasyMode", drawn from x 460 in the box (400, 250)-(630, 340).
extern const Translated DIFFICULTY_NAMES[2];

extern int difficulty_cursor;

void difficulty_task(int phase);
