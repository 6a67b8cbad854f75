// The key-configuration screen, opened from the options menu: it asks for the nine logical
// buttons one after another and binds each to the next key, pad button, POV direction or axis
// direction the player moves away from rest, waiting for everything to be let go before it
// asks for the next. When all nine are set it writes save/keyconfig.dat and starts the input
// layer again with them; Esc leaves at any time and brings back the assignments of the file.
//
// The row being asked for is key_config_entry (frame/key_config.h); 9 means all are set.
#pragma once

#include "frame/key_config.h"
#include "text/language.h"

// The rows' names in ButtonId order, drawn from x 22, left of the assignments at x 248: at most
// 15 half-width characters. The hint is drawn from x 50 in the box (10, 10)-(630, 470).
extern const Translated KEY_CONFIG_ENTRY_NAMES[KEY_ASSIGNMENT_ROWS];
extern const Translated KEY_CONFIG_HINT;

// True while the screen waits for every key and pad to be back at rest.
extern bool key_config_waiting_for_release;

void key_config_task(int phase);
