// The title screen: the first task and the screen the game returns to.
#pragma once

#include "text/language.h"

// The menu, top to bottom, drawn from x 260 in the box (200, 250)-(440, 420).
constexpr int TITLE_ITEM_COUNT = 4;
extern const Translated TITLE_ITEMS[TITLE_ITEM_COUNT];

extern int title_cursor;

void title_task(int phase);
