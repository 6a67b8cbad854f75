// The window size and the language the player chose, kept in save/display.txt between runs.
// They live apart from save/config.dat, which keeps its twelve bytes, so that copies of the game
// from before these choices and after them read each other's settings.
//
// The file is text, one setting a line ("window_scale 2", "language en"). A line this copy
// does not know, or a value it cannot take, is skipped and that setting keeps its default, so a
// later copy may add lines and an earlier one still reads the rest.
#pragma once

#include <cstddef>

#include "text/language.h"

struct DisplaySettings {
  int window_scale;   // the window's size in multiples of 640x480; 0: the largest that fits
  Language language;  // the player's choice, whatever a command line asks for one run
};

extern DisplaySettings display_settings;

// The defaults: the largest window that fits, Japanese.
constexpr DisplaySettings DEFAULT_DISPLAY_SETTINGS{0, Language::Ja};

// Reads the settings from a file's text (not zero-terminated): defaults for what it lacks.
DisplaySettings parse_display_settings(const char* text, std::size_t size);
// Reads save/display.txt into display_settings (the defaults when it cannot be read) and makes
// its language the current one.
void load_display_settings();
// Writes display_settings to save/display.txt, whole or not at all.
void save_display_settings();
